/*
 * Builds the nine-hole entry pages, keeps running totals as panels change, and stores the finished
 * round. Control starts in the static opener, which loads the facts and hands them to the
 * constructor; that builds the pages, boxes and captions, and then calls setup to add a panel for
 * each hole played. A change in any panel runs calcout, which recounts the whole card. Boxes and
 * captions are found by name in two hashes, so they must exist before setup or calcout runs.
 * Posting reads the same panels again and locks them once the store has accepted the round.
 */
#include "nextcard.h"

#include "core/workspace.h"
#include "errors/messages.h"
#include "postwidgets.h"
#include "widgets/golf.h"
#include "widgets/numbertext.h"
#include "widgets/phole.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Pages are laid out by hand from these offsets: labels, nine panels, then the totals column. With
// a panel width of 40 the step would be 42 and the totals would start at 80 + 378 + 6 = 464.
constexpr int labelleft = 6, panelleft = 80, panelstep = phole::width + 2, totalsleft = panelleft + 9 * panelstep + 6;

// Plain text format keeps Qt from reading a caption as rich text if it happens to contain markup
// characters.
QLabel* text(const QString& t, QWidget* parent)
{
    auto* l = new QLabel(t, parent);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// A ratio through a number mask, trimmed; a base of 0 gives 0.
QString ratio(qint64 num, qint64 den, const char* mask)
{
    // The mask decides the precision: "999.99" asks for two places and "999" for none.
    const int places = QString::fromLatin1(mask).contains(QLatin1Char('.')) ? 2 : 0;
    return numbertext::masked(numbertext::scaled(num, den, places), QString::fromLatin1(mask)).trimmed();
}

} // namespace

// Order matters here: makepage and box register the named boxes, place registers the captions, and
// setup comes last because it ends in calcout, which writes to all of them.
nextcard::nextcard(store::tableset& s, const cardopening& o, const carddata::nextfacts& f, QWidget* parent)
    : holecard(s, o, f.card, parent), m_coursename(f.card.course), m_rating(f.rating), m_slope(f.slope)
{
    setObjectName(QStringLiteral("nextcard"));
    m_limit->hide();

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("pages"));
    m_pages->addTab(makepage(false), QStringLiteral("Front Side"));
    m_pages->addTab(makepage(true), QStringLiteral("Back Side"));
    // Hidden until setup has added the panels and shows the pages again.
    m_pages->hide();

    auto* totals = new QHBoxLayout;
    totals->addWidget(text(QStringLiteral("Total"), this));
    for (auto [caption, name] : {std::pair{"Yards", "totalyards"}, {"Par", "totalpar"}, {"Strokes", "total"}}) {
        totals->addWidget(text(QString::fromLatin1(caption), this));
        totals->addWidget(box(QString::fromLatin1(name), this));
    }
    QLineEdit* topar = box(QStringLiteral("topar"), this);
    topar->setFixedWidth(54);
    topar->setAutoFillBackground(true);
    totals->addWidget(topar);
    totals->addStretch(1);

    // The figures in two columns, the counts by strokes against par in two more.
    auto* figures = new QGridLayout;
    figures->setHorizontalSpacing(16);
    // Wide enough for the longest each can say, so that no figure is cut as the holes are entered.
    const int widest[] = {fontMetrics().horizontalAdvance(QStringLiteral("Up & downs 18 for 18 (100.00%)")),
                          fontMetrics().horizontalAdvance(QStringLiteral("Holes in one 18"))};
    // Fills a pair of columns five rows at a time. "penalties" is number 3 and lands in row 3 of
    // the first column; "drive" is number 5 and lands in row 0 of the second. A group of more than
    // ten would run into the columns of the next one. The starting column, 0 or 2, halved picks
    // the width for the group.
    auto place = [&](const char* name, int at, int column) {
        QLabel* l = text(QString(), this);
        l->setMinimumWidth(widest[column / 2]);
        l->setObjectName(QLatin1String(name));
        m_captions.insert(QLatin1String(name), l);
        figures->addWidget(l, at % 5, column + at / 5);
    };
    int at = 0;
    for (const char* name : {"fairways", "greens", "putts", "penalties", "updowns", "drive", "misshits"})
        place(name, at++, 0);
    at = 0;
    // The caption names come from the same table calcout walks, so a line added there gets its
    // label and its count together.
    for (const carddata::scoreline& c : carddata::scorelines)
        place(c.name, at++, 2);
    figures->setColumnStretch(4, 1);

    m_post = new QPushButton(QStringLiteral("Post"), this);
    m_post->setObjectName(QStringLiteral("post"));
    auto* exit = new QPushButton(QStringLiteral("Exit"), this);
    exit->setObjectName(QStringLiteral("exit"));
    auto* again = new QPushButton(QStringLiteral("setup"), this);
    again->setObjectName(QStringLiteral("setup"));
    connect(m_post, &QPushButton::clicked, this, &nextcard::post);
    connect(exit, &QPushButton::clicked, this, [this] { workspace::close(this); });
    connect(again, &QPushButton::clicked, this, &nextcard::setup);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {m_post, exit, again}) {
        // Without this, Enter pressed in a dialog could click one of these buttons, and one of
        // them stores the round.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(m_courseline);
    lay->addWidget(m_pages);
    lay->addLayout(totals);
    lay->addLayout(figures);
    lay->addStretch(1);
    lay->addLayout(buttons);
    setup();
}

// Has two ways to give up before a form exists: no facts at all, or facts that carry a message
// about something not on file. Each shows its own text and returns null, so callers must test the
// result.
nextcard* nextcard::open(store::tableset& s, const cardround& r, store::sides sides, const QDate& date)
{
    cardopening o;
    o.round = r;
    o.sides = sides;
    o.date = date;
    const auto facts = carddata::loadnext(s, o);
    if (!facts) {
        messages::exclamation(QStringLiteral("The hole-by-hole entry form could not be opened."), QStringLiteral("Post Round"));
        return nullptr;
    }
    if (!facts->notonfile.isEmpty()) {
        messages::information(facts->notonfile, QStringLiteral("Post Round"));
        return nullptr;
    }
    // The limit is known only after loading, and post later reads it from the opening record, so
    // it is copied in before the form is built.
    o.esc = facts->esc;
    // The lambda refers to locals of this function, so it can be run only while this call lasts.
    return workspace::open([&] { return new nextcard(s, o, *facts); });
}

// Makes a display box and registers it under its name, which is how setup and calcout reach it.
// Names must be unique across both pages and the totals row, since a second insert would replace
// the first. Refusing focus keeps Tab moving among the entry fields.
QLineEdit* nextcard::box(const QString& name, QWidget* parent)
{
    auto* b = new QLineEdit(parent);
    b->setObjectName(name);
    b->setReadOnly(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAlignment(Qt::AlignRight);
    b->setFixedWidth(phole::width);
    m_boxes.insert(name, b);
    return b;
}

// Builds the fixed parts of one page; both pages are made even when one nine is not played, so
// "out" and "in" exist for calcout in any round. The flag doubles as the index into m_side: front
// 0, back 1.
QWidget* nextcard::makepage(bool back)
{
    auto* page = new QWidget;
    page->setObjectName(back ? QStringLiteral("back") : QStringLiteral("front"));
    m_side[back] = page;
    const char* const rows[] = {"Par", "Yardage", "Strokes", "Putts", "Drive", "Fairway", "GIR", back ? "Sand" : "Sand Save",
                                "Water", "OB", "Lost Ball", "Up / Down", "Miss hits"};
    const int top = 6;
    // Row 0 is left for the heading, so each caption goes one row below its index: "Strokes" has
    // index 2 and sits in row 3, the row the strokes total also uses.
    for (int r = 0; r < 13; ++r)
        text(QString::fromLatin1(rows[r]), page)->setGeometry(labelleft, top + phole::rowtop(r + 1), panelleft - labelleft, phole::rowheight);
    const QString side = back ? QStringLiteral("in") : QStringLiteral("out");
    QLabel* caption = text(back ? QStringLiteral("In") : QStringLiteral("Out"), page);
    caption->setAlignment(Qt::AlignCenter);
    caption->setGeometry(totalsleft, top, phole::width, phole::rowheight);
    const std::pair<QString, int> totals[] = {{side + QStringLiteral("par"), 1}, {side + QStringLiteral("yards"), 2}, {side, 3}};
    for (const auto& [name, row] : totals)
        box(name, page)->move(totalsleft, top + phole::rowtop(row));
    // The children are placed by hand with no layout, so the page has to state the room it needs
    // itself.
    page->setMinimumSize(totalsleft + phole::width + 8, top + phole::rowtop(phole::rows) + 6);
    return page;
}

// Adds panels only for the nines played, in rising hole order, which is also the order post stores
// them in. Existing panels end the call at once, so the button tied to this slot cannot lay out a
// second set over the first.
void nextcard::setup()
{
    if (!m_panels.empty())
        return;
    int yards[2] = {0, 0}, par[2] = {0, 0};
    for (int back = 0; back < 2; ++back) {
        if (!(back ? store::playsback(m_open.sides) : store::playsfront(m_open.sides)))
            continue;
        for (int k = 0; k < 9; ++k) {
            // Index into the tee's arrays, counted from 0, while the panel takes the hole number
            // from 1: the first back panel has index 9 and is hole 10. The object name repeats 1
            // to 9 on each page, so a search by name has to start from the page.
            const size_t h = size_t(back * 9 + k);
            auto* p = new phole(m_side[back], panelleft + k * panelstep, 6, int(h) + 1, m_tee.yards[h], m_tee.par[h]);
            p->setObjectName(QStringLiteral("hole%1").arg(k + 1));
            connect(p, &phole::changed, this, &nextcard::calcout);
            m_panels.push_back(p);
            yards[back] += m_tee.yards[h];
            par[back] += m_tee.par[h];
        }
        const QString side = back ? QStringLiteral("in") : QStringLiteral("out");
        m_boxes.value(side + QStringLiteral("yards"))->setText(QString::number(yards[back]));
        m_boxes.value(side + QStringLiteral("par"))->setText(QString::number(par[back]));
        m_boxes.value(side)->setText(QString::number(par[back]));
    }
    // Tab numbers follow the order in which the constructor added the pages. With only the back
    // nine played, that page must also be brought forward, as the front one is current at first.
    if (!store::playsfront(m_open.sides)) {
        m_pages->setTabEnabled(0, false);
        m_pages->setCurrentIndex(1);
    }
    if (!store::playsback(m_open.sides))
        m_pages->setTabEnabled(1, false);
    // Set before calcout, which subtracts it for the score against par; post also stores it. A
    // nine not played adds 0.
    m_totalpar = par[0] + par[1];
    m_boxes.value(QStringLiteral("totalyards"))->setText(QString::number(yards[0] + yards[1]));
    m_boxes.value(QStringLiteral("totalpar"))->setText(QString::number(m_totalpar));
    calcout();
    m_pages->show();
}

// Recounts from nothing on each change instead of adjusting old sums, so correcting or clearing an
// entry needs no special handling.
void nextcard::calcout()
{
    int strokes[2] = {0, 0};
    int putts = 0, misshits = 0, greens = 0, fairwayholes = 0, fairways = 0, penalties = 0;
    int made = 0, missed = 0, drives = 0, drivetotal = 0;
    for (const phole* p : m_panels) {
        const holevalues v = p->values();
        // The comparison serves as the index: holes 1 to 9 add to element 0, later ones to element
        // 1.
        strokes[p->hole > 9] += v.strokes;
        putts += v.putts;
        misshits += p->misshit->value();
        greens += v.gir;
        // Par 3 holes are left out of the base for the fairway percentage. With 14 other holes and
        // 7 fairways hit, the figure is 700 / 14, or 50 percent.
        fairwayholes += p->parvalue() != 3;
        fairways += p->fairway->isChecked();
        penalties += p->penalties();
        // Only 2 and 1 count as attempts, made and missed; another value leaves both tallies
        // alone.
        made += v.updown == 2;
        missed += v.updown == 1;
        // A drive of 0 means none was entered and must not pull the average down: 250, 0 and 230
        // average 240 over two drives.
        if (p->drive->value() > 0) {
            ++drives;
            drivetotal += p->drive->value();
        }
    }
    const int played = store::holes(m_open.sides);
    const int total = strokes[0] + strokes[1];
    // The lookup is used unchecked, so each name passed here must have been placed by the
    // constructor.
    auto set = [this](const char* name, const QString& t) { m_captions.value(QLatin1String(name))->setText(t); };
    set("fairways", QStringLiteral("Fairways %1 (%2%)").arg(fairways).arg(ratio(fairways * 100, fairwayholes, "999.99")));
    set("greens", QStringLiteral("Greens in reg %1 (%2%)").arg(greens).arg(ratio(greens * 100, played, "999.99")));
    set("putts", QStringLiteral("Putts %1 (%2)").arg(putts).arg(ratio(putts, played, "999.99")));
    set("penalties", QStringLiteral("Penalties %1").arg(penalties));
    set("updowns", QStringLiteral("Up & downs %1 for %2 (%3%)").arg(made).arg(made + missed).arg(ratio(made * 100, made + missed, "999.99")));
    set("drive", QStringLiteral("Average drive, %1 yards").arg(ratio(drivetotal, drives, "999")));
    set("misshits", QStringLiteral("Miss hits %1 (%2%)").arg(misshits).arg(ratio(misshits * 100, total, "999.99")));
    // Each score line holds a pointer to the member of this result that carries its count, so the
    // loop needs no case per kind of score.
    const carddata::scoretypes types = carddata::classify(valuesof(m_panels));
    for (const carddata::scoreline& c : carddata::scorelines)
        set(c.name, QLatin1String(c.caption) + QString::number(types.*c.count));

    m_boxes.value(QStringLiteral("out"))->setText(QString::number(strokes[0]));
    m_boxes.value(QStringLiteral("in"))->setText(QString::number(strokes[1]));
    m_boxes.value(QStringLiteral("total"))->setText(QString::number(total));
    QLineEdit* topar = m_boxes.value(QStringLiteral("topar"));
    // Text and colour come from the same difference: 85 strokes on a par of 72 pass 13 to both.
    topar->setText(carddata::topar(total - m_totalpar));
    golf::setbase(topar, postui::toparcolour(total - m_totalpar));
}

// Collects header and hole records into one bundle and hands it over in a single call. A failure
// leaves the panels enabled and m_posted unset, so the golfer can try again with the entries
// intact.
void nextcard::post()
{
    if (m_posted)
        return;
    const std::vector<holevalues> values = valuesof(m_panels);
    const carddata::cardsums sums = carddata::summarise(values, m_useesc, m_open.esc);
    carddata::nextpost p;
    p.round = m_open.round;
    store::scorehdrrec& h = p.header;
    h.player = m_open.round.player;
    h.counted = true;
    h.course = m_open.round.course;
    h.coursename = m_coursename;
    h.tee = m_open.round.tee;
    h.rating = m_rating;
    h.slope = m_slope;
    h.par = m_totalpar;
    h.sides = m_open.sides;
    h.date = m_open.date;
    h.holes = store::holes(m_open.sides);
    h.score = sums.strokes;
    h.ags = sums.ags;
    h.fee = 25.0;
    for (const phole* panel : m_panels) {
        store::scoredetrec d = carddata::holerecord(m_open.round, 0, m_open.date, panel->hole, panel->values(), m_tee);
        // These fields are read from the panel's own widgets and set after holerecord, so they
        // stand over whatever it put there.
        d.drive = panel->drive->value();
        d.fairway = panel->fairway->isChecked();
        d.misshit = panel->misshit->value();
        d.water = panel->water->isChecked();
        d.ob = panel->ob->isChecked();
        d.lostball = panel->lostball->isChecked();
        p.holes.push_back(d);
    }
    const carddata::postoutcome done = carddata::postnext(m_set, p);
    if (!done.ok) {
        messages::exclamation(QStringLiteral("The round was not posted; nothing was stored.\r\n") + done.problem,
                              QStringLiteral("Post"));
        return;
    }
    // The card is the round now: posting it again would store it twice.
    m_posted = true;
    // Panels are locked along with the button, so the card on screen keeps matching what was
    // stored.
    m_post->setEnabled(false);
    for (phole* panel : m_panels)
        panel->setEnabled(false);
    messages::notice(QStringLiteral("Posted"));
}
