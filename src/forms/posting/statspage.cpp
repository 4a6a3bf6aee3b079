/*
 * Builds the statistics page from one table of groups and keeps the computed figures in step with
 * the counts. A row with a field pointer becomes a spin box in m_counts, a row without one a
 * read-only box in m_figures, and the later methods find the boxes by these names. An edit goes
 * through valueChanged to calcstats(), which reads the boxes back through counts(), adds the score
 * and holes given to setbases() and writes the texts. fill() loads a whole set of counts with
 * signals blocked and computes once at the end.
 */
#include "statspage.h"

#include "store/fields.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

statspage::statspage(QWidget* parent) : QWidget(parent)
{
    namespace st = fields::scorestat;
    // Each row sets either count or figure, and that choice decides the kind of box; a figure row
    // leaves maximum and step at 0 because nothing reads them.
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
    auto* g = new QGridLayout(this);
    int i = 0;
    for (const group& gr : groups) {
        // "&" is a plain ampersand here, not a shortcut mark.
        auto* box = new QGroupBox(QString::fromLatin1(gr.title).replace(QLatin1Char('&'), QStringLiteral("&&")), this);
        auto* form = new QFormLayout(box);
        form->setVerticalSpacing(3);
        form->setContentsMargins(8, 4, 8, 4);
        for (const entry& e : gr.entries) {
            QWidget* w = e.count ? static_cast<QWidget*>(statbox(*e.count, e.maximum, e.step)) : figurebox(e.figure);
            // The label is made by hand because addRow() with a plain string makes a buddy label,
            // which would take the "&" of "Up & Down Chances" as a shortcut mark.
            auto* label = new QLabel(box);
            label->setTextFormat(Qt::PlainText);
            label->setText(QLatin1String(e.label));
            form->addRow(label, w);
        }
        // Three groups to a row: the eighth, i = 7, lands in row 2, column 1.
        g->addWidget(box, i / 3, i % 3);
        ++i;
    }
    for (QSpinBox* b : std::as_const(m_counts))
        connect(b, &QSpinBox::valueChanged, this, &statspage::calcstats);
    fillwhenempty(st::gir, st::giravail, m_holesplayed);
    fillwhenempty(st::fwyhit, st::fwyhithole, m_driveholes);
}

// A hit where the base is still 0: the base takes what the round offered.
void statspage::fillwhenempty(const QString& hit, const QString& base, const int& with)
{
    QSpinBox* b = m_counts.value(base);
    // The lambda refers to the member passed as "with", not to a copy, so values set later by
    // setbases() or setdriveholes() are the ones used. With 18 holes played and 0 greens
    // available, typing 1 green hit makes 18 available.
    connect(m_counts.value(hit), &QSpinBox::valueChanged, this, [this, b, &with] {
        if (b->value() == 0 && with > 0) {
            // Without the blocker the new base would run calcstats() through its own signal as
            // well as through the call below.
            const QSignalBlocker quiet(b);
            b->setValue(with);
            calcstats();
        }
    });
}

QSpinBox* statspage::statbox(const QString& name, int maximum, int step)
{
    auto* b = new QSpinBox;
    b->setObjectName(name);
    b->setRange(0, maximum);
    b->setSingleStep(step);
    b->setAlignment(Qt::AlignRight);
    b->setFixedWidth(56);
    // The normal maximum is kept as a property because fill() may raise the real one and needs
    // this value to come back to.
    b->setProperty("range", maximum);
    m_counts.insert(name, b);
    return b;
}

QLineEdit* statspage::figurebox(const char* name)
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

// Only stores the bases; the figures follow at the next fill() or calcstats().
void statspage::setbases(int score, int holesplayed)
{
    m_score = score;
    m_holesplayed = holesplayed;
}

void statspage::fill(const carddata::cardcounts& c)
{
    for (const carddata::countfield& f : carddata::countfields) {
        QSpinBox* b = m_counts.value(f.name);
        const QSignalBlocker quiet(b);
        // The maximum is set before the value, or the box would clamp it. A stored drive length of
        // 520 raises the limit of 500 to 520; a later fill with 250 brings it back to 500.
        b->setMaximum(qMax(b->property("range").toInt(), c.*f.value));
        b->setValue(c.*f.value);
    }
    calcstats();
}

carddata::cardcounts statspage::counts() const
{
    carddata::cardcounts c;
    for (const carddata::countfield& f : carddata::countfields)
        c.*f.value = m_counts.value(f.name)->value();
    return c;
}

void statspage::calcstats()
{
    const carddata::cardfigures f = carddata::calcfigures(counts(), m_score, m_holesplayed);
    // Each name here must be one that the constructor gave to a figurebox(), since the lookup
    // below is used without a null check.
    const std::pair<const char*, double> figures[] = {
        {"girpct", f.girpct},         {"fwypct", f.fwypct},         {"udpct", f.udpct},
        {"sspct", f.sspct},           {"misshitpct", f.misshitpct}, {"penaltypct", f.penaltypct},
        {"puttspct", f.puttspct},     {"puttsavg", f.puttsavg}};
    for (const auto& [name, v] : figures)
        m_figures.value(QLatin1String(name))->setText(QString::number(v, 'f', 1));
}
