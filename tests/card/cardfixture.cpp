/*
 * Builds the state the card tests start from: a golfer, a course and rounds, written straight into
 * the tables of a fixture database. One cardround ties the rows together: its player, course, tee
 * and cfigname become their keys, and header() stores the new record number back into it. Rounds
 * are numbered from the golfer's own counter, so earlier() has to run before the header that is to
 * follow its rounds. session wraps a golf with the global settings and the scripted boxes, while
 * throughwizard() reaches the card by way of the wizard.
 */
#include "cardfixture.h"

#include "core/globals.h"
#include "forms/posting/entercard.h"
#include "forms/posting/postscore.h"
#include "formtest.h"

#include <QApplication>
#include <QPointer>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

namespace cardfixture {

golf::golf(int useesc, int config)
{
    set = std::make_unique<store::tableset>(db.folder());
    store::tableset& s = *set;
    // The name goes into the round before addcourse() runs, because the tee and hole rows are
    // written with it.
    if (config == 2)
        round.cfigname = QStringLiteral("NORTH LAKES");
    fixture::put(s, "player", {{"player", round.player}, {"firstname", "Ann  "}, {"lastname", " Lee"},
                               {"gender", 1}, {"useesc", useesc}, {"startphi", 20.0}, {"handicap", 20.0}});
    addcourse(s, round, config);
    for (const char* t : {"scorehdr", "scoredet", "scorestat", "plrcourse"})
        s.open(QLatin1String(t));
}

void session::start()
{
    g = std::make_unique<golf>();
    globals::get().reset();
    globals::get().z_data = g->db.folder();
    boxes = std::make_unique<fixture::scripted>();
}

// The windows go first, while the tables and boxes they may still use exist. The comparison comes
// last: a failing QCOMPARE returns at once and would skip any clean-up after it.
void session::finish()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        delete w;
    const int left = boxes->left();
    boxes.reset();
    g.reset();
    QCOMPARE(left, 0);
}

void addcourse(store::tableset& s, const cardround& round, int config)
{
    fixture::put(s, "courseinfo", {{"course", round.course}, {"name", "Maple Hills"}, {"par", 71}, {"wpar", 73},
                                   {"config", config}});
    fixture::put(s, "tees", {{"course", round.course}, {"cfigname", round.cfigname}, {"color", round.tee},
                             {"rating", 70.0}, {"slope", 113}, {"wrating", 72.0}, {"wslope", 120}});
    for (int side = 0; side < 2; ++side) {
        store::row r{{"course", round.course}, {"cfigname", round.cfigname}, {"color", round.tee},
                     {"side", QString::number(side + 1)}};
        for (int i = 0; i < 9; ++i) {
            // Both rows use the fields h1 to h9, so i = 2 on side 2 is 1 * 9 + 2 + 1 = hole 12:
            // par 3, 420 yards, stroke index 12.
            const int hole = side * 9 + i + 1;
            r.insert(QStringLiteral("h%1par").arg(i + 1), pars[hole - 1]);
            r.insert(QStringLiteral("h%1yards").arg(i + 1), 300 + 10 * hole);
            r.insert(QStringLiteral("h%1cap").arg(i + 1), hole);
        }
        fixture::put(s, "course", r);
    }
    // A tee of another colour, whose holes must never be read for this one.
    fixture::put(s, "course", {{"course", round.course}, {"cfigname", round.cfigname}, {"color", "BLUE"},
                               {"side", "1"}, {"h1par", 6}, {"h1yards", 999}});
}

qint64 golf::header(int gross, const QDate& date, int sides) { return cardfixture::header(*set, round, gross, date, sides); }

qint64 header(store::tableset& s, cardround& round, int gross, const QDate& date, int sides)
{
    const int number = s.scalar("SELECT round FROM player WHERE player = ?", {round.player})->toInt() + 1;
    // The counter is raised before the header is added, so a program killed between the two skips
    // a number rather than using one twice.
    s.exec("UPDATE main.player SET round = ? WHERE player = ?", {number, round.player});
    round.header = fixture::put(
        s, "scorehdr",
        {{"round", number}, {"player", round.player}, {"posttype", "1"}, {"course", round.course},
         {"coursename", "Maple Hills"}, {"tee", round.tee}, {"rating", 70.0}, {"slope", 113},
         {"par", sides == 0 ? 71 : sides == 1 ? 35 : 36}, {"cfigname", round.cfigname}, {"sides", sides},
         {"date", date}, {"holes", sides == 0 ? 18 : 9}, {"score", gross}, {"ags", gross}, {"fee", 30.0},
         {"hibefore", 20.0}, {"hiafter", 20.0}});
    return round.header;
}

void golf::earlier(const std::vector<int>& ags, const QDate& before)
{
    store::tableset& s = *set;
    int number = s.scalar("SELECT round FROM player WHERE player = ?", {round.player})->toInt();
    // The first score lies a week before the given date and the next ones a week earlier each, so
    // the numbers rise while the dates fall.
    for (size_t i = 0; i < ags.size(); ++i) {
        ++number;
        fixture::put(s, "scorehdr", {{"round", number}, {"player", round.player}, {"posttype", "1"},
                                     {"course", round.course}, {"coursename", "Maple Hills"}, {"tee", round.tee},
                                     {"rating", 70.0}, {"slope", 113}, {"par", 71}, {"date", before.addDays(-7 * int(i + 1))},
                                     {"holes", 18}, {"score", ags[i]}, {"ags", ags[i]}, {"fee", 30.0}});
    }
    s.exec("UPDATE main.player SET round = ? WHERE player = ?", {number, round.player});
}

entercard* throughwizard(int gross)
{
    QPointer<postscore> wizard = postscore::open(QStringLiteral("000001"));
    if (!wizard)
        return nullptr;
    const auto click = [&](const char* name) { QTest::mouseClick(formtest::child<QPushButton>(wizard, name), Qt::LeftButton); };
    formtest::child<QRadioButton>(wizard, "posttype1")->click();
    click("next1");
    click("next2");
    formtest::child<QSpinBox>(wizard, "gross")->setValue(gross);
    click("post");
    // Runs the deletion the wizard has asked for on closing; no event loop does it here. A wizard
    // still alive afterwards makes the result null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return wizard ? nullptr : formtest::opened<entercard>();
}

carddata::cardpost fours(store::tableset& s, const cardround& round, const QDate& date)
{
    carddata::cardpost p;
    p.round = round;
    p.date = date;
    p.score = 72;
    p.useesc = true;
    p.esc = QStringLiteral("double bogey");
    if (auto t = carddata::loadtee(s, round, false))
        p.tee = *t;
    for (int n = 0; n < 18; ++n) {
        holevalues h;
        h.par = pars[n];
        // 18 x 4 is the 72 set above. On these pars 4 strokes are at most one over, so a double
        // bogey limit takes nothing off.
        h.strokes = 4;
        h.putts = 2;
        (n < 9 ? p.front : p.back).push_back(h);
    }
    return p;
}

} // namespace cardfixture
