#include "messages.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QVBoxLayout>

namespace messages {

namespace {

// A small window without caption or buttons; closes after its time, or on a key or click.
class noticewindow : public QDialog {
public:
    explicit noticewindow(const QString& text, QWidget* parent)
        : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    {
        setObjectName(QStringLiteral("notice"));
        auto* label = new QLabel(this);
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
        label->setAlignment(Qt::AlignCenter);
        label->setMargin(16);
        auto* lay = new QVBoxLayout(this);
        lay->setContentsMargins(0, 0, 0, 0);
        lay->addWidget(label);
        setStyleSheet(QStringLiteral("QDialog { border: 1px solid black; background: white; }"));
    }

protected:
    void keyPressEvent(QKeyEvent*) override { accept(); }
    void mousePressEvent(QMouseEvent*) override { accept(); }
};

class realservice : public service {
public:
    answer show(const box& b) override
    {
        QWidget* parent = QApplication::activeWindow();
        if (b.type == kind::notice) {
            noticewindow w(b.text, parent);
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

} // namespace messages
