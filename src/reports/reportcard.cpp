/*
 * Draws the report card as centred heading lines, a table of five columns and a note on the
 * grading, each placed by moving the sheet's cursor. The card's texts are printed as given; only
 * the date and the index are formatted here. No running head is set, so a further page starts
 * straight with the table or the note.
 */
#include "reportcard.h"

#include "draw.h"

namespace reports {

reportcard::reportcard(reportcardinfo card)
    : layout(QStringLiteral("reportcard"), QStringLiteral("Player Report Card"), portrait()), m_card(std::move(card))
{
}

void reportcard::draw(sheet& s) const
{
    const reportcardinfo& c = m_card;
    line(s, QStringLiteral("Player Report Card"), font(16, true), Qt::AlignHCenter);
    line(s, c.golfer, font(13, true), Qt::AlignHCenter);
    line(s, QStringLiteral("Printed ") + c.printed.toString(QStringLiteral("MM/dd/yyyy")), font(9), Qt::AlignHCenter);
    s.down(10);
    // One arg() call fills all three places, so a percent sign inside a value is not taken for a
    // placeholder.
    line(s,
         QStringLiteral("Handicap Index %1      Grade Point Average %2   %3")
             .arg(QString::number(c.index, 'f', 1), c.gpa, c.gpaletter),
         font(11, true), Qt::AlignHCenter);
    s.down(10);

    // Category and Trend hold their longest texts on one line ("Double Bogey & Over Percentage",
    // "Significant Downward Trend"); the comment wraps.
    table t({{QStringLiteral("Category"), 160},
             {QStringLiteral("Average"), 52, Qt::AlignRight},
             {QStringLiteral("Grade"), 38, Qt::AlignHCenter},
             {QStringLiteral("Trend"), 150},
             {QStringLiteral("Comment"), s.width() - 400, Qt::AlignLeft, true}});
    // The 400 taken off for the comment column is 160 + 52 + 38 + 150, the other four widths;
    // change them together.
    std::vector<tablerow> rows;
    for (const reportcardline& l : c.lines)
        rows.push_back({{l.category, l.average, l.grade, l.trend, l.comment}, false, l.grade == QLatin1String("N/A")});
    t.draw(s, rows);
    s.down(8);
    paragraph(s,
              QStringLiteral("Grades count A 4, B 3, C 2, D 1 and F 0 points toward the grade point average. "
                             "N/A: no rounds recorded for the category, or a category the card does not grade."),
              font(8));
}

} // namespace reports
