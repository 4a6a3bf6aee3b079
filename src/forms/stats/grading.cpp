/*
 * Turns the rows of a trends report into a report card with a letter, a printed average and a
 * comment for each kind, and a grade point average over them. make drives the work for each row,
 * then calls calcgpa and sorts the lines; printable copies the card into the form the report
 * takes. For a letter, calcgrade finds the thresholds with bandsof, brings the average to their
 * unit with measureof and takes the first band that is met. Comparisons are in integers; only the
 * fairway measure is rounded beforehand.
 */
#include "grading.h"

#include "store/decimal.h"

#include <algorithm>
#include <array>

namespace grading {

namespace {

using L = QLatin1String;

// A measure as an exact fraction num / den (den > 0).
struct measure {
    std::int64_t num = 0, den = 1;
};

enum class test { below, atmost, atleast };

// Multiplies the threshold by the denominator instead of dividing, which loses nothing and keeps
// the direction because den is positive. An average of 403 / 5 is below 81, since 403 < 81 * 5 =
// 405.
bool meets(const measure& m, test t, std::int64_t threshold)
{
    const std::int64_t lhs = m.num, rhs = threshold * m.den;
    switch (t) {
    case test::below:
        return lhs < rhs;
    case test::atmost:
        return lhs <= rhs;
    case test::atleast:
        return lhs >= rhs;
    }
    return false;
}

struct bands {
    test t;
    std::array<std::int64_t, 4> at; // A, B, C, D
    // For O an average of exactly 14 is still a B, while exactly 24 misses the C and becomes a D.
    test last = t;                  // the test of C and D where it differs
};

// The thresholds of each graded code; the measure is the average unless said below.
bool bandsof(const QString& code, bands& b)
{
    static const std::pair<const char*, bands> table[] = {
        {"SC", {test::below, {81, 90, 99, 108}}},
        {"O", {test::atmost, {6, 14, 24, 36}, test::below}},
        {"HC", {test::atmost, {6, 14, 24, 36}, test::below}},
        {"PT", {test::atmost, {31, 36, 42, 48}}},
        {"P1", {test::atmost, {33, 41, 50, 58}}},
        {"PN", {test::atmost, {0, 2, 3, 4}}},
        {"MH", {test::atmost, {1, 3, 5, 7}}},
        {"F", {test::atleast, {850, 710, 500, 280}}}, // in tenths of a percent of 14 fairways
        {"G", {test::atleast, {13, 9, 6, 3}}},
        {"U", {test::atleast, {75, 50, 25, 10}}},
        {"SS", {test::atleast, {75, 50, 25, 10}}},
        {"D1", {test::atleast, {75, 50, 25, 10}}},
        {"D2", {test::atleast, {75, 50, 25, 10}}},
        {"DL", {test::atleast, {241, 211, 180, 140}}},
        {"D3", {test::atmost, {50, 85, 110, 150}}},
        {"D4", {test::atmost, {50, 85, 110, 150}}},
        {"D5", {test::atmost, {50, 85, 110, 150}}},
        {"D6", {test::atmost, {50, 85, 110, 150}}},
    };
    // A code that is not in the table leaves b as it was and returns false, which calcgrade turns
    // into "N/A".
    for (const auto& [c, x] : table)
        if (code == L(c)) {
            b = x;
            return true;
        }
    return false;
}

measure measureof(const trends::reportrow& r)
{
    const trends::average& a = r.avg;
    const QString& c = r.datatype;
    // The result is in tenths of a percent, the unit of the F thresholds: an average of 7 fairways
    // gives 7000 / 14 = 500, just enough for a C.
    if (c == L("F")) // fairways x 100 / 14, rounded to one decimal
        return {decimal::divround(a.num * 1000, a.den * 14), 1};
    // The par is the digit in the code. For D4 an average of 485 / 100 gives (485 - 400) * 100 /
    // 100 = 85, still a B.
    if (c == L("D3") || c == L("D4") || c == L("D5")) { // (average - par) x 100
        const int par = c.at(1).digitValue();
        return {(a.num - par * a.den) * 100, a.den};
    }
    // Scaled to hundredths like the three above, but with no par taken off.
    if (c == L("D6"))
        return {a.num * 100, a.den};
    return {a.num, a.den};
}

} // namespace

grade calcgrade(const trends::reportrow& r)
{
    bands b{};
    // The denominator is checked before measureof is called, because the fairway measure divides
    // by it.
    if (r.count == 0 || r.avg.den <= 0 || !bandsof(r.datatype, b))
        return {QStringLiteral("N/A"), 0};
    const measure m = measureof(r);
    static const char* letters[] = {"A", "B", "C", "D"};
    // Goes from A downward and stops at the first band met, since a value good enough for an A
    // meets the looser bands too. The points follow the index: 4 for an A down to 1 for a D.
    for (int i = 0; i < 4; ++i)
        if (meets(m, i < 2 ? b.t : b.last, b.at[size_t(i)]))
            return {QString::fromLatin1(letters[i]), 4 - i};
    return {QStringLiteral("F"), 0};
}

QString dispavg(const trends::reportrow& r)
{
    if (r.yscore == L("Percent"))
        return r.avg.text(1) + QLatin1Char('%');
    if (r.datatype == L("DL"))
        return r.avg.text(0);
    return r.avg.text(2);
}

QString comments(const trends::reportrow& r)
{
    QString c = r.comment;
    for (const char* s : {"Not much to be concerned with.", "Way to go! Keep up the good work.",
                          "There's room for improvement.", "Your game needs work!"})
        c.remove(QString::fromLatin1(s));
    c = c.trimmed();
    // An improving trend whose caption starts with one of these words has its comment replaced
    // altogether; any other row keeps what is left after the removal above.
    if (r.posneg == L("Positive")) {
        if (r.caption.startsWith(L("Strong")))
            return QStringLiteral("Remarkable improvement!");
        if (r.caption.startsWith(L("Sig")))
            return QStringLiteral("Showing good improvement");
        if (r.caption.startsWith(L("Mild")))
            return QStringLiteral("There is some improvement");
    }
    return c;
}

QString gpa::text() const { return trends::average{hundredths, 100}.text(2); }

gpa calcgpa(const std::vector<grade>& grades)
{
    std::int64_t total = 0, n = 0;
    // No real grade starts with N, so this leaves out just the "N/A" kinds. An F also has 0 points
    // but is counted and pulls the average down.
    for (const grade& g : grades)
        if (!g.letter.startsWith(QLatin1Char('N'))) {
            total += g.points;
            ++n;
        }
    gpa out;
    if (n == 0) {
        out.letter = QStringLiteral("N/A");
        return out;
    }
    // An A, two B's and a C make 12 points over 4 kinds, which is 300 hundredths and a B. n is not
    // 0 here.
    out.hundredths = decimal::divround(total * 100, n);
    const std::int64_t h = out.hundredths;
    out.letter = QString::fromLatin1(h >= 400   ? "A"
                                     : h >= 350 ? "B+"
                                     : h >= 300 ? "B"
                                     : h >= 250 ? "C+"
                                     : h >= 200 ? "C"
                                     : h >= 150 ? "C-"
                                     : h >= 100 ? "D"
                                     : h >= 50  ? "D-"
                                                : "F");
    return out;
}

card make(const std::vector<trends::reportrow>& rows, double ncap, const QString& golfer, const QDate& printed)
{
    card c;
    c.golfer = golfer;
    c.printed = printed;
    c.ncap = ncap;
    std::vector<grade> marks;
    for (const trends::reportrow& r : rows) {
        // Filled by position: the first six members are all strings, so a change of their order in
        // line would compile and mix up the texts.
        line l{r.title, r.datatype, r.caption, comments(r), r.posneg, dispavg(r), calcgrade(r), r.count};
        marks.push_back(l.mark);
        c.lines.push_back(std::move(l));
    }
    c.average = calcgpa(marks);
    // Plain text order works because "N/A" sorts after "F"; the stable sort keeps kinds with the
    // same letter in list order.
    std::stable_sort(c.lines.begin(), c.lines.end(),
                     [](const line& a, const line& b) { return a.mark.letter < b.mark.letter; });
    return c;
}

reports::reportcardinfo printable(const card& c)
{
    reports::reportcardinfo out{c.golfer, c.printed, c.ncap, c.average.text(), c.average.letter, {}};
    out.lines.reserve(c.lines.size());
    for (const line& l : c.lines)
        out.lines.push_back({l.title, l.dispavg, l.mark.letter, l.count > 0 ? l.caption : QString(), l.comment});
    return out;
}

} // namespace grading
