/*
 * Lays out the handicap report as heading lines, a table with one row per round, a closing note
 * and the explanation when there is one. draw() only reads the data moved in at construction and
 * works down the sheet's cursor. Pages break inside the helpers it calls, so the running head is
 * set before anything is drawn.
 */
#include "handicapspread.h"

#include "draw.h"

namespace reports {

namespace {

QString decimal(double v) { return QString::number(v, 'f', 1); }

} // namespace

handicapspread::handicapspread(spreadinfo spread)
    : layout(QStringLiteral("handicapspread"), QStringLiteral("Handicap Spread"), portrait()),
      m_spread(std::move(spread))
{
}

void handicapspread::draw(sheet& s) const
{
    const spreadinfo& sp = m_spread;
    // The name is copied in because the sheet keeps this function and calls it from newpage(); the
    // first page does not run it and shows the full title instead.
    s.top = [name = sp.golfer](sheet& t) {
        line(t, QStringLiteral("Handicap Spread - %1 (continued)").arg(name), font(9, true));
        t.down(4);
    };
    line(s, QStringLiteral("Handicap Spread"), font(18, true));
    s.down(2);
    line(s, sp.golfer, font(13, true));
    line(s, QStringLiteral("Handicap Index %1").arg(decimal(sp.ncap)), font(12, true));
    s.down(8);

    // The widths add up to 520 points, inside the 540 that portrait Letter leaves between margins
    // of 36, so only 20 are left for a wider column.
    table t({{QStringLiteral("Date"), 58, Qt::AlignLeft},
             {QStringLiteral("Course"), 120, Qt::AlignLeft, true}, // a name of 40 characters takes two lines
             {QStringLiteral("Holes"), 32, Qt::AlignRight},
             {QStringLiteral("Counts"), 38, Qt::AlignCenter},
             {QStringLiteral("Score"), 34, Qt::AlignRight},
             {QStringLiteral("Adj."), 30, Qt::AlignRight},
             {QStringLiteral("Rating"), 38, Qt::AlignRight},
             {QStringLiteral("Slope"), 34, Qt::AlignRight},
             {QStringLiteral("Diff."), 34, Qt::AlignRight},
             {QStringLiteral("Used"), 30, Qt::AlignCenter},
             {QStringLiteral("Crs Hcp"), 42, Qt::AlignRight},
             {QStringLiteral("Net"), 30, Qt::AlignRight}});
    t.body = font(8);
    t.head = font(8, true);
    std::vector<tablerow> rows;
    for (const spreadround& r : sp.rounds) {
        // A pick of blanks counts as unused: the row is neither numbered nor shaded.
        const bool used = !r.pick.trimmed().isEmpty();
        // Cells meet their columns by position, so this list and the one above must change
        // together.
        rows.push_back({{r.date, r.coursename.trimmed(), QString::number(r.holes),
                         r.counts ? QStringLiteral("yes") : QStringLiteral("no"), QString::number(r.score),
                         QString::number(r.ags), decimal(r.rating), QString::number(r.slope),
                         r.differential() ? decimal(r.diff) : QString(), used ? r.pick.trimmed() : QString(),
                         r.reckoned ? QString::number(r.chcap) : QString(),
                         r.reckoned ? QString::number(r.net) : QString()},
                        false, used});
    }
    t.draw(s, rows);
    s.down(4);
    if (sp.rounds.empty())
        line(s, QStringLiteral("No rounds posted yet."), font(10));
    else
        line(s, QStringLiteral("Shaded rounds: the differentials the index is made of, numbered from the lowest."),
             font(9));

    if (!sp.cexplain.trimmed().isEmpty()) {
        s.down(14);
        line(s, QStringLiteral("Golf Handicap"), font(12, true));
        s.down(2);
        paragraph(s, sp.cexplain.trimmed(), font(10));
    }
}

} // namespace reports
