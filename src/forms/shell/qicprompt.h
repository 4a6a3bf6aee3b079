#pragma once
// The modal one-line prompt: a prompt, an entry box under an input mask, and "Ok". It returns the
// answer, which starts as the default value and becomes the box's text when the box is left, on
// Enter and on "Ok"; Esc and the close box leave it as it was.
#include <QDialog>
#include <QRect>
#include <functional>

class QLineEdit;

class qicprompt : public QDialog {
    Q_OBJECT
public:
    qicprompt(QWidget* parent, const QString& prompt, const QString& defaultvalue, const QString& mask, int width);

    QString answer() const { return m_answer; }

    // Opens the prompt and waits for it. The width is the entry box's, in pixels.
    static QString ask(QWidget* parent, const QString& prompt, const QString& defaultvalue, const QString& mask,
                       int width);
    // Tests answer without a window: while set, ask() returns f(prompt, defaultvalue).
    static void setscript(std::function<QString(const QString& prompt, const QString& defaultvalue)> f);

    // Where everything goes: the label as wide as the prompt in whole average character widths,
    // the window 20 pixels wider than the wider of label and box, box and button centred.
    struct plan {
        QSize window;
        QRect label, entry, ok;
    };
    static plan layout(const QString& prompt, int width);
    static QFont promptfont();

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override;

private:
    void take();

    QLineEdit* m_entry;
    QString m_answer;
    bool m_closing = false;
};
