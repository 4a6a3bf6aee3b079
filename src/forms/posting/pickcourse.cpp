/*
 * Runs a five-step form that gathers a round's date, golfer, course, score and notes and posts its
 * header. The selections live in one shared choices object: the controls write to it, and
 * showderived reads the resulting handicap, rating, slope, par and limit back into display boxes.
 * A one-time round takes typed course details instead, and onetime switches between the two sets
 * of fields. Both post buttons lead to the same routine, which gathers, checks and stores before
 * it closes the form, with the hole-by-hole card opened in between if asked for.
 */
#include "pickcourse.h"

#include "core/workspace.h"
#include "entercard.h"
#include "errors/messages.h"
#include "widgets/datebox.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

using postui::label;
using postui::named;

namespace {

// The range starts at 0, so a box nobody has touched reads 0, and that value goes into the
// gathered record.
QSpinBox* scorebox(const char* name, QWidget* parent)
{
    auto* b = named(new QSpinBox(parent), name);
    b->setRange(0, 200);
    b->setFixedWidth(70);
    return b;
}

QLabel* step(int n, QWidget* parent)
{
    QLabel* l = label("", parent);
    l->setText(QStringLiteral("Step %1").arg(n));
    // A widget's font cannot be changed in place: a copy is altered and set back.
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

// Takes ownership of the choices, which the controls refer to for as long as the form lives.
// Widgets are all built before the lists are filled at the end, because showderived writes to
// boxes from steps 2 and 4.
pickcourse::pickcourse(std::unique_ptr<posting::postchoices> choices, QWidget* parent)
    : QWidget(parent), m_choices(std::move(choices))
{
    // Closing also destroys the form, so anything needed from its members has to be taken before
    // the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("pickcourse"));
    setWindowTitle(QStringLiteral("Post Score"));
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(8);

    // Step 1: when and who.
    g->addWidget(step(1, this), 0, 0);
    g->addWidget(label("Date", this), 0, 1);
    g->addLayout(postui::daterow(m_date, "date", this), 0, 2);
    auto* player = named(new QComboBox(this), "player");
    player->setMinimumWidth(140);
    m_golfers = new golferlist(player);
    g->addWidget(label("Player", this), 0, 3);
    g->addWidget(player, 0, 4, 1, 3, Qt::AlignLeft);
    // The golfer is recorded first, so that the refilled tee list and the derived figures are
    // worked out with the new golfer in the choices.
    connect(m_golfers, &golferlist::chosen, this, [this](int i) {
        m_choices->choosegolfer(i);
        m_choice->filltees();
        showderived();
    });

    // Step 2: where.
    m_choice = new postui::choicecontrols(*m_choices, this);
    m_choice->sethidecfiglabel(true);
    m_choice->cfiglabel->setText(QStringLiteral("Cfig"));
    connect(m_choice, &postui::choicecontrols::changed, this, &pickcourse::showderived);
    g->addWidget(step(2, this), 1, 0);
    g->addWidget(label("Course", this), 1, 1);
    g->addWidget(m_choice->course, 1, 2, Qt::AlignLeft);
    g->addWidget(m_choice->cfiglabel, 1, 3);
    g->addWidget(m_choice->cfig, 1, 4, 1, 3, Qt::AlignLeft);
    g->addWidget(label("Tee", this), 2, 1);
    g->addWidget(m_choice->tee, 2, 2, Qt::AlignLeft);
    g->addWidget(label("Holes", this), 2, 3);
    auto* holes = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{m_choice->holes18, m_choice->holes9, m_choice->sidelabel, m_choice->side})
        holes->addWidget(w);
    holes->addStretch(1);
    g->addLayout(holes, 2, 4, 1, 3);
    m_parlabel = label("Par", this);
    m_cpar = postui::showbox("cpar", 40, this);
    m_crating = postui::showbox("crating", 50, this);
    m_cslope = postui::showbox("cslope", 50, this);
    auto* teevalues = new QHBoxLayout;
    teevalues->addWidget(m_parlabel);
    teevalues->addWidget(m_cpar);
    teevalues->addSpacing(12);
    teevalues->addWidget(label("Rating", this));
    teevalues->addWidget(m_crating);
    teevalues->addSpacing(12);
    teevalues->addWidget(label("Slope", this));
    teevalues->addWidget(m_cslope);
    teevalues->addStretch(1);
    g->addLayout(teevalues, 3, 2, 1, 5);

    // Step 3: or a course that is not on file.
    m_onepost = named(new QCheckBox(QStringLiteral("One time post"), this), "onepost");
    m_onetime = std::make_unique<postui::onetimeboxes>(this);
    m_onetime->course->setMinimumWidth(200);
    g->addWidget(step(3, this), 4, 0);
    g->addWidget(m_onepost, 4, 1, 1, 2);
    auto* one = new QGridLayout;
    struct place {
        const char* text;
        QLineEdit* box;
        int row, col;
    };
    // Each label takes the given column and its box the next one: "Rating" is in row 1, column 2,
    // with its box in column 3. The labels are also kept in a list so that onetime can grey them
    // with the boxes.
    for (const place& p : {place{"Course", m_onetime->course, 0, 0}, place{"Tee", m_onetime->tee, 0, 2},
                           place{"Par", m_onetime->par, 1, 0}, place{"Rating", m_onetime->rating, 1, 2},
                           place{"Slope", m_onetime->slope, 1, 4}}) {
        QLabel* l = label(p.text, this);
        m_onelabels << l;
        one->addWidget(l, p.row, p.col);
        one->addWidget(p.box, p.row, p.col + 1, Qt::AlignLeft);
    }
    one->setColumnStretch(6, 1);
    g->addLayout(one, 5, 1, 1, 6);
    connect(m_onepost, &QCheckBox::toggled, this, &pickcourse::onetime);
    for (QLineEdit* b : {m_onetime->rating, m_onetime->slope})
        connect(b, &QLineEdit::textChanged, this, [this] {
            // Text that is not a whole number converts to 0, so a half-typed "12x" passes a slope
            // of 0 until it is corrected.
            m_choices->setonepost(m_onepost->isChecked(), m_onetime->slope->text().toInt());
            showderived();
        });

    // Step 4: the score and what follows from it.
    m_gross = scorebox("gross", this);
    m_adjusted = scorebox("adjusted", this);
    // The link runs one way: a new gross score is passed on to the adjusted box, while typing an
    // adjusted score leaves the gross as it is.
    connect(m_gross, &QSpinBox::valueChanged, this, [this](int v) { postui::followgross(m_adjusted, v); });
    m_ccap = postui::showbox("ccap", 40, this);
    m_esc = postui::showbox("esc", 100, this);
    m_usehandicap = named(new QCheckBox(QStringLiteral("Handicap this score"), this), "usehandicap");
    m_usehandicap->setChecked(true);
    m_fees = postui::moneybox("fees", 25, this);
    m_fees->setFixedWidth(90);
    m_pcap = postui::showbox("pcap", 60, this);
    g->addWidget(step(4, this), 6, 0);
    g->addWidget(label("Gross Score", this), 6, 1);
    g->addWidget(m_gross, 6, 2, Qt::AlignLeft);
    g->addWidget(label("Adjusted Gross", this), 6, 3);
    g->addWidget(m_adjusted, 6, 4, Qt::AlignLeft);
    g->addWidget(label("Course Handicap", this), 7, 1);
    g->addWidget(m_ccap, 7, 2, Qt::AlignLeft);
    g->addWidget(label("Max hole score", this), 7, 3);
    g->addWidget(m_esc, 7, 4, Qt::AlignLeft);
    g->addWidget(m_usehandicap, 8, 1, 1, 2);
    g->addWidget(label("Player Handicap", this), 8, 3);
    g->addWidget(m_pcap, 8, 4, Qt::AlignLeft);
    g->addWidget(label("Green Fees Paid", this), 9, 1);
    g->addWidget(m_fees, 9, 2, Qt::AlignLeft);

    // Step 5: notes, and post.
    m_notes = named(new QPlainTextEdit(this), "notes");
    // Lets Tab move on to the next field instead of typing a tab character into the notes.
    m_notes->setTabChangesFocus(true);
    m_notes->setFixedHeight(60);
    g->addWidget(step(5, this), 10, 0, Qt::AlignTop);
    g->addWidget(label("Round notes", this), 10, 1, Qt::AlignTop);
    g->addWidget(m_notes, 10, 2, 1, 5);
    g->setColumnStretch(6, 1);

    auto* quick = named(new QPushButton(QStringLiteral("Quick Post"), this), "quickpost");
    // The doubled ampersand shows as one; a single one would mark a shortcut letter.
    m_poststats = named(new QPushButton(QStringLiteral("Post && Enter Stats"), this), "poststats");
    auto* exit = named(new QPushButton(QStringLiteral("Exit"), this), "exit");
    connect(quick, &QPushButton::clicked, this, &pickcourse::quickpost);
    connect(m_poststats, &QPushButton::clicked, this, &pickcourse::poststats);
    connect(exit, &QPushButton::clicked, this, [this] { workspace::close(this); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {quick, m_poststats, exit}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(g);
    lay->addStretch(1);
    lay->addLayout(buttons);

    // The golfers go in before the course controls, the same order as when a golfer is picked by
    // hand.
    m_golfers->fill(m_choices->golfers(), m_choices->golfer());
    m_choice->fill();
    // An unticked box sends no toggled signal at the start, so the matching enabled state has to
    // be set by a direct call.
    onetime(false);
    showderived();
}

// Defined here, where the types held by the unique pointers are complete and can be deleted.
pickcourse::~pickcourse() = default;

// Returns null after a message when no common table set is open. Otherwise the tables are opened
// before the choices are built and loaded on them, and the form then takes the choices over.
pickcourse* pickcourse::open(QWidget* opener)
{
    store::tableset* s = globals::get().common;
    if (!s) {
        messages::stop(QStringLiteral("The database is not open."), QStringLiteral("Post Score"));
        return nullptr;
    }
    return workspace::open(
        [&] {
            posting::postchoices::opentables(*s);
            auto choices = std::make_unique<posting::postchoices>(*s, way.variant);
            choices->load(QString(), QString(), QString());
            return new pickcourse(std::move(choices));
        },
        true, opener);
}

// Gives up the lock on any close, whether from Exit, after posting or by the window itself, and
// does so before the base class handles the event.
void pickcourse::closeEvent(QCloseEvent* e)
{
    m_lock.release();
    QWidget::closeEvent(e);
}

// Switches between a course on file and one typed in. The two groups are enabled in opposition, so
// just one source of course details can be edited at a time.
void pickcourse::onetime(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_onetime->course, m_onetime->tee, m_onetime->par,
                                                      m_onetime->rating, m_onetime->slope})
        w->setEnabled(on);
    for (QLabel* l : m_onelabels)
        l->setEnabled(on);
    // The holes and side keep their values while disabled: a one-time round takes them.
    for (QWidget* w : std::initializer_list<QWidget*>{m_choice->course, m_choice->tee, m_choice->holes18, m_choice->holes9,
                                                      m_choice->side, m_parlabel, m_poststats})
        w->setEnabled(!on);
    // The choices must learn of the switch before showderived asks them for figures, or the boxes
    // would still show those of the other mode.
    m_choices->setonepost(on, m_onetime->slope->text().toInt());
    showderived();
}

// Computes nothing itself: it copies the current answers of the choices object, so it can be
// called after any change and as often as needed. Handicap and rating are shown to one decimal,
// 12.34 as 12.3; that rounding affects the display alone.
void pickcourse::showderived()
{
    m_pcap->setText(QString::number(m_choices->pcap(), 'f', 1));
    m_crating->setText(QString::number(m_choices->rating(), 'f', 1));
    m_cslope->setText(QString::number(m_choices->slope()));
    m_cpar->setText(QString::number(m_choices->par()));
    m_ccap->setText(QString::number(m_choices->ccap()));
    m_esc->setText(m_choices->esc());
}

// Builds the whole record from the form without judging it; post passes the result to checkpost
// before anything is stored.
posting::roundpost pickcourse::gather() const
{
    posting::roundpost r;
    r.date = datebox::parse(m_date->text());
    r.counted = m_usehandicap->isChecked();
    r.onepost = m_onepost->isChecked();
    r.notes = m_notes->toPlainText();
    r.score = m_gross->value();
    r.ags = m_adjusted->value();
    r.fee = m_fees->value();
    // The choices write their part first and the one-time boxes last, so for a one-time round the
    // typed details stand wherever both set a field.
    m_choices->fill(r);
    if (r.onepost)
        m_onetime->fill(r);
    return r;
}

void pickcourse::quickpost() { post(false); }

// The button is disabled while a one-time post is ticked, but a slot can also be called directly,
// so the rule is tested here again: such a round never goes on to the card.
void pickcourse::poststats()
{
    if (!m_onepost->isChecked())
        post(true);
}

// Both early returns leave the form open with its entries, so the user can correct them and post
// again. Only a stored round reaches the close.
void pickcourse::post(bool withcard)
{
    const posting::roundpost r = gather();
    if (auto p = posting::checkpost(r)) {
        messages::information(p->text, p->title);
        return;
    }
    // The result carries more than success: handoff combines it with the gathered record to tell
    // the card which round it continues.
    const posting::posted done = posting::postheader(m_choices->set(), r, way);
    if (!done.ok) {
        messages::exclamation(QStringLiteral("The round was not posted, and nothing was stored.\r\n") + done.problem,
                              QStringLiteral("Post Score"));
        return;
    }
    messages::notice(QStringLiteral("Score posted"), 500);
    // The header is already stored at this point, and the form closes however the card's opening
    // turns out. The handoff is made before the close because the choices belong to this form and
    // are destroyed with it.
    if (withcard)
        entercard::open(m_choices->set(), m_choices->handoff(done, r));
    workspace::close(this);
}
