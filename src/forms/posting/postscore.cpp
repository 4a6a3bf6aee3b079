/*
 * Runs the posting of a round as a wizard of four pages in one stacked widget. The controls pass
 * each choice to m_choices, which recomputes the derived values, and showderived copies them back
 * into the boxes. go switches pages and fits the score page to the posting type. At the end
 * postround gathers the pages into a roundpost, checks it, writes the header and, for hole by
 * hole, opens the card. The pages refer to each other's widgets, so all four must be built before
 * the first choice is made.
 */
#include "postscore.h"

#include "core/globals.h"
#include "core/workspace.h"
#include "errors/messages.h"
#include "widgets/datebox.h"

#include "entercard.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Indexed by step, so the order must match the pages of m_steps.
const char* const captions[] = {"Post Score", "Select Course and Tee", "Enter Score & Notes", "One Time Posting"};

using postui::label;
using postui::named;

using postui::hiddenbox;

// The leading stretch pushes the buttons to the right edge.
QHBoxLayout* buttonrow(std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (QPushButton* b : buttons)
        row->addWidget(b);
    return row;
}

QString tenths(double v) { return QString::number(v, 'f', 1); }

} // namespace

// The choices must be given and already loaded: the pages are built around them and the lists are
// filled from them at once.
postscore::postscore(std::unique_ptr<posting::postchoices> choices, QWidget* parent)
    : QWidget(parent), m_choices(std::move(choices))
{
    // Closing destroys the form together with its choices, so nothing may use either after
    // closewizard.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("postscore"));

    m_steps = new QStackedWidget(this);
    // The order of these calls fixes the page indexes. go and current use a step directly as an
    // index, so a page moved here must also move in step and in captions.
    m_steps->addWidget(makefirst());
    m_steps->addWidget(makecourse());
    m_steps->addWidget(makescore());
    m_steps->addWidget(makeonetime());
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(m_steps);
    setFixedSize(430, 320);

    // Filled only after all pages exist, because the slot for a chosen golfer reaches into the
    // controls of the course page.
    m_golfers->fill(m_choices->golfers(), m_choices->golfer());
    m_choice->fill();
    showderived();
    go(first);
}

postscore* postscore::open(const QString& lplayer, QWidget* opener)
{
    const globals& g = globals::get();
    if (!g.common) {
        messages::stop(QStringLiteral("The database is not open."), QStringLiteral("Post Score"));
        return nullptr;
    }
    // The choices are read first; the window is built from them.
    return workspace::open(
        [&] {
            // The tables must be open before load reads them, and load must finish before the
            // window is built from the result.
            posting::postchoices::opentables(*g.common);
            auto choices = std::make_unique<posting::postchoices>(*g.common);
            choices->load(g.zs_crslook, g.zs_defplyr, lplayer);
            return new postscore(std::move(choices));
        },
        true, opener);
}

postscore::~postscore() = default;

void postscore::closeEvent(QCloseEvent* e)
{
    // Released at the close itself; the deletion that WA_DeleteOnClose asks for comes later, when
    // control is back in the event loop.
    m_lock.release();
    QWidget::closeEvent(e);
}

void postscore::closewizard() { workspace::close(this); }

postscore::step postscore::current() const { return step(m_steps->currentIndex()); }

void postscore::go(step s)
{
    m_steps->setCurrentIndex(s);
    setWindowTitle(QString::fromLatin1(captions[s]));
    // Set again at each entry, since the user can go back and change the posting type. Hole by
    // hole hides the adjusted score, and its button reads "Next" because the card follows.
    if (s == scorestep) {
        const bool adjusted = type() != posting::posttype::holebyhole;
        m_adjusted->setVisible(adjusted);
        for (QLabel* l : m_adjustedlabels)
            l->setVisible(adjusted);
        m_post->setText(type() == posting::posttype::holebyhole ? QStringLiteral("Next") : QStringLiteral("Post"));
    }
    // The casts give all branches one type; pointers to different widget classes have no common
    // type that the conditional operator could pick.
    QWidget* focus = s == first ? static_cast<QWidget*>(m_golfer)
                     : s == coursestep ? static_cast<QWidget*>(m_choice->course)
                     : s == scorestep ? static_cast<QWidget*>(m_gross)
                                      : static_cast<QWidget*>(m_onetime->course);
    postui::entry(focus);
}

// Works because each radio button was added with its posttype value as id. One button is checked
// from the start, so the -1 for "none checked" does not occur.
posting::posttype postscore::type() const { return posting::posttype(m_types->checkedId()); }

QWidget* postscore::makefirst()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout;
    grid->addWidget(label("Date round was played", page), 0, 0);
    grid->addLayout(postui::daterow(m_date, "dateplayed", page), 0, 1);

    m_golfer = named(new QComboBox(page), "golfer");
    m_golfer->setMinimumWidth(160);
    m_golfers = new golferlist(m_golfer);
    grid->addWidget(label("Golfer who played", page), 1, 0);
    grid->addWidget(m_golfer, 1, 1, Qt::AlignLeft);
    connect(m_golfers, &golferlist::chosen, this, [this](int i) {
        // A new golfer brings another default tee and perhaps the other gender's figures, so the
        // tee list and the derived boxes are both brought up to date after the choice.
        m_choices->choosegolfer(i);
        m_choice->filltees();
        showderived();
    });

    m_usehandicap = named(new QCheckBox(QStringLiteral("Use this round to calculate handicap "), page), "usehandicap");
    m_usehandicap->setChecked(true);
    grid->addWidget(m_usehandicap, 2, 0, 1, 2);

    auto* types = new QGroupBox(page);
    auto* tl = new QVBoxLayout(types);
    m_types = new QButtonGroup(this);
    using posting::posttype;
    const std::pair<posttype, const char*> texts[] = {{posttype::holebyhole, "Hole by Hole Detail"},
                                                      {posttype::quick, "Quick Post ( Gross Score Only )"},
                                                      {posttype::onetime, "One Time Posting"}};
    for (const auto& [t, text] : texts) {
        auto* r = new QRadioButton(QString::fromLatin1(text), types);
        r->setObjectName(QStringLiteral("posttype%1").arg(int(t)));
        m_types->addButton(r, int(t));
        tl->addWidget(r);
    }
    // Checked before the connect below on purpose: the slot reads m_onetime, which makeonetime
    // creates only after this page is done.
    m_types->button(int(posttype::holebyhole))->setChecked(true);
    connect(m_types, &QButtonGroup::idToggled, this, [this](int, bool on) {
        // A change of type sends two signals, one for the button going off and one for the button
        // going on. Only the second is handled, when type() already gives the new choice.
        if (!on)
            return;
        // An empty or non-numeric slope text converts to 0. For the other types the slope is
        // passed too, but calccrsesc ignores it while onepost is false.
        m_choices->setonepost(type() == posting::posttype::onetime, m_onetime->slope->text().toInt());
        showderived();
    });
    grid->addWidget(types, 3, 0, 1, 2);
    m_pcap = hiddenbox("pcap", page);

    auto* cancel = named(new QPushButton(QStringLiteral("Cancel"), page), "cancel1");
    auto* next = named(new QPushButton(QStringLiteral("Next"), page), "next1");
    connect(cancel, &QPushButton::clicked, this, &postscore::closewizard);
    connect(next, &QPushButton::clicked, this, &postscore::next1);
    auto* v = new QVBoxLayout(page);
    v->addLayout(grid);
    v->addStretch(1);
    v->addLayout(buttonrow({cancel, next}));
    return page;
}

QWidget* postscore::makecourse()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout;
    m_choice = new postui::choicecontrols(*m_choices, page);
    // Covers the choices made on this page: m_choices is up to date by way of the controls, and
    // the boxes below are then rewritten from it.
    connect(m_choice, &postui::choicecontrols::changed, this, &postscore::showderived);
    grid->addWidget(label("Course", page), 0, 0);
    grid->addWidget(m_choice->course, 0, 1, 1, 3, Qt::AlignLeft);
    grid->addWidget(m_choice->cfiglabel, 1, 0);
    grid->addWidget(m_choice->cfig, 1, 1, 1, 3, Qt::AlignLeft);
    grid->addWidget(label("Tee", page), 2, 0);
    grid->addWidget(m_choice->tee, 2, 1, 1, 3, Qt::AlignLeft);
    auto* holes = new QHBoxLayout;
    holes->addWidget(m_choice->holes18);
    holes->addWidget(m_choice->holes9);
    holes->addSpacing(16);
    holes->addWidget(m_choice->sidelabel);
    holes->addWidget(m_choice->side);
    holes->addStretch(1);
    grid->addLayout(holes, 3, 1, 1, 3);

    auto* ratinglabel = label("Rating", page);
    auto* slopelabel = label("Slope", page);
    ratinglabel->setEnabled(false);
    slopelabel->setEnabled(false);
    m_crating = named(new QLineEdit(page), "crating");
    m_cslope = named(new QLineEdit(page), "cslope");
    // Read-only because these figures follow from the tee and the golfer's gender; gather takes
    // them from m_choices, not from the boxes.
    for (QLineEdit* b : {m_crating, m_cslope}) {
        b->setReadOnly(true);
        b->setFixedWidth(60);
        b->setAlignment(Qt::AlignRight);
    }
    grid->addWidget(ratinglabel, 4, 0);
    grid->addWidget(m_crating, 4, 1);
    grid->addWidget(slopelabel, 5, 0);
    grid->addWidget(m_cslope, 5, 1);
    grid->setColumnStretch(3, 1);
    m_cpar = hiddenbox("cpar", page);
    m_ccap = hiddenbox("ccap", page);
    m_esc = hiddenbox("esc", page);

    auto* back = named(new QPushButton(QStringLiteral("Back"), page), "back2");
    auto* next = named(new QPushButton(QStringLiteral("Next"), page), "next2");
    connect(back, &QPushButton::clicked, this, [this] { go(first); });
    connect(next, &QPushButton::clicked, this, [this] { go(scorestep); });
    auto* v = new QVBoxLayout(page);
    v->addLayout(grid);
    v->addStretch(1);
    v->addLayout(buttonrow({back, next}));
    return page;
}

QWidget* postscore::makescore()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout;
    auto twolines = [page](const char* a, const char* b) {
        auto* l = label(a, page);
        l->setText(QString::fromLatin1(a) + QLatin1Char('\n') + QString::fromLatin1(b));
        return l;
    };
    m_gross = named(new QSpinBox(page), "gross");
    // The lower end 0 doubles as "not entered", which checkpost refuses.
    m_gross->setRange(0, 200);
    m_gross->setFixedWidth(70);
    grid->addWidget(twolines("Score", "Gross"), 0, 0);
    grid->addWidget(m_gross, 0, 1);
    // m_adjusted is created just below. The slot reads the member when the value changes, not now,
    // so the order does no harm as long as the gross is not set in between.
    connect(m_gross, &QSpinBox::valueChanged, this, [this](int v) { postui::followgross(m_adjusted, v); });

    m_adjusted = named(new QSpinBox(page), "adjusted");
    m_adjusted->setRange(0, 200);
    m_adjusted->setFixedWidth(70);
    auto* adjustedlabel = twolines("Adjusted", "Gross");
    m_adjustedlabels = {adjustedlabel};
    grid->addWidget(adjustedlabel, 0, 2);
    grid->addWidget(m_adjusted, 0, 3);

    m_fees = postui::moneybox("fees", 25, page);
    m_fees->setFixedWidth(90);
    grid->addWidget(label("Green Fees", page), 1, 0);
    grid->addWidget(m_fees, 1, 1, 1, 2, Qt::AlignLeft);

    m_notes = named(new QPlainTextEdit(page), "notes");
    // Tab moves on to the next control instead of being typed into the notes.
    m_notes->setTabChangesFocus(true);
    grid->addWidget(label("Round notes", page), 2, 0, Qt::AlignTop);
    grid->addWidget(m_notes, 2, 1, 1, 4);

    m_wager = named(new QCheckBox(QStringLiteral("Wager"), page), "wager");
    m_won = postui::moneybox("won", 0, page);
    m_lost = postui::moneybox("lost", 0, page);
    auto* wonlabel = label("Won", page);
    auto* lostlabel = label("Lost", page);
    m_wagerlabels = {wonlabel, lostlabel};
    auto* wagerrow = new QHBoxLayout;
    wagerrow->addWidget(m_wager);
    wagerrow->addSpacing(12);
    wagerrow->addWidget(wonlabel);
    wagerrow->addWidget(m_won);
    wagerrow->addSpacing(12);
    wagerrow->addWidget(lostlabel);
    wagerrow->addWidget(m_lost);
    wagerrow->addStretch(1);
    grid->addLayout(wagerrow, 3, 0, 1, 5);
    auto enablewager = [this](bool on) {
        m_won->setEnabled(on);
        m_lost->setEnabled(on);
        for (QLabel* l : m_wagerlabels)
            l->setEnabled(on);
    };
    // toggled fires only on a change, and the box starts unchecked, so the first state has to be
    // set by hand.
    enablewager(false);
    connect(m_wager, &QCheckBox::toggled, this, enablewager);
    grid->setColumnStretch(4, 1);

    auto* cancel = named(new QPushButton(QStringLiteral("Cancel"), page), "cancel3");
    auto* back = named(new QPushButton(QStringLiteral("Back"), page), "back3");
    m_post = named(new QPushButton(QStringLiteral("Next"), page), "post");
    connect(cancel, &QPushButton::clicked, this, &postscore::closewizard);
    // The score page is reached by two ways, and Back returns along the one taken: to the one-time
    // page for a one-time posting, else to the course page.
    connect(back, &QPushButton::clicked, this, [this] { go(type() == posting::posttype::onetime ? onetimestep : coursestep); });
    connect(m_post, &QPushButton::clicked, this, &postscore::postround);
    auto* v = new QVBoxLayout(page);
    v->addLayout(grid);
    v->addLayout(buttonrow({cancel, back, m_post}));
    return page;
}

QWidget* postscore::makeonetime()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout;
    m_onetime = std::make_unique<postui::onetimeboxes>(page);
    int row = 0;
    // The first entry spells out std::pair so that the element type can be deduced, and the others
    // convert to it. Each entry must therefore be a text and a box of the same type.
    for (auto [text, w] : {std::pair{"Course", m_onetime->course}, {"Par", m_onetime->par}, {"Tee", m_onetime->tee},
                           {"Rating", m_onetime->rating}, {"Slope", m_onetime->slope}}) {
        grid->addWidget(label(text, page), row, 0);
        // The row number goes up only here, after the label has used it, so label and box share a
        // row.
        grid->addWidget(w, row++, 1, Qt::AlignLeft);
    }
    grid->setColumnStretch(1, 1);
    for (QLineEdit* b : {m_onetime->rating, m_onetime->slope})
        connect(b, &QLineEdit::textChanged, this, [this] {
            // Runs at each edit, so the course handicap and limit follow the typing: entering 120
            // passes 1, then 12, then 120.
            m_choices->setonepost(type() == posting::posttype::onetime, m_onetime->slope->text().toInt());
            showderived();
        });

    auto* back = named(new QPushButton(QStringLiteral("Back"), page), "back4");
    auto* next = named(new QPushButton(QStringLiteral("Next"), page), "next4");
    connect(back, &QPushButton::clicked, this, [this] { go(first); });
    connect(next, &QPushButton::clicked, this, &postscore::next4);
    auto* v = new QVBoxLayout(page);
    v->addLayout(grid);
    v->addStretch(1);
    v->addLayout(buttonrow({back, next}));
    return page;
}

// Goes one way only, from m_choices to the boxes. Rounding to tenths is for display: an index of
// 12.34 shows as 12.3, but fill still hands 12.34 to the header. Call it after any change made to
// m_choices directly.
void postscore::showderived()
{
    m_pcap->setText(tenths(m_choices->pcap()));
    m_crating->setText(tenths(m_choices->rating()));
    m_cslope->setText(QString::number(m_choices->slope()));
    m_cpar->setText(QString::number(m_choices->par()));
    m_ccap->setText(QString::number(m_choices->ccap()));
    m_esc->setText(m_choices->esc());
}

void postscore::next1()
{
    if (type() == posting::posttype::onetime) {
        go(onetimestep);
        return;
    }
    // The home course is offered at every pass, with its first configuration and default tee.
    if (const posting::golferitem* g = m_choices->currentgolfer())
        if (const int i = m_choices->findcourse(g->favname); i >= 0)
            m_choice->choosecourse(i);
    go(coursestep);
}

void postscore::next4()
{
    // gather also reads the score page, which may still be untouched; checkonetime looks only at
    // the one-time fields and whether the round counts. The true only selects the wording for this
    // button.
    if (auto p = posting::checkonetime(gather(), true)) {
        messages::information(p->text, p->title);
        return;
    }
    go(scorestep);
}

posting::roundpost postscore::gather() const
{
    posting::roundpost r;
    // Text that gives no valid date is not caught here; checkpost refuses the round later.
    r.date = datebox::parse(m_date->text());
    r.counted = m_usehandicap->isChecked();
    r.onepost = type() == posting::posttype::onetime;
    r.notes = m_notes->toPlainText();
    r.score = m_gross->value();
    // Hole by hole: the card adjusts the holes; until it posts, the header carries the gross.
    r.ags = type() == posting::posttype::holebyhole ? r.score : m_adjusted->value();
    r.fee = m_fees->value();
    r.wager = m_wager->isChecked();
    // Amounts typed before the box was unticked stay in the disabled fields, so they are read only
    // while it is ticked; otherwise both remain 0.
    if (r.wager) {
        r.wagerwon = m_won->value();
        r.wagerlost = m_lost->value();
    }
    // r.onepost must be set by now, since fill stops early on it. The one-time boxes then supply
    // the course, tee and figures that fill left alone.
    m_choices->fill(r);
    if (r.onepost)
        m_onetime->fill(r);
    return r;
}

void postscore::postround()
{
    const posting::roundpost r = gather();
    if (auto p = posting::checkpost(r)) {
        messages::information(p->text, p->title);
        return;
    }
    // With no third argument the default headerway applies: the index after the round is taken by
    // variant B and also becomes the golfer's handicap.
    const posting::posted done = posting::postheader(m_choices->set(), r);
    if (!done.ok) {
        // Nothing was stored; what was typed stays for another try.
        messages::exclamation(QStringLiteral("The round was not posted, and nothing was stored.\r\n") + done.problem,
                              QStringLiteral("Post Score"));
        return;
    }
    // The card is opened before the wizard closes, because handoff reads m_choices and closing
    // destroys it. Its own arguments are the shared set and a filled cardopening, not the wizard's
    // choices.
    if (type() == posting::posttype::holebyhole)
        entercard::open(m_choices->set(), m_choices->handoff(done, r));
    closewizard();
}
