/*
 * Grabs the active window into owordobj and prints it on one landscape page, either into a printer
 * set by a test or into one chosen in the print dialog. screencapture() runs the whole sequence
 * and keeps the state flags. The picture is held after printing until the next capture,
 * releaseword(), or the closing of the form.
 */
#include "printscreen.h"
#include "errors/messages.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

namespace {
// A function static returned by reference: one printer setting shared by every printscreen, null
// until setprinter() is called.
QPrinter*& testprinter()
{
    static QPrinter* p = nullptr;
    return p;
}
std::function<bool()>& finder()
{
    static std::function<bool()> f;
    return f;
}

const QString noprinter = QStringList{
    QStringLiteral("No printer is available."),
    QString(),
    QStringLiteral("So, from the screen you wish to print, do the following:"),
    QString(),
    QStringLiteral("1. Press Alt-Print Screen"),
    QStringLiteral("2. From your desktop's applications, launch an image editor."),
    QStringLiteral("3. Click 'Edit', then 'Paste'"),
    QStringLiteral("4. Click 'File', then 'Print'"),
    QString(),
    QStringLiteral("If you set up a printer, the print feature should work normally."),
}.join(QLatin1Char('\n'));
} // namespace

printscreen::printscreen(QWidget* form) : QObject(form), m_form(form)
{
    if (form)
        form->installEventFilter(this);
}

printscreen::~printscreen() { releaseword(); }

bool printscreen::eventFilter(QObject* watched, QEvent* e)
{
    // The close event is only watched, not consumed; the form still handles it.
    if (watched == m_form && e->type() == QEvent::Close)
        releaseword();
    return QObject::eventFilter(watched, e);
}

void printscreen::setprinter(QPrinter* p) { testprinter() = p; }
void printscreen::setprinterfinder(std::function<bool()> f) { finder() = std::move(f); }

bool printscreen::printeravailable()
{
    if (finder())
        return finder()();
    return !QPrinterInfo::availablePrinters().isEmpty();
}

void printscreen::releaseword()
{
    owordobj = QPixmap();
    ScreenPrinted = false;
}

void printscreen::screencapture()
{
    // The old picture and flags go first, so a capture that finds no window leaves ScreenPrinted
    // false instead of showing the last result.
    releaseword();
    screendone = false;
    error1733 = false;

    // There is no active window while another application is in front; the form's own window is
    // taken then.
    QWidget* target = QApplication::activeWindow();
    if (!target && m_form)
        target = m_form->window();
    if (target) {
        owordobj = target->grab();
        ScreenPrinted = !owordobj.isNull();
    }
    if (ScreenPrinted)
        print(target);
    screendone = true;
}

void printscreen::print(QWidget* over)
{
    QPrinter own(QPrinter::HighResolution);
    QPrinter* printer = testprinter();
    if (!printer) {
        // Asked only when no test printer is set, so a test can print on a machine without
        // printers.
        if (!printeravailable()) {
            error1733 = true;
            messages::information(noprinter, QStringLiteral("Screen Print Error"));
            return;
        }
        own.setPageOrientation(QPageLayout::Landscape);
        QPrintDialog dialog(&own, over);
        // Cancelling the dialog is the user's choice and brings no message; the picture stays
        // held.
        if (dialog.exec() != QDialog::Accepted)
            return;
        printer = &own;
    } else {
        printer->setPageOrientation(QPageLayout::Landscape);
    }
    // A print that could not start is said, not passed over as if it had printed.
    if (!printpicture(owordobj, *printer))
        messages::information(QStringLiteral("The picture could not be sent to the printer."),
                              QStringLiteral("Screen Print Error"));
}

bool printscreen::printpicture(const QPixmap& picture, QPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // A logical screen pixel is 1/96 inch.
    const QSizeF onpaper = QSizeF(picture.deviceIndependentSize()) * (printer.resolution() / 96.0);
    // Taken at the printer's resolution, so page and picture are compared in the same dots. At 600
    // dpi a picture of 960 x 720 becomes 6000 x 4500; on a printable area of 4800 x 3900 it
    // shrinks to 4800 x 3600.
    const QSizeF page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    const QSizeF size = onpaper.width() <= page.width() && onpaper.height() <= page.height()
                            ? onpaper
                            : onpaper.scaled(page, Qt::KeepAspectRatio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The source rectangle is in the pixmap's real pixels, while the target was worked out from
    // its device-independent size; on a high-density screen the two differ.
    painter.drawPixmap(QRectF(QPointF(0, 0), size), picture, QRectF(picture.rect()));
    return painter.end();
}
