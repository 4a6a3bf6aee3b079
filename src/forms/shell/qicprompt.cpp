/*
 * Builds a fixed-size modal prompt from the geometry that layout() computes, and returns its text
 * through ask(). m_answer starts as the default; take() copies the entry box into it whenever the
 * box is left or confirmed, until reject() closes that path. With a script set, ask() returns the
 * script's answer and makes no dialog.
 */
#include "qicprompt.h"
#include "widgets/maskvalidator.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace {
std::function<QString(const QString&, const QString&)>& script()
{
    static std::function<QString(const QString&, const QString&)> f;
    return f;
}
} // namespace

QFont qicprompt::promptfont()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(9);
    return f;
}

qicprompt::plan qicprompt::layout(const QString& prompt, int width)
{
    // Measured with the same font the constructor sets on the dialog, so the label's text fits the
    // width computed here.
    const QFontMetrics fm(promptfont());
    const int average = std::max(1, fm.averageCharWidth());
    // Rounded up to whole average characters: a prompt 130 pixels wide with an average of 6 gives
    // 22 characters, 132 pixels. With an entry box of 100 the window is then 152 wide.
    const int labelwidth = int(std::ceil(double(fm.horizontalAdvance(prompt)) / average)) * average;
    const int w = std::max(labelwidth, width) + 20;
    const int boxheight = fm.height() + 10;
    const QSize button(75, 25);

    plan g;
    g.label = QRect(1, 10, w - 2, fm.height() + 2);
    // QRect's bottom() is the last row inside the rectangle, so + 7 leaves 6 free rows below the
    // label, and + 11 below leaves 10.
    g.entry = QRect((w - width) / 2, g.label.bottom() + 7, width, boxheight);
    g.ok = QRect(QPoint((w - button.width()) / 2, g.entry.bottom() + 11), button);
    g.window = QSize(w, g.ok.bottom() + 11);
    return g;
}

qicprompt::qicprompt(QWidget* parent, const QString& prompt, const QString& defaultvalue, const QString& mask,
                     int width)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_answer(defaultvalue)
{
    setObjectName(QStringLiteral("qicprompt"));
    setWindowTitle(QStringLiteral("Form1"));
    setModal(true);
    setFont(promptfont());
    const plan g = layout(prompt, width);
    setFixedSize(g.window);

    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("prompt"));
    label->setTextFormat(Qt::PlainText);
    label->setText(prompt);
    label->setGeometry(g.label);

    m_entry = new QLineEdit(this);
    m_entry->setObjectName(QStringLiteral("entry"));
    maskvalidator::apply(m_entry, mask);
    m_entry->setText(defaultvalue);
    m_entry->setGeometry(g.entry);
    // The default is usually blanks of the answer's width: typing replaces it.
    m_entry->selectAll();

    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setGeometry(g.ok);
    ok->setCursor(Qt::PointingHandCursor);

    // Comes when the box loses the focus, and so also when the user merely moves to the button.
    connect(m_entry, &QLineEdit::editingFinished, this, &qicprompt::take);
    connect(m_entry, &QLineEdit::returnPressed, this, [this] {
        take();
        accept();
    });
    connect(ok, &QPushButton::clicked, this, [this] {
        take();
        accept();
    });

    m_entry->setFocus();
}

void qicprompt::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Centred on the main window, frame and all.
    if (QWidget* p = parentWidget()) {
        QWidget* main = p->window();
        QRect frame = frameGeometry();
        // The centre is that of the main window's client area; the prompt's own frame is what gets
        // centred on it. Without a parent the place QDialog chose stands.
        frame.moveCenter(main->mapToGlobal(main->rect().center()));
        move(frame.topLeft());
    }
}

void qicprompt::take()
{
    if (!m_closing)
        m_answer = m_entry->text();
}

void qicprompt::reject()
{
    // The box loses the focus as the window goes: that must not count as leaving it.
    m_closing = true;
    QDialog::reject();
}

QString qicprompt::ask(QWidget* parent, const QString& prompt, const QString& defaultvalue, const QString& mask,
                       int width)
{
    if (script())
        return script()(prompt, defaultvalue);
    qicprompt d(parent, prompt, defaultvalue, mask, width);
    d.exec();
    // The dialog's result is not looked at: a caller cannot tell Esc from an "Ok" on the unchanged
    // default.
    return d.answer();
}

void qicprompt::setscript(std::function<QString(const QString&, const QString&)> f) { script() = std::move(f); }
