/*
 * Draws a golf score card: heading lines, one table across eighteen holes and a line for date and
 * signatures. Both layout classes pass their card to drawcard() with a look that sets colours and
 * blank rows, so a change there reaches both. Rows are collected first and drawn together at the
 * end. Out, In and Total are summed from the holes, while the yards and par in the heading come
 * from the card as given.
 */
#include "scorecard.h"

#include "draw.h"

#include <QLocale>
#include <QPainter>

namespace reports {

namespace {

// Both draw() methods at the end fill this by position, so a member moved or inserted here shifts
// their values.
struct look {
    QColor headfill;
    QColor headtext;
    QColor bandfill; // every other row
    QColor rule;
    QStringList writein; // rows left blank to write in, after the golfer's score row
    int partners = 0;    // further blank score rows, for the partners
};

// Zero prints as blank, so a hole without a figure, or a nine that sums to nothing, leaves an
// empty cell.
QString number(int v) { return v ? QString::number(v) : QString(); }

QString decimal(double v) { return QString::number(v, 'f', 1); }

// Yards, par and strokes of a nine: holes from .. from + 8.
int nine(const std::array<cardhole, 18>& holes, int from, int cardhole::*what)
{
    // from is 0 for the front nine and 9 for the back; anything above 9 would read past the
    // eighteenth hole.
    int sum = 0;
    for (int h = from; h < from + 9; ++h)
        sum += holes[size_t(h)].*what;
    return sum;
}

// A row across the card: label, holes 1 to 9, Out, holes 10 to 18, In, Total.
QStringList cardrow(const QString& label, const std::array<cardhole, 18>& holes,
                    const std::function<QString(const cardhole&)>& cell, const QString& out, const QString& in,
                    const QString& total)
{
    // The row comes to 22 cells (label, nine holes, Out, nine holes, In, Total), matching the
    // columns drawcard() sets up in number and order.
    QStringList r{label};
    for (int h = 0; h < 9; ++h)
        r << cell(holes[size_t(h)]);
    r << out;
    for (int h = 9; h < 18; ++h)
        r << cell(holes[size_t(h)]);
    r << in << total;
    return r;
}

QStringList blankrow(const QString& label) { return cardrow(label, {}, [](const cardhole&) { return QString(); }, {}, {}, {}); }

void drawcard(sheet& s, const scorecardinfo& c, const look& lk)
{
    // Groups the yards with a comma, as in 6,543, whatever the system's locale.
    const QLocale english(QLocale::English);
    line(s, QStringLiteral("Score Card"), font(18, true));
    s.down(2);
    QString where = c.course;
    if (!c.cfigname.isEmpty())
        where += QStringLiteral(" - ") + c.cfigname;
    line(s, where, font(13, true));
    line(s,
         QStringLiteral("%1 Tees    Rating %2    Slope %3    Par %4    %5 Yards")
             .arg(c.tee, decimal(c.rating), QString::number(c.slope), QString::number(c.par),
                  english.toString(c.yards)),
         font(10));
    s.down(6);
    line(s,
         QStringLiteral("%1    Handicap Index %2    Course Handicap %3    Limit %4")
             .arg(c.golfer, decimal(c.index), QString::number(c.coursehandicap), c.limit),
         font(11, true));
    if (!c.esc.isEmpty())
        line(s, c.esc, font(10));
    s.down(10);

    const qreal holew = 28, sumw = 36;
    // Landscape Letter with margins of 36 is 720 points wide, so the label gets 720 - 504 - 108 =
    // 108. The floor of 80 takes over once the width falls below 692.
    const qreal labelw = std::max<qreal>(80, s.width() - 18 * holew - 3 * sumw);
    std::vector<column> cols{{QStringLiteral("Hole"), labelw, Qt::AlignLeft}};
    for (int h = 1; h <= 18; ++h) {
        // A hole's stroke marks run on to a second line when the golfer receives three or more.
        cols.push_back({QString::number(h), holew, Qt::AlignCenter, true});
        if (h == 9)
            cols.push_back({QStringLiteral("Out"), sumw, Qt::AlignCenter});
    }
    cols.push_back({QStringLiteral("In"), sumw, Qt::AlignCenter});
    cols.push_back({QStringLiteral("Total"), sumw, Qt::AlignCenter});
    table t(std::move(cols));
    t.minrow = 20;
    t.body = font(9);
    t.head = font(9, true);
    t.headfill = lk.headfill;
    t.headtext = lk.headtext;
    t.shadefill = lk.bandfill;
    t.rule = lk.rule;

    const auto& h = c.holes;
    // Out, In and Total of a row.
    auto sums = [&](int cardhole::*what) {
        const int out = nine(h, 0, what), in = nine(h, 9, what);
        return std::array<QString, 3>{number(out), number(in), number(out + in)};
    };
    const auto yards = sums(&cardhole::yards);
    const auto pars = sums(&cardhole::par);
    const auto strokes = sums(&cardhole::strokes);

    std::vector<tablerow> rows;
    auto add = [&](QStringList cells, bool bold = false) {
        // The size is read before the row is added, so the first, third and fifth rows are shaded:
        // Yards, Handicap and the golfer's score row.
        rows.push_back({std::move(cells), bold, rows.size() % 2 == 0});
    };
    add(cardrow(QStringLiteral("Yards"), h, [](const cardhole& x) { return number(x.yards); }, yards[0], yards[1],
                yards[2]));
    add(cardrow(QStringLiteral("Par"), h, [](const cardhole& x) { return number(x.par); }, pars[0], pars[1], pars[2]),
        true);
    // Hole handicaps rank the holes, so a sum would mean nothing and the last three values stay
    // empty.
    add(cardrow(QStringLiteral("Handicap"), h, [](const cardhole& x) { return number(x.cap); }, {}, {}, {}));
    add(cardrow(QStringLiteral("Strokes"), h, [](const cardhole& x) { return strokemarks(x.strokes); }, strokes[0],
                strokes[1], strokes[2]));
    add(blankrow(c.firstname.isEmpty() ? QStringLiteral("Score") : c.firstname), true);
    for (int i = 0; i < lk.partners; ++i)
        add(blankrow(QString()));
    for (const QString& w : lk.writein)
        add(blankrow(w));
    t.draw(s, rows);

    s.down(10);
    line(s, QStringLiteral("%1 marks each stroke received on the hole.").arg(strokemarks(1)), font(9));
    s.down(18);
    line(s, QStringLiteral("Date ____________________    Scorer ____________________    Attest ____________________"),
         font(10));
}

} // namespace

QString strokemarks(int strokes)
{
    // In pairs, so that a narrow cell breaks them between pairs.
    QStringList pairs;
    // For 3 strokes left runs 3, 1, -1 and gives a pair and a single mark. Zero or a negative
    // count skips the loop and returns an empty text.
    for (int left = std::max(0, strokes); left > 0; left -= 2)
        pairs << QString(std::min(2, left), QChar(0x25CF));
    return pairs.join(QLatin1Char(' '));
}

statscorecard::statscorecard(scorecardinfo card)
    : layout(QStringLiteral("statscorecard"), QStringLiteral("Score Card"), landscape()), m_card(std::move(card))
{
}

void statscorecard::draw(sheet& s) const
{
    // Four hole rows, the score row and four rows to write in make nine; with the header, at 20
    // points each, the table takes at least 200 points.
    drawcard(s, m_card,
             {QColor(225, 225, 225), Qt::black, QColor(242, 242, 242), Qt::black,
              {QStringLiteral("Putts"), QStringLiteral("Fairway"), QStringLiteral("Green"), QStringLiteral("Notes")},
              0});
}

genericstatcard2green::genericstatcard2green(scorecardinfo card)
    : layout(QStringLiteral("genericstatcard2green"), QStringLiteral("Score Card"), landscape()),
      m_card(std::move(card))
{
}

void genericstatcard2green::draw(sheet& s) const
{
    // Three partner rows and one row to write in again bring the table to nine rows, as on the
    // other card.
    drawcard(s, m_card, {QColor(0, 102, 0), Qt::white, QColor(214, 235, 214), QColor(0, 80, 0),
                         {QStringLiteral("Putts")}, 3});
}

} // namespace reports
