/*
 * Lists the courses in a grid and lets the user add, edit or delete one, visit its web site or get
 * directions to it. The base form supplies the grid, buttons and searching, and its hooks lead
 * back here: start() opens the tables and picks the order and first row, and currentchanged()
 * enables buttons to suit the row. Delete, web site and directions read the current row afresh and
 * return quietly when it gives them nothing to act on. Shipped base courses cannot be deleted
 * outside the maintenance mode.
 */
#include "courselookup.h"
#include "coursedata.h"
#include "coursemaintenance.h"
#include "weblinks.h"

#include "core/globals.h"
#include "core/install.h"
#include "core/workspace.h"
#include "errors/messages.h"
#include "forms/lookup/lookupdata.h"
#include "platform/internetstate.h"
#include "platform/web.h"
#include "store/fields.h"

#include <QGridLayout>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTimer>

namespace {

std::vector<rowmodel::column> coursecolumns()
{
    // places is captured by value because the returned formatter outlives this call; number(1)
    // shows 12 as 12.0, and number(0) shows 18 as 18.
    auto number = [](int places) { return [places](const QVariant& v) { return QString::number(v.toDouble(), 'f', places); }; };
    namespace ci = fields::courseinfo;
    namespace w = fields::courseinfo::width;
    // Each column sets the order of its own field.
    return {
        {QStringLiteral("Id"), ci::course, ci::course, {}, false, w::course, false, true},
        {QStringLiteral("Course Name"), ci::name, ci::name, {}, false, w::name},
        {QStringLiteral("Phone"), ci::phone, ci::phone, [](const QVariant& v) { return lookup::showphone(v.toString()); },
         false, int(lookup::phonemask.size())},
        {QStringLiteral("Miles"), ci::miles, ci::miles, number(1), false, w::miles, true},
        {QStringLiteral("City"), ci::city, ci::city, {}, false, w::city},
        {QStringLiteral("St"), ci::state, ci::state, {}, false, w::state},
        {QStringLiteral("Zip"), ci::zip, ci::zip, {}, false, w::zip},
        {QStringLiteral("Hls"), ci::holes, ci::holes, number(0), false, w::holes, true},
    };
}

const QStringList& coursetables()
{
    static const QStringList t{fields::plrcourse::table, fields::course::table, fields::tees::table};
    return t;
}

} // namespace

courselookup::courselookup(std::unique_ptr<store::tableset> set, QWidget* parent)
    : lookupform(fields::courseinfo::table, coursecolumns(), std::move(set), parent)
{
    setWindowTitle(QStringLiteral("Course Lookup"));
    setheaderorders(true);

    // m_website and m_delete are kept as members because currentchanged() switches them to suit
    // the row; both must exist before it runs.
    m_website = button(QString(), QStringLiteral("website"), [this] { visitwebsite(); });
    m_website->setIcon(style()->standardIcon(QStyle::SP_DriveNetIcon));
    m_website->setToolTip(QStringLiteral("Visit Course Website"));
    m_website->setContextMenuPolicy(Qt::CustomContextMenu);
    // With CustomContextMenu a right click emits this signal instead of opening a menu, and so
    // reaches the directions from the fixed origin.
    connect(m_website, &QWidget::customContextMenuRequested, this, [this] { drivingdirections(true); });
    QPushButton* directions = button(QStringLiteral("Driving Directions"), QStringLiteral("directions"),
                                     [this] { drivingdirections(); });
    directions->setToolTip(QStringLiteral("Get driving directions from your location"));
    m_delete = button(QStringLiteral("&Delete"), QStringLiteral("delete"), [this] { deletecourse(); });

    QGridLayout* g = buttons();
    g->addWidget(button(QStringLiteral("&Add Course"), QStringLiteral("add"), [this] { addcourse(); }), 0, 0);
    g->addWidget(button(QStringLiteral("&Edit Course"), QStringLiteral("edit"), [this] { editcourse(); }), 0, 1);
    g->addWidget(m_delete, 0, 2);
    g->addWidget(button(QStringLiteral("&Goto"), QStringLiteral("goto"), [this] { gotosearch(); }), 0, 3);
    g->addWidget(button(QStringLiteral("&Top"), QStringLiteral("top"), [this] { top(); }), 0, 4);
    g->addWidget(m_website, 1, 0);
    g->addWidget(directions, 1, 1);
    g->addWidget(button(QStringLiteral("&Bottom"), QStringLiteral("bottom"), [this] { bottom(); }), 1, 4);
    g->addWidget(button(QStringLiteral("E&xit"), QStringLiteral("exit"), [this] { close(); }), 1, 5);
}

courselookup* courselookup::open(QWidget* opener)
{
    return static_cast<courselookup*>(
        lookupform::open([](std::unique_ptr<store::tableset> s) { return new courselookup(std::move(s)); }, opener));
}

void courselookup::start()
{
    m_set.open(fields::control::table);
    m_set.open(fields::courseinfo::table);
    m_set.setnearest(true);
    // At the first course by name; then the order the settings name, searched for the user's
    // own place where that order has one.
    namespace order = fields::courseinfo::order;
    setorder(order::name);
    // recnoat(0) depends on the order in force, so the order by name has to be set first. This row
    // stays current when no key is sought below.
    setcurrent(model()->recnoat(0));
    const globals& g0 = globals::get();
    const QString look = g0.zs_crslook.trimmed().toLower();
    // The order names are matched in upper case, while look itself stays lower case for the
    // comparisons below. A setting that names no order leaves the list by name.
    if (lookup::ordernames(fields::courseinfo::table).contains(look.toUpper()))
        setorder(look);
    // Stays invalid unless the order is city, miles or zip, so for other orders no search is made.
    // City is upper-cased for its key, and miles starts from a fixed 1.0 instead of a setting.
    QVariant key;
    if (look == order::city)
        key = g0.zs_city.trimmed().toUpper();
    else if (look == order::miles)
        key = 1.0;
    else if (look == order::zip)
        key = g0.zs_zip.trimmed();
    if (key.isValid())
        seekcurrent(key);
    currentchanged();
    // The zero timer lets start() finish before the notice appears, and with the form as its
    // context it is dropped if the form is destroyed first.
    if (!g0.zs_runmiles && internetstate() != 0)
        QTimer::singleShot(0, this, [] {
            messages::noticenowait(QStringLiteral("Reminder: Start 'Setup' and run the 'Set driving Distance' option."));
        });
    fitwindow();
}

bool courselookup::isbase(const store::row& r) const
{
    // mz_special lifts the protection, so in that mode a PL course counts as an ordinary one and
    // can be deleted.
    return coursedata::isbase(r) && !globals::get().mz_special;
}

void courselookup::currentchanged()
{
    const store::row r = currentrow();
    m_website->setEnabled(!r.value(fields::courseinfo::website).toString().trimmed().isEmpty());
    m_delete->setEnabled(!r.isEmpty() && !isbase(r));
}

void courselookup::opencoursemaintenance(qint64 recno, coursemaintenance::mode m)
{
    coursemaintenance::open(recno, m, this);
}

void courselookup::addcourse()
{
    addnew(store::idkind::course, QStringLiteral("Course Id already in use"),
           [this](qint64 recno) { opencoursemaintenance(recno, coursemaintenance::mode::added); });
}

void courselookup::editcourse()
{
    if (current() > 0)
        opencoursemaintenance(current(), coursemaintenance::mode::edit);
}

void courselookup::deletecourse()
{
    const store::row r = currentrow();
    // Checked again although the button is disabled for these rows, since this is a public slot
    // that can be called without it.
    if (r.isEmpty() || isbase(r))
        return;
    if (!messages::confirm(QStringLiteral("Delete this course now?"),
                           QStringLiteral("Course Name: ") + r.value(fields::courseinfo::name).toString().trimmed())) {
        m_grid->setFocus();
        return;
    }
    // r was copied before the question and is captured by reference, so removecurrent() has to run
    // the delete before it returns.
    removecurrent(coursetables(), [&] { return store::deletecourse(m_set, r.value(fields::courseinfo::course).toString()); });
}

void courselookup::visitwebsite()
{
    const store::row r = currentrow();
    const QString text = r.value(fields::courseinfo::website).toString().trimmed();
    if (text.isEmpty())
        return;
    const auto url = weblinks::website(text);
    if (!url)
        messages::information(QStringLiteral("The web site \"%1\" is not an http or https address.").arg(text),
                              QStringLiteral("Visit Course Website"));
    else
        platform::openweb(*url); // a browser that cannot start says so itself
}

void courselookup::drivingdirections(bool fixedorigin)
{
    const store::row r = currentrow();
    if (r.isEmpty())
        return;
    const globals& g = globals::get();
    // The fixed origin comes from build-time macros, the usual one from the user's city, state and
    // zip settings.
    const weblinks::origin from = fixedorigin ? weblinks::origin{QStringLiteral(PLOOM_DEFAULT_CITY),
                                                                 QStringLiteral(PLOOM_DEFAULT_STATE),
                                                                 QStringLiteral(PLOOM_DEFAULT_ZIP)}
                                              : weblinks::origin{g.zs_city, g.zs_state, g.zs_zip};
    platform::openweb(weblinks::directions(QStringLiteral(PLOOM_MAP_HOST), from, r));
    refresh();
    m_grid->setFocus();
}
