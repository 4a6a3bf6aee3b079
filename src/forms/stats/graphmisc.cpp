/*
 * Shows one golfer's putting as two charts, each with a caption, and a short summary, and lets the
 * user change the golfer. load reads the golfer list and the figures before a widget exists; the
 * constructor builds the widgets and passes the figures to showfigures, as choosegolfer does after
 * each new read. Captions, charts and summary are filled there together, so they come from the
 * same figures. The window keeps its own set of open tables in m_set for those later reads.
 */
#include "graphmisc.h"
#include "statsshared.h"

#include "core/workspace.h"
#include "store/fields.h"
#include "widgets/paraverage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString caption(const QString& name) { return QStringLiteral("Putting Stats - ") + name; }

QLabel* chartcaption(QWidget* parent, const QString& name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    // Player data ends up in these captions, so they are shown as they are and not searched for
    // markup.
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignCenter);
    // A long history's counts make it wider than its chart: it breaks rather than losing its ends.
    l->setWordWrap(true);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

// Each rate is given in two ways that agree: 100 / 1.68 is about 60 holes and 100 / 3.13 about 32.
QString graphmisc::notetext()
{
    return QStringLiteral("Note: In 2007, Halbeck three putt average was 1.68 percent. This equates to 1 three putt "
                          "every 60 holes played!") +
           QStringLiteral(" The Pro tour averaged a three putt percentage of 3.13%, or 1 three putt every 32 holes.");
}

// The figures are read only when the golfer list could be; if either fails the result is empty and
// there is nothing to build a window from.
std::optional<graphmisc::start> graphmisc::load(store::tableset& s, const QString& player, const QString& name)
{
    auto golfers = golferlist::load(s);
    auto f = golfers ? putting::load(s, player) : std::nullopt;
    if (!f)
        return std::nullopt;
    return start{std::move(*golfers), player, name, std::move(*f)};
}

graphmisc* graphmisc::open(const QString& player, const QString& name, QWidget* opener)
{
    const QStringList tables{fields::player::table, fields::scoredet::table};
    auto* form = workspace::open([&] { return statsshared::build<graphmisc>(tables, player, name); }, true, opener);
    // Without a form there is no frame to adjust below.
    if (!form)
        return nullptr;
    // No minimise button either.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget())) {
        // Changing window flags can hide a widget in Qt, so the frame is shown again once it is
        // set up.
        sub->setWindowFlags(sub->windowFlags() & ~Qt::WindowMinimizeButtonHint);
        sub->setWindowIcon(form->windowIcon());
        sub->show();
    }
    return form;
}

graphmisc::graphmisc(std::unique_ptr<store::tableset> set, start data, QWidget* parent)
    : QWidget(parent), m_set(std::move(set)), m_player(data.player)
{
    // Closing deletes the window together with the tables that m_set owns.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption(data.name.trimmed()));
    setWindowIcon(QIcon(QStringLiteral(":/images/roreve4.png")));

    auto* top = new QHBoxLayout;
    m_golferlist = statsshared::playerlist(this, top, std::move(data.golfers), data.player);
    connect(m_golferlist, &golferlist::chosen, this, &graphmisc::choosegolfer);
    top->addStretch(1);

    m_converts = chartcaption(this, QStringLiteral("Lconverts"));
    m_percent = chartcaption(this, QStringLiteral("Lpercent"));
    m_graph = new paraverage(this);
    m_graph->setObjectName(QStringLiteral("graph"));
    m_graph2 = new paraverage(this);
    m_graph2->setObjectName(QStringLiteral("graph2"));
    const QString putts = QStringLiteral("Putts");
    // These names are the same for every golfer, so they are set once here; showfigures changes
    // only the values.
    m_graph2->setnames({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                        QStringLiteral("4+")},
                       {putts, putts, putts, putts, putts});
    auto* charts = new QGridLayout;
    charts->addWidget(m_converts, 0, 0);
    charts->addWidget(m_percent, 0, 1);
    charts->addWidget(m_graph, 1, 0, Qt::AlignHCenter);
    charts->addWidget(m_graph2, 1, 1, Qt::AlignHCenter);

    m_summary = new QPlainTextEdit(this);
    m_summary->setObjectName(QStringLiteral("summary"));
    m_summary->setReadOnly(true);
    m_summary->setEnabled(false);
    m_summary->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_summary->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Room for two lines of text and 14 pixels besides: a line spacing of 15 gives a height of 44.
    m_summary->setFixedHeight(m_summary->fontMetrics().lineSpacing() * 2 + 14);
    {
        // Disabled for the user, but as readable as any text.
        QPalette p = m_summary->palette();
        // Copies the active colours into the Disabled group of the palette, the one Qt draws with
        // while the widget is disabled.
        p.setColor(QPalette::Disabled, QPalette::Text, p.color(QPalette::Active, QPalette::Text));
        p.setColor(QPalette::Disabled, QPalette::Base, p.color(QPalette::Active, QPalette::Base));
        m_summary->setPalette(p);
    }

    auto* note = new QLabel(notetext(), this);
    note->setObjectName(QStringLiteral("note"));
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);

    auto* exit = new QPushButton(QStringLiteral("Exit"), this);
    exit->setObjectName(QStringLiteral("exit"));
    connect(exit, &QPushButton::clicked, this, [this] { workspace::close(this); });
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(note, 1);
    bottom->addWidget(exit, 0, Qt::AlignBottom);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(10, 8, 10, 8);
    v->addLayout(top);
    v->addLayout(charts);
    v->addWidget(m_summary);
    v->addLayout(bottom);
    // Only the width is fixed, so captions and note that wrap onto more lines can still make the
    // window higher.
    setFixedWidth(680);

    // Comes last because showfigures writes into the captions, both charts and the summary, which
    // must exist by then.
    showfigures(data.figures);
}

graphmisc::~graphmisc() = default;

// Fills the left chart and its caption from the conversions and the right pair from the
// distribution of putts. Nothing of the previous golfer is read, so it serves the first display
// and each change alike.
void graphmisc::showfigures(const putting::figures& f)
{
    m_converts->setText(putting::conversioncaption(f));
    m_graph->setup(f.conversions(), f.attempts, f.holed);
    m_percent->setText(putting::percentcaption(f));
    m_graph2->setupputtpercentage(f.distribution(), f.putted);
    m_summary->setPlainText(putting::summary(f).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void graphmisc::choosegolfer(int row)
{
    const auto who = statsshared::pick(*m_set, m_golferlist, row, m_player);
    if (!who)
        return;
    // Read into a local first, so a failure leaves the charts as they are.
    const auto f = putting::load(*m_set, who->player);
    if (!f) {
        // m_player has not changed yet and still names the golfer shown, to whom the list returns.
        statsshared::unpick(m_golferlist, m_player);
        return;
    }
    // Set only now that the read has worked, so that m_player, the title and the charts change
    // together.
    m_player = who->player;
    setWindowTitle(caption(who->name));
    showfigures(*f);
}
