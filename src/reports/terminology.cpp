/*
 * Prints one golf term: a small running head with a rule under it, the large heading, then the
 * explanation. draw() sets the heading for later pages before it hands the long text to
 * paragraph(), which may need them.
 */
#include "terminology.h"
#include "draw.h"

#include <QPainter>

namespace reports {

terminology::terminology(QString term, QString desc)
    : layout(QStringLiteral("terminology"), QStringLiteral("Golf terminology and calculations"), portrait(54)),
      m_term(std::move(term).trimmed()), m_desc(std::move(desc))
{
}

// The function left in s.top captures this, so the layout must stay alive as long as the sheet can
// start another page.
void terminology::draw(sheet& s) const
{
    const QString head = QStringLiteral("Golf terminology and calculations");
    line(s, head, font(10), Qt::AlignLeft);
    QPainter& p = s.painter();
    p.setPen(QPen(Qt::black, 0.75));
    // The rule lies 3 below the current position, inside the 18 skipped next, so the term starts
    // clear of it.
    p.drawLine(QPointF(0, s.y() + 3), QPointF(s.width(), s.y() + 3));
    s.down(18);
    line(s, m_term, font(18, true));
    s.down(10);
    // Later pages carry the term again, so a loose sheet still says what it explains.
    s.top = [this](sheet& next) {
        line(next, m_term + QStringLiteral(" (continued)"), font(10, true));
        next.down(8);
    };
    paragraph(s, m_desc, font(11));
}

} // namespace reports
