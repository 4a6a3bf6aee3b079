/*
 * Shows a golfer list that is read once, with buttons that act on the current golfer of the base
 * lookup. start() opens the tables, loads the rows of cplayer() as a snapshot, then sets the order
 * and the current golfer. Adding and editing pass a record number on to pmaintenance; deleting
 * shares its cascade with playerlookup, so that both lookups remove the same records.
 */
#include "newplayerlookup.h"

#include "errors/messages.h"
#include "forms/golfers/playerlookup.h"
#include "forms/golfers/pmaintenance.h"
#include "store/fields.h"

#include <QGridLayout>
#include <QPushButton>
#include <QTableView>

namespace {

namespace plr = fields::player;

const QString position = QStringLiteral("pos");

std::vector<rowmodel::column> columns()
{
    namespace w = plr::width;
    // The keys must be among the fields cplayer() selects, since the list's rows come from there.
    // Fees are formatted to two decimals, so 45 shows as "45.00" and an empty value formats as
    // "0.00".
    return {
        {QStringLiteral("Id"), plr::player, {}, {}, false, w::player, false, true},
        {QStringLiteral("Last name"), plr::lastname, {}, {}, false, w::lastname},
        {QStringLiteral("First name"), plr::firstname, {}, {}, false, w::firstname},
        {QStringLiteral("Green Fees"), plr::fees, {}, [](const QVariant& v) { return QString::number(v.toDouble(), 'f', 2); },
         false, w::fees, true},
        {QStringLiteral("City"), plr::city, {}, {}, false, w::city},
        {QStringLiteral("St"), plr::state, {}, {}, false, w::state},
    };
}

} // namespace

std::vector<store::row> newplayerlookup::cplayer(store::tableset& s)
{
    // Golfers with the same last name are ordered by record number, which makes pos unique and
    // repeatable. A failed read gives an empty list, the same result as a table without golfers.
    return s.select(QStringLiteral("SELECT recno, player, lastname, firstname, fees, city, state, "
                                   "row_number() OVER (ORDER BY lastname, recno) AS pos FROM player ORDER BY pos"))
        .value_or(std::vector<store::row>{});
}

newplayerlookup::newplayerlookup(std::unique_ptr<store::tableset> set, QWidget* parent)
    : lookupform(plr::table, columns(), std::move(set), parent)
{
    setWindowTitle(QStringLiteral("Golfer Lookup"));
    setkeepsearch(true);
    // The band follows pos, numbered from 1 in the snapshot: places 2, 4, 6 are green and the
    // others white, whatever order the current golfer moves in.
    model()->setband([](const store::row& r) {
        return r.value(position).toLongLong() % 2 == 0 ? QColor(206, 255, 206) : QColor(Qt::white);
    });

    QGridLayout* g = buttons();
    g->addWidget(button(QStringLiteral("&Add"), QStringLiteral("add"), [this] { addgolfer(); }), 0, 0);
    g->addWidget(button(QStringLiteral("&Edit"), QStringLiteral("edit"), [this] { editgolfer(); }), 0, 1);
    g->addWidget(button(QStringLiteral("&Delete"), QStringLiteral("delete"), [this] { deletegolfer(); }), 0, 2);
    g->addWidget(button(QStringLiteral("&Goto"), QStringLiteral("goto"), [this] { gotosearch(); }), 0, 3);
    g->addWidget(button(QStringLiteral("&Top"), QStringLiteral("top"), [this] { top(); }), 0, 4);
    g->addWidget(button(QStringLiteral("&Bottom"), QStringLiteral("bottom"), [this] { bottom(); }), 0, 5);
    g->addWidget(button(QStringLiteral("E&xit"), QStringLiteral("exit"), [this] { close(); }), 0, 6);
}

void newplayerlookup::start()
{
    // The control table is opened as well because the delete cascade needs it beside player and
    // the round tables.
    m_set.open(fields::control::table);
    m_set.open(plr::table);
    setsnapshot(cplayer(m_set));
    setorder(plr::order::first);
    setcurrent(0); // the first golfer in that order
    fitwindow();
}

newplayerlookup* newplayerlookup::open(QWidget* opener)
{
    return static_cast<newplayerlookup*>(
        lookupform::open([](std::unique_ptr<store::tableset> s) { return new newplayerlookup(std::move(s)); }, opener));
}

void newplayerlookup::addgolfer()
{
    addnew(store::idkind::player, QStringLiteral("player Id already in use"),
           [this](qint64 recno) { pmaintenance::open(recno, pmaintenance::mode::added, this); });
}

void newplayerlookup::editgolfer()
{
    if (!currentrow().isEmpty())
        pmaintenance::open(current(), pmaintenance::mode::edit, this);
}

void newplayerlookup::deletegolfer()
{
    const store::row r = currentrow();
    if (r.isEmpty())
        return;
    // The id comes from the same row whose first name the question shows, and is taken before the
    // removal starts.
    const QString id = r.value(plr::player).toString();
    if (!messages::confirm(QStringLiteral("Delete this player now?"),
                           QStringLiteral("First Name: ") + r.value(plr::firstname).toString().trimmed())) {
        m_grid->setFocus();
        return;
    }
    removecurrent(playerlookup::roundtables(), [&] { return playerlookup::removegolfer(m_set, id); });
}
