#pragma once
// Printed reports. A layout draws its pages from plain data it was given (no widgets, no open
// tables); the runner shows them in a print preview, then offers the print dialog, or writes
// them to a PDF file.
//
// A layout draws in points (1/72 inch) from the top left corner of the printable area; the
// runner scales the painter to the device, so the same code serves preview, printer and PDF.
#include <QPageLayout>
#include <QString>
#include <functional>

class QPainter;
class QPagedPaintDevice;
class QWidget;

namespace reports {

class sheet;

class layout {
public:
    // name: what the program calls the layout ("statscorecard"); title: the document's name
    // (the print job and the PDF title).
    layout(QString name, QString title, QPageLayout page);
    virtual ~layout() = default;
    layout(const layout&) = delete;
    layout& operator=(const layout&) = delete;

    const QString& name() const { return m_name; }
    const QString& title() const { return m_title; }
    const QPageLayout& page() const { return m_page; }

    // Draws every page; the sheet starts on the first and breaks pages on request.
    virtual void draw(sheet& s) const = 0;

private:
    QString m_name;
    QString m_title;
    QPageLayout m_page;
};

// US Letter with margins of half an inch (36 points) unless told otherwise.
QPageLayout portrait(qreal margin = 36);
QPageLayout landscape(qreal margin = 36);

// The painter on the device, with a cursor running down the printable area.
class sheet {
public:
    sheet(QPainter& p, QPagedPaintDevice& d);
    sheet(const sheet&) = delete;
    sheet& operator=(const sheet&) = delete;

    QPainter& painter() { return m_painter; }
    QPagedPaintDevice& device() { return m_device; }
    // The printable area in points.
    qreal width() const { return m_width; }
    qreal height() const { return m_height; }

    // The cursor: where the next block goes.
    qreal y() const { return m_y; }
    void sety(qreal y) { m_y = y; }
    void down(qreal h) { m_y += h; }
    qreal left() const { return m_height - m_y; } // room below the cursor
    bool fits(qreal h) const { return m_y + h <= m_height + 0.01; }
    // Breaks the page unless h fits below the cursor (a block taller than a page goes on a fresh one).
    void ensure(qreal h);
    void newpage();
    int page() const { return m_page; } // 1 for the first
    // Drawn at the top of every page after the first (a running head), moving the cursor down.
    std::function<void(sheet&)> top;

private:
    QPainter& m_painter;
    QPagedPaintDevice& m_device;
    qreal m_width = 0;
    qreal m_height = 0;
    qreal m_y = 0;
    int m_page = 1;
};

// Draws the layout on a device whose page layout is already set. false when the device could
// not be painted on.
bool render(const layout& l, QPagedPaintDevice& device);

// Writes the layout's pages to a PDF file, replacing it. false when the file could not be written.
bool writepdf(const layout& l, const QString& path);

// The modal print preview; when it was closed without printing, the print dialog. Cancel
// prints nothing. Returns whether the layout went to a printer.
bool preview(const layout& l, QWidget* parent = nullptr);

// Tests see the layout instead of the dialogs: the hook's answer is what preview() returns.
// An empty hook goes back to the dialogs.
void setpreviewhook(std::function<bool(const layout&)> hook);

} // namespace reports
