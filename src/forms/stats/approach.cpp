/*
 * Shows one golfer's play of one course a hole at a time, and moves between golfers, courses and
 * holes. load reads all that the first display needs before a widget exists; the constructor lays
 * the widgets out and hands that data to showgolfer. Display runs downward: showgolfer fills the
 * course list and calls showcourse, which calls showhole for the figures, the miss counts and the
 * outcome list. The choose methods read the store first and change m_player, m_course, m_courserow
 * or m_hole only after the read succeeded, so these fields keep describing what the widgets show.
 */
#include "approach.h"
#include "statsshared.h"

#include "core/workspace.h"
#include "store/fields.h"
#include "widgets/cellgrid.h"
#include "widgets/datebox.h"
#include "widgets/holes18.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>
#include <QtMath>

namespace analysisview {

// The outcome list as the grid shows it: date, score, putts and outcome of every score.
class outcomemodel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Takes the list by value and moves it in. The model reset makes an attached view drop its
    // current index and selection, which is why showhole sets the current row again afterwards.
    void setrows(std::vector<analysis::outcomerow> rows)
    {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }
    // A table's cells have no children, so a valid parent has neither rows nor columns.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 4; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // The row is checked against the list as it is now, so an index from an earlier, longer
        // list gives an empty value instead of a read past the end.
        if (!index.isValid() || index.row() >= int(m_rows.size()))
            return {};
        const analysis::outcomerow& r = m_rows[size_t(index.row())];
        // Score and putts are set to the right; an empty value leaves the other columns to the
        // view's default.
        if (role == Qt::TextAlignmentRole)
            return index.column() == 1 || index.column() == 2 ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
        if (role != Qt::DisplayRole)
            return {};
        switch (index.column()) {
        case 0:
            return datebox::mdy(r.date);
        case 1:
            return r.strokes;
        case 2:
            return r.putts;
        default:
            return r.outcome;
        }
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        static const char* const headers[] = {"Date", "Score", "Putts", "Out Come"};
        if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 4)
            return QString::fromLatin1(headers[section]);
        return {};
    }

private:
    std::vector<analysis::outcomerow> m_rows;
};

} // namespace analysisview

namespace {

const QColor red(255, 0, 0);
const QColor black(0, 0, 0);

QString caption(const QString& name) { return QStringLiteral("Hole Analysis - ") + name; }

// Makes a label that looks like a read-only entry field: sunken frame, and the palette's Base
// colour as background, which is painted only because auto fill is on.
QLabel* valuebox(QWidget* parent, const QString& name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setAutoFillBackground(true);
    l->setBackgroundRole(QPalette::Base);
    l->setMinimumWidth(46);
    return l;
}

// Changes a copy of the label's own palette, so a background set earlier, such as the white of the
// miss counters, is kept.
void setcolour(QLabel* l, const QColor& c)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

std::vector<holes18::score> chartscores(const std::vector<analysis::holesummary>& rows)
{
    std::vector<holes18::score> out;
    out.reserve(rows.size());
    for (const auto& r : rows)
        out.push_back({r.hole, r.par, r.strokes, r.count});
    return out;
}

} // namespace

// Reads the golfers first and the view only if that worked; when either read fails the result is
// empty and no window is built. The hole asked for is 1, the value m_hole starts with.
std::optional<approach::start> approach::load(store::tableset& s, const QString& player, const QString& name)
{
    auto golfers = golferlist::load(s);
    auto view = golfers ? analysis::loadgolfer(s, player, 1) : std::nullopt;
    if (!view)
        return std::nullopt;
    return start{std::move(*golfers), player, name, std::move(*view)};
}

approach* approach::open(const QString& player, const QString& name, QWidget* opener)
{
    // The lambda below holds player, name and this list by reference, so it is valid only while
    // this call lasts.
    const QStringList tables{fields::player::table, fields::scorehdr::table, fields::scoredet::table};
    return workspace::open([&] { return statsshared::build<approach>(tables, player, name); }, true, opener);
}

approach::approach(std::unique_ptr<store::tableset> set, start data, QWidget* parent)
    : QWidget(parent), m_set(std::move(set)), m_player(data.player)
{
    // Closing deletes the window, and with it the set of open tables that m_set owns.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption(data.name.trimmed()));

    auto* top = new QHBoxLayout;
    m_golferlist = statsshared::playerlist(this, top, std::move(data.golfers), data.player);
    connect(m_golferlist, &golferlist::chosen, this, &approach::choosegolfer);
    m_courselist = new QComboBox(this);
    m_courselist->setObjectName(QStringLiteral("Combocourse"));
    m_courselist->setMinimumWidth(280);
    // Connected while the list is still empty. showgolfer fills it under a signal blocker, so
    // filling does not run choosecourse.
    connect(m_courselist, &QComboBox::currentIndexChanged, this, &approach::choosecourse);
    auto* courselabel = new QLabel(QStringLiteral("Course"), this);
    courselabel->setBuddy(m_courselist);
    top->addSpacing(16);
    top->addWidget(courselabel);
    top->addWidget(m_courselist);
    top->addStretch(1);

    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(QStringLiteral("holetabs"));
    QFont bold = m_tabs->font();
    bold.setBold(true);
    m_tabs->setFont(bold);
    m_tabs->setExpanding(false);
    m_tabs->setUsesScrollButtons(false);
    for (int h = 1; h <= holes18::holes; ++h)
        m_tabs->addTab(QString::number(h));
    // Connected only after the tabs are in: adding the first tab makes it current and emits
    // currentChanged, which would run choosehole before the labels, the chart and the grid exist.
    // Tab indexes start at 0 and holes at 1, hence i + 1.
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int i) { choosehole(i + 1); });

    m_model = new analysisview::outcomemodel(this);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("holestats"));
    m_grid->setModel(m_model);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setTabKeyNavigation(false); // Tab goes on to the next control, the arrow keys move within
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bar is shown even when the rows fit, so the fixed width computed below, which includes
    // the bar, is right for a list of any length.
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(18);
    // Each column as wide as its title and its widest value, the list as wide as its columns and
    // its scroll bar: a last column stretched to the list's width ran under the scroll bar.
    QHeaderView* header = m_grid->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    const QFontMetricsF cells(m_grid->font());
    const int margin = cellmargin(m_grid);
    qreal outcome = 0; // every outcome word, from par - 3 to par + 4
    for (int strokes = 1; strokes <= 8; ++strokes)
        outcome = std::max(outcome, cells.horizontalAdvance(analysis::outcome(strokes, 4)));
    // The date column is measured by a ten-character pattern, score and putts by two digits, and
    // the outcome column by the widest word found above.
    const qreal widest[] = {cells.horizontalAdvance(QStringLiteral("00/00/0000")), cells.horizontalAdvance(QStringLiteral("00")),
                            cells.horizontalAdvance(QStringLiteral("00")), outcome};
    int columns = 0;
    for (int c = 0; c < 4; ++c) {
        // The title's own hint wins when it is wider than the values. qCeil rounds a fractional
        // text width up so that no part of a pixel is cut off: a width of 61.2 with a margin of 7
        // asks for 62 + 7 = 69.
        header->resizeSection(c, std::max(header->sectionSizeHint(c), qCeil(widest[c]) + margin));
        // Read back from the header, so the total is made of the widths it really holds.
        columns += header->sectionSize(c);
    }
    m_grid->setFixedWidth(columns + 2 * m_grid->frameWidth() +
                          m_grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_grid));
    m_grid->setMinimumHeight(210);

    auto* middle = new QHBoxLayout;
    middle->addWidget(makefigures(), 0, Qt::AlignTop);
    middle->addWidget(makepicture(), 0, Qt::AlignTop);
    middle->addWidget(m_grid);

    m_chart = new holes18(this);
    m_chart->setObjectName(QStringLiteral("holes18"));
    m_notes = new QPlainTextEdit(this);
    m_notes->setObjectName(QStringLiteral("coursenotes"));
    m_notes->setReadOnly(true);
    // The notes take the room the chart leaves: a wish of their own would make the window's
    // preferred width pass its fixed one, and its frame in the work area wider than the window.
    m_notes->setSizePolicy(QSizePolicy::Ignored, m_notes->sizePolicy().verticalPolicy());
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_chart);
    bottom->addWidget(m_notes, 1);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(8, 8, 8, 8);
    v->addLayout(top);
    v->addWidget(m_tabs);
    v->addLayout(middle);
    v->addLayout(bottom);
    setFixedSize(776, 500);

    // Comes after all the widgets are made, because showgolfer writes into the course list, the
    // chart, the notes, the figures and the grid without checking that they exist.
    showgolfer(data.view);
    // A change of golfer or course leaves the hole alone, so showgolfer does not colour the tabs
    // and the first colouring has to be asked for here.
    colourtabs();
}

approach::~approach() = default;

// Builds the captioned value boxes from a table. Each entry holds a pointer to one of the label
// members, so making the box also fills the member that showhole later writes to. A figure added
// to showhole needs an entry here too, or its label stays null.
QWidget* approach::makefigures()
{
    auto* box = new QWidget(this);
    auto* g = new QGridLayout(box);
    g->setContentsMargins(0, 4, 0, 0);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(5);
    struct figure {
        const char* caption;
        const char* name;
        QLabel* approach::*label;
    };
    static const figure figures[] = {
        {"Par", "lpar", &approach::m_par},
        {"Yardage", "lyardage", &approach::m_yardage},
        {"# Scores", "lscores", &approach::m_scores},
        {"+/- Par", "loverpar", &approach::m_overpar},
        {"Drive", "ldrive", &approach::m_drive},
        {"Approach", "lapproach", &approach::m_approach},
        {"Fairway", "lfairway", &approach::m_fairway},
        {"GIR", "lgir", &approach::m_gir},
        {"Putts/Hole", "lputts", &approach::m_putts},
        {"Avg 1st Putt", "lfirstputt", &approach::m_firstputt},
        {"Up/Down", "lupdown", &approach::m_updown},
        {"Sandie", "lsandie", &approach::m_sandie},
        {"Penalties", "lpenalties", &approach::m_penalties},
        {"Miss Hits", "lmisshits", &approach::m_misshits},
    };
    int i = 0;
    for (const figure& f : figures) {
        auto* c = new QLabel(QString::fromLatin1(f.caption), box);
        c->setTextFormat(Qt::PlainText);
        QLabel* value = valuebox(box, QString::fromLatin1(f.name));
        this->*f.label = value;
        if (f.label == &approach::m_gir) {
            c->setToolTip(QStringLiteral("Greens in Regulation"));
            value->setToolTip(c->toolTip());
        }
        // Seven figures to a column, each taking two grid columns for caption and value. Figure 9
        // (Avg 1st Putt, counted from 0) gets row 2 and column 9 / 7 * 2 = 2, with its value in
        // column 3.
        const int row = i % 7, col = i / 7 * 2;
        g->addWidget(c, row, col);
        g->addWidget(value, row, col + 1);
        ++i;
    }
    return box;
}

// The hole from its tee, with the green misses round the green (long beyond it, short before
// it) and the drive misses beside the fairway.
QWidget* approach::makepicture()
{
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("holelayout"));
    picture->setPixmap(QPixmap(QStringLiteral(":/images/holelayout256.png")));
    // The counters are placed by pixel inside this label and not by a layout, so its size has to
    // stay fixed for them to keep their spots on the picture.
    picture->setFixedSize(200, 210);
    picture->setAutoFillBackground(true);
    QPalette rough = picture->palette();
    rough.setColor(QPalette::Window, QColor(38, 100, 38));
    picture->setPalette(rough);
    struct place {
        const char* name;
        int x, y; // centre
    };
    // The position in this table is the index into m_missed, and showhole puts missed[i] of the
    // figures into label i. The order must therefore stay that of the analysis arrays, or counts
    // appear in the wrong direction.
    static constexpr place places[analysis::misses] = {
        {"lshort", 100, 104}, {"llong", 100, 16},      {"lleft", 43, 60},      {"lright", 157, 60},
        {"lshortright", 144, 97}, {"lshortleft", 56, 97}, {"llongright", 144, 23}, {"llongleft", 56, 23},
    };
    QFont small = font();
    small.setPointSize(8);
    auto counter = [&](const QString& name, QRect r) {
        auto* l = new QLabel(picture);
        l->setObjectName(name);
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignCenter);
        l->setFont(small);
        // Without the fill the number would be drawn straight onto the picture; with it the number
        // stands on a white box.
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, Qt::white);
        l->setPalette(p);
        l->setGeometry(r);
        return l;
    };
    // The table gives centres but QRect wants the top left corner: llong at 100, 16 becomes a box
    // 24 by 16 that starts at 88, 8.
    for (int i = 0; i < analysis::misses; ++i)
        m_missed[size_t(i)] = counter(QString::fromLatin1(places[i].name),
                                      QRect(places[i].x - 12, places[i].y - 8, 24, 16));
    m_driveleft = counter(QStringLiteral("ldriveleft"), QRect(8, 128, 42, 44));
    m_driveright = counter(QStringLiteral("ldriveright"), QRect(150, 128, 42, 44));
    return picture;
}

// Replaces the course list and goes to its first course, whose view comes along in v.first.
// Without courses nothing is current in the list, m_course is empty and m_courserow is -1.
void approach::showgolfer(const analysis::golferview& v)
{
    m_courses = v.courses;
    {
        // Clearing, adding the first item and setting the index can each emit currentIndexChanged.
        // Unblocked, that would run choosecourse and read the store for a view that v already
        // holds.
        const QSignalBlocker quiet(m_courselist);
        m_courselist->clear();
        for (const analysis::course& c : m_courses)
            m_courselist->addItem(c.shown);
        m_courselist->setCurrentIndex(m_courses.empty() ? -1 : 0);
    }
    m_course = m_courses.empty() ? QString() : m_courses.front().id;
    m_courserow = m_courses.empty() ? -1 : 0;
    showcourse(v.first);
}

void approach::showcourse(const analysis::courseview& v)
{
    showhole(v.hole);
    m_chart->setup(chartscores(v.summary));
    // showhole has marked the hole already, but at that time the chart still had the scores of the
    // previous course, so it is marked again after setup.
    m_chart->sethole(m_hole);
    m_notes->setPlainText(analysis::coursenotes(v.summary).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// Shows v as the hole m_hole, so a caller that changes the hole must set m_hole first, as
// choosehole does.
void approach::showhole(const analysis::holeview& v)
{
    m_chart->sethole(m_hole);
    const analysis::holetexts t = analysis::texts(v.figures);
    // The pointers lead into t, which lives until the end of the method. Pairing label and text by
    // name makes the order of the entries irrelevant.
    const std::pair<QLabel*, const QString*> values[] = {
        {m_par, &t.par},         {m_yardage, &t.yardage},     {m_scores, &t.scores},     {m_overpar, &t.overpar},
        {m_firstputt, &t.firstputt}, {m_approach, &t.approach}, {m_drive, &t.drive},     {m_fairway, &t.fairway},
        {m_gir, &t.gir},         {m_putts, &t.putts},         {m_updown, &t.updown},     {m_sandie, &t.sandie},
        {m_penalties, &t.penalties}, {m_misshits, &t.misshits}, {m_driveleft, &t.driveleft},
        {m_driveright, &t.driveright},
    };
    for (const auto& [label, text] : values)
        label->setText(*text);
    for (size_t i = 0; i < m_missed.size(); ++i) {
        m_missed[i]->setText(t.missed[i]);
        // The labels are reused from hole to hole, so a count of 0 has to set black again after a
        // red one.
        setcolour(m_missed[i], v.figures.missed[i] > 0 ? red : black);
    }
    setcolour(m_driveleft, v.figures.driveleft > 0 ? red : black);
    setcolour(m_driveright, v.figures.driveright > 0 ? red : black);
    // The grid shows the new list from its first record.
    m_model->setrows(v.outcomes);
    // The model reset left the grid without a current row. An empty list has no first row to make
    // current.
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, 0));
    m_grid->scrollToTop();
}

// Goes through all the tabs, so that the tab left behind loses its red. Has to run after m_hole
// has changed.
void approach::colourtabs()
{
    for (int i = 0; i < m_tabs->count(); ++i)
        m_tabs->setTabTextColor(i, i + 1 == m_hole ? red : black);
}

void approach::choosegolfer(int row)
{
    const auto who = statsshared::pick(*m_set, m_golferlist, row, m_player);
    if (!who)
        return;
    // The hole is kept across golfers: with tab 7 open, the new golfer's first course is shown at
    // hole 7.
    const auto v = analysis::loadgolfer(*m_set, who->player, m_hole);
    if (!v) {
        // m_player still names the golfer on display, so the list is set back to that one.
        statsshared::unpick(m_golferlist, m_player);
        return;
    }
    // The read has worked, so the window now belongs to the new golfer; later course and hole
    // reads go by m_player.
    m_player = who->player;
    setWindowTitle(caption(who->name));
    showgolfer(*v);
}

void approach::choosecourse(int row)
{
    // A combo box without a current entry reports -1. m_courses has one element for each list
    // entry in the same order, so a row within bounds finds its course.
    if (row < 0 || row >= int(m_courses.size()))
        return;
    const QString id = m_courses[size_t(row)].id;
    const auto v = analysis::loadcourse(*m_set, m_player, id, m_hole);
    if (!v) {
        // The store said why; the list goes back to the course shown.
        const QSignalBlocker quiet(m_courselist);
        // Unblocked, this would start another read, for the course that is already shown.
        m_courselist->setCurrentIndex(m_courserow);
        return;
    }
    m_course = id;
    m_courserow = row;
    showcourse(*v);
}

// Serves both a click on a tab and a call from code, and leaves the tab bar, its colours and
// m_hole in agreement whether or not the read worked.
void approach::choosehole(int hole)
{
    if (hole < 1 || hole > holes18::holes)
        return;
    const auto v = analysis::calcstats(*m_set, m_player, m_course, hole);
    // When the store failed (it said why) the tabs go back to the hole shown.
    if (v)
        m_hole = hole;
    colourtabs();
    // After a failed read the bar stands on the refused hole: from hole 3 a click on tab 7 leaves
    // index 6 while m_hole is still 3, so the bar goes back to index 2. After a call from code the
    // bar has yet to move. The blocker keeps either move from calling choosehole again.
    if (m_tabs->currentIndex() != m_hole - 1) {
        const QSignalBlocker quiet(m_tabs);
        m_tabs->setCurrentIndex(m_hole - 1);
    }
    if (v)
        showhole(*v);
}
