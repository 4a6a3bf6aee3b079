/*
 * Draws the printed report card from the grading::card it holds: centred heading lines, a table
 * with one row per line of the card, and a closing note on the grades.
 */
#include "reportcardlayout.h"

#include "reports/draw.h"
#include "store/decimal.h"

#include <QPainter>

reportcardlayout::reportcardlayout(grading::card c)
    : layout(QStringLiteral("reportcard"), QStringLiteral("Player Report Card"), reports::portrait()),
      m_card(std::move(c))
{
}

void reportcardlayout::draw(reports::sheet& s) const
{
    using namespace reports;
    const grading::card& c = m_card;
    line(s, QStringLiteral("Player Report Card"), font(16, true), Qt::AlignHCenter);
    line(s, c.golfer, font(13, true), Qt::AlignHCenter);
    line(s, QStringLiteral("Printed ") + c.printed.toString(QStringLiteral("MM/dd/yyyy")), font(9), Qt::AlignHCenter);
    s.down(10);
    // decimal::round() settles the one decimal first, so the formatting that follows only writes
    // it out.
    line(s,
         QStringLiteral("Handicap Index %1      Grade Point Average %2   %3")
             .arg(QString::number(decimal::round(c.ncap, 1), 'f', 1), c.average.text(), c.average.letter),
         font(11, true), Qt::AlignHCenter);
    s.down(10);

    // The first four columns take 172 + 52 + 38 + 128 = 390, and the comment gets what is left of
    // the sheet's width. Changing one of these widths means changing the 390 as well.
    table t({{QStringLiteral("Category"), 172},
             {QStringLiteral("Average"), 52, Qt::AlignRight},
             {QStringLiteral("Grade"), 38, Qt::AlignHCenter},
             {QStringLiteral("Trend"), 128},
             {QStringLiteral("Comment"), s.width() - 390, Qt::AlignLeft, true}});
    // Nothing is sorted here: the rows keep the order of the card's lines.
    std::vector<tablerow> rows;
    for (const grading::line& l : c.lines) // a kind without rounds has no trend to tell
        rows.push_back({{l.title, l.dispavg, l.mark.letter, l.count > 0 ? l.caption : QString(), l.comment},
                        false,
                        l.mark.letter == QLatin1String("N/A")});
    t.draw(s, rows);
    s.down(8);
    paragraph(s,
              QStringLiteral("Grades count A 4, B 3, C 2, D 1 and F 0 points toward the grade point average. "
                             "N/A: no rounds recorded for the category, or a category the card does not grade."),
              font(8));
}
