#pragma once
// Drawing helpers the layouts share: fonts in points, text in a box, wrapped text that breaks
// pages, and a ruled table whose rows break pages under a repeated header.
//
// Layouts draw their text through these rather than QPainter::drawText: they draw it at the
// device's own scale and without ligatures, so that a PDF reader finds the words (search, copy,
// and the tests).
#include "runner.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QStringList>
#include <functional>
#include <vector>

class QPainter;

namespace reports {

// A font of size points on a sheet (the painter draws in points).
QFont font(int size, bool bold = false);

// Text in a box, clipped to it. Without Qt::TextWordWrap in flags it is one line, elided with
// "..." when it does not fit; with it, it wraps at blanks, and a word longer than the box breaks
// between two characters.
void text(QPainter& p, const QRectF& box, const QString& s, int flags = Qt::AlignLeft | Qt::AlignVCenter);
// The height of s wrapped at width in the painter's font.
qreal textheight(QPainter& p, qreal width, const QString& s);

// One line at the cursor across the printable area; the cursor moves below it.
void line(sheet& s, const QString& text, const QFont& f, Qt::Alignment align = Qt::AlignLeft);
// Wrapped text from the cursor, line by line, breaking pages between lines; each "\n" starts a
// new paragraph. The cursor ends below the text.
void paragraph(sheet& s, const QString& text, const QFont& f, qreal indent = 0);

struct column {
    QString title;
    qreal width = 0; // points
    Qt::Alignment align = Qt::AlignLeft;
    bool wrap = false; // the cell's text wraps and the row grows to hold it
};

struct tablerow {
    QStringList cells;
    bool bold = false;
    bool shade = false;
};

// A ruled table: a header row of column titles, then the rows, every cell boxed.
class table {
public:
    explicit table(std::vector<column> columns);

    QFont body = font(9);
    QFont head = font(9, true);
    qreal pad = 3;      // inside each cell, left and right
    qreal minrow = 14;  // least height of a row
    bool header = true; // draw the row of column titles
    QColor headfill{225, 225, 225};
    QColor headtext{Qt::black};
    QColor shadefill{225, 225, 225}; // rows with shade set
    QColor rule{Qt::black};
    // Called after a cell's text is drawn (row -1 for the header), to add marks of its own.
    std::function<void(QPainter& p, const QRectF& cell, int row, int column)> decorate;

    qreal width() const;
    const std::vector<column>& columns() const { return m_columns; }
    qreal rowheight(QPainter& p, const tablerow& r) const;

    // Draws from the cursor at x: a row that does not fit goes to the next page, under the
    // header again. The cursor ends below the table.
    void draw(sheet& s, const std::vector<tablerow>& rows, qreal x = 0) const;

private:
    void drawrow(QPainter& p, qreal x, qreal y, qreal h, const QStringList& cells, const QFont& f,
                 const QColor* fill, const QColor& ink, int row) const;
    std::vector<column> m_columns;
};

} // namespace reports
