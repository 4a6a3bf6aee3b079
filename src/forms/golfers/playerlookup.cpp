/*
 * Lists the golfers and opens the per-golfer forms for the current one. The constructor wires each
 * button to a slot or an open function; start() opens the tables, sets the order and makes the
 * first listed golfer current. The row bands depend on sortrec, which ordered() renumbers through
 * the store. Deleting goes through removegolfer(), a static function that newplayerlookup calls
 * too, so the cascade and the default golfer are handled in one place.
 */
#include "playerlookup.h"

#include "core/globals.h"
#include "core/settings.h"
#include "errors/messages.h"
#include "forms/golfers/pmaintenance.h"
#include "forms/lookup/lookupdata.h"
#include "forms/posting/postscore.h"
#include "forms/stats/approach.h"
#include "forms/stats/graphmisc.h"
#include "forms/stats/linearset.h"
#include "forms/stats/scorecard.h"
#include "forms/stats/statistics.h"
#include "store/fields.h"
#include "store/rows.h"

#include <QGridLayout>
#include <QPushButton>
#include <QTableView>

namespace {

// Fixed decimals keep a column's figures aligned: a handicap of 12 with one place is "12.0". A
// value that is no number counts as 0.
QString decimals(const QVariant& v, int places) { return QString::number(v.toDouble(), 'f', places); }

std::vector<rowmodel::column> golfercolumns()
{
    namespace plr = fields::player;
    namespace w = fields::player::width;
    // Handicap and fees are formatted only for display, and the phone number is stored in the
    // field addr2 without its mask. That column is as wide as the mask, since the shown text
    // includes the mask's literals.
    return {
        {QStringLiteral("Id"), plr::player, {}, {}, false, w::player, false, true},
        {QStringLiteral("First Name"), plr::firstname, {}, {}, false, w::firstname},
        {QStringLiteral("Last Name"), plr::lastname, {}, {}, false, w::lastname},
        {QStringLiteral("Handicap"), plr::handicap, {}, [](const QVariant& v) { return decimals(v, 1); }, false, w::handicap, true},
        {QStringLiteral("City"), plr::city, {}, {}, false, w::city},
        {QStringLiteral("St"), plr::state, {}, {}, false, w::state},
        {QStringLiteral("Fees"), plr::fees, {}, [](const QVariant& v) { return decimals(v, 2); }, false, w::fees, true},
        {QStringLiteral("Phone"), plr::addr2, {}, [](const QVariant& v) { return lookup::showphone(v.toString()); }, false,
         int(lookup::phonemask.size())},
    };
}

} // namespace

const QStringList& playerlookup::roundtables()
{
    // Built once, on the first call, and returned by reference, so callers share one list that
    // lives until the program ends.
    static const QStringList t{fields::scorehdr::table, fields::scoredet::table, fields::scorestat::table,
                               fields::plrcourse::table};
    return t;
}

bool playerlookup::removegolfer(store::tableset& s, const QString& id)
{
    // The records go first: when the store refuses the delete, the default golfer and the saved
    // settings stay as they were.
    if (!store::deleteplayer(s, id))
        return false;
    // Both ids are trimmed, so blanks that pad one of them do not hide a match. The settings are
    // written only when the deleted golfer was the default.
    if (globals::get().zs_defplyr.trimmed() == id.trimmed()) {
        globals::get().zs_defplyr.clear();
        savesettings();
    }
    return true;
}

playerlookup::playerlookup(std::unique_ptr<store::tableset> set, QWidget* parent)
    : lookupform(fields::player::table, golfercolumns(), std::move(set), parent)
{
    setWindowTitle(QStringLiteral("Golfer Lookup"));
    setexitkey(true);
    setkeepsearch(true);
    // Colours by the parity of sortrec, so rows alternate only while sortrec runs 1, 2, 3 in the
    // list's order; ordered() renumbers it for that.
    model()->setband([](const store::row& r) {
        return r.value(fields::player::sortrec).toLongLong() % 2 == 0 ? QColor(206, 255, 206) : QColor(Qt::white);
    });

    QGridLayout* g = buttons();
    g->addWidget(button(QStringLiteral("&Add Golfer"), QStringLiteral("add"), [this] { addgolfer(); }), 0, 0);
    g->addWidget(button(QStringLiteral("&Edit Golfer"), QStringLiteral("edit"), [this] { editgolfer(); }), 0, 1);
    g->addWidget(button(QStringLiteral("&Delete"), QStringLiteral("delete"), [this] { deletegolfer(); }), 0, 2);
    g->addWidget(button(QStringLiteral("&Goto"), QStringLiteral("goto"), [this] { gotosearch(); }), 0, 3);
    g->addWidget(button(QStringLiteral("&Top"), QStringLiteral("top"), [this] { top(); }), 0, 4);
    // This and the other per-golfer buttons check current() first, because a record number of 0 or
    // less stands for no current golfer. Without the check the forms would be opened with an empty
    // id or a useless record number.
    g->addWidget(button(QStringLiteral("View Performance"), QStringLiteral("performance"), [this] {
                     if (current() > 0)
                         openpmaintenance(current(), pmaintenance::mode::performance);
                 }), 1, 0);
    g->addWidget(button(QStringLiteral("View Trend Analysis"), QStringLiteral("trends"), [this] {
                     if (current() > 0)
                         openlinearset(current(), linearset::mode::window);
                 }), 1, 1);
    g->addWidget(button(QStringLiteral("View Statistics"), QStringLiteral("stats"), [this] {
                     if (current() > 0)
                         openstatistics(currentid());
                 }), 1, 2);
    g->addWidget(button(QStringLiteral("Post Score"), QStringLiteral("post"), [this] {
                     if (current() > 0)
                         openpostscore(currentid());
                 }), 1, 3);
    g->addWidget(button(QStringLiteral("&Bottom"), QStringLiteral("bottom"), [this] { bottom(); }), 1, 4);
    g->addWidget(button(QStringLiteral("Putting Percentages"), QStringLiteral("putting"), [this] {
                     if (current() > 0)
                         opengraphmisc(currentid(), currentname());
                 }), 2, 0);
    g->addWidget(button(QStringLiteral("Hole Analysis"), QStringLiteral("holes"), [this] {
                     if (current() > 0)
                         openapproach(currentid(), currentname());
                 }), 2, 1);
    g->addWidget(button(QStringLiteral("Print Scorecard"), QStringLiteral("scorecard"), [this] {
                     if (current() > 0)
                         openscorecard(currentid());
                 }), 2, 2);
    g->addWidget(button(QStringLiteral("E&xit"), QStringLiteral("exit"), [this] { close(); }), 2, 4);
}

playerlookup* playerlookup::open(QWidget* opener)
{
    // The cast holds because the factory passed in makes a playerlookup and nothing else.
    return static_cast<playerlookup*>(
        lookupform::open([](std::unique_ptr<store::tableset> s) { return new playerlookup(std::move(s)); }, opener));
}

void playerlookup::start()
{
    // Both tables are opened before setorder(), and the order is set before recnoat(0) is asked,
    // because row 0 of the model is the first golfer only once the order stands.
    m_set.open(fields::control::table);
    m_set.open(fields::player::table);
    setorder(fields::player::order::first);
    setcurrent(model()->recnoat(0));
    fitwindow();
}

QString playerlookup::currentid() { return currentrow().value(fields::player::player).toString(); }

// Goes through playerrec so that the name is put together as it is for other users of that record,
// not from the row's fields here.
QString playerlookup::currentname()
{
    return store::playerrec::fromrow(currentrow()).name();
}

// Writes to the player table: the visible golfers are numbered anew in the order now in force,
// which is what the row colours read.
void playerlookup::ordered() { lookup::renumbersortrec(m_set, order()); }

void playerlookup::addgolfer()
{
    // The maintenance form is opened from the callback, with the record number addnew() hands
    // over, and in the mode "added" that tells it apart from an edit.
    addnew(store::idkind::player, QStringLiteral("player Id already in use"),
           [this](qint64 recno) { openpmaintenance(recno, pmaintenance::mode::added); });
}

void playerlookup::editgolfer()
{
    if (current() > 0)
        openpmaintenance(current(), pmaintenance::mode::edit);
}

void playerlookup::deletegolfer()
{
    // The row is held in a local, so the id used for the delete is the one that was current when
    // the question was asked. An empty row means there is nothing to delete.
    const store::row r = currentrow();
    if (r.isEmpty())
        return;
    const QString id = r.value(fields::player::player).toString();
    if (!messages::confirm(QStringLiteral("Deleting a golfer also removes all recorded scores\n"
                                          "and statistics for the golfer from the database.\n\n"
                                          "Are you sure you want to remove this golfer?"),
                           QStringLiteral("Name: ") + currentname())) {
        // Refusing leaves the data alone and returns the keyboard to the list.
        m_grid->setFocus();
        return;
    }
    removecurrent(roundtables(), [&] { return removegolfer(m_set, id); });
}

void playerlookup::openpmaintenance(qint64 recno, pmaintenance::mode m) { pmaintenance::open(recno, m, this); }
void playerlookup::openpostscore(const QString& player) { postscore::open(player, this); }
void playerlookup::openstatistics(const QString& player) { statistics::open(player, this); }
// Unlike the other open functions here, this one passes no opener.
void playerlookup::openlinearset(qint64 recno, linearset::mode m) { linearset::open(recno, m); }
void playerlookup::openscorecard(const QString& player) { scorecard::open(player, this); }

void playerlookup::opengraphmisc(const QString& player, const QString& name) { graphmisc::open(player, name, this); }
void playerlookup::openapproach(const QString& player, const QString& name) { approach::open(player, name, this); }
