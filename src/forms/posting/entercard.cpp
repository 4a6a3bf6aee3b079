#include "entercard.h"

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

// "NORTH WOODS" -> "North Woods"
QString capitalised(const QString& text)
{
    QStringList words = text.simplified().toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString& w : words)
        w[0] = w[0].toUpper();
    return words.join(QLatin1Char(' '));
}

void settextcolour(QWidget* w, QPalette::ColorRole role, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}

enum page { frontpage, backpage, statspage };

} // namespace

entercard::entercard(store::tableset& s, const cardopening& o, const carddata::cardfacts& f, QWidget* parent)
    : QWidget(parent), m_set(s), m_open(o), m_score(o.gross), m_useesc(f.useesc), m_tee(f.tee)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("entercard"));

    m_courseline = new QLabel(this);
    m_courseline->setObjectName(QStringLiteral("courseline"));
    m_courseline->setTextFormat(Qt::PlainText);
    QFont bold = m_courseline->font();
    bold.setBold(true);
    m_courseline->setFont(bold);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("pages"));
    m_front = new enter9;
    m_front->setObjectName(QStringLiteral("front"));
    m_back = new enter9;
    m_back->setObjectName(QStringLiteral("back"));
    m_pages->addTab(m_front, QStringLiteral("Front"));
    m_pages->addTab(m_back, QStringLiteral("Back"));
    m_pages->addTab(makestats(), QStringLiteral("Statistics"));
    m_pages->setTabEnabled(statspage, false);
    connect(m_front, &enter9::totalschanged, this, &entercard::strokesandputts);
    connect(m_back, &enter9::totalschanged, this, &entercard::strokesandputts);

    auto* grosslabel = new QLabel(QStringLiteral("Gross score"), this);
    m_gross = new lines::totalbox(this);
    m_gross->setObjectName(QStringLiteral("gross"));
    m_limit = new QLabel(this);
    m_limit->setObjectName(QStringLiteral("limit"));
    m_limit->setTextFormat(Qt::PlainText);
    m_limit->hide();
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

    QString line = f.course + QStringLiteral(", ") + capitalised(m_open.round.tee) + QStringLiteral(" tees");
    if (f.namedconfigs)
        line += QStringLiteral(", ") + capitalised(m_open.round.cfigname);
    m_courseline->setText(line);
    m_out->setvalue(0);
    m_totalputts->setvalue(0);

    m_gross->setvalue(m_score);
    setWindowTitle(f.golfer + QStringLiteral(", round played on ") + datebox::mdy(m_open.date));
    if (m_useesc) {
        m_limit->setText(QStringLiteral("Maximum strokes per hole - ") + m_open.esc);
        m_limit->show();
    }
    setup();
    connect(m_pages, &QTabWidget::currentChanged, this, &entercard::pagechanged);
    if (!store::playsback(m_open.sides))
        m_pages->setTabEnabled(backpage, false);
    if (!store::playsfront(m_open.sides)) {
        m_pages->setTabEnabled(frontpage, false);
        m_pages->setCurrentIndex(backpage);
    }
    pagechanged(m_pages->currentIndex());
    strokesandputts();
}

entercard* entercard::open(store::tableset& s, const cardopening& o)
{
    const auto facts = carddata::loadcard(s, o);
    if (!facts) {
        // The store has reported why; the header stays as the round's gross score.
        messages::exclamation(QStringLiteral("The hole-by-hole card could not be opened. The round is posted with "
                                             "its gross score only."),
                              QStringLiteral("Post Round"));
        return nullptr;
    }
    return workspace::open([&] { return new entercard(s, o, *facts); });
}

// The two nines get the tee's pars; a nine not played stays empty.
void entercard::setup()
{
    if (store::playsfront(m_open.sides))
        m_front->setup(false, m_tee.partext(false));
    if (store::playsback(m_open.sides))
        m_back->setup(true, m_tee.partext(true));
    m_holesplayed = store::holes(m_open.sides);
}

int entercard::strokestotal() const { return m_front->tscore() + m_back->tscore(); }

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
    int score = m_score;
    if (score != total) {
        const QString text = QStringLiteral("Total recorded strokes, %1, does not match\r\nthe round score of %2."
                                            "\r\n\r\nForce the round score to %1?")
                                 .arg(total)
                                 .arg(score);
        if (messages::choice(text, QStringLiteral("Strokes - Score Miss Match")) != messages::answer::yes)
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
    m_score = score;
    m_gross->setvalue(m_score);
    m_posted = true;
    strokesandputts();
    fillstats(done.sums.counts);
    messages::notice(QStringLiteral("Posted"), 500);

    m_front->setEnabled(false);
    m_back->setEnabled(false);
    m_pages->setTabEnabled(statspage, true);
    m_pages->setCurrentIndex(statspage);
    m_post->setEnabled(false);
}

// Closing the sub-window asks the card's closeEvent, as the close box does.
void entercard::leave() { workspace::close(this); }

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
    if (m_centred)
        return;
    m_centred = true;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        if (QMdiArea* area = sub->mdiArea()) {
            const QRect r = area->viewport()->rect();
            sub->move(qMax(0, (r.width() - sub->width()) / 2), qMax(0, (r.height() - sub->height()) / 2));
        }
}

// The Statistics page.

QSpinBox* entercard::statbox(const QString& name, int maximum, int step)
{
    auto* b = new QSpinBox;
    b->setObjectName(name);
    b->setRange(0, maximum);
    b->setSingleStep(step);
    b->setAlignment(Qt::AlignRight);
    b->setFixedWidth(56);
    b->setProperty("range", maximum);
    m_counts.insert(name, b);
    return b;
}

QLineEdit* entercard::figurebox(const char* name)
{
    auto* b = new QLineEdit;
    b->setObjectName(QLatin1String(name));
    b->setReadOnly(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAlignment(Qt::AlignRight);
    b->setFixedWidth(56);
    m_figures.insert(QLatin1String(name), b);
    return b;
}

QWidget* entercard::makestats()
{
    namespace st = fields::scorestat;
    struct entry {
        const char* label;
        const QString* count; // the count's field, or null for a computed figure
        const char* figure;
        int maximum;
        int step;
    };
    struct group {
        const char* title;
        std::vector<entry> entries;
    };
    const group groups[] = {
        {" Greens in regulation ",
         {{"Greens Available", &st::giravail, nullptr, 18, 1},
          {"Greens Hit", &st::gir, nullptr, 18, 1},
          {"Percentage", nullptr, "girpct", 0, 0}}},
        {" Fairways Hit ",
         {{"Driving Holes", &st::fwyhithole, nullptr, 18, 1},
          {"Fairways Hit", &st::fwyhit, nullptr, 18, 1},
          {"Percentage", nullptr, "fwypct", 0, 0}}},
        {" Up & Downs ",
         {{"Up & Down Chances", &st::udchances, nullptr, 18, 1},
          {"Up & Downs Made", &st::updown, nullptr, 18, 1},
          {"Percentage", nullptr, "udpct", 0, 0}}},
        {" Sand Saves",
         {{"Sand Save Chances", &st::sschances, nullptr, 18, 1},
          {"Sand Saves Made", &st::sandsave, nullptr, 18, 1},
          {"Percentage", nullptr, "sspct", 0, 0}}},
        {" Average Drive Length ",
         {{"Total Driving Holes", &st::totdrvhole, nullptr, 18, 1},
          {"Average Drive Length", &st::avgdrvlen, nullptr, 500, 5}}},
        {" Miss Hits ",
         {{"Total Miss Hits", &st::misshit, nullptr, 18, 1}, {"% of Total Strokes", nullptr, "misshitpct", 0, 0}}},
        {" Putting ",
         {{"Putts Taken", &st::putts, nullptr, 100, 1},
          {"Per Hole Average", nullptr, "puttsavg", 0, 0},
          {"% of Total Strokes", nullptr, "puttspct", 0, 0}}},
        {" Penalty Strokes",
         {{"Total Penalty Strokes", &st::penalty, nullptr, 18, 1}, {"% of Total Strokes", nullptr, "penaltypct", 0, 0}}},
    };
    auto* page = new QWidget;
    auto* g = new QGridLayout(page);
    int i = 0;
    for (const group& gr : groups) {
        // "&" is a plain ampersand here, not a shortcut mark.
        auto* box = new QGroupBox(QString::fromLatin1(gr.title).replace(QLatin1Char('&'), QStringLiteral("&&")), page);
        auto* form = new QFormLayout(box);
        form->setVerticalSpacing(3);
        form->setContentsMargins(8, 4, 8, 4);
        for (const entry& e : gr.entries) {
            QWidget* w = e.count ? static_cast<QWidget*>(statbox(*e.count, e.maximum, e.step)) : figurebox(e.figure);
            auto* label = new QLabel(box);
            label->setTextFormat(Qt::PlainText);
            label->setText(QLatin1String(e.label));
            form->addRow(label, w);
        }
        g->addWidget(box, i / 3, i % 3);
        ++i;
    }
    for (QSpinBox* b : std::as_const(m_counts))
        connect(b, &QSpinBox::valueChanged, this, &entercard::calcstats);
    // A green hit where none was available: the round's holes were available.
    QSpinBox* avail = m_counts.value(st::giravail);
    connect(m_counts.value(st::gir), &QSpinBox::valueChanged, this, [this, avail] {
        if (avail->value() == 0) {
            const QSignalBlocker quiet(avail);
            avail->setValue(m_holesplayed);
            calcstats();
        }
    });
    return page;
}

void entercard::fillstats(const carddata::cardcounts& c)
{
    for (const carddata::countfield& f : carddata::countfields) {
        QSpinBox* b = m_counts.value(f.name);
        const QSignalBlocker quiet(b);
        // The range binds what the user types, not what the round counted.
        b->setMaximum(qMax(b->property("range").toInt(), c.*f.value));
        b->setValue(c.*f.value);
    }
    calcstats();
}

carddata::cardcounts entercard::pagecounts() const
{
    carddata::cardcounts c;
    for (const carddata::countfield& f : carddata::countfields)
        c.*f.value = m_counts.value(f.name)->value();
    return c;
}

void entercard::calcstats()
{
    const carddata::cardfigures f = carddata::calcfigures(pagecounts(), m_score, m_holesplayed);
    const std::pair<const char*, double> figures[] = {
        {"girpct", f.girpct},         {"fwypct", f.fwypct},         {"udpct", f.udpct},
        {"sspct", f.sspct},           {"misshitpct", f.misshitpct}, {"penaltypct", f.penaltypct},
        {"puttspct", f.puttspct},     {"puttsavg", f.puttsavg}};
    for (const auto& [name, v] : figures)
        m_figures.value(QLatin1String(name))->setText(QString::number(v, 'f', 1));
}
