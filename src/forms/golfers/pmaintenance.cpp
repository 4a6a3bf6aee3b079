/*
 * Builds the golfer window: four pages and a button bar over one golferdata object, which the
 * window owns and which does the reading and writing of the golfer's tables. The static open()
 * loads the data first and creates the window only if that worked. The constructor builds the
 * pages, then fills Performance and Edit Golfer from what is already loaded; the spread list and
 * the round page are read when their tab is chosen. Edits have no save step: a change goes to the
 * golfer's record field by field. Page builders register their text boxes by name in hashes, and
 * the fill methods find them there.
 */
#include "pmaintenance.h"

#include "core/globals.h"
#include "core/settings.h"
#include "core/workspace.h"
#include "errors/messages.h"
#include "forms/shell/printscreen.h"
#include "forms/shell/terminology.h"
#include "forms/stats/approach.h"
#include "forms/stats/graphmisc.h"
#include "forms/stats/statistics.h"
#include "forms/stats/linearset.h"
#include "store/fields.h"
#include "widgets/maskvalidator.h"
#include "widgets/newgraph.h"
#include "widgets/playercourse.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace pmaint {

// The "Handicap Spread" list: the golfer's rounds newest first, marked rounds light yellow.
class spreadmodel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Swaps the whole list between beginResetModel and endResetModel, so a view never sees a mix
    // of old and new rows. A reset also drops the view's current cell, which is why pagechanged
    // selects a row again afterwards.
    void reset(std::vector<spreadrow> rows)
    {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }
    // No range check here: i must lie between 0 and rowCount() - 1. data() tests the row before it
    // calls this.
    const spreadrow& at(int i) const { return m_rows[size_t(i)]; }

    // The list is flat, so a valid parent, that is a cell, has no children and gives 0; only the
    // invisible root has rows.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : columns; }

    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        // The order of these headings is the column numbering itself: the cases in data() and the
        // widths in makespread follow it, so a column moved here must be moved in both.
        static const char* names[columns] = {"Round", "Date",   "Course",       "Par",     "Score", "Adj Gross",
                                             "Rating", "Slope", "Differential", "Crs Hcp", "Used"};
        if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columns)
            return QString::fromLatin1(names[section]);
        // Other roles, and the vertical header, get Qt's default answer.
        return QAbstractTableModel::headerData(section, o, role);
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= rowCount())
            return {};
        // The row was checked just above; the column is not, and a column without a case below
        // yields an empty value.
        const spreadrow& r = at(index.row());
        switch (role) {
        case Qt::DisplayRole:
            switch (index.column()) {
            case 0: return QString::number(r.round);
            case 1: return listdate(r.date);
            case 2: return r.coursename;
            case 3: return QString::number(r.par);
            case 4: return QString::number(r.score);
            case 5: return QString::number(r.ags);
            case 6: return QString::number(r.rating, 'f', 1);
            case 7: return QString::number(r.slope);
            case 8: return QString::number(r.diff, 'f', 1);
            case 9: return QString::number(r.chcap);
            case 10: return r.pick.trimmed();
            }
            return {};
        case Qt::TextAlignmentRole:
            // Date and course name read from the left, the figures are centred. The flags are
            // combined first and then turned into an int, the form in which the variant carries
            // them.
            return int((index.column() == 1 || index.column() == 2 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
        case Qt::BackgroundRole:
            // Unmarked rows are given white explicitly instead of no value, so they do not take
            // the background of the view's palette.
            return r.marked() ? QColor(255, 255, 202) : QColor(255, 255, 255);
        default:
            return {};
        }
    }

    // Sizes the heading array here and the width array in makespread as well; a new column needs
    // an entry in both and a case in data().
    static constexpr int columns = 11;

private:
    std::vector<spreadrow> m_rows;
};

} // namespace pmaint

namespace {

namespace plr = fields::player;

// The position in this list is the index in the tee box, but the text is what gets stored, so the
// order may change without touching records. Lookups are exact and case-sensitive: "BLUE" gives 1,
// a colour not listed gives -1 and leaves the box without a selection.
const QStringList teecolours{QStringLiteral("WHITE"), QStringLiteral("BLUE"),  QStringLiteral("RED"),
                             QStringLiteral("MENS"),  QStringLiteral("BLACK"), QStringLiteral("LADIES"),
                             QStringLiteral("NAVY"),  QStringLiteral("SAND"),  QStringLiteral("TEAL"),
                             QStringLiteral("GOLD")};

// Shown in place of a date on two pages: for the first and last round played, and on the round
// page when there is no round to show.
const QString norounds = QStringLiteral("No rounds on file");

// Plain text is set because a label otherwise guesses the format and could take text with angle
// brackets for markup.
QLabel* caption(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    return l;
}

using boxes = QHash<QString, QLineEdit*>;

// Makes the box and enters it in the page's hash, where box() later finds it. The name has to be
// unique within that hash: a second insert under the same name replaces the first pointer, and the
// earlier box could no longer be filled.
QLineEdit* readonly(const QString& name, int width, QWidget* parent, boxes& into)
{
    auto* b = new QLineEdit(parent);
    b->setObjectName(name);
    b->setReadOnly(true);
    b->setFixedWidth(width);
    into.insert(name, b);
    return b;
}

// The width a box needs to show text whole: the text with the room a line edit keeps about it
// (two pixels a side, a pixel for the cursor, the font's overhangs) inside the style's frame.
int wholewidth(const QLineEdit* box, const QString& text)
{
    const QFontMetrics fm = box->fontMetrics();
    const QMargins m = box->textMargins();
    // A negative bearing means that a glyph reaches outside its cell, so only then is room added.
    // With a text 80 pixels wide, a left bearing of -1, a right bearing of 0 and no margins this
    // gives 80 + 1 + 1 + 0 + 4 = 86.
    const int inner = fm.horizontalAdvance(text) + 1 + std::max(0, -fm.minLeftBearing()) +
                      std::max(0, -fm.minRightBearing()) + 2 * 2 + m.left() + m.right();
    QStyleOptionFrame opt;
    opt.initFrom(box);
    // A box without a frame passes a line width of 0, so the style is not asked to leave room for
    // one.
    opt.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box) : 0;
    opt.state |= QStyle::State_Sunken;
    // The style adds its own frame to the inner size; only the width of the result is of use,
    // since the callers leave the height alone.
    return box->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, QSize(inner, fm.height()), box).width();
}

// Read-only boxes with their captions, each in the next row of a grid.
struct named {
    const char* caption;
    const char* name;
};
void figures(QGridLayout* g, std::initializer_list<named> list, int width, QWidget* page, boxes& into)
{
    for (const named& n : list) {
        // Each entry goes below whatever the grid already holds, so calls can be chained. With a
        // heading in row 0, the first figure lands in row 1 and the sixth in row 6.
        const int row = g->rowCount();
        g->addWidget(caption(QString::fromLatin1(n.caption), page), row, 0);
        g->addWidget(readonly(QString::fromLatin1(n.name), width, page, into), row, 1);
    }
}

// The eight statistics of "Round Detail", in the order pmaint::statfigures gives them.
const named statboxes[] = {{"Greens in Reg", "gir"},        {"Fairways", "fairways"},         {"Up & Downs", "updowns"},
                           {"Sand Saves", "sandsaves"},     {"Avg Drive", "avgdrive"},        {"Putts per hole", "puttsperhole"},
                           {"Miss Hits", "misshits"},       {"Penalty %", "penalty"}};

// Runs f when the label is clicked.
class clickfilter : public QObject {
public:
    // The parent owns the filter, so passing the watched label as parent makes both go together.
    // The filter still has to be installed on the label by the caller.
    clickfilter(QObject* parent, std::function<void()> f) : QObject(parent), m_f(std::move(f)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Reacts to the release of any mouse button, and returning true ends the event there;
        // everything else goes on to the label.
        if (e->type() == QEvent::MouseButtonRelease) {
            m_f();
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_f;
};

} // namespace

// data must not be null: it is used at once. The order of the steps below matters, because the
// page builders rely on members set before them and opening() relies on all the widgets being
// there.
pmaintenance::pmaintenance(std::unique_ptr<pmaint::golferdata> data, mode m, QWidget* parent)
    : QWidget(parent), m_data(std::move(data)), m_mode(m)
{
    // Closing the window deletes it, so a pointer returned by open() is not to be kept beyond
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    // Has to come before the pages are made: makedetail ends by setting its four buttons from
    // m_nav.
    m_nav = pmaint::roundnav(m_data->rounds());
    m_print = new printscreen(this);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("pages"));
    // The tabs must be added in the order of the page values, since editpage, spreadpage and
    // detailpage are used directly as tab indexes.
    m_pages->addTab(makeperformance(), QStringLiteral("Performance"));
    m_pages->addTab(makespread(), QStringLiteral("Handicap Spread"));
    m_pages->addTab(makedetail(), QStringLiteral("Round Detail"));
    m_pages->addTab(makeedit(), QStringLiteral("Edit Golfer"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(6, 6, 6, 6);
    v->addWidget(m_pages, 1);
    v->addWidget(makebuttons());
    setFixedSize(780, 540);
    opening();
    // Connected only after opening(), which may switch to the edit page itself; that switch then
    // does not run pagechanged, and filledit has already set the page up.
    connect(m_pages, &QTabWidget::currentChanged, this, &pmaintenance::pagechanged);
}

// A box that has the focus is left first, so that it stores what was typed into it; the pages go
// while the golfer's tables are still open, so that nothing they signal finds them closed.
pmaintenance::~pmaintenance()
{
    // Losing the focus makes a line edit emit editingFinished, and the handler writes through
    // m_data, which still exists in the destructor's body. The ancestor test leaves the focus
    // alone when it is in another window.
    if (QWidget* w = QApplication::focusWidget(); w && isAncestorOf(w))
        w->clearFocus();
    // Left to the base class, the pages would be deleted as children only after the members,
    // m_data among them, are gone.
    delete m_pages;
}

pmaintenance* pmaintenance::open(qint64 recno, mode m, QWidget* opener)
{
    const globals& g = globals::get();
    // Created ahead of the load so that failed() can be asked about it afterwards; a reported
    // failure stops the window even if data came back.
    store::opening watch;
    auto data = pmaint::golferdata::open(std::make_unique<store::tableset>(g.z_data), g.zzlocal, recno);
    if (!data || watch.failed()) {
        // A store failure has been reported already; a golfer deleted meanwhile has not.
        if (data.isabsent())
            messages::information(QStringLiteral("This golfer is no longer on file."), QStringLiteral("Golfer"));
        return nullptr;
    }
    // Created without a parent; workspace::show takes it from here. Callers have to expect null
    // from this method, as the branch above returns it for both an absent golfer and a failed
    // load.
    auto* form = new pmaintenance(std::move(*data), m);
    workspace::show(form, opener);
    return form;
}

// The name must be one that a page builder has entered in this hash. The assertion names the
// missing box, which is how a misspelt name shows up in a debug build.
QLineEdit* pmaintenance::box(const boxes& page, const QString& name)
{
    QLineEdit* b = page.value(name);
    Q_ASSERT_X(b, "pmaintenance::box", qPrintable(name));
    return b;
}

// Everything the pages show, from what the opening computed.
void pmaintenance::opening()
{
    setWindowTitle(golfername());
    // Both ids are trimmed, so padding does not matter. The last test is needed because a cleared
    // default is blank too, and would otherwise match a golfer with a blank id.
    m_default->setChecked(globals::get().zs_defplyr.trimmed() == m_data->id().trimmed() && !m_data->id().trimmed().isEmpty());
    m_heading->setText(QStringLiteral("Current Handicap ") + pmaint::indexmask(m_data->handicap()));
    fillperformance();
    // Without chart inputs the graph is simply not set up; the rest of the window opens as usual.
    if (const auto in = m_data->chart())
        m_graph->setup(*in);
    filledit();
    m_cancel->setVisible(m_mode == mode::added);
    if (editing())
        m_pages->setCurrentIndex(editpage);
}

bool pmaintenance::editing() const { return m_mode == mode::added || m_mode == mode::edit; }

void pmaintenance::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Done at the first show only. A window can be shown again after being hidden, and the focus
    // should then stay where the user left it.
    if (!m_focused && editing()) {
        m_focused = true;
        m_firstname->setFocus();
    }
}

QString pmaintenance::golfername() const { return m_data->golfer().name(); }

QWidget* pmaintenance::makeperformance()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("performance"));
    m_heading = caption(QString(), page);
    m_heading->setObjectName(QStringLiteral("heading"));
    QFont big = m_heading->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    m_heading->setFont(big);

    auto* averages = new QGridLayout;
    averages->addWidget(caption(QStringLiteral("( Averages )"), page), 0, 0, 1, 2, Qt::AlignHCenter);
    figures(averages,
            {{"Gross score", "gross"}, {"Adjusted gross", "adjusted"}, {"Net score", "net"},
             {"Course Handicap", "coursehcp"}, {"Handicap", "hcp"}, {"Green Fee", "fee"}},
            50, page, m_performance);
    auto* money = new QGridLayout;
    // An empty caption takes up row 0, as "( Averages )" does in the grid beside it, so that the
    // figures of both columns start in row 1.
    money->addWidget(caption(QString(), page), 0, 0);
    figures(money,
            {{"Green Fees", "fees"}, {"Wagers Made", "wagercnt"}, {"Wagers Won", "wagerwon"},
             {"Wagers Lost", "wagerlost"}, {"Gain/Loss", "gainloss"}},
            76, page, m_performance);
    // Every total the money fields hold shows whole, with its sign and separators (the gain or
    // loss too, the difference of two of them): the column's boxes are as wide as the widest.
    int wide = 0;
    // The boxes are looked up here by the field constants, so the names given to them in the list
    // above must be the same texts as those constants.
    for (const QString& field : {plr::fees, plr::wagerwon, plr::wagerlost})
        wide = std::max(wide, wholewidth(box(m_performance, field), pmaint::widestmoney(field)));
    for (const char* n : {"fees", "wagercnt", "wagerwon", "wagerlost", "gainloss"}) {
        QLineEdit* b = box(m_performance, QLatin1String(n));
        // The width only ever grows: if the widest amount needs 92 pixels, all five boxes become
        // 92; if it needs 60, they stay at 76.
        b->setFixedWidth(std::max(b->width(), wide));
    }
    auto* counts = new QGridLayout;
    figures(counts,
            {{"Total rounds", "total"}, {"Rounds posted with hole-by-hole detail", "holebyhole"},
             {"Total 9 hole rounds posted ", "nines"}, {"Total Quickpost rounds", "quick"}},
            50, page, m_performance);
    // The empty third column takes the spare width, which keeps the boxes next to their captions.
    counts->setColumnStretch(2, 1);
    auto* dates = new QGridLayout;
    figures(dates, {{"Last round played", "lastplayed"}, {"First round played", "firstplayed"}}, 200, page, m_performance);
    dates->setColumnStretch(2, 1);
    for (QGridLayout* g : {averages, money, counts, dates})
        g->setVerticalSpacing(4);

    auto* top = new QHBoxLayout;
    top->addLayout(averages);
    top->addSpacing(10);
    top->addLayout(money);
    top->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addWidget(m_heading);
    left->addSpacing(4);
    left->addLayout(top);
    left->addSpacing(12);
    left->addLayout(counts);
    left->addSpacing(12);
    left->addLayout(dates);
    left->addStretch(1);

    m_graph = new newgraph(page);
    m_graph->setObjectName(QStringLiteral("graph"));
    m_history = new QTableWidget(0, 2, page);
    m_history->setObjectName(QStringLiteral("history"));
    m_history->setHorizontalHeaderLabels({QStringLiteral("Course"), QStringLiteral("Times played")});
    m_history->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_history->setTabKeyNavigation(false); // Tab goes on to the next control, the arrow keys move within
    m_history->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_history->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_history->verticalHeader()->hide();
    m_history->verticalHeader()->setDefaultSectionSize(20);
    m_history->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_history->setColumnWidth(1, 90);
    auto* right = new QVBoxLayout;
    right->addWidget(m_graph);
    right->addWidget(caption(QStringLiteral("Courses played history"), page));
    right->addWidget(m_history, 1);

    auto* h = new QHBoxLayout(page);
    h->setContentsMargins(6, 6, 6, 6);
    h->addLayout(left, 1);
    h->addLayout(right);
    return page;
}

void pmaintenance::fillperformance()
{
    auto set = [this](const char* name, const QString& text) { box(m_performance, QLatin1String(name))->setText(text); };
    // The averages arrive in tenths, so 853 is shown as "85.3"; the green fee arrives in cents, so
    // 4550 is shown as "45.50". When the figures cannot be read, these ten boxes are left as they
    // are and the rest of the page is still filled.
    if (const auto p = m_data->readperformance()) {
        set("gross", pmaint::tenthstext(p->gross));
        set("adjusted", pmaint::tenthstext(p->adjusted));
        set("net", pmaint::tenthstext(p->net));
        set("coursehcp", pmaint::tenthstext(p->coursehcp));
        set("hcp", pmaint::tenthstext(p->handicap));
        set("fee", QString::number(double(p->fee) / 100, 'f', 2));
        set("total", QString::number(p->total));
        set("holebyhole", QString::number(p->holebyhole));
        set("nines", QString::number(p->nines));
        set("quick", QString::number(p->quick));
    }
    const store::playerrec& g = m_data->golfer();
    // The last date decides for both boxes: without it both say that there are no rounds. With a
    // last date but no first one, the first box stays blank.
    const QDate last = g.lastplayed;
    set("lastplayed", last.isValid() ? pmaint::longdate(last) : norounds);
    set("firstplayed", !last.isValid() ? norounds : g.firstplayed.isValid() ? pmaint::longdate(g.firstplayed) : QString());
    // The difference is taken in whole cents, so no rounding error of floating point gets in. Won
    // 150.25 and lost 200.00 give 15025 - 20000 = -4975, shown as "-$49.75" in red.
    const qint64 won = pmaint::cents(g.wagerwon);
    const qint64 lost = pmaint::cents(g.wagerlost);
    set("fees", pmaint::money(pmaint::cents(g.fees)));
    set("wagercnt", QString::number(g.wagercnt));
    set("wagerwon", pmaint::money(won));
    set("wagerlost", pmaint::money(lost));
    set("gainloss", pmaint::money(won - lost));
    QLineEdit* gain = box(m_performance, QStringLiteral("gainloss"));
    QPalette p = gain->palette();
    // The normal colour comes from the window's palette, not from the box, whose own palette may
    // already hold the red of an earlier fill. Equal amounts count as no loss.
    p.setColor(QPalette::Text, lost > won ? QColor(255, 0, 0) : palette().color(QPalette::Text));
    gain->setPalette(p);

    m_history->setRowCount(0);
    if (const auto rows = m_data->history()) {
        // The rows have to exist before setItem, which does not place an item outside the table.
        // The table owns the items given to it.
        m_history->setRowCount(int(rows->size()));
        for (int i = 0; i < int(rows->size()); ++i) {
            const pmaint::played& r = (*rows)[size_t(i)];
            m_history->setItem(i, 0, new QTableWidgetItem(r.name));
            auto* n = new QTableWidgetItem(QString::number(r.times));
            n->setTextAlignment(Qt::AlignCenter);
            m_history->setItem(i, 1, n);
        }
    }
}

QWidget* pmaintenance::makespread()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("spreadpage"));
    // Starts empty; pagechanged loads the rows when the tab is chosen.
    m_spreadmodel = new pmaint::spreadmodel(page);
    m_spread = new QTableView(page);
    m_spread->setObjectName(QStringLiteral("spread"));
    m_spread->setModel(m_spreadmodel);
    m_spread->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_spread->setTabKeyNavigation(false);
    m_spread->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_spread->verticalHeader()->hide();
    m_spread->verticalHeader()->setDefaultSectionSize(20);
    m_spread->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    // One width per column in heading order. The 0 for the course is no width but a mark: the loop
    // skips it, because that column stretches over whatever the others leave.
    const int widths[pmaint::spreadmodel::columns] = {46, 128, 0, 34, 44, 64, 48, 42, 76, 58, 40};
    for (int c = 0; c < pmaint::spreadmodel::columns; ++c)
        if (widths[c] > 0)
            m_spread->setColumnWidth(c, widths[c]);

    auto* explain = caption(QStringLiteral("Handicaps are calculated using the approved USGA Handicap System. "
                                           "This method involves computing an average  handicap index for the best "
                                           "10 rounds out of the last 20 played. For more specifics about "
                                           "handicapping click this text."),
                            page);
    explain->setObjectName(QStringLiteral("explain"));
    explain->setWordWrap(true);
    explain->setCursor(Qt::PointingHandCursor);
    explain->installEventFilter(new clickfilter(explain, [this] { openterminology(); }));
    auto* v = new QVBoxLayout(page);
    v->addWidget(m_spread, 1);
    v->addWidget(explain);
    return page;
}

QWidget* pmaintenance::makedetail()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("detail"));
    auto* head = new QHBoxLayout;
    head->addWidget(caption(QStringLiteral("Round"), page));
    head->addWidget(readonly(QStringLiteral("round"), 50, page, m_round));
    head->addSpacing(8);
    head->addWidget(caption(QStringLiteral("Date"), page));
    head->addWidget(readonly(QStringLiteral("date"), 200, page, m_round));
    head->addSpacing(8);
    head->addWidget(caption(QStringLiteral("Course "), page));
    head->addWidget(readonly(QStringLiteral("coursename"), 250, page, m_round));
    head->addStretch(1);

    auto* round = new QGridLayout;
    figures(round,
            {{" Handicap before", "hibefore"}, {" Handicap after", "hiafter"}, {" Gross score", "score"},
             {" Adj. Gross", "ags"}, {" Course handicap", "chcap"}, {" Net", "net"}},
            50, page, m_round);

    // The notes are shown, not edited: the round's notes are kept by the posting.
    m_notes = new QPlainTextEdit(page);
    m_notes->setObjectName(QStringLiteral("notes"));
    m_notes->setReadOnly(true);
    m_notes->setFixedSize(210, 130);

    auto* stats = new QGridLayout;
    // figures takes an initializer list, not an array, so the entries are passed one by one; each
    // call adds the next row, which keeps the order of statboxes.
    for (const named& n : statboxes)
        figures(stats, {n}, 56, page, m_round);

    auto* middle = new QHBoxLayout;
    middle->addLayout(round);
    middle->addSpacing(10);
    middle->addWidget(m_notes, 0, Qt::AlignTop);
    middle->addSpacing(10);
    middle->addLayout(stats);
    middle->addStretch(1);

    m_card = new playercourse(page);
    m_card->setObjectName(QStringLiteral("card"));
    m_nostrokes = caption(QStringLiteral("Stroke details not recorded"), page);
    m_nostrokes->setObjectName(QStringLiteral("nostrokes"));
    QFont f = m_nostrokes->font();
    f.setPointSize(f.pointSize() + 4);
    m_nostrokes->setFont(f);
    m_nostrokes->hide();

    auto* nav = new QHBoxLayout;
    // Captures the grid of locals by reference, which is fine as it runs only within this method.
    // The click handler outlives it and therefore copies b.
    auto navbutton = [&](const QString& text, const QString& name, pmaint::roundnav::button b) {
        auto* p = new QPushButton(text, page);
        p->setObjectName(name);
        p->setFixedWidth(44);
        connect(p, &QPushButton::clicked, this, [this, b] { navigate(b); });
        nav->addWidget(p);
        return p;
    };
    m_first = navbutton(QStringLiteral("<<"), QStringLiteral("first"), pmaint::roundnav::first);
    m_prior = navbutton(QStringLiteral("<"), QStringLiteral("prior"), pmaint::roundnav::prior);
    m_next = navbutton(QStringLiteral(">"), QStringLiteral("next"), pmaint::roundnav::next);
    m_last = navbutton(QStringLiteral(">>"), QStringLiteral("last"), pmaint::roundnav::last);

    // The card, or in its place the label; the buttons beside it.
    auto* cardplace = new QWidget(page);
    // The holder keeps the card's size even while the card is hidden, so nothing on the page moves
    // when the label takes its place. The size is the one the card has right after construction.
    cardplace->setFixedSize(m_card->size());
    m_card->setParent(cardplace);
    // No layout manages the holder: setParent puts a child at its top left corner, and the label
    // is then stretched over the whole area so that its text sits in the middle.
    m_nostrokes->setParent(cardplace);
    m_nostrokes->setAlignment(Qt::AlignCenter);
    m_nostrokes->setGeometry(0, 0, m_card->width(), m_card->height());
    auto* cardrow = new QHBoxLayout;
    cardrow->addWidget(cardplace);
    cardrow->addStretch(1);
    cardrow->addLayout(nav);
    nav->setAlignment(Qt::AlignBottom);
    for (QGridLayout* g : {round, stats})
        g->setVerticalSpacing(2);
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(6, 6, 6, 6);
    v->addLayout(head);
    v->addLayout(middle);
    v->addStretch(1);
    v->addLayout(cardrow);
    // The four buttons must exist by now, since shownav sets them all.
    shownav();
    return page;
}

QWidget* pmaintenance::makeedit()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("edit"));
    auto* g = new QGridLayout;
    int row = 0;
    // row is shared by reference with the two check boxes below, which have no caption and advance
    // it themselves.
    auto add = [&](const QString& text, QWidget* w) {
        g->addWidget(caption(text, page), row, 0);
        g->addWidget(w, row++, 1, Qt::AlignLeft);
    };
    // A text box bound to a field: shown through its mask, stored without the mask's own
    // characters when the box is left.
    auto textbox = [&](const QString& text, const QString& field, const QString& mask, int width) {
        auto* box = new QLineEdit(page);
        box->setObjectName(field);
        box->setFixedWidth(width);
        m_edit.insert(field, box);
        maskvalidator* v = maskvalidator::apply(box, mask);
        // Fires on Enter and on leaving the box, and with a validator set only for input the
        // validator accepts. Setting the text from code does not raise it, so filling the page
        // writes nothing.
        connect(box, &QLineEdit::editingFinished, this, [this, box, v, field] { writefield(field, v->strip(box->text())); });
        add(text, box);
        return box;
    };
    m_firstname = textbox(QStringLiteral("First name"), plr::firstname, QStringLiteral("!XXXXXXXXXXXXXX"), 140);
    textbox(QStringLiteral("Last name"), plr::lastname, QStringLiteral("!XXXXXXXXXXXXXX"), 140);
    textbox(QStringLiteral("City"), plr::city, QStringLiteral("!XXXXXXXXXXXXXX"), 140);
    textbox(QStringLiteral("State"), plr::state, QStringLiteral("!!"), 36);
    textbox(QStringLiteral("Phone"), plr::addr2, QStringLiteral("(999) 999-9999"), 120);

    auto* genders = new QWidget(page);
    auto* gh = new QHBoxLayout(genders);
    gh->setContentsMargins(0, 0, 0, 0);
    m_male = new QRadioButton(QStringLiteral("Male"), genders);
    m_male->setObjectName(QStringLiteral("male"));
    m_female = new QRadioButton(QStringLiteral("Female"), genders);
    m_female->setObjectName(QStringLiteral("female"));
    gh->addWidget(m_male);
    gh->addWidget(m_female);
    auto* group = new QButtonGroup(genders);
    // The button ids are the very values stored as gender, and filledit reads them back: 2 selects
    // Female, any other value Male.
    group->addButton(m_male, 1);
    group->addButton(m_female, 2);
    // idClicked, like clicked and activated further down, follows from the user's action and not
    // from setChecked or setCurrentIndex, so loading a golfer does not write the record back.
    connect(group, &QButtonGroup::idClicked, this, [this](int id) {
        writefield(plr::gender, id);
        boldgender();
    });
    add(QStringLiteral("Gender"), genders);

    m_useesc = new QCheckBox(QStringLiteral("Use equitable stroke control"), page);
    m_useesc->setObjectName(plr::useesc);
    connect(m_useesc, &QCheckBox::clicked, this, [this](bool on) { writefield(plr::useesc, on ? 1 : 0); });
    g->addWidget(m_useesc, row++, 1, Qt::AlignLeft);

    m_tee = new QComboBox(page);
    m_tee->setObjectName(plr::tee);
    m_tee->addItems(teecolours);
    connect(m_tee, &QComboBox::activated, this, [this](int i) { writefield(plr::tee, m_tee->itemText(i)); });
    add(QStringLiteral("Tee"), m_tee);

    m_startphi = new QLineEdit(page);
    m_startphi->setObjectName(plr::startphi);
    m_startphi->setFixedWidth(50);
    maskvalidator::apply(m_startphi, QStringLiteral("99.9"));
    connect(m_startphi, &QLineEdit::editingFinished, this,
            [this] { writefield(plr::startphi, m_startphi->text().trimmed().toDouble()); });
    add(QStringLiteral("Initial Handicap"), m_startphi);

    m_favname = new QComboBox(page);
    m_favname->setObjectName(plr::favname);
    m_favname->setMinimumWidth(260);
    connect(m_favname, &QComboBox::activated, this, [this](int i) { writefield(plr::favname, m_favname->itemText(i)); });
    add(QStringLiteral("Home course"), m_favname);

    m_default = new QCheckBox(QStringLiteral("Set as default player"), page);
    m_default->setObjectName(QStringLiteral("defplyr"));
    connect(m_default, &QCheckBox::clicked, this, &pmaintenance::setdefault);
    g->addWidget(m_default, row++, 1, Qt::AlignLeft);

    g->setColumnStretch(2, 1);
    auto* v = new QVBoxLayout(page);
    v->addLayout(g);
    v->addStretch(1);
    return page;
}

void pmaintenance::filledit()
{
    const store::playerrec& g = m_data->golfer();
    // Pairs of pointers, field name and stored text, so neither is copied. Only fields whose box
    // was made by textbox belong here, because the loop needs the mask validator that textbox
    // installs.
    for (const auto& [field, value] : {std::pair{&plr::firstname, &g.firstname}, {&plr::lastname, &g.lastname},
                                       {&plr::city, &g.city}, {&plr::state, &g.state}, {&plr::addr2, &g.addr2}}) {
        QLineEdit* b = box(m_edit, *field);
        const auto* v = qobject_cast<const maskvalidator*>(b->validator());
        b->setText(v->place(value->trimmed()));
    }
    m_startphi->setText(QString::number(g.startphi, 'f', 1));
    (g.gender == 2 ? m_female : m_male)->setChecked(true);
    // Needed here as well, since setChecked does not run the click handler that otherwise updates
    // the bold type.
    boldgender();
    m_useesc->setChecked(g.useesc);
    m_tee->setCurrentIndex(int(teecolours.indexOf(g.tee.trimmed())));
    // Appends to the list, so filledit is meant to run once per window; a second call would list
    // the courses twice. It also has to precede the search for the home course.
    m_favname->addItems(m_data->coursenames());
    const QString home = g.favname.trimmed();
    // Adding items to an empty box selects the first one, so the index is always set here. A home
    // course that is not among the courses gives -1, and the box then shows the stored name as its
    // placeholder.
    m_favname->setCurrentIndex(m_favname->findText(home));
    m_favname->setPlaceholderText(home);
}

void pmaintenance::boldgender()
{
    for (QRadioButton* b : {m_male, m_female}) {
        QFont f = b->font();
        f.setBold(b->isChecked());
        b->setFont(f);
    }
}

// All edit boxes end up here. The write also updates the golfer held in m_data, so later reads of
// golfer() see the new value.
void pmaintenance::writefield(const QString& field, const QVariant& value) { m_data->write(field, value); }

void pmaintenance::setdefault(bool on)
{
    // There is one default golfer for the whole program: ticking replaces whoever it was,
    // unticking leaves none. The settings are saved at once, independently of the golfer's record.
    globals::get().zs_defplyr = on ? m_data->id() : QString();
    savesettings();
}

QWidget* pmaintenance::makebuttons()
{
    auto* bar = new QWidget(this);
    auto* h = new QHBoxLayout(bar);
    h->setContentsMargins(0, 0, 0, 0);
    // The slots take no argument; the checked state that clicked sends along is dropped by the
    // connection.
    auto button = [&](const QString& text, const QString& name, void (pmaintenance::*slot)()) {
        auto* b = new QPushButton(text, bar);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, slot);
        h->addWidget(b);
        return b;
    };
    button(QStringLiteral("Done"), QStringLiteral("done"), &pmaintenance::done);
    m_cancel = button(QStringLiteral("Cancel"), QStringLiteral("cancel"), &pmaintenance::cancel);
    // Hidden until opening() shows it, which it does only for a golfer just added.
    m_cancel->hide();
    button(QStringLiteral(" View Trend Analysis"), QStringLiteral("trends"), &pmaintenance::opentrends);
    button(QStringLiteral(" View Statistics "), QStringLiteral("statistics"), &pmaintenance::openstatistics);
    button(QStringLiteral("Print"), QStringLiteral("print"), &pmaintenance::print);
    QPushButton* putting = button(QStringLiteral("Putting Percentages"), QStringLiteral("putting"), &pmaintenance::opengraphmisc);
    QPushButton* holes = button(QStringLiteral("Hole Analysis"), QStringLiteral("holeanalysis"), &pmaintenance::openapproach);
    // A right click on "Putting Percentages" opens the hole analysis instead.
    for (QPushButton* b : {putting, holes}) {
        // Without this policy the button would not emit customContextMenuRequested. "Hole
        // Analysis" is in the loop too, so there both mouse buttons do the same.
        b->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(b, &QWidget::customContextMenuRequested, this, &pmaintenance::openapproach);
    }
    return bar;
}

void pmaintenance::showpage(page p) { m_pages->setCurrentIndex(p); }

void pmaintenance::pagechanged(int index)
{
    switch (index) {
    case spreadpage:
        // Read afresh at each visit. If the read fails, the rows of the previous visit stay in the
        // list.
        if (const auto rows = m_data->spread())
            m_spreadmodel->reset(*rows);
        if (m_spreadmodel->rowCount() > 0)
            m_spread->setCurrentIndex(m_spreadmodel->index(0, 0));
        m_spread->setFocus();
        break;
    case detailpage:
        // Only the first visit brings the buttons into their starting state; later visits keep the
        // place and the buttons as they were left. Without rounds the flag stays unset.
        if (!m_detailshown && m_data->rounds() > 0) {
            m_detailshown = true;
            m_nav.shown();
        }
        // Runs at each visit, also without rounds, because it is what blanks the page in that
        // case.
        setstats();
        break;
    case editpage:
        m_tee->setCurrentIndex(int(teecolours.indexOf(m_data->golfer().tee.trimmed())));
        break;
    default:
        break;
    }
}

void pmaintenance::shownav()
{
    m_first->setEnabled(m_nav.enabled(pmaint::roundnav::first));
    m_prior->setEnabled(m_nav.enabled(pmaint::roundnav::prior));
    m_next->setEnabled(m_nav.enabled(pmaint::roundnav::next));
    m_last->setEnabled(m_nav.enabled(pmaint::roundnav::last));
}

void pmaintenance::navigate(pmaint::roundnav::button b)
{
    // The buttons are refreshed whatever the answer, since a press that cannot move still disables
    // those pointing past the end. The round is read again only when press() asks for it.
    const bool show = m_nav.press(b);
    shownav();
    if (show)
        setstats();
}

void pmaintenance::first() { navigate(pmaint::roundnav::first); }
void pmaintenance::prior() { navigate(pmaint::roundnav::prior); }
void pmaintenance::next() { navigate(pmaint::roundnav::next); }
void pmaintenance::last() { navigate(pmaint::roundnav::last); }

void pmaintenance::setstats()
{
    auto set = [this](const char* name, const QString& text) { box(m_round, QLatin1String(name))->setText(text); };
    shownav();
    // Places count from 1, and 0 stands for no rounds. A round that is not found, for whatever
    // reason, takes the blank branch below.
    const auto found = m_data->round(m_nav.place());
    if (!found) {
        // "date" is missing from this list on purpose: it carries the message instead of being
        // blanked.
        for (const char* n : {"round", "coursename", "hibefore", "hiafter", "score", "ags", "chcap", "net"})
            set(n, QString());
        for (const named& n : statboxes)
            set(n.name, QString());
        set("date", norounds);
        m_notes->clear();
        m_card->hide();
        // Neither card nor label is shown here; "not recorded" would be a statement about a round
        // that is not there.
        m_nostrokes->hide();
        return;
    }
    const store::scorehdrrec& r = *found;
    auto onedecimal = [](double v) { return QString::number(v, 'f', 1); };
    set("round", QString::number(r.round));
    set("date", pmaint::fulldate(r.date));
    set("coursename", r.coursename.trimmed());
    m_notes->setPlainText(r.notes);
    set("hibefore", onedecimal(r.hibefore));
    set("hiafter", onedecimal(r.hiafter));
    set("score", QString::number(r.score));
    set("ags", QString::number(r.ags));
    set("chcap", QString::number(r.chcap));
    set("net", QString::number(r.net));

    // The statistics are read only if the round is flagged as having them. Otherwise an absent
    // result stands in, so an unflagged round and a missing record are treated alike below.
    const auto stat = r.isstats ? m_data->stats(r.round) : store::result<store::scorestatrec>(store::absent);
    const QStringList shown = stat ? pmaint::statfigures(*stat) : QStringList();
    // value(i) gives an empty text beyond the end of the list, so without statistics all eight
    // boxes are cleared of the previous round's figures. The 8 has to match the length of
    // statboxes.
    for (int i = 0; i < 8; ++i)
        set(statboxes[i].name, shown.value(i));

    // The card is loaded before it is made visible, so it does not appear with the holes of the
    // round shown before. After this exactly one of card and label is on.
    if (r.isstrokes)
        setupcard(r);
    m_card->setVisible(r.isstrokes);
    m_nostrokes->setVisible(!r.isstrokes);
}

void pmaintenance::setupcard(const store::scorehdrrec& round)
{
    // The hole records are fetched by round number, not by the place in the round copy.
    m_card->setup(m_data->holes(round.round), round.rating, round.slope);
}

// Nothing is saved here: fields are stored as they are left, and the destructor takes care of a
// box that still has the focus.
void pmaintenance::done() { workspace::close(this); }

void pmaintenance::cancel()
{
    // The button is hidden in the other modes, but the slot checks for itself, because marking the
    // record is meant only for a golfer just added.
    if (m_mode != mode::added)
        return;
    // The order of the tests matters: the default golfer is cleared only once the record has been
    // marked. The window closes in either case.
    if (m_data->cancelnew() && globals::get().zs_defplyr.trimmed() == m_data->id().trimmed()) {
        // The golfer that is gone cannot stay the default golfer.
        globals::get().zs_defplyr.clear();
        savesettings();
    }
    done();
}

void pmaintenance::print() { m_print->screencapture(); }

// The trend window takes the record number, while the three below take the golfer's id.
void pmaintenance::opentrends() { linearset::open(m_data->recno(), linearset::mode::window); }
void pmaintenance::openstatistics() { statistics::open(m_data->id(), this); }
void pmaintenance::opengraphmisc() { graphmisc::open(m_data->id(), golfername(), this); }
void pmaintenance::openapproach() { approach::open(m_data->id(), golfername(), this); }
void pmaintenance::openterminology() { terminology::open(this); }
