#include "draw.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

namespace reports {

QFont font(int size, bool bold)
{
    // Pixel sizes: the painter is scaled to points, so a point size would be scaled twice.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(size);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferNoShaping); // see devicetext
    return f;
}

namespace {

// Text is drawn at the device's own scale, not through the painter's scaling to points: a PDF
// whose glyphs are scaled by the page matrix reads back (search, copy) as scattered letters.
// It is drawn unshaped, so without ligatures: a PDF reader takes a ligature glyph for a
// character of its own (U+FB01 for "fi"), and a search for "Wrenfield" would miss it.
struct devicetext {
    QPainter& p;
    qreal scale;
    QFont font;
    explicit devicetext(QPainter& painter) : p(painter), scale(painter.transform().m22()), font(painter.font())
    {
        if (scale <= 0)
            scale = 1;
        font.setPixelSize(std::max(1, qRound(painter.font().pixelSize() * scale)));
        font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    }
    // One line in box, as it stands, clipped to the box.
    void drawline(const QRectF& box, int flags, const QString& s)
    {
        const QRectF onpage = p.transform().mapRect(box);
        p.save();
        p.resetTransform();
        p.setFont(font);
        p.drawText(onpage, flags, s);
        p.restore();
    }
    void draw(const QRectF& box, int flags, const QString& s)
    {
        if (!(flags & Qt::TextWordWrap)) {
            const qreal width = p.transform().mapRect(box).width();
            drawline(box, flags, QFontMetricsF(font, p.device()).elidedText(s, Qt::ElideRight, width));
            return;
        }
        qreal h = 0;
        const QStringList all = lines(box.width(), s, h);
        const qreal total = h * all.size();
        qreal y = box.top() + (box.height() - total) / 2;
        if (flags & Qt::AlignTop)
            y = box.top();
        else if (flags & Qt::AlignBottom)
            y = box.bottom() - total;
        const int each = (flags & ~(Qt::TextWordWrap | Qt::AlignVertical_Mask)) | Qt::AlignVCenter;
        p.save();
        p.setClipRect(box, Qt::IntersectClip);
        for (const QString& l : all) {
            drawline(QRectF(box.left(), y, box.width(), h), each, l);
            y += h;
        }
        p.restore();
    }
    // The lines s takes at width points, and the height of each in h: each "\n" starts a new
    // line; words break at blanks, and a word longer than the line between two characters.
    // Lines are broken at the device's scale, so that each fits where it is drawn.
    QStringList lines(qreal width, const QString& s, qreal& h)
    {
        QStringList out;
        QTextOption wrap;
        wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        h = 0;
        for (const QString& para : s.split(QLatin1Char('\n'))) {
            QString body = para;
            body.remove(QLatin1Char('\r'));
            QTextLayout lay(body, font, p.device());
            lay.setTextOption(wrap);
            lay.beginLayout();
            const qsizetype before = out.size();
            for (QTextLine l = lay.createLine(); l.isValid(); l = lay.createLine()) {
                l.setLineWidth(width * scale);
                out << body.mid(l.textStart(), l.textLength()).trimmed();
                h = std::max(h, l.height() / scale);
            }
            lay.endLayout();
            if (out.size() == before)
                out << QString();
        }
        if (h <= 0)
            h = QFontMetricsF(font, p.device()).height() / scale;
        return out;
    }
    qreal height(qreal width, const QString& s)
    {
        qreal h = 0;
        return lines(width, s, h).size() * h;
    }
};

} // namespace

void text(QPainter& p, const QRectF& box, const QString& s, int flags) { devicetext(p).draw(box, flags, s); }

qreal textheight(QPainter& p, qreal width, const QString& s) { return devicetext(p).height(width, s); }

void line(sheet& s, const QString& t, const QFont& f, Qt::Alignment align)
{
    QPainter& p = s.painter();
    p.setFont(f);
    const qreal h = devicetext(p).height(s.width(), QStringLiteral("X"));
    s.ensure(h);
    text(p, QRectF(0, s.y(), s.width(), h), t, int(align | Qt::AlignVCenter));
    s.down(h);
}

void paragraph(sheet& s, const QString& t, const QFont& f, qreal indent)
{
    QPainter& p = s.painter();
    p.setFont(f);
    devicetext dt(p);
    const qreal width = s.width() - indent;
    qreal h = 0;
    for (const QString& l : dt.lines(width, t, h)) {
        s.ensure(h);
        dt.drawline(QRectF(indent, s.y(), width, h), int(Qt::AlignLeft | Qt::AlignVCenter), l);
        s.down(h);
    }
}

table::table(std::vector<column> columns) : m_columns(std::move(columns)) {}

qreal table::width() const
{
    qreal w = 0;
    for (const column& c : m_columns)
        w += c.width;
    return w;
}

qreal table::rowheight(QPainter& p, const tablerow& r) const
{
    qreal h = minrow;
    p.setFont(r.bold ? head : body);
    for (size_t i = 0; i < m_columns.size() && i < size_t(r.cells.size()); ++i)
        if (m_columns[i].wrap)
            h = std::max(h, textheight(p, m_columns[i].width - 2 * pad, r.cells[int(i)]) + 4);
    return h;
}

void table::drawrow(QPainter& p, qreal x, qreal y, qreal h, const QStringList& cells, const QFont& f,
                    const QColor* fill, const QColor& ink, int row) const
{
    for (size_t i = 0; i < m_columns.size(); x += m_columns[i].width, ++i) {
        const column& c = m_columns[i];
        const QRectF cell(x, y, c.width, h);
        if (fill)
            p.fillRect(cell, *fill);
        p.setPen(QPen(rule, 0.5));
        p.drawRect(cell);
        p.setPen(ink);
        p.setFont(f);
        const QString t = i < size_t(cells.size()) ? cells[int(i)] : QString();
        int flags = int(c.align | Qt::AlignVCenter);
        if (c.wrap)
            flags |= Qt::TextWordWrap;
        text(p, cell.adjusted(pad, 0, -pad, 0), t, flags);
        if (decorate)
            decorate(p, cell, row, int(i));
    }
}

void table::draw(sheet& s, const std::vector<tablerow>& rows, qreal x) const
{
    QPainter& p = s.painter();
    QStringList titles;
    for (const column& c : m_columns)
        titles << c.title;
    auto drawheader = [&] {
        if (!header)
            return;
        drawrow(p, x, s.y(), minrow, titles, head, &headfill, headtext, -1);
        s.down(minrow);
    };
    const qreal first = rows.empty() ? 0 : rowheight(p, rows.front());
    s.ensure((header ? minrow : 0) + first);
    drawheader();
    for (size_t i = 0; i < rows.size(); ++i) {
        const qreal h = rowheight(p, rows[i]);
        if (!s.fits(h)) {
            s.newpage();
            drawheader();
        }
        drawrow(p, x, s.y(), h, rows[i].cells, rows[i].bold ? head : body, rows[i].shade ? &shadefill : nullptr,
                Qt::black, int(i));
        s.down(h);
    }
}

} // namespace reports
