#include "entercard.h"

#include "core/globals.h"
#include "core/workspace.h"
#include "errors/messages.h"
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

entercard::entercard(const cardround& round, int lsides, const QDate& ldate, int lgross, const QString& lesc,
                     double lhibefore, QWidget* parent)
    : QWidget(parent), m_round(round)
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

    // What the card needs of the golfer and the course, read once: it works on these ids.
    store::tableset* s = globals::get().common;
    QString name, course;
    if (s && card::opentables(*s)) {
        const auto golfer = s->selectone(QStringLiteral("SELECT firstname, lastname, useesc FROM player WHERE player = ?"),
                                         {m_round.player});
        if (golfer && !golfer->isEmpty()) {
            name = golfer->value(QStringLiteral("firstname")).toString().trimmed() + QLatin1Char(' ') +
                   golfer->value(QStringLiteral("lastname")).toString().trimmed();
            m_useesc = golfer->value(QStringLiteral("useesc")).toInt() == 1;
        }
        const auto crs = s->selectone(QStringLiteral("SELECT name, config FROM courseinfo WHERE course = ?"),
                                      {m_round.course});
        if (crs && !crs->isEmpty()) {
            course = crs->value(QStringLiteral("name")).toString().trimmed();
            m_config = crs->value(QStringLiteral("config")).toInt();
        }
    }
    QString line = course + QStringLiteral(", ") + capitalised(m_round.tee) + QStringLiteral(" tees");
    if (m_config == 2)
        line += QStringLiteral(", ") + capitalised(m_round.cfigname);
    m_courseline->setText(line);
    m_out->setvalue(0);
    m_totalputts->setvalue(0);

    m_sides = lsides;
    m_date = ldate;
    m_score = lgross;
    m_esc = lesc;
    m_hibefore = lhibefore;
    m_gross->setvalue(m_score);
    setWindowTitle(name + QStringLiteral(", round played on ") + datebox::mdy(m_date));
    if (m_useesc) {
        m_limit->setText(QStringLiteral("Maximum strokes per hole - ") + m_esc);
        m_limit->show();
    }
    setup();
    connect(m_pages, &QTabWidget::currentChanged, this, &entercard::pagechanged);
    if (m_sides == 1)
        m_pages->setTabEnabled(backpage, false);
    if (m_sides == 2) {
        m_pages->setTabEnabled(frontpage, false);
        m_pages->setCurrentIndex(backpage);
    }
    pagechanged(m_pages->currentIndex());
    strokesandputts();
}

void entercard::setup()
{
    m_tee = {};
    if (store::tableset* s = globals::get().common)
        if (auto t = card::loadtee(*s, m_round, m_config))
            m_tee = *t;
    // A nine not played keeps no yards or stroke index.
    for (int i = 0; i < 18; ++i)
        if ((i < 9 && m_sides == 2) || (i >= 9 && m_sides == 1))
            m_tee.yards[i] = m_tee.cap[i] = 0;
    if (m_sides != 2)
        m_front->setup(false, m_tee.partext(false));
    if (m_sides != 1)
        m_back->setup(true, m_tee.partext(true));
    m_holesplayed = m_sides == 0 ? 18 : 9;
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
        m_pages->tabBar()->setTabTextColor(i, i == index ? blue : QColor(Qt::black));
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

    card::cardpost p;
    p.round = m_round;
    p.sides = m_sides;
    p.date = m_date;
    p.score = score;
    p.useesc = m_useesc;
    p.esc = m_esc;
    p.tee = m_tee;
    for (int n = 1; n <= 9; ++n) {
        p.front.push_back(m_front->hole(n));
        p.back.push_back(m_back->hole(n));
    }
    store::tableset* s = globals::get().common;
    const card::postoutcome done = s ? card::newpost(*s, p) : card::postoutcome{};
    if (!done.ok) {
        QString why = done.problem;
        if (why.isEmpty())
            why = s ? store::lasterror().message : QStringLiteral("The database is not open.");
        messages::exclamation(QStringLiteral("The round was not posted; nothing was stored.\r\n") + why,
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

QSpinBox* entercard::statbox(const char* name, int maximum, int step)
{
    auto* b = new QSpinBox;
    b->setObjectName(QLatin1String(name));
    b->setRange(0, maximum);
    b->setSingleStep(step);
    b->setAlignment(Qt::AlignRight);
    b->setFixedWidth(56);
    b->setProperty("range", maximum);
    m_counts.insert(QLatin1String(name), b);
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
    struct entry {
        const char* label;
        const char* name;
        int maximum; // 0: a computed figure
        int step;
    };
    struct group {
        const char* title;
        std::vector<entry> entries;
    };
    const group groups[] = {
        {" Greens in regulation ",
         {{"Greens Available", "giravail", 18, 1}, {"Greens Hit", "gir", 18, 1}, {"Percentage", "girpct", 0, 0}}},
        {" Fairways Hit ",
         {{"Driving Holes", "fwyhithole", 18, 1}, {"Fairways Hit", "fwyhit", 18, 1}, {"Percentage", "fwypct", 0, 0}}},
        {" Up & Downs ",
         {{"Up & Down Chances", "udchances", 18, 1}, {"Up & Downs Made", "updown", 18, 1}, {"Percentage", "udpct", 0, 0}}},
        {" Sand Saves",
         {{"Sand Save Chances", "sschances", 18, 1}, {"Sand Saves Made", "sandsave", 18, 1}, {"Percentage", "sspct", 0, 0}}},
        {" Average Drive Length ",
         {{"Total Driving Holes", "totdrvhole", 18, 1}, {"Average Drive Length", "avgdrvlen", 500, 5}}},
        {" Miss Hits ", {{"Total Miss Hits", "misshit", 18, 1}, {"% of Total Strokes", "misshitpct", 0, 0}}},
        {" Putting ",
         {{"Putts Taken", "putts", 100, 1}, {"Per Hole Average", "puttsavg", 0, 0}, {"% of Total Strokes", "puttspct", 0, 0}}},
        {" Penalty Strokes", {{"Total Penalty Strokes", "penalty", 18, 1}, {"% of Total Strokes", "penaltypct", 0, 0}}},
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
            QWidget* w = e.maximum ? static_cast<QWidget*>(statbox(e.name, e.maximum, e.step)) : figurebox(e.name);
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
    connect(m_counts.value(QStringLiteral("gir")), &QSpinBox::valueChanged, this, [this] {
        QSpinBox* avail = m_counts.value(QStringLiteral("giravail"));
        if (avail->value() == 0) {
            const QSignalBlocker quiet(avail);
            avail->setValue(m_holesplayed);
            calcstats();
        }
    });
    return page;
}

void entercard::fillstats(const card::cardcounts& c)
{
    for (const card::countfield& f : card::countfields) {
        QSpinBox* b = m_counts.value(QLatin1String(f.name));
        const QSignalBlocker quiet(b);
        // The range binds what the user types, not what the round counted.
        b->setMaximum(qMax(b->property("range").toInt(), c.*f.value));
        b->setValue(c.*f.value);
    }
    calcstats();
}

card::cardcounts entercard::pagecounts() const
{
    card::cardcounts c;
    for (const card::countfield& f : card::countfields)
        c.*f.value = m_counts.value(QLatin1String(f.name))->value();
    return c;
}

void entercard::calcstats()
{
    const card::cardfigures f = card::calcfigures(pagecounts(), m_score, m_holesplayed);
    const std::pair<const char*, double> figures[] = {
        {"girpct", f.girpct},         {"fwypct", f.fwypct},         {"udpct", f.udpct},
        {"sspct", f.sspct},           {"misshitpct", f.misshitpct}, {"penaltypct", f.penaltypct},
        {"puttspct", f.puttspct},     {"puttsavg", f.puttsavg}};
    for (const auto& [name, v] : figures)
        m_figures.value(QLatin1String(name))->setText(QString::number(v, 'f', 1));
}
