#pragma once
// Prints a picture of the active window, landscape, through the print dialog. The component
// lives on a form and handles its own errors: none reaches the global error handler.
#include <QObject>
#include <QPixmap>
#include <functional>

class QPrinter;
class QWidget;

class printscreen : public QObject {
    Q_OBJECT
public:
    explicit printscreen(QWidget* form);
    ~printscreen() override;

    void screencapture();
    // Lets go of what the last capture holds; the component does this itself when its form closes.
    void releaseword();

    QPixmap owordobj;          // the picture the last capture took
    bool ScreenPrinted = false; // yes while a capture's picture is held
    bool screendone = true;     // no while a capture runs
    bool error1733 = false;     // yes when the current capture found no printer

    // Draws the picture on one page at its size on screen, scaled down where the page is smaller.
    static bool printpicture(const QPixmap& picture, QPrinter& printer);

    // Test seams: print into this printer without the print dialog (null: the print dialog), and
    // say whether the machine has a printer (empty: asks the print system).
    static void setprinter(QPrinter* p);
    static void setprinterfinder(std::function<bool()> f);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    static bool printeravailable();
    void print(QWidget* over);
    QWidget* m_form;
};
