/*
 * Turns a layout into pages: render() opens a painter on the device, scales it to points and hands
 * the layout a sheet, which tracks the cursor and breaks pages. writepdf() and preview() prepare
 * the device and leave the drawing to render(). The page layout must be set before that, because
 * the sheet measures the device once, at construction.
 */
#include "runner.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace reports {

namespace {

std::function<bool(const layout&)>& hook()
{
    static std::function<bool(const layout&)> h;
    return h;
}

QPageLayout letter(QPageLayout::Orientation o, qreal margin)
{
    return QPageLayout(QPageSize(QPageSize::Letter), o, QMarginsF(margin, margin, margin, margin),
                       QPageLayout::Point);
}

} // namespace

layout::layout(QString name, QString title, QPageLayout page)
    : m_name(std::move(name)), m_title(std::move(title)), m_page(std::move(page))
{
}

QPageLayout portrait(qreal margin) { return letter(QPageLayout::Portrait, margin); }
QPageLayout landscape(qreal margin) { return letter(QPageLayout::Landscape, margin); }

sheet::sheet(QPainter& p, QPagedPaintDevice& d) : m_painter(p), m_device(d)
{
    // Device pixels become points: 9000 pixels at 1200 dpi give 540.
    m_width = d.width() * 72.0 / d.logicalDpiX();
    m_height = d.height() * 72.0 / d.logicalDpiY();
}

void sheet::ensure(qreal h)
{
    // At the top of a page a break would only leave a blank page behind, so a block too tall for
    // any page is drawn right there.
    if (!fits(h) && m_y > 0)
        newpage();
}

void sheet::newpage()
{
    m_device.newPage();
    // The cursor and page number are set before top runs, so a running head starts at 0 and sees
    // the new number.
    m_y = 0;
    ++m_page;
    if (top)
        top(*this);
}

bool render(const layout& l, QPagedPaintDevice& device)
{
    QPainter p;
    if (!p.begin(&device))
        return false;
    // Points on every device: 1/72 inch whatever its resolution.
    p.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    sheet s(p, device);
    l.draw(s);
    return p.end();
}

bool writepdf(const layout& l, const QString& path)
{
    QPdfWriter w(path);
    w.setPageLayout(l.page());
    w.setTitle(l.title());
    w.setCreator(QStringLiteral("Parloom Golf Tracking"));
    return render(l, w);
}

bool preview(const layout& l, QWidget* parent)
{
    if (hook())
        return hook()(l);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(l.page());
    printer.setDocName(l.title());
    {
        QPrintPreviewDialog dlg(&printer, parent);
        dlg.setWindowTitle(l.title());
        dlg.resize(780, 580);
        // The preview asks for its pages whenever it needs them, so one layout may be drawn
        // several times. Holding it by reference works because exec() returns only after the
        // dialog closes.
        QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, &dlg,
                         [&l](QPrinter* pr) { render(l, *pr); });
        // Its own Print button runs the print dialog and accepts only once the pages went out.
        if (dlg.exec() == QDialog::Accepted)
            return true;
    }
    QPrintDialog pd(&printer, parent);
    pd.setWindowTitle(l.title());
    if (pd.exec() != QDialog::Accepted)
        return false;
    return render(l, printer);
}

void setpreviewhook(std::function<bool(const layout&)> h) { hook() = std::move(h); }

} // namespace reports
