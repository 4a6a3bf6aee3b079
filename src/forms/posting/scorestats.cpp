/*
 * Runs the card on which a round's strokes and putts are entered hole by hole and then its
 * statistics. A change in a hole panel leads to calcout(), which sums all panels afresh and
 * rewrites the totals. Posting goes in a fixed order: poststrokes() stores the card, locks the
 * panels and opens the Statistics tab with the counts it already knows, and poststats() then
 * stores that page. The enabled state of the two post buttons records what is still unposted, and
 * closeEvent() reads it to decide whether to ask.
 */
#include "scorestats.h"

#include "core/workspace.h"
#include "errors/messages.h"
#include "postwidgets.h"
#include "statspage.h"
#include "store/fields.h"
#include "widgets/golf.h"
#include "widgets/holestat.h"
#include "widgets/numbertext.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Tab indexes, so the order must match the addTab() calls in the constructor.
enum page { strokespage, statisticspage };

// Where the page's parts stand: headings, nine panels, the row's totals.
constexpr int headingleft = 8, panelleft = 76, panelstep = holestat::width + 2;
// The totals column starts six pixels after the nine panel steps.
constexpr int totalsleft = panelleft + 9 * panelstep + 6;
// Each block takes rows 0 to 4 (the caption, then the four headings), so rowtop(5) is its lower
// edge; 12 pixels part it from the next block.
constexpr int frontrow = 8, backrow = frontrow + holestat::rowtop(5) + 12, totalrow = backrow + holestat::rowtop(5) + 12;

QLabel* text(const QString& t, QWidget* parent)
{
    auto* l = new QLabel(t, parent);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// Shows a computed value only: without a focus policy it is passed over by Tab and by clicks.
QLineEdit* number(const QString& name, QWidget* parent, int width = 44)
{
    auto* b = new QLineEdit(parent);
    b->setObjectName(name);
    b->setReadOnly(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAlignment(Qt::AlignRight);
    b->setFixedWidth(width);
    return b;
}

} // namespace

// The order matters: setup() runs last because it fills, hides and moves parts that makestrokes()
// creates, and its closing calcout() writes to the score boxes and count labels made here.
scorestats::scorestats(store::tableset& s, const cardopening& o, const carddata::cardfacts& f, QWidget* parent)
    : holecard(s, o, f, parent)
{
    setObjectName(QStringLiteral("scorestats"));

    m_gross = number(QStringLiteral("gross"), this);
    m_adjusted = number(QStringLiteral("adjgross"), this);
    m_posted = number(QStringLiteral("posted"), this);
    auto* scores = new QHBoxLayout;
    for (auto [caption, box] : {std::pair{"Gross score", m_gross}, {"Adj. gross", m_adjusted}, {"Posted score", m_posted}}) {
        scores->addWidget(text(QString::fromLatin1(caption), this));
        scores->addWidget(box);
        scores->addSpacing(10);
    }
    scores->addWidget(m_limit);
    scores->addStretch(1);

    m_putts = text(QString(), this);
    m_putts->setObjectName(QStringLiteral("puttsline"));
    auto* counts = new QHBoxLayout;
    counts->setSpacing(14); // a hidden count leaves no gap
    counts->addWidget(m_putts);
    // One label for each entry of scorelines, kept under its name. calcout() walks the same table,
    // so its lookups find a label for every entry.
    for (const carddata::scoreline& c : carddata::scorelines) {
        QLabel* l = text(QString(), this);
        l->setObjectName(QLatin1String(c.name));
        m_counts.insert(QLatin1String(c.name), l);
        counts->addWidget(l);
    }
    counts->addStretch(1);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("pages"));
    // A doubled ampersand shows as one; a single one would mark a shortcut key.
    m_pages->addTab(makestrokes(), QStringLiteral("Strokes && Putts"));
    m_stats = new statspage;
    m_stats->setObjectName(QStringLiteral("statistics"));
    m_pages->addTab(m_stats, QStringLiteral("Statistics"));
    // Closed until poststrokes() succeeds, since the statistics are checked and stored against the
    // posted score and the number of holes played.
    m_pages->setTabEnabled(statisticspage, false);

    auto* exit = new QPushButton(QStringLiteral("Exit"), this);
    exit->setObjectName(QStringLiteral("exit"));
    exit->setAutoDefault(false);
    connect(exit, &QPushButton::clicked, this, [this] { workspace::close(this); });
    m_poststats = new QPushButton(QStringLiteral("Post Statistics"), m_stats);
    m_poststats->setObjectName(QStringLiteral("poststats"));
    m_poststats->setAutoDefault(false);
    // The cast is unchecked: statspage must keep a grid layout, with cell 2, 2 free for this
    // button.
    static_cast<QGridLayout*>(m_stats->layout())->addWidget(m_poststats, 2, 2, Qt::AlignRight | Qt::AlignBottom);
    connect(m_poststats, &QPushButton::clicked, this, &scorestats::poststats);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(exit);

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(m_courseline);
    lay->addLayout(scores);
    lay->addLayout(counts);
    lay->addWidget(m_pages, 1);
    lay->addLayout(bottom);

    m_gross->setText(QString::number(m_score));
    m_posted->setText(QString::number(m_score));
    setup();
}

// The lambda holds s and o by reference, so it has to run before this call returns. It creates a
// scorestats, which the downcast relies on; a null result stays null.
scorestats* scorestats::open(store::tableset& s, const cardopening& o)
{
    return static_cast<scorestats*>(holecard::open(s, o, QStringLiteral("strokes and putts card"),
                                                   [&](const carddata::cardfacts& f) { return new scorestats(s, o, f); }));
}

QLineEdit* scorestats::totalbox(const QString& name, QWidget* parent, int left, int top)
{
    QLineEdit* b = number(name, parent);
    b->move(left, top);
    return b;
}

// Parts are placed by coordinates, as the hole panels are, so the page has no layout of its own.
// It has no parent either until addTab() takes it.
QWidget* scorestats::makestrokes()
{
    m_strokespage = new QWidget;
    QWidget* page = m_strokespage;
    page->setObjectName(QStringLiteral("strokespage"));
    const char* const headings[] = {"Yardage", "Par", "Strokes", "Putts"};
    for (int row = 0; row < 2; ++row) {
        const int top = row ? backrow : frontrow;
        const QString side = row ? QStringLiteral("in") : QStringLiteral("out");
        for (int h = 0; h < 4; ++h) {
            QLabel* l = text(QString::fromLatin1(headings[h]), page);
            // Row 0 is left to the captions, hence h + 1: "Yardage" stands in row 1 and "Putts" in
            // row 4, level with the same rows of the panels.
            l->setGeometry(headingleft, top + holestat::rowtop(h + 1), panelleft - headingleft, holestat::rowheight);
            // Everything belonging to a row is collected here so that setup() can hide the whole
            // row; a part left out would stay visible for a nine that is not played.
            m_rowparts[row] << l;
        }
        QLabel* caption = text(row ? QStringLiteral("In") : QStringLiteral("Out"), page);
        caption->setAlignment(Qt::AlignCenter);
        caption->setGeometry(totalsleft, top, holestat::width, holestat::rowheight);
        m_sideyards[size_t(row)] = totalbox(side + QStringLiteral("yards"), page, totalsleft, top + holestat::rowtop(1));
        m_sidepar[size_t(row)] = totalbox(side + QStringLiteral("par"), page, totalsleft, top + holestat::rowtop(2));
        m_rowparts[row] << caption << m_sideyards[size_t(row)] << m_sidepar[size_t(row)];
        // Named plainly "out" or "in", without a suffix, unlike the yards and par boxes. Putts get
        // no total in the row; they are shown in the line above the tabs.
        QLineEdit* strokes = totalbox(side, page, totalsleft, top + holestat::rowtop(3));
        m_rowparts[row] << strokes;
        (row ? m_in : m_out) = strokes;
    }

    m_totalline = new QWidget(page);
    m_totalline->setObjectName(QStringLiteral("totalline"));
    auto* line = new QHBoxLayout(m_totalline);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(text(QStringLiteral("Total"), m_totalline));
    line->addSpacing(24);
    // The names decide which member gets the box: "total" is the strokes sum, "totalyards" the
    // yardage, and what remains is par.
    for (auto [caption, name] : {std::pair{"Yardage", "totalyards"}, {"Par", "totalpar"}, {"Strokes", "total"}}) {
        line->addWidget(text(QString::fromLatin1(caption), m_totalline));
        QLineEdit* b = number(QString::fromLatin1(name), m_totalline);
        if (QLatin1String(name) == QLatin1String("total")) {
            m_total = b;
            m_total->setAutoFillBackground(true);
        } else {
            (QLatin1String(name) == QLatin1String("totalyards") ? m_totalyards : m_totalparbox) = b;
        }
        line->addWidget(b);
        line->addSpacing(10);
    }
    m_topar = number(QStringLiteral("topar"), m_totalline, 54);
    line->addWidget(m_topar);
    line->addStretch(1);
    // Placed for a card with both nines; setup() moves it up when the back is not played.
    m_totalline->setGeometry(headingleft, totalrow, totalsleft + holestat::width - headingleft, holestat::rowheight + 4);

    auto* foot = new QHBoxLayout;
    foot->setContentsMargins(0, 0, 0, 0); // the row's height is the button's own
    for (auto [caption, colour] : {std::pair{"-Poor", QColor(255, 98, 98)}, {"-Average", QColor(64, 255, 255)},
                                   {"-Good", QColor(32, 255, 32)}}) {
        auto* swatch = new QFrame(page);
        swatch->setFixedSize(14, 14);
        swatch->setFrameShape(QFrame::Box);
        QPalette p = swatch->palette();
        // The window colour of the palette is painted only with autoFillBackground on.
        p.setColor(QPalette::Window, colour);
        swatch->setPalette(p);
        swatch->setAutoFillBackground(true);
        foot->addWidget(swatch);
        foot->addWidget(text(QString::fromLatin1(caption), page));
        foot->addSpacing(8);
    }
    foot->addStretch(1);
    m_viewonly = text(QStringLiteral("(View Only)"), page);
    m_viewonly->setObjectName(QStringLiteral("viewonly"));
    m_viewonly->hide();
    foot->addWidget(m_viewonly);
    foot->addSpacing(12);
    m_poststrokes = new QPushButton(QStringLiteral("Post Strokes"), page);
    m_poststrokes->setObjectName(QStringLiteral("poststrokes"));
    m_poststrokes->setAutoDefault(false);
    connect(m_poststrokes, &QPushButton::clicked, this, &scorestats::poststrokes);
    foot->addWidget(m_poststrokes);
    // The layout needs a widget of its own on a page placed by coordinates. Setting it moves the
    // swatches, labels and button from page to this widget.
    auto* footer = new QWidget(page);
    footer->setLayout(foot);
    footer->setGeometry(headingleft, totalrow + 36, totalsleft + holestat::width - headingleft, 32);
    // Without a layout the page has no size of its own to offer, so the minimum keeps the totals
    // column and footer in reach.
    page->setMinimumSize(totalsleft + holestat::width + 8, totalrow + 72);
    return page;
}

// The panels of the nines played from the tee's holes; a row not played hides its headings and
// totals, and the Total line takes the back row's place when only the front is played.
void scorestats::setup()
{
    // A nine that is not played keeps 0 here and adds nothing to the totals.
    int yards[2] = {0, 0}, par[2] = {0, 0};
    for (int row = 0; row < 2; ++row) {
        const bool plays = row ? store::playsback(m_open.sides) : store::playsfront(m_open.sides);
        if (!plays)
            continue;
        for (int k = 0; k < 9; ++k) {
            // n is the hole's number and h its index in the tee's arrays: the first panel of the
            // back row is hole 10 at index 9.
            const int n = row * 9 + k + 1;
            const size_t h = size_t(n - 1);
            auto* p = new holestat(m_strokespage, panelleft + k * panelstep, row ? backrow : frontrow, n, m_tee.yards[h],
                                   m_tee.par[h], m_open.esc, m_tee.cap[h]);
            p->setObjectName(QStringLiteral("hole%1").arg(n));
            connect(p, &holestat::changed, this, &scorestats::calcout);
            // Only played holes get a panel, in rising hole order, so the size of m_panels is also
            // the number of holes played.
            m_panels.push_back(p);
            yards[row] += m_tee.yards[h];
            par[row] += m_tee.par[h];
        }
        m_sideyards[size_t(row)]->setText(QString::number(yards[row]));
        m_sidepar[size_t(row)]->setText(QString::number(par[row]));
    }
    if (!store::playsback(m_open.sides)) {
        for (QWidget* w : std::as_const(m_rowparts[1]))
            w->hide();
        m_totalline->move(headingleft, backrow);
    }
    if (!store::playsfront(m_open.sides))
        for (QWidget* w : std::as_const(m_rowparts[0]))
            w->hide();
    // Par of the played holes only: with a front nine of par 36, 40 strokes are 4 over, whatever
    // the back nine's par is.
    m_totalpar = par[0] + par[1];
    m_totalyards->setText(QString::number(yards[0] + yards[1]));
    m_totalparbox->setText(QString::number(m_totalpar));
    // Must follow m_totalpar, which the difference to par is taken from.
    calcout();
}

// Works everything out again from the panels instead of adjusting old totals, so it can be called
// at any time after setup() has made them.
void scorestats::calcout()
{
    const std::vector<holevalues> all = valuesof(m_panels);
    const carddata::cardsums sums = carddata::summarise(all, m_useesc, m_open.esc);
    // Only the front is added up here; the back is what remains of the total. With 85 strokes, 41
    // of them on holes 1 to 9, Out shows 41 and In shows 44. A back-nine card gives 0 and the full
    // total.
    int front = 0;
    for (const holestat* p : m_panels)
        if (p->hole <= 9)
            front += p->strokes->value();
    const int total = sums.strokes;
    // Kept for posting: poststrokes() passes these three to the statistics page, and poststats()
    // checks and stores against m_holesplayed.
    m_puttstaken = sums.counts.putts;
    m_holesplayed = int(m_panels.size());
    m_driveholes = sums.counts.fwyhithole;

    m_putts->setText(QStringLiteral("Putts %1 (%2)")
                         .arg(m_puttstaken)
                         .arg(numbertext::fixed(numbertext::scaled(m_puttstaken, m_holesplayed, 2), 2)));
    const carddata::scoretypes types = carddata::classify(all);
    int i = 0;
    for (const carddata::scoreline& c : carddata::scorelines) {
        QLabel* l = m_counts.value(QLatin1String(c.name));
        // Each table entry points to its own counter in types, so this loop serves any number of
        // entries. The i++ below has to run for each one, as visibility depends on the place in
        // the table.
        const int n = types.*c.count;
        l->setText(QLatin1String(c.caption) + QString::number(n));
        l->setVisible(i++ < 3 || n != 0); // pars, birdies and bogies always
    }

    m_out->setText(QString::number(front));
    m_in->setText(QString::number(total - front));
    m_total->setText(QString::number(total));
    m_gross->setText(QString::number(total));
    m_adjusted->setText(QString::number(m_useesc ? sums.ags : total));
    // Yellow while the strokes agree with the round's score, red while they differ; red means that
    // posting will ask first.
    golf::setbase(m_total, total == m_score ? QColor(255, 255, 128) : QColor(255, 0, 0));
    const int diff = total - m_totalpar;
    m_topar->setText(carddata::topar(diff));
    golf::setbase(m_topar, postui::toparcolour(diff));
}

void scorestats::calcstats() { m_stats->calcstats(); }

void scorestats::poststrokes()
{
    // Summed from the panels again, not read back from the text boxes.
    const std::vector<holevalues> all = valuesof(m_panels);
    const int total = carddata::summarise(all, m_useesc, m_open.esc).strokes;
    // With 85 strokes on a round of 83 the user is asked; any answer but Yes leaves the card open
    // and unchanged.
    if (m_score != total && !postui::forcescore(total, m_score))
        return;
    carddata::strokespost p;
    p.round = m_open.round;
    p.date = m_open.date;
    p.score = total;
    p.useesc = m_useesc;
    p.esc = m_open.esc;
    p.tee = m_tee;
    // Each hole's number goes with its values, since a back-nine card starts at hole 10 and the
    // position alone would not tell.
    for (const holestat* panel : m_panels)
        p.holes.emplace_back(panel->hole, panel->values());
    const carddata::postoutcome done = carddata::poststrokes(m_set, p);
    // On failure m_score, the panels and the button are left as they were, so the user can correct
    // the card and post again.
    if (!done.ok) {
        messages::exclamation(QStringLiteral("The strokes were not posted; nothing was stored.\r\n") + done.problem,
                              QStringLiteral("Post Strokes"));
        return;
    }
    // The new score is set before calcout(), which compares the total with it: after a forced
    // score the total turns from red to yellow.
    m_score = total;
    m_posted->setText(QString::number(m_score));
    calcout();
    for (holestat* panel : m_panels)
        panel->setEnabled(false);

    // Putts and driving holes are already known from the card, so the statistics page starts with
    // them filled in.
    carddata::cardcounts c;
    c.putts = m_puttstaken;
    c.totdrvhole = m_driveholes;
    m_stats->setbases(m_score, m_holesplayed);
    m_stats->setdriveholes(m_driveholes);
    m_stats->fill(c);
    m_viewonly->show();
    // Also tells closeEvent() that the strokes are stored, so it must stay disabled from here on.
    m_poststrokes->setEnabled(false);
    m_pages->setTabEnabled(statisticspage, true);
    m_pages->setCurrentIndex(statisticspage);
    // Comes after the page change, because a box on a page not shown cannot take the focus at
    // once.
    postui::entry(m_stats->box(fields::scorestat::giravail));
}

// Reached through a page that opens only after the strokes are posted, so m_score and
// m_holesplayed describe the stored card.
void scorestats::poststats()
{
    const carddata::cardcounts c = m_stats->counts();
    // A result here holds the text of what is wrong with the counts; the page stays open for
    // correction and nothing is sent to the tables.
    if (const auto problem = carddata::checkcounts(c, m_holesplayed)) {
        messages::information(*problem, QStringLiteral("Post Statistics"));
        return;
    }
    const carddata::postoutcome done = carddata::poststatistics(m_set, m_open.round, m_holesplayed, m_score, c);
    if (!done.ok) {
        messages::exclamation(QStringLiteral("The statistics were not posted; nothing was stored.\r\n") + done.problem,
                              QStringLiteral("Post Statistics"));
        return;
    }
    // Prevents a second posting and ends the question on closing.
    m_poststats->setEnabled(false);
}

// Strokes are looked at first because the statistics depend on them. A fresh card asks about
// strokes, even if nothing was typed; after posting them it asks about statistics; with both
// posted the window closes without a question.
void scorestats::closeEvent(QCloseEvent* e)
{
    const QString unposted = m_poststrokes->isEnabled() ? QStringLiteral("Strokes have not been posted. Exit anyway?")
                             : m_poststats->isEnabled() ? QStringLiteral("Statistics have not been posted. Exit anyway?")
                                                        : QString();
    // Declining ignores the event, which keeps the window open with its entries.
    if (!unposted.isEmpty() && !messages::confirm(unposted, QStringLiteral("Unposted Data"))) {
        e->ignore();
        return;
    }
    e->accept();
}
