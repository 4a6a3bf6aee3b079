/*
 * Takes a round's strokes and putts hole by hole on a front and a back page, compares their total
 * with the gross score and posts the round. Each change on a nine runs strokesandputts, which
 * redraws the totals and marks the Post button when the two scores agree. Posting collects both
 * nines into one record and hands it to the store. Once that succeeds, the nines are locked and
 * the statistics page opens. Until then, closing the card asks for confirmation.
 */
#include "entercard.h"
#include "postwidgets.h"
#include "statspage.h"

#include "core/workspace.h"
#include "errors/messages.h"
#include "store/fields.h"
#include "widgets/datebox.h"
#include "widgets/enter9.h"
#include "widgets/enterstrokesputts.h"
#include "widgets/lines.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QColor blue(0, 0, 255);
const QColor matched(255, 255, 128);
const QColor unmatched(0, 255, 255);

void settextcolour(QWidget* w, QPalette::ColorRole role, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}

// These values are tab positions, so they must keep the order in which the constructor adds the
// pages; pagechanged's captions follow the same order.
enum page { frontpage, backpage, statisticspage };

} // namespace

// The order of the steps matters. The nines and total boxes must exist before setup, since filling
// a nine may signal new totals and strokesandputts writes to those boxes. The two closing calls
// then bring the tab captions, the focus and the match colours to their starting state.
entercard::entercard(store::tableset& s, const cardopening& o, const carddata::cardfacts& f, QWidget* parent)
    : holecard(s, o, f, parent)
{
    setObjectName(QStringLiteral("entercard"));

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("pages"));
    m_front = new enter9;
    m_front->setObjectName(QStringLiteral("front"));
    m_back = new enter9;
    m_back->setObjectName(QStringLiteral("back"));
    m_pages->addTab(m_front, QStringLiteral("Front"));
    m_pages->addTab(m_back, QStringLiteral("Back"));
    m_stats = new statspage;
    m_stats->setObjectName(QStringLiteral("statistics"));
    m_pages->addTab(m_stats, QStringLiteral("Statistics"));
    // Statistics stay closed until post has stored the round and filled them.
    m_pages->setTabEnabled(statisticspage, false);
    connect(m_front, &enter9::totalschanged, this, &entercard::strokesandputts);
    connect(m_back, &enter9::totalschanged, this, &entercard::strokesandputts);

    auto* grosslabel = new QLabel(QStringLiteral("Gross score"), this);
    m_gross = new lines::totalbox(this);
    m_gross->setObjectName(QStringLiteral("gross"));
    auto* totallabel = new QLabel(QStringLiteral("Total"), this);
    m_out = new lines::totalbox(this);
    m_out->setObjectName(QStringLiteral("out"));
    m_out->setAutoFillBackground(true);
    m_totalputts = new lines::totalbox(this);
    m_totalputts->setObjectName(QStringLiteral("totalputts"));
    m_post = new QPushButton(QStringLiteral("Post"), this);
    m_post->setObjectName(QStringLiteral("postbutton"));
    m_post->setAutoDefault(false);
    m_exit = new QPushButton(QStringLiteral("Exit"), this);
    m_exit->setObjectName(QStringLiteral("exitbutton"));
    m_exit->setAutoDefault(false);
    connect(m_post, &QPushButton::clicked, this, &entercard::post);
    connect(m_exit, &QPushButton::clicked, this, &entercard::leave);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(grosslabel);
    bottom->addWidget(m_gross);
    bottom->addSpacing(12);
    bottom->addWidget(m_limit);
    bottom->addStretch(1);
    bottom->addWidget(totallabel);
    bottom->addWidget(m_out);
    bottom->addWidget(m_totalputts);
    bottom->addSpacing(24);
    bottom->addWidget(m_post);
    bottom->addWidget(m_exit);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(m_courseline);
    lay->addWidget(m_pages, 1);
    lay->addLayout(bottom);

    m_out->setvalue(0);
    m_totalputts->setvalue(0);
    m_gross->setvalue(m_score);
    setup();
    connect(m_pages, &QTabWidget::currentChanged, this, &entercard::pagechanged);
    if (!store::playsback(m_open.sides))
        m_pages->setTabEnabled(backpage, false);
    // With only the back nine played, the card starts on the back page, as the front one cannot be
    // chosen.
    if (!store::playsfront(m_open.sides)) {
        m_pages->setTabEnabled(frontpage, false);
        m_pages->setCurrentIndex(backpage);
    }
    // Called directly because the front page is current from the start, and then no change of page
    // signals it.
    pagechanged(m_pages->currentIndex());
    strokesandputts();
}

entercard* entercard::open(store::tableset& s, const cardopening& o)
{
    // The downcast holds because the factory passed here builds nothing but an entercard; a null
    // result stays null.
    return static_cast<entercard*>(holecard::open(s, o, QStringLiteral("hole-by-hole card"),
                                                  [&](const carddata::cardfacts& f) { return new entercard(s, o, f); }));
}

// The two nines get the tee's pars; a nine not played stays empty.
void entercard::setup()
{
    if (store::playsfront(m_open.sides))
        m_front->setup(false, m_tee.partext(false));
    if (store::playsback(m_open.sides))
        m_back->setup(true, m_tee.partext(true));
    m_stats->setbases(m_score, m_holesplayed);
}

int entercard::strokestotal() const { return m_front->tscore() + m_back->tscore(); }

// The comparison is with the gross box as shown. With a gross of 85, nines of 41 and 44 match: the
// total turns yellow and the button reads "( Post )" in blue. Nines of 42 and 44 make 86, so the
// total turns cyan and the button is a plain black "Post".
void entercard::strokesandputts()
{
    const int total = strokestotal();
    m_out->setvalue(total);
    m_totalputts->setvalue(m_front->tputts() + m_back->tputts());
    const bool same = total == m_gross->value();
    settextcolour(m_out, QPalette::Base, same ? matched : unmatched);
    m_post->setText(same ? QStringLiteral("( Post )") : QStringLiteral("Post"));
    settextcolour(m_post, QPalette::ButtonText, same ? blue : QColor(Qt::black));
}

// Each caption is rebuilt from its plain word, so the brackets move to the current page and never
// pile up. On either nine the focus goes to its first strokes box, ready for typing; the
// statistics page leaves the focus alone.
void entercard::pagechanged(int index)
{
    static const char* const captions[] = {"Front", "Back", "Statistics"};
    for (int i = 0; i < 3; ++i) {
        const QString c = QLatin1String(captions[i]);
        m_pages->setTabText(i, i == index ? QStringLiteral("( ") + c + QStringLiteral(" )") : c);
        // No colour of its own for the others: a page that cannot be chosen is drawn as unavailable.
        m_pages->tabBar()->setTabTextColor(i, i == index ? blue : QColor());
    }
    if (index == frontpage || index == backpage) {
        enter9* nine = index == frontpage ? m_front : m_back;
        nine->sp()->strokesbox(1)->setFocus();
    }
}

// Nothing in the card changes until the store has accepted the round. A refusal at any earlier
// step returns with the strokes still editable and m_posted false, so the user can correct them
// and post again.
void entercard::post()
{
    if (m_posted)
        return;
    const int total = strokestotal();
    // A round of no strokes is no round: neither posted nor forced.
    if (total == 0) {
        messages::information(QStringLiteral("No strokes have been recorded, so the round cannot be posted.\r\n"
                                             "Enter the strokes of each hole played first."),
                              QStringLiteral("No Strokes Recorded"));
        return;
    }
    // Worked on as a copy, so m_score keeps the old gross if the user declines or the store fails.
    // For a gross of 85 and strokes of 86, agreeing to force makes 86 the score that is posted.
    int score = m_score;
    if (score != total) {
        if (!postui::forcescore(total, score))
            return;
        score = total;
    }

    carddata::cardpost p;
    p.round = m_open.round;
    p.sides = m_open.sides;
    p.date = m_open.date;
    p.score = score;
    p.useesc = m_useesc;
    p.esc = m_open.esc;
    p.tee = m_tee;
    // Each nine numbers its holes 1 to 9, so both lists get nine entries whichever sides were
    // played; p.sides tells which of them count.
    for (int n = 1; n <= 9; ++n) {
        p.front.push_back(m_front->hole(n));
        p.back.push_back(m_back->hole(n));
    }
    const carddata::postoutcome done = carddata::newpost(m_set, p);
    if (!done.ok) {
        messages::exclamation(QStringLiteral("The round was not posted; nothing was stored.\r\n") + done.problem,
                              QStringLiteral("Post Round"));
        return;
    }
    // The gross takes the posted score before strokesandputts runs, so a forced score now shows as
    // matched. The statistics get the same score as their base in place of the one setup gave
    // them, and then the counts from the posting.
    m_score = score;
    m_gross->setvalue(m_score);
    m_posted = true;
    strokesandputts();
    m_stats->setbases(m_score, m_holesplayed);
    m_stats->fill(done.sums.counts);
    messages::notice(QStringLiteral("Posted"), 500);

    // The nines can still be looked at but no longer changed, which keeps the strokes on screen
    // equal to those posted.
    m_front->setEnabled(false);
    m_back->setEnabled(false);
    m_pages->setTabEnabled(statisticspage, true);
    m_pages->setCurrentIndex(statisticspage);
    m_post->setEnabled(false);
}

// Closing the sub-window asks the card's closeEvent, as the close box does.
void entercard::leave() { workspace::close(this); }

// The question depends on m_posted alone, so even a card with no strokes entered asks. Ignoring
// the event is what keeps the window open.
void entercard::closeEvent(QCloseEvent* e)
{
    if (!m_posted && !messages::confirm(QStringLiteral("Strokes have not been posted. Exit anyway?"),
                                        QStringLiteral("Unposted Data"))) {
        e->ignore();
        return;
    }
    e->accept();
}

void entercard::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Centring is done on the first show only, so a card the user has moved stays put when it is
    // hidden and shown again.
    if (m_centred)
        return;
    m_centred = true;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        if (QMdiArea* area = sub->mdiArea()) {
            const QRect r = area->viewport()->rect();
            // In an area 1000 wide, a window of 700 lands at 150. One wider than the area would
            // get a negative position, so it is held at 0 to keep its top left corner in view.
            sub->move(qMax(0, (r.width() - sub->width()) / 2), qMax(0, (r.height() - sub->height()) / 2));
        }
}

void entercard::calcstats() { m_stats->calcstats(); }
