/*
 * Fills a database with made-up golf rounds and points the program's globals at it, so that
 * benchmarks can open forms on a large history. Both constructors run the same generator on a
 * fresh database folder and abort if it fails. One then sets only the data and work folders; the
 * other also opens a common table set and shows a work area. The figures come from arithmetic on
 * golfer, round and hole, so equal arguments give equal rows.
 */
#include "history.h"

#include "core/globals.h"
#include "core/workspace.h"

#include <QDate>
#include <QSqlQuery>
#include <cstdlib>

namespace history {

bool generate(store::tableset& s, int golfers, int rounds)
{
    for (auto t : {"player", "scorehdr", "scoredet", "scorestat"})
        if (!s.open(QString::fromLatin1(t)))
            return false;
    // One transaction spans all the rows: 5000 rounds for one golfer are 100,000 inserts, 18 holes
    // plus a header and a statistics row each. The early returns below leave before the commit.
    store::transaction t(s);
    // Prepared once: appending row by row through append() would measure the generator.
    QSqlQuery hdr(s.db()), det(s.db()), stat(s.db());
    hdr.prepare("INSERT INTO main.scorehdr (player, round, posttype, course, coursename, tee, rating, slope, par,"
                " date, holes, score, ags, isstrokes, isstats) VALUES (?,?,'1','000001','Bench Course','WHITE     ',"
                " 71.2, 128, 72, ?, 18, ?, ?, 1, 1)");
    // Values are bound by position, so the addBindValue calls must keep the order of the question
    // marks.
    det.prepare("INSERT INTO main.scoredet (player, round, hole, course, coursename, date, par, strokes, putts, yards,"
                " gir, gsl, glr, fwy, flr, drvlen, p1dist) VALUES (?,?,?,'000001','Bench Course',?,?,?,?,?,?,?,?,?,?,?,?)");
    stat.prepare("INSERT INTO main.scorestat (player, round, course, date, hlsplayed, score) VALUES (?,?,'000001',?,18,?)");
    const QDate last(2026, 12, 31);
    for (int g = 1; g <= golfers; ++g) {
        const QString id = store::idtext(g);
        s.append("player", {{"player", id}, {"firstname", QStringLiteral("Golfer%1").arg(g)}, {"round", rounds}});
        for (int r = 1; r <= rounds; ++r) {
            // The last round falls on the final day: of 3 rounds, the first is dated 2026-12-27.
            const QString date = last.addDays(-2 * (rounds - r)).toString(Qt::ISODate);
            int score = 0;
            for (int h = 1; h <= 18; ++h) {
                // Pars run 4, 5, 3 and repeat, which makes 72 over 18 holes, the par written in
                // the header.
                const int par = 3 + (h % 3);
                const int strokes = par + (r * 7 + h * 3 + g) % 4;
                score += strokes;
                det.addBindValue(id);
                det.addBindValue(r);
                det.addBindValue(h);
                det.addBindValue(date);
                det.addBindValue(par);
                det.addBindValue(strokes);
                const int putts = 1 + (r + h) % 3;
                det.addBindValue(putts);
                det.addBindValue(100 * par + h);
                // Greens, misses, fairways, drives and first putts spread over every code.
                const int k = r * 13 + h * 5 + g;
                // For golfer 1, round 1, hole 1, k is 19: no green (0), then 1 and 0 for the miss,
                // fairway 0 with 1, drive 219, first putt 44.
                const bool gir = k % 3 == 0;
                det.addBindValue(gir ? 1 : 0);
                det.addBindValue(gir ? 0 : k % 3);
                det.addBindValue(gir ? 0 : (k / 3) % 3);
                det.addBindValue(par == 3 ? 0 : (k % 4 == 0 ? 1 : 0));
                det.addBindValue(par == 3 || k % 4 == 0 ? 0 : k % 3);
                det.addBindValue(par == 3 ? 0 : 200 + k % 80);
                det.addBindValue(k % 7 == 0 ? 0 : 1 + (k * 7) % 45);
                if (!det.exec())
                    return false;
            }
            // The header follows its holes because the total is known only now; it is bound twice,
            // as score and as ags.
            for (auto v : {QVariant(id), QVariant(r), QVariant(date), QVariant(score), QVariant(score)})
                hdr.addBindValue(v);
            for (auto v : {QVariant(id), QVariant(r), QVariant(date), QVariant(score)})
                stat.addBindValue(v);
            if (!hdr.exec() || !stat.exec())
                return false;
        }
    }
    return t.commit();
}

folder::folder(int golfers, int rounds)
{
    store::tableset s(db.folder());
    if (!generate(s, golfers, rounds))
        std::abort();
    globals::get().z_data = db.folder();
    globals::get().zzlocal = db.folder();
}

workarea::workarea(int rounds)
{
    {
        // The block closes this set before the common one opens on the same folder.
        store::tableset s(db.folder());
        if (!generate(s, 1, rounds))
            std::abort();
    }
    common = std::make_unique<store::tableset>(db.folder());
    globals& g = globals::get();
    g.z_data = db.folder();
    g.zzlocal = db.folder();
    // The globals get a plain pointer; this object keeps ownership.
    g.common = common.get();
    area.resize(800, 560);
    area.show();
    workspace::setarea(&area);
}

} // namespace history
