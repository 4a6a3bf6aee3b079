/*
 * Shows the program's message boxes and notices, and lets another service take the place of the
 * built-in one. The free functions pack their arguments into a box and hand it to current(), which
 * picks the installed service or else the built-in one. That one waits in a modal window for the
 * answer, except for a no-wait notice, which returns at once and closes on the first input. A
 * working object keeps such a notice up while it lives: the constructor shows and paints it, the
 * destructor closes it.
 */
#include "messages.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QEventLoop>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace messages {

namespace {

// A notice's one line of text, filling its window.
void fill(QWidget* notice, const QString& text)
{
    // realservice::show() looks for this name so as not to take a notice for the program's window.
    notice->setObjectName(QStringLiteral("notice"));
    auto* label = new QLabel(notice);
    // Keeps text such as a file name with < or & in it from being read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setAlignment(Qt::AlignCenter);
    label->setMargin(16);
    auto* lay = new QVBoxLayout(notice);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(label);
}

// A small window without caption or buttons; closes after its time, or on a key or click.
class noticewindow : public QDialog {
public:
    explicit noticewindow(const QString& text, QWidget* parent)
        : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    {
        fill(this, text);
        setStyleSheet(QStringLiteral("QDialog { border: 1px solid black; background: white; }"));
    }

protected:
    void keyPressEvent(QKeyEvent*) override { accept(); }
    void mousePressEvent(QMouseEvent*) override { accept(); }
};

// The same look, shown without waiting and without taking the focus; it watches the whole
// program for the first key, click or mouse move, which still go where they were going.
class passingnotice : public QFrame {
public:
    passingnotice(const QString& text, QWidget* parent)
        : QFrame(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus), m_from(QCursor::pos())
    {
        setAttribute(Qt::WA_DeleteOnClose);
        setAttribute(Qt::WA_ShowWithoutActivating);
        fill(this, text);
        setFrameStyle(QFrame::Box | QFrame::Plain);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        p.setColor(QPalette::WindowText, Qt::black);
        setPalette(p);
        setAutoFillBackground(true);
        // The size must be final before the move, which works from the centre. A 200 x 50 notice
        // over an 800 x 600 window at (100, 100) goes to (499, 399) - (99, 24) = (400, 375).
        adjustSize();
        if (parent)
            move(parent->geometry().center() - rect().center());
        else if (const QScreen* s = screen())
            move(s->availableGeometry().center() - rect().center());
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
            close();
            break;
        case QEvent::MouseMove:
            // The pointer standing still under a window that just opened is no move.
            if (static_cast<QMouseEvent*>(e)->globalPosition().toPoint() != m_from)
                close();
            break;
        default:
            break;
        }
        // Never consumes the event, so the key or click that closes the notice still does its
        // work.
        return false;
    }

private:
    // Where the pointer was when the notice was made; a move event at this same point does not
    // close it.
    const QPoint m_from;
};

class realservice : public service {
public:
    answer show(const box& b) override
    {
        QWidget* parent = QApplication::activeWindow();
        if (b.type == kind::notice && b.nowait) {
            // Over the program's window even before the window system has made it active.
            if (!parent)
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->isVisible() && !w->parentWidget() && w->objectName() != QLatin1String("notice")) {
                        // The first visible window that has no parent and is not itself a notice;
                        // with none, the notice is centred on the screen.
                        parent = w;
                        break;
                    }
            (new passingnotice(b.text, parent))->show();
            return answer::ok;
        }
        if (b.type == kind::notice) {
            noticewindow w(b.text, parent);
            // With ms at 0 no timer starts and the notice waits for a key or click. The timer is
            // tied to w, so it cannot fire once an early key has ended the notice and w is gone.
            if (b.ms > 0)
                QTimer::singleShot(b.ms, &w, &QDialog::accept);
            w.exec();
            return answer::ok;
        }
        QMessageBox m(parent);
        m.setTextFormat(Qt::PlainText);
        m.setText(b.text);
        m.setWindowTitle(b.title);
        switch (b.type) {
        case kind::information:
            m.setIcon(QMessageBox::Information);
            m.setStandardButtons(QMessageBox::Ok);
            break;
        case kind::offer:
        case kind::confirm:
            m.setIcon(QMessageBox::Question);
            m.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            // The only difference between the two: Enter accepts an offer but declines a confirm.
            m.setDefaultButton(b.type == kind::offer ? QMessageBox::Yes : QMessageBox::No);
            break;
        case kind::choice:
            m.setIcon(QMessageBox::Question);
            m.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            m.setDefaultButton(QMessageBox::No);
            break;
        case kind::exclamation:
            m.setIcon(QMessageBox::Warning);
            m.setStandardButtons(QMessageBox::Ok);
            break;
        case kind::stop:
            m.setIcon(QMessageBox::Critical);
            m.setStandardButtons(QMessageBox::Ok);
            break;
        // Cannot be reached, as both sorts of notice have returned above; it only completes the
        // list of kinds.
        case kind::notice:
            break;
        }
        switch (m.exec()) {
        case QMessageBox::Yes:
            return answer::yes;
        case QMessageBox::No:
            return answer::no;
        case QMessageBox::Cancel:
            return answer::cancel;
        default:
            return answer::ok;
        }
    }
};

// Not owned: nothing here deletes it, so whoever installs a service must keep it alive until
// another, or null for the built-in one, is installed.
service*& installed()
{
    static service* s = nullptr;
    return s;
}

} // namespace

void install(service* s) { installed() = s; }

service& current()
{
    static realservice real;
    return installed() ? *installed() : real;
}

// These calls fill a box by position: kind, text, title, time, no-wait. offer() and confirm() turn
// every answer other than yes into false.
void information(const QString& text, const QString& title) { current().show({kind::information, text, title}); }
bool offer(const QString& text, const QString& title) { return current().show({kind::offer, text, title}) == answer::yes; }
bool confirm(const QString& text, const QString& title)
{
    return current().show({kind::confirm, text, title}) == answer::yes;
}
answer choice(const QString& text, const QString& title) { return current().show({kind::choice, text, title}); }
void exclamation(const QString& text, const QString& title) { current().show({kind::exclamation, text, title}); }
void stop(const QString& text, const QString& title) { current().show({kind::stop, text, title}); }
void notice(const QString& text, int ms) { current().show({kind::notice, text, {}, ms}); }
void noticenowait(const QString& text) { current().show({kind::notice, text, {}, 0, true}); }

namespace {

std::vector<QWidget*> passing()
{
    std::vector<QWidget*> out;
    // passingnotice has no Q_OBJECT macro, so qobject_cast could not tell it from other frames;
    // dynamic_cast can.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (dynamic_cast<passingnotice*>(w))
            out.push_back(w);
    return out;
}

} // namespace

// User input stays queued during the one repaint, so a waiting click can neither close the notice
// nor start something else before the work begins.
working::working(const QString& text)
{
    // noticenowait() returns no window, so the new one is found as the notice that was not there
    // before, even if an older one is still up. A service that shows no passingnotice leaves
    // nothing to record.
    const std::vector<QWidget*> before = passing();
    noticenowait(text);
    for (QWidget* w : passing())
        if (std::find(before.begin(), before.end(), w) == before.end())
            m_notice = w;
    // The work that follows holds the event loop: the notice gets its one chance to paint now.
    if (m_notice)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

working::~working()
{
    if (auto* w = qobject_cast<QWidget*>(m_notice.data()))
        w->close();
}

} // namespace messages
