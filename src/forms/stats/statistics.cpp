/*
 * Shows one golfer's figures on three tabbed pages and swaps them when another golfer is picked.
 * open() has prepare() read everything before a window exists, then hands the result to the
 * constructor, which builds empty pages and calls refill(). From then on m_figures is the single
 * source of what is shown: picked() replaces it and calls refill() again, and the setpage methods
 * copy it into the labels, the chart and the list models. The page builders have to run before
 * refill(), since they enter the labels in m_values and the views in m_views, where the setpage
 * methods look them up.
 */
#include "statistics.h"
#include "statsshared.h"

#include "core/globals.h"
#include "core/workspace.h"
#include "errors/messages.h"
#include "forms/shell/printscreen.h"
#include "widgets/cellgrid.h"
#include "widgets/datebox.h"
#include "widgets/lastfive.h"
#include "widgets/numbertext.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QtMath>

namespace stats {

// A read-only list of text rows: banded by record number (even ones light green, odd ones white),
// but for a column that names the rows, dark green with white bold text.
class listmodel : public QAbstractTableModel {
public:
    enum kind { text, date, number, head }; // numbers are centred, the rest aligned left
    struct column {
        // Kept as a pointer, not copied, so the text has to outlive the model; the lists here pass
        // string literals.
        const char* title;
        kind is;
    };
    listmodel(std::vector<column> columns, QObject* parent) : QAbstractTableModel(parent), m_columns(std::move(columns)) {}

    kind columnkind(int c) const { return m_columns[size_t(c)].is; }

    // Replaces all rows at once. A model reset makes the views drop their current cell, which is
    // why the setpage methods call showfirst() after it.
    void reset(std::vector<QStringList> rows)
    {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }

    // A cell has no children: Qt asks tables for rows and columns below a valid parent too, and
    // the answer there must be 0.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_columns.size()); }

    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columnCount())
            return QString::fromLatin1(m_columns[size_t(section)].title);
        return QAbstractTableModel::headerData(section, o, role);
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
            return {};
        // The enumerator needs its class name here, because the variable being declared already
        // hides the plain name head.
        const bool head = columnkind(index.column()) == listmodel::head;
        switch (role) {
        case Qt::DisplayRole:
            // QStringList::value() gives an empty string past the end, so a row with fewer texts
            // than the list has columns shows blank cells.
            return m_rows[size_t(index.row())].value(index.column());
        case Qt::ToolTipRole: // a long course name is cut short in its column
            return columnkind(index.column()) == text ? m_rows[size_t(index.row())].value(index.column()) : QVariant();
        case Qt::TextAlignmentRole:
            return int((columnkind(index.column()) == number ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
        case Qt::BackgroundRole:
            if (head)
                return QColor(0, 128, 0);
            // Row numbers start at 0 and record numbers at 1: row 0 is record 1 and white, row 1
            // is record 2 and green.
            return (index.row() + 1) % 2 == 0 ? QColor(206, 255, 206) : QColor(Qt::white);
        case Qt::ForegroundRole:
            return head ? QColor(Qt::white) : QColor(Qt::black);
        case Qt::FontRole:
            if (head) {
                // Only bold is set on this font. The delegate resolves the rest from the view's
                // own font, so the smaller size chosen in makelist() holds here as well.
                QFont f;
                f.setBold(true);
                return f;
            }
            return {};
        default:
            return {};
        }
    }

private:
    std::vector<column> m_columns;
    std::vector<QStringList> m_rows;
};

} // namespace stats

namespace {

QString n(int v) { return QString::number(v); }
QString tenths(qint64 v) { return numbertext::fixed(v, 1); }

// The six texts stand in the order of the columns Eagles to Other, which close both the top lists
// and the list of the last rounds. Changing the order here means changing it in those columns too.
QStringList counts(const stats::holeclasses& c)
{
    return {n(c.eagles), n(c.birdies), n(c.pars), n(c.bogeys), n(c.doubles), n(c.other())};
}

QLabel* caption(const QString& text, QWidget* parent, bool bold = false)
{
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// The figures of "This Year": caption, value label.
struct figure {
    const char* caption;
    // Serves as the label's object name and as its key in m_values, so it has to be unique across
    // the three tables below.
    const char* name;
};
const figure totals[] = {{"Rounds", "lrounds"}, {"Par Avg.", "lparavg"}};
// setpage1() reaches the first four by name but the rest by position: entries 4 to 9, Eagles to
// Other, take classes 0 to 5. A new figure put in before Eagles would shift them all.
const figure roundaverages[] = {{"Score", "lscore"},   {"Fairways", "lfairways"}, {"Greens", "lgreens"},
                                {"Putts", "lputts"},   {"Eagles", "leagles"},     {"Birdies", "lbirdies"},
                                {"Pars", "lpars"},     {"Bogeys", "lbogeys"},     {"Doubles", "ldoubles"},
                                {"Other", "lother"}};
// Filled by position as well: entry 0 takes strokes 0, and so on to entry 2.
const figure strokeaverages[] = {{"Par 3's", "lpar3"}, {"Par 4's", "lpar4"}, {"Par 5's", "lpar5"}};

// A heading, then its figures, each value in a read-only box.
void figuregrid(QGridLayout* g, const char* heading, const figure* first, const figure* last, QWidget* page,
                QHash<QString, QLabel*>& into)
{
    // Asking the grid for its row count appends below whatever is there, so one grid can take
    // several blocks, as the left column of "This Year" does.
    g->addWidget(caption(QString::fromLatin1(heading), page, true), g->rowCount(), 0, 1, 2);
    for (const figure* f = first; f != last; ++f) {
        // Read once, before the caption goes in: adding the caption makes the count grow, and the
        // value would then land one row lower than its caption.
        const int row = g->rowCount();
        g->addWidget(caption(QString::fromLatin1(f->caption), page), row, 0);
        auto* v = new QLabel(QStringLiteral("0"), page);
        v->setObjectName(QString::fromLatin1(f->name));
        into.insert(v->objectName(), v);
        v->setTextFormat(Qt::PlainText);
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        v->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        v->setFixedWidth(44);
        g->addWidget(v, row, 1);
    }
}

using stats::listmodel;
// The thirteen columns match the texts of toprows() one for one: seven of its own, then the six
// from counts(). Greens come before Fairways in both.
const std::vector<listmodel::column> topcolumns{
    {"Date", listmodel::date},     {"Course", listmodel::text},  {"Par", listmodel::number},
    {"Score", listmodel::number},  {"Greens", listmodel::number}, {"Fairways", listmodel::number},
    {"Putts", listmodel::number},  {"Eagles", listmodel::number}, {"Birdies", listmodel::number},
    {"Pars", listmodel::number},   {"Bogeys", listmodel::number}, {"Doubles", listmodel::number},
    {"Other", listmodel::number}};

std::vector<QStringList> toprows(const std::vector<stats::toprow>& rows)
{
    std::vector<QStringList> out;
    for (const stats::toprow& r : rows)
        out.push_back(QStringList{datebox::mdy(r.date), r.coursename, n(r.par), n(r.ags), n(r.gir), n(r.fwyhit), n(r.putt)} +
                      counts(r.holes));
    return out;
}

// With head, each row starts with the name of its statistic and has five texts, as the best list
// has columns; without it there are four, as in the worst list.
std::vector<QStringList> pickrows(const std::vector<stats::pick>& rows, bool head)
{
    std::vector<QStringList> out;
    for (const stats::pick& p : rows) {
        QStringList r{datebox::mdy(p.date), p.coursename, n(p.par), n(p.total)};
        if (head)
            r.prepend(p.head);
        out.push_back(r);
    }
    return out;
}

// Makes the first cell current, so that the arrow keys have a place to start from and a refilled
// list begins at its top. An empty list has no such cell and is left alone.
void showfirst(QTableView* v)
{
    if (v->model()->rowCount() > 0)
        v->setCurrentIndex(v->model()->index(0, 0));
}

} // namespace

// Reads all the form needs without making a window. The result has three outcomes: an opening,
// absent when the golfer is no longer there, and failed when the store gave an error. On the last
// two the table set made here goes away with the local opening.
store::result<statistics::opening> statistics::prepare(const QString& datafolder, const QString& player, int year)
{
    opening o;
    o.set = std::make_unique<store::tableset>(datafolder);
    if (!stats::opentables(*o.set))
        return store::failed;
    auto golfers = golferlist::load(*o.set);
    if (!golfers)
        return store::failed;
    o.golfers = std::move(*golfers);
    auto f = stats::load(*o.set, player, year);
    // The absent case is passed on as such, since open() tells the user about a missing golfer but
    // stays silent on a failure.
    if (!f)
        return f.isabsent() ? store::result<opening>(store::absent) : store::result<opening>(store::failed);
    o.figures = std::move(*f);
    return o;
}

statistics* statistics::open(const QString& player, QWidget* opener)
{
    const int year = QDate::currentDate().year();
    // Made before prepare() runs, so that it is in place while the tables are opened and read. A
    // result that came back whole is still dropped when this reports a failure.
    store::opening watch;
    auto o = prepare(globals::get().z_data, player, year);
    if (!o || watch.failed()) {
        // A store failure has been reported already; a golfer deleted meanwhile has not.
        if (o.isabsent())
            statsshared::saygone();
        return nullptr;
    }
    // The form deletes itself on closing (WA_DeleteOnClose), so the pointer returned is good only
    // until then.
    auto* form = new statistics(std::move(*o), year);
    workspace::show(form, opener);
    return form;
}

statistics::statistics(opening o, int year, QWidget* parent)
    : QWidget(parent), m_set(std::move(o.set)), m_figures(std::move(o.figures)), m_year(year)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(QStringLiteral(":/images/golfclub.png")));
    m_print = new printscreen(this);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("pages"));
    // Building a page creates its labels, lists and models but puts no golfer's figures in them;
    // that is left to refill() at the end.
    m_pages->addTab(makethisyear(), QStringLiteral("This Year"));
    m_pages->addTab(maketoprounds(), QStringLiteral("Top Rounds"));
    m_pages->addTab(makebestworst(), QStringLiteral("Best/Worst"));

    auto* bar = new QHBoxLayout;
    m_golfers = statsshared::playerlist(this, bar, std::move(o.golfers), m_figures.who.player);
    // Connected after the list has been made with its golfer, so a signal sent while it is being
    // set up cannot reach picked() and load the figures a second time.
    connect(m_golfers, &golferlist::chosen, this, &statistics::picked);
    bar->addStretch(1);
    auto button = [&](const QString& text, const QString& name, auto slot) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, slot);
        bar->addWidget(b);
    };
    button(QStringLiteral("Print"), QStringLiteral("print"), [this] { print(); });
    button(QStringLiteral("Exit"), QStringLiteral("exit"), [this] { workspace::close(this); });

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(6, 6, 6, 6);
    v->addWidget(m_pages, 1);
    v->addLayout(bar);
    // As wide as the work area lets it be (its frame within the area's 800 pixels): the top lists
    // need the room for a course name of 34 characters beside the scroll bar that ties bring.
    resize(800, 490);
    refill();
}

statistics::~statistics() = default;

// Works from m_figures alone and reads nothing from the store, so title and pages always show the
// same golfer.
void statistics::refill()
{
    setWindowTitle(QStringLiteral("Statistics - ") + m_figures.who.name());
    setpage1();
    setpage2();
    setpage3();
}

void statistics::picked(int)
{
    // Loads from the tables opened with the form and for the year it was opened in: a form left
    // open past New Year keeps showing the old year.
    auto f = stats::load(*m_set, m_golfers->player(), m_year);
    if (!f) {
        // The list goes back to the golfer still shown; a store failure has been reported.
        if (f.isabsent())
            statsshared::saygone();
        statsshared::unpick(m_golfers, m_figures.who.player);
        return;
    }
    // Replaced only once the load has succeeded. Until then m_figures still names the golfer on
    // show, which the way back above relies on.
    m_figures = std::move(*f);
    refill();
}

void statistics::print() { m_print->screencapture(); }

// Makes a list ready to be filled. rows is the height in rows, not a limit on what the model may
// hold, and course is the index of the column that stretches.
QTableView* statistics::makelist(const QString& name, stats::listmodel* model, int rows, int course, QWidget* page)
{
    auto* v = new QTableView(page);
    v->setObjectName(name);
    v->setModel(model);
    // setpage1() to setpage3worst() know only the models; this lets them find the view to put the
    // current cell in.
    m_views.insert(model, v);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setTabKeyNavigation(false); // Tab goes on to the next control, the arrow keys move within
    v->setSelectionMode(QAbstractItemView::NoSelection);
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Rows that tie for the last place can outgrow the list: only then a scroll bar shows.
    v->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    v->verticalHeader()->hide();
    v->verticalHeader()->setDefaultSectionSize(20);
    v->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A point smaller than the window's text: twelve columns and a course name of 40 characters
    // do not fit the window's width in its own.
    QFont small = v->font();
    // A font set in pixels reports a point size of -1, so it is made smaller by a pixel instead.
    if (small.pointSizeF() > 0)
        small.setPointSizeF(small.pointSizeF() - 1);
    else
        small.setPixelSize(small.pixelSize() - 1);
    v->setFont(small);
    // Widths from the titles and the widest text a column holds, measured once: sizing to the
    // contents measures every cell again at each change of the current row. The course column
    // takes the rest.
    QHeaderView* h = v->horizontalHeader();
    // Fixed for all columns at first, so that the widths set in the loop hold; the course column
    // is switched to stretch after it.
    h->setSectionResizeMode(QHeaderView::Fixed);
    // Fractional widths, rounded up as the list rounds a cell's text.
    const QFontMetricsF cells(small);
    QFont bold = small;
    bold.setBold(true);
    const QFontMetricsF heads(bold);
    const int margin = cellmargin(v);
    for (int c = 0; c < model->columnCount(); ++c) {
        const stats::listmodel::kind k = model->columnkind(c);
        // The course column also passes through here and gets the width of a number, which does
        // not matter because stretching overrides it. The column of names is measured in bold, as
        // it is drawn.
        const qreal widest = k == stats::listmodel::date   ? cells.horizontalAdvance(QStringLiteral("00/00/0000"))
                             : k == stats::listmodel::head ? heads.horizontalAdvance(QStringLiteral("Fairways"))
                                                           : cells.horizontalAdvance(QStringLiteral("000"));
        // The wider of title and contents wins: "Bogeys" needs more room than "000", while a date
        // needs more than its title.
        h->resizeSection(c, std::max(h->sectionSizeHint(c), qCeil(widest) + margin));
    }
    h->setSectionResizeMode(course, QHeaderView::Stretch);
    h->setHighlightSections(false);
    // The 20 is the row height set above, and the two have to change together. For 6 rows that is
    // 120 pixels, plus the header and the frame at top and bottom.
    v->setFixedHeight(h->sizeHint().height() + rows * 20 + 2 * v->frameWidth());
    return v;
}

QWidget* statistics::makethisyear()
{
    // Made without a parent: addTab() in the constructor takes the page over, and with it the
    // labels and views on it.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("thisyear"));
    auto* left = new QGridLayout;
    left->setVerticalSpacing(2);
    figuregrid(left, "Totals", std::begin(totals), std::end(totals), page, m_values);
    // The gap takes a row of its own, and the next block, which appends, starts below it.
    left->addItem(new QSpacerItem(1, 8), left->rowCount(), 0);
    figuregrid(left, "Stroke Averages", std::begin(strokeaverages), std::end(strokeaverages), page, m_values);
    // An empty row after the last one takes up the spare height and keeps the figures together at
    // the top.
    left->setRowStretch(left->rowCount(), 1);
    auto* middle = new QGridLayout;
    middle->setVerticalSpacing(2);
    figuregrid(middle, "Round Averages", std::begin(roundaverages), std::end(roundaverages), page, m_values);
    middle->setRowStretch(middle->rowCount(), 1);

    m_chart = new lastfive(page);
    m_chart->setObjectName(QStringLiteral("chart"));
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addSpacing(12);
    top->addLayout(middle);
    top->addStretch(1);
    top->addWidget(m_chart, 0, Qt::AlignTop);

    // Twelve columns, the top lists' without Par, so setpage1() builds these rows itself instead
    // of going through toprows().
    m_curstat = new listmodel({{"Date", listmodel::date},       {"Course", listmodel::text},
                               {"Score", listmodel::number},    {"Greens", listmodel::number},
                               {"Fairways", listmodel::number}, {"Putts", listmodel::number},
                               {"Eagles", listmodel::number},   {"Birdies", listmodel::number},
                               {"Pars", listmodel::number},     {"Bogeys", listmodel::number},
                               {"Doubles", listmodel::number},  {"Other", listmodel::number}},
                              this);
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(6, 6, 6, 6);
    v->addLayout(top);
    v->addSpacing(6);
    v->addWidget(caption(QStringLiteral("Last 5 Rounds"), page, true));
    v->addWidget(makelist(QStringLiteral("curstat"), m_curstat, 6, 1, page));
    v->addStretch(1);
    return page;
}

QWidget* statistics::maketoprounds()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("toprounds"));
    // The form owns the models, because a view does not take over the model it is given. Each list
    // has its own model, though the columns are the same.
    m_curstat2 = new listmodel(topcolumns, this);
    m_curstat3 = new listmodel(topcolumns, this);
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(6, 6, 6, 6);
    v->addWidget(caption(QStringLiteral("Top 10 Rounds - All Time"), page, true));
    // Eleven rows of height for ten rounds: one tied round more still fits, and a second brings
    // the scroll bar. The list below has four rows for three in the same way.
    v->addWidget(makelist(QStringLiteral("curstat2"), m_curstat2, 11, 1, page));
    v->addSpacing(6);
    v->addWidget(caption(QStringLiteral("Top 3 Rounds This Year"), page, true));
    v->addWidget(makelist(QStringLiteral("curstat3"), m_curstat3, 4, 1, page));
    v->addStretch(1);
    return page;
}

QWidget* statistics::makebestworst()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("bestworst"));
    m_best = new listmodel({{"Stat", listmodel::head},
                            {"Date", listmodel::date},
                            {"Course", listmodel::text},
                            {"Par", listmodel::number},
                            {"Total", listmodel::number}},
                           this);
    m_worst = new listmodel(
        {{"Date", listmodel::date}, {"Course", listmodel::text}, {"Par", listmodel::number}, {"Total", listmodel::number}},
        this);
    auto* lists = new QGridLayout;
    lists->addWidget(caption(QStringLiteral("Best"), page, true), 0, 0);
    lists->addWidget(caption(QStringLiteral(" Worst"), page, true), 0, 1);
    // The course is column 2 here, behind Stat and Date, but column 1 in the worst list, which has
    // no Stat.
    lists->addWidget(makelist(QStringLiteral("best"), m_best, 11, 2, page), 1, 0);
    lists->addWidget(makelist(QStringLiteral("worst"), m_worst, 11, 1, page), 1, 1);
    // The width is shared 5 to 4, since the best list has one column more to fit in.
    lists->setColumnStretch(0, 5);
    lists->setColumnStretch(1, 4);
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(6, 6, 6, 6);
    auto* title = caption(QStringLiteral("Over all Best/Worst Stats Per Round - All Time"), page, true);
    title->setAlignment(Qt::AlignHCenter);
    v->addWidget(title);
    v->addSpacing(4);
    v->addLayout(lists);
    v->addStretch(1);
    return page;
}

void statistics::setpage1()
{
    const stats::season& y = m_figures.year;
    // Looks the label up by the name that figuregrid() entered. A name missing from the figure
    // tables finds no label, and the assertion tells which one it was.
    auto set = [this](const char* name, const QString& text) {
        QLabel* l = m_values.value(QLatin1String(name));
        Q_ASSERT_X(l, "statistics::setpage1", name);
        l->setText(text);
    };
    set("lrounds", n(y.rounds));
    set("lparavg", tenths(y.paravg));
    set("lscore", tenths(y.score));
    set("lfairways", tenths(y.fairways));
    set("lgreens", tenths(y.greens));
    set("lputts", tenths(y.putts));
    // i = 0 puts classes 0 into "leagles", entry 4 of the table, and i = 5 puts classes 5 into
    // "lother", entry 9.
    for (int i = 0; i < 6; ++i)
        set(roundaverages[4 + i].name, tenths(y.classes[size_t(i)]));
    for (int i = 0; i < 3; ++i)
        set(strokeaverages[i].name, tenths(y.strokes[size_t(i)]));

    std::vector<lastfive::round> bars;
    std::vector<QStringList> rows;
    // One pass feeds both the chart and the list, so they show the same rounds in the same order.
    // Mind the two orders within a round: the chart takes fairways before greens, the list greens
    // before fairways.
    for (const stats::lastround& r : m_figures.last) {
        bars.push_back({r.score, r.fwyhit, r.gir, r.putts});
        rows.push_back(QStringList{datebox::mdy(r.date), r.coursename, n(r.score), n(r.gir), n(r.fwyhit), n(r.putts)} +
                       counts(r.holes));
    }
    m_chart->setup(bars);
    m_curstat->reset(std::move(rows));
    showfirst(m_views.value(m_curstat));
}

// Fills both lists of the page: the all-time one here, this year's through setpage2grid2().
void statistics::setpage2()
{
    m_curstat2->reset(toprows(m_figures.top));
    showfirst(m_views.value(m_curstat2));
    setpage2grid2();
}

void statistics::setpage2grid2()
{
    m_curstat3->reset(toprows(m_figures.topyear));
    showfirst(m_views.value(m_curstat3));
}

void statistics::setpage3()
{
    // true adds the name of the statistic in front, for the Stat column that only this list has.
    m_best->reset(pickrows(m_figures.best, true));
    showfirst(m_views.value(m_best));
    setpage3worst();
}

void statistics::setpage3worst()
{
    m_worst->reset(pickrows(m_figures.worst, false));
    showfirst(m_views.value(m_worst));
}
