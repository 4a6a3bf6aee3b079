/*
 * Shows one course for editing and writes changes to the store as they are made, with no save step
 * for the form as a whole. open() reads the course through a table set of its own and settles
 * whether it may be changed; start() then fills the configuration and tee lists. Boxes are stored
 * through storefield(), which compares them with m_course, the record as last stored, so m_course
 * has to follow a successful update. The tee list is read through m_teefilter, so a handler sets
 * that filter before it calls listtees().
 */
#include "coursemaintenance.h"
#include "coursedata.h"
#include "teemaintenance.h"

#include "core/globals.h"
#include "core/workspace.h"
#include "errors/messages.h"
#include "forms/lookup/rowmodel.h"
#include "forms/shell/qicprompt.h"
#include "store/fields.h"
#include "store/records.h"
#include "store/rows.h"
#include "widgets/cellgrid.h"
#include "widgets/maskvalidator.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace {

namespace crs = fields::courseinfo;

// The configuration key of a tee that belongs to none. It serves as tee filter, as key of a new
// tee and as the starting text of the name prompt.
const QString blankcfig = key::nocfig();

// The numbers of the tee list are typed through their masks.
class maskdelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        // Making the editor is enough: the base delegate moves the text in and out through the
        // user property of QLineEdit.
        auto* box = new QLineEdit(parent);
        // Columns are told apart by position, so these numbers depend on the order in
        // teecolumns(): 1 and 3 are the two ratings, typed with one decimal.
        maskvalidator::apply(box, index.column() == 1 || index.column() == 3 ? QStringLiteral("99.9") : QStringLiteral("999"));
        return box;
    }
};

// The order of this list is also what maskdelegate goes by; a column put in or moved here needs
// the same change there.
std::vector<rowmodel::column> teecolumns()
{
    // One decimal is written even for a whole number, so a stored 72 shows as 72.0, the form the
    // 99.9 mask takes.
    auto rating = [](const QVariant& v) { return QString::number(v.toDouble(), 'f', 1); };
    auto slope = [](const QVariant& v) { return QString::number(v.toInt()); };
    namespace t = fields::tees;
    namespace w = fields::tees::width;
    return {
        {QStringLiteral("Tee"), t::color, {}, {}, false, w::color},
        {QStringLiteral("M. Rating"), t::rating, {}, rating, true, w::rating, true},
        {QStringLiteral("M. Slope"), t::slope, {}, slope, true, w::slope, true},
        {QStringLiteral("W. Rating"), t::wrating, {}, rating, true, w::wrating, true},
        {QStringLiteral("W. Slope"), t::wslope, {}, slope, true, w::wslope, true},
    };
}

} // namespace

// m_set refers to the set that m_own holds, so m_own has to stay declared before m_set in the
// class; members are initialised in that order.
coursemaintenance::coursemaintenance(std::unique_ptr<store::tableset> set, const store::row& course, mode m,
                                     bool viewonly, QWidget* parent)
    : QWidget(parent), m_own(std::move(set)), m_set(*m_own), m_mode(m), m_recno(course.value(fields::recno).toLongLong()),
      m_course(course), m_viewonly(viewonly)
{
    // close() also destroys the form and with it the table set, so done() and cancel() have
    // nothing to delete.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Course Maintenance"));

    // Details.
    auto* details = new QFormLayout;
    details->setLabelAlignment(Qt::AlignRight);
    const struct {
        const char* label;
        const QString& field;
        int width;
    } left[] = {{"Id", crs::course, 60},        {"Name", crs::name, 260},  {"Address 1", crs::addr1, 260},
                {"Address 2", crs::addr2, 260}, {"City", crs::city, 160},  {"State", crs::state, 30},
                {"Zip", crs::zip, 80},          {"Phone", crs::phone, 160}, {"Phn 2", crs::phone2, 160},
                {"Web Site", crs::website, 260}};
    for (const auto& f : left)
        details->addRow(QString::fromLatin1(f.label), addbox(f.field, f.width));
    // The id is what the tees and configurations of the course are searched by, so it is shown but
    // cannot be typed over. storefield() passes over a read-only box as well.
    m_boxes.value(crs::course)->setReadOnly(true);
    m_boxes.value(crs::course)->setFocusPolicy(Qt::NoFocus);

    auto* money = new QFormLayout;
    money->setLabelAlignment(Qt::AlignRight);
    money->addRow(QStringLiteral("Green Fees"), addbox(crs::fees, 70));
    money->addRow(QStringLiteral("Mens Par"), addbox(crs::par, 40));
    money->addRow(QStringLiteral(" Womens Par"), addbox(crs::wpar, 40));

    // Configurations.
    m_config = new QGroupBox(QStringLiteral(" Configurations "), this);
    m_config->setObjectName(QStringLiteral("config"));
    m_no = new QRadioButton(QStringLiteral("No"), m_config);
    m_no->setObjectName(QStringLiteral("configno"));
    m_yes = new QRadioButton(QStringLiteral("Yes"), m_config);
    m_yes->setObjectName(QStringLiteral("configyes"));
    auto* options = new QHBoxLayout(m_config);
    options->addWidget(m_no);
    options->addWidget(m_yes);
    (store::namedconfigs(m_course.value(crs::config)) ? m_yes : m_no)->setChecked(true);
    // clicked comes from the user alone, not from setChecked(), so the setChecked() in setconfig()
    // does not call setconfig() again.
    connect(m_no, &QRadioButton::clicked, this, [this] { setconfig(store::configcode(false)); });
    connect(m_yes, &QRadioButton::clicked, this, [this] { setconfig(store::configcode(true)); });

    m_cfiglist = new QComboBox(this);
    m_cfiglist->setObjectName(QStringLiteral("cfiglist"));
    m_cfiglist->setMinimumWidth(170);
    // activated is likewise sent for a user's choice and not when fillconfigs() sets the index, so
    // filling the list does not read the tees by itself.
    connect(m_cfiglist, &QComboBox::activated, this, &coursemaintenance::chooseconfig);
    m_add = new QPushButton(QStringLiteral("Add"), this);
    m_add->setObjectName(QStringLiteral("addcfig"));
    connect(m_add, &QPushButton::clicked, this, &coursemaintenance::addconfig);
    // Nothing removes a configuration: its tees and posted rounds refer to it by name.
    m_remove = new QPushButton(QStringLiteral("Remove"), this);
    m_remove->setObjectName(QStringLiteral("removecfig"));

    auto* cfigbuttons = new QHBoxLayout;
    cfigbuttons->addWidget(m_add);
    cfigbuttons->addWidget(m_remove);
    auto* right = new QVBoxLayout;
    right->addLayout(money);
    right->addWidget(m_config);
    right->addWidget(m_cfiglist);
    right->addLayout(cfigbuttons);
    right->addStretch(1);

    // Tees.
    m_teemodel = new rowmodel(teecolumns(), this);
    m_teemodel->setreadonly(m_viewonly);
    // An edited cell is written to the store from here. Ratings become doubles and slopes whole
    // numbers; blank text becomes 0. The value handed back is read again from the record, so the
    // list gets what was really kept, and nullopt says the update did not go through.
    m_teemodel->setwriter([this](const store::row& r, const QString& field, const QString& text) -> std::optional<QVariant> {
        namespace tees = fields::tees;
        const bool rating = field == tees::rating || field == tees::wrating;
        const QVariant v = rating ? QVariant(text.trimmed().toDouble()) : QVariant(text.trimmed().toInt());
        const qint64 rec = r.value(fields::recno).toLongLong();
        if (!m_set.update(tees::table, rec, {{field, v}}))
            return std::nullopt;
        return m_set.fetch(tees::table, rec)->value(field);
    });
    m_tees = new cellgrid(this);
    m_tees->setObjectName(QStringLiteral("teegrid"));
    m_tees->setModel(m_teemodel);
    m_tees->setItemDelegate(new maskdelegate(m_tees));
    m_tees->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tees->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tees->verticalHeader()->hide();
    m_tees->setWordWrap(false);
    m_tees->verticalHeader()->setDefaultSectionSize(m_tees->fontMetrics().height() + 6);
    m_tees->setEditTriggers(m_viewonly ? QAbstractItemView::NoEditTriggers
                                       : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                             QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);

    m_newtee = new QPushButton(QStringLiteral("New Tee"), this);
    m_newtee->setObjectName(QStringLiteral("newtee"));
    connect(m_newtee, &QPushButton::clicked, this, &coursemaintenance::newtee);
    m_edittee = new QPushButton(m_viewonly ? QStringLiteral("View Tee") : QStringLiteral("Edit Tee"), this);
    m_edittee->setObjectName(QStringLiteral("edittee"));
    connect(m_edittee, &QPushButton::clicked, this, &coursemaintenance::edittee);
    m_deletetee = new QPushButton(QStringLiteral("Delete Tee"), this);
    m_deletetee->setObjectName(QStringLiteral("deletetee"));
    connect(m_deletetee, &QPushButton::clicked, this, &coursemaintenance::deletetee);
    auto* done = new QPushButton(QStringLiteral("Done"), this);
    done->setObjectName(QStringLiteral("done"));
    connect(done, &QPushButton::clicked, this, &coursemaintenance::done);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cancel"));
    connect(m_cancel, &QPushButton::clicked, this, &coursemaintenance::cancel);
    // Cancel takes the course record away again, so it is offered just for a course that was added
    // to open this form.
    m_cancel->setVisible(m_mode == mode::added);

    auto* teebuttons = new QVBoxLayout;
    teebuttons->addWidget(m_newtee);
    teebuttons->addWidget(m_edittee);
    teebuttons->addWidget(m_deletetee);
    teebuttons->addStretch(1);
    teebuttons->addWidget(done);
    teebuttons->addWidget(m_cancel);
    auto* teerow = new QHBoxLayout;
    teerow->addWidget(m_tees, 1);
    teerow->addLayout(teebuttons);

    auto* toprow = new QHBoxLayout;
    toprow->addLayout(details, 3);
    toprow->addLayout(right, 2);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(toprow);
    lay->addLayout(teerow, 1);

    // View Tee stays enabled, since the tee form decides for itself whether it is view-only. The
    // configuration list is left to start(), which keeps it usable for looking through the tees;
    // start() also sets the Add and Remove buttons.
    if (m_viewonly) {
        for (QLineEdit* b : std::as_const(m_boxes))
            b->setEnabled(false);
        m_config->setEnabled(false);
        m_newtee->setEnabled(false);
        m_deletetee->setEnabled(false);
    }
    m_boxes.value(crs::name)->setFocus();
    resize(700, 520);
}

coursemaintenance* coursemaintenance::open(qint64 recno, mode m, QWidget* opener)
{
    const globals& g = globals::get();
    return workspace::open(
        [&]() -> coursemaintenance* {
            // The set is made for this one form and moved into it below, so its tables stay open
            // as long as the form lives. On an early return it goes with the lambda.
            auto set = std::make_unique<store::tableset>(g.z_data);
            if (!set->openall({fields::tees::table, fields::course::table, fields::coursecfig::table, crs::table}))
                return nullptr;
            const auto course = set->fetch(crs::table, recno);
            if (!course) {
                // A course that is missing is told apart from a read that failed; this message is
                // for the missing one.
                if (course.isabsent())
                    messages::information(QStringLiteral("This course is no longer on file."), QStringLiteral("Course"));
                return nullptr;
            }
            // Being a base course is not enough: with mz_special set, a base course opens for
            // changes too. A course that is not a base course can be changed either way.
            const bool viewonly = coursedata::isbase(*course) && !g.mz_special;
            auto* form = new coursemaintenance(std::move(set), *course, m, viewonly);
            form->start();
            return form;
        },
        false, opener);
}

// The configurations of the course, the first one listed; the tees as the choice says.
void coursemaintenance::start()
{
    const bool named = m_yes->isChecked();
    fillconfigs({});
    // With No there is no filter at first, so tees stored under a configuration name show as well.
    // With Yes the filter is the first configuration, or the blank one while the course has none.
    // fillconfigs() has to run before this, because listedconfig() reads the selection.
    m_teefilter = named ? std::optional<QString>(listedconfig()) : std::nullopt;
    m_cfiglist->setEnabled(named);
    m_add->setEnabled(named && !m_viewonly);
    m_remove->setEnabled(named && !m_viewonly);
    listtees();
    // Every column shows: the list is at least as wide as its columns.
    m_tees->setMinimumWidth(m_teemodel->fitcolumns(m_tees) + 2 * m_tees->frameWidth() +
                            m_tees->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_tees));
}

coursemaintenance::~coursemaintenance()
{
    // What is still in a box is kept; the boxes must not call back while the form goes.
    storeall();
    // The boxes are children, deleted by the base class after m_set and m_course are gone. A call
    // from one of them at that point would reach destroyed members.
    for (QLineEdit* b : std::as_const(m_boxes)) {
        b->removeEventFilter(this);
        disconnect(b, nullptr, this, nullptr);
    }
    m_boxes.clear();
    // The model is a child too and outlives this body, while its writer holds a pointer to this
    // form.
    m_teemodel->setwriter({});
}

// Makes the box of one course field and limits its input by the field's mask or, without one, by
// the width of its column. The field name doubles as object name, which is how eventFilter() finds
// the field again.
QLineEdit* coursemaintenance::addbox(const QString& field, int width)
{
    auto* box = new QLineEdit(this);
    box->setObjectName(field);
    box->setFixedWidth(width);
    const QString mask = coursedata::maskof(field);
    if (!mask.isEmpty())
        maskvalidator::apply(box, mask);
    else if (const store::field* f = store::table(crs::table)->findfield(field))
        widthvalidator::apply(box, f->width);
    box->setText(coursedata::shownvalue(field, m_course.value(field)));
    box->installEventFilter(this);
    // This also catches Enter, which stores without leaving the box. The signal is not sent while
    // a validator finds the text unfinished; the event filter covers that case.
    connect(box, &QLineEdit::editingFinished, this, [this, field] { storefield(field); });
    m_boxes.insert(field, box);
    return box;
}

// Taken from the stored record and not from the box, and brought to the key form the other tables
// are searched by.
QString coursemaintenance::courseid() const { return key::course(m_course.value(crs::course).toString()); }

QString coursemaintenance::listedconfig() const
{
    // The list holds trimmed names, so the name is turned back into its key before it is compared
    // or stored. With nothing selected the answer is the blank configuration.
    return m_cfiglist->currentIndex() >= 0 ? key::cfigname(m_cfiglist->currentText()) : blankcfig;
}

// Stores one box if it was changed. Safe to call for a field without a box, which is what cancel()
// relies on after it has emptied m_boxes.
void coursemaintenance::storefield(const QString& field)
{
    QLineEdit* box = m_boxes.value(field);
    if (m_viewonly || !box || box->isReadOnly() || m_course.isEmpty())
        return;
    const QVariant v = coursedata::storedvalue(field, box->text());
    // The comparison is made on the stored form, not on the text. Leaving a box can bring two
    // calls, from the event filter and from editingFinished; the second finds the values equal and
    // writes nothing.
    if (m_course.value(field) == v)
        return;
    // m_course changes just after a successful update, so a value that failed still differs and is
    // tried again the next time the box is stored.
    if (m_set.update(crs::table, m_recno, {{field, v}}))
        m_course.insert(field, m_set.fetch(crs::table, m_recno)->value(field));
}

void coursemaintenance::storeall()
{
    for (auto it = m_boxes.constBegin(); it != m_boxes.constEnd(); ++it)
        storefield(it.key());
}

bool coursemaintenance::eventFilter(QObject* watched, QEvent* e)
{
    // A box is stored whenever it loses the focus, also with text its mask still calls unfinished.
    if (e->type() == QEvent::FocusOut)
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            storefield(box->objectName());
    // The event goes on to the box; storing is a side effect and does not swallow the focus
    // change.
    return QWidget::eventFilter(watched, e);
}

void coursemaintenance::closeEvent(QCloseEvent* e)
{
    // The box being typed in may not have lost the focus yet. The destructor stores once more for
    // a form that is deleted without being closed.
    storeall();
    QWidget::closeEvent(e);
}

void coursemaintenance::fillconfigs(const QString& select)
{
    m_cfiglist->clear();
    for (const QString& c : coursedata::configs(m_set, courseid()))
        m_cfiglist->addItem(c.trimmed());
    // An empty name selects the first entry, and so does a name that is not found: findText()
    // gives -1 and max() makes it 0. An empty list gets -1, which listedconfig() reads as the
    // blank configuration.
    const int i = select.trimmed().isEmpty() ? 0 : m_cfiglist->findText(select.trimmed());
    m_cfiglist->setCurrentIndex(m_cfiglist->count() > 0 ? std::max(i, 0) : -1);
}

void coursemaintenance::listtees(qint64 keep)
{
    m_teemodel->setrows(coursedata::tees(m_set, courseid(), m_teefilter));
    // keep is a record number, not a row, since rows move when the list is read again. With 0, or
    // a record that is no longer listed, the first row becomes current.
    const int r = keep > 0 ? std::max(m_teemodel->rowof(keep), 0) : 0;
    if (m_teemodel->rowCount() > 0)
        m_tees->setCurrentIndex(m_teemodel->index(r, 0));
}

store::row coursemaintenance::currenttee() const
{
    // The row is -1 when nothing is current. The callers test the result with isEmpty() and not
    // the row.
    const int r = m_tees->currentIndex().row();
    return r >= 0 && r < m_teemodel->rowCount() ? m_teemodel->rowat(r) : store::row{};
}

void coursemaintenance::setconfig(int config)
{
    if (m_viewonly)
        return;
    if (m_set.update(crs::table, m_recno, {{crs::config, config}}))
        m_course.insert(crs::config, config);
    // Set here as well as by the click, so that a direct call of this slot moves the buttons too.
    const bool named = store::namedconfigs(config);
    (named ? m_yes : m_no)->setChecked(true);
    m_cfiglist->setEnabled(named);
    m_add->setEnabled(named);
    m_remove->setEnabled(named);
    if (named)
        fillconfigs({});
    // Read after fillconfigs(), whose selection listedconfig() returns. No narrows the list to
    // tees with the blank configuration, unlike start(), which then sets no filter.
    m_teefilter = named ? listedconfig() : blankcfig;
    listtees();
}

void coursemaintenance::chooseconfig(int index)
{
    // The index is already current when the list itself calls; setting it makes the slot work for
    // a direct call as well.
    m_cfiglist->setCurrentIndex(index);
    m_teefilter = listedconfig();
    listtees();
    m_tees->setFocus();
}

void coursemaintenance::addconfig()
{
    if (m_viewonly)
        return;
    const QString name = qicprompt::ask(this, QStringLiteral("Configuration Name"), blankcfig,
                                         QString(fields::coursecfig::width::cfigname, QLatin1Char('!')), 150)
                             .trimmed()
                             .toUpper();
    // The prompt starts out blank, so an answer left as it was trims to nothing and adds nothing.
    if (name.isEmpty())
        return;
    switch (coursedata::addconfig(m_set, courseid(), name)) {
    case coursedata::added::exists:
        messages::notice(QStringLiteral("Configuration already exists"));
        return;
    case coursedata::added::yes:
        // The new name is selected first, because the filter on the next line is taken from the
        // selection. The tee list then shows the new configuration.
        fillconfigs(name);
        m_teefilter = listedconfig();
        listtees();
        return;
    case coursedata::added::failed:
        return;
    }
}

void coursemaintenance::newtee()
{
    if (m_viewonly)
        return;
    const bool named = m_yes->isChecked();
    // A tee of a course with named configurations belongs to one of them.
    if (named && m_cfiglist->currentIndex() < 0) {
        messages::information(QStringLiteral("Add a configuration before adding a tee to it."), QStringLiteral("New Tee"));
        return;
    }
    const QString color = qicprompt::ask(this, QStringLiteral("New Tee Color"), key::color(QString()),
                                         QString(fields::tees::width::color, QLatin1Char('!')), 100)
                              .trimmed()
                              .toUpper();
    if (color.isEmpty())
        return;
    // With No the tee gets the blank configuration, even if the list is showing tees of named ones
    // at that moment.
    const QString cfig = named ? listedconfig() : blankcfig;
    switch (coursedata::addtee(m_set, courseid(), cfig, color)) {
    case coursedata::added::exists:
        messages::notice(QStringLiteral("Tee already exists"));
        return;
    case coursedata::added::yes: {
        // The list is read again before the search, so that the new row is in it. Color and
        // configuration are both compared, as an unfiltered list can hold the same color more than
        // once.
        listtees();
        const QString key = key::color(color);
        for (int r = 0; r < m_teemodel->rowCount(); ++r)
            if (m_teemodel->rowat(r).value(fields::tees::color).toString() == key &&
                m_teemodel->rowat(r).value(fields::tees::cfigname).toString() == cfig)
                m_tees->setCurrentIndex(m_teemodel->index(r, 0));
        return;
    }
    case coursedata::added::failed:
        return;
    }
}

// Has no view-only check, because teemaintenance::open() makes that decision itself. The tee form
// saves through its own table set, so the list here is read again once that form reports it has
// closed.
void coursemaintenance::edittee()
{
    const store::row t = currenttee();
    if (t.isEmpty())
        return;
    // The tee's own configuration: the list may show tees of several when the course has none.
    auto* form = teemaintenance::open({courseid(), t.value(fields::tees::cfigname).toString(), t.value(fields::tees::color).toString()},
                                      m_course.value(crs::name).toString().trimmed(), this);
    // The list shows what the tee form saved, on the tee that was current.
    if (form)
        connect(form, &teemaintenance::closed, this, [this] { listtees(m_teemodel->recnoat(m_tees->currentIndex().row())); });
}

void coursemaintenance::deletetee()
{
    const store::row t = currenttee();
    if (m_viewonly || t.isEmpty())
        return;
    const QString color = t.value(fields::tees::color).toString();
    if (!messages::confirm(QStringLiteral("Delete this tee now?"), QStringLiteral("Tee color: ") + color.trimmed()))
        return;
    const int r = m_tees->currentIndex().row();
    // The record to go to is taken before the delete, while the rows still stand. With three tees,
    // deleting row 1 goes on to the one from row 2, and deleting row 2, the last, goes back to row
    // 0.
    const qint64 next = r + 1 < m_teemodel->rowCount() ? m_teemodel->recnoat(r + 1) : m_teemodel->recnoat(0);
    if (store::deletetee(m_set, courseid(), t.value(fields::tees::cfigname).toString(), color))
        listtees(next);
}

// Needs no saving of its own: closeEvent() stores what is still in the boxes.
void coursemaintenance::done() { close(); }

void coursemaintenance::cancel()
{
    if (m_mode != mode::added)
        return;
    // The new course goes; what was added to it meanwhile stays, unseen.
    m_boxes.clear();
    // The boxes were dropped before this, so closeEvent() and the destructor find none to store
    // and do not write to the record marked here.
    m_set.mark(crs::table, m_recno);
    close();
}
