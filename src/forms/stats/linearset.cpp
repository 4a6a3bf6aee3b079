/*
 * Shows four trend graphs of one golfer, or computes the trends for a report without a window. In
 * window mode open() loads the golfer's rounds and statistics and runs the dialog; a change in a
 * list goes through draw(), which takes its points from the loaded history. Hole records join that
 * history later through readholes(), after the first paint or when a hole kind is drawn before
 * that. finish() ends the menu lock and sets pub_work to "Y" when the window goes, and report()
 * sets it for its own run.
 */
#include "linearset.h"

#include "core/workspace.h"
#include "errors/messages.h"
#include "forms/shell/printscreen.h"
#include "store/fields.h"

#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>

namespace {

namespace plr = fields::player;

// Where each graph stands in the window, and the list position it starts on.
constexpr std::array<QPoint, linearset::graphs> places = {QPoint(30, 55), QPoint(345, 55), QPoint(30, 300),
                                                          QPoint(345, 300)};
// Positions count from 1 here and the constructor takes 1 off for the combo box, so 5 selects
// index 4.
constexpr std::array<int, linearset::graphs> starts = {1, 3, 5, 4}; // Gross Score, Putts, Greens, Fairways

const QString title = QStringLiteral("Trends");

void saymissing()
{
    messages::information(QStringLiteral("This golfer is no longer on file."), title);
}

} // namespace

bool linearset::opentables(store::tableset& s)
{
    return s.openall({plr::table, fields::scorehdr::table, fields::scoredet::table, fields::scorestat::table});
}

store::result<linearset::data> linearset::load(store::tableset& s, qint64 recno)
{
    const auto g = s.fetch(plr::table, recno);
    // Absent and failed are kept apart because open() shows its message for an absent golfer only.
    if (!g)
        return g.isabsent() ? store::result<data>(store::absent) : store::result<data>(store::failed);
    const store::row& r = *g;
    data d;
    d.recno = recno;
    d.player = r.value(plr::player).toString();
    d.caption = r.value(plr::firstname).toString().trimmed() + QLatin1Char(' ') +
                r.value(plr::lastname).toString().trimmed() + QStringLiteral(" - Trends");
    // The four graphs the window opens with read rounds and statistics only.
    auto h = trends::load(s, d.player, {trends::source::rounds, trends::source::stats});
    if (!h)
        return store::failed;
    d.history = std::move(*h);
    return d;
}

void linearset::setgraphlist(QComboBox* list)
{
    list->clear();
    for (const trends::kind& k : trends::kinds())
        list->addItem(k.text);
    list->setMaxVisibleItems(20);
}

QString linearset::setgraphinteractive(const QComboBox* list)
{
    const int i = list->currentIndex();
    // A list with nothing selected has index -1 and gives an empty text.
    if (i < 0 || i >= trends::count)
        return QString();
    const trends::kind& k = trends::kinds()[size_t(i)];
    return k.code + QLatin1Char(',') + k.ycaption.left(12);
}

linearset::linearset(store::tableset& s, data d, QWidget* parent) : QDialog(parent), m_set(s), m_data(std::move(d))
{
    setObjectName(QStringLiteral("linearset"));
    setWindowTitle(m_data.caption);
    setModal(true);
    setFixedSize(665, 556);

    auto* hint = new QLabel(QStringLiteral("The screens alive! Move your mouse over objects for more info."), this);
    hint->setObjectName(QStringLiteral("hint"));
    hint->setTextFormat(Qt::PlainText);
    hint->setAlignment(Qt::AlignCenter);
    hint->setGeometry(0, 4, width(), 18);

    for (int i = 0; i < graphs; ++i) {
        m_graph[size_t(i)] = new lineargraph(this);
        m_graph[size_t(i)]->setObjectName(QStringLiteral("graph%1").arg(i + 1));
        // Lists 1 and 2 stand above the upper graphs, 3 and 4 between the rows, each over its graph.
        const int top = places[size_t(i)].y() - 28;
        // The upper graphs stand at y 55, so their lists stand at 55 - 28 = 27 and the captions, 3
        // lower, at 30.
        auto* caption = new QLabel(QStringLiteral("Graph"), this);
        caption->setGeometry(places[size_t(i)].x(), top + 3, 40, 20);
        auto* list = new QComboBox(this);
        list->setObjectName(QStringLiteral("list%1").arg(i + 1));
        setgraphlist(list);
        // Set before the signal is connected, so the starting choice draws nothing yet; the loop
        // at the end of the constructor draws all four graphs once.
        list->setCurrentIndex(starts[size_t(i)] - 1);
        list->setGeometry(places[size_t(i)].x() + 42, top, 230, 24);
        caption->setBuddy(list);
        m_list[size_t(i)] = list;
        connect(list, &QComboBox::currentIndexChanged, this, [this, i](int pos) { draw(i, pos); });
    }
    formmove();

    m_print = new printscreen(this);
    auto* print = new QPushButton(QStringLiteral("Print"), this);
    print->setObjectName(QStringLiteral("print"));
    print->setGeometry(width() - 210, height() - 38, 90, 28);
    connect(print, &QPushButton::clicked, m_print, &printscreen::screencapture);
    auto* exit = new QPushButton(QStringLiteral("exit"), this);
    exit->setObjectName(QStringLiteral("exit"));
    exit->setGeometry(width() - 110, height() - 38, 90, 28);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);

    for (int i = 0; i < graphs; ++i)
        draw(i, m_list[size_t(i)]->currentIndex());
}

// Covers a window that is destroyed without passing through closeEvent() or done().
linearset::~linearset() { finish(); }

void linearset::formmove()
{
    for (int i = 0; i < graphs; ++i)
        m_graph[size_t(i)]->move(places[size_t(i)]);
}

// Reads the hole records at most once with success. A failed read leaves the flag false, so the
// next hole kind that is drawn tries again.
bool linearset::readholes()
{
    if (m_data.holes)
        return true;
    auto h = trends::load(m_set, m_data.player, {trends::source::holes});
    if (!h)
        return false;
    // Only the cards are taken over; the rounds and statistics loaded earlier stay as they are.
    m_data.history.cards = std::move(h->cards);
    m_data.holes = true;
    return true;
}

// Null comes back only for a hole kind whose records could not be read; the other kinds never
// start that read.
const trends::history* linearset::history(const trends::kind& k)
{
    return k.from != trends::source::holes || readholes() ? &m_data.history : nullptr;
}

// The hole records take longer to read than the window to open: they are read once it has
// painted, while the golfer looks at it, so that choosing a hole kind draws at once.
void linearset::paintEvent(QPaintEvent* e)
{
    QDialog::paintEvent(e);
    if (m_painted)
        return;
    // Set before the call is queued, so later repaints do not queue the read again. The queued
    // call runs from the event loop, after this paint event has returned.
    m_painted = true;
    QMetaObject::invokeMethod(this, &linearset::readholes, Qt::QueuedConnection);
}

void linearset::draw(int i, int position)
{
    if (i < 0 || i >= graphs || position < 0 || position >= trends::count)
        return;
    const trends::kind& k = trends::kinds()[size_t(position)];
    const trends::history* h = history(k);
    // Without a history the graph is still plotted, with an empty series, so it takes the new
    // kind's caption and does not keep the curve of the previous one.
    m_graph[size_t(i)]->plot(k.code, k.ycaption.left(12), h ? trends::points(k.code, *h) : trends::series{});
}

// Closing can pass through closeEvent(), done() and the destructor in turn. The held lock marks
// the first of these calls, and the later ones return without writing pub_work again.
void linearset::finish()
{
    if (!m_lock.held())
        return;
    m_lock.release();
    globals::get().pub_work = QStringLiteral("Y");
}

void linearset::closeEvent(QCloseEvent* e)
{
    finish();
    QDialog::closeEvent(e);
}

// The exit button and the Escape key end in reject(), which calls done(), so the lock is released
// on this way out too, before exec() returns.
void linearset::done(int r)
{
    finish();
    QDialog::done(r);
}

void linearset::open(qint64 recno, mode m)
{
    store::tableset s(globals::get().z_data);
    if (!s.valid() || !opentables(s))
        return;
    if (m == mode::report) {
        // report() wants the golfer's id, so the record number is looked up first. The rows it
        // returns are not used here.
        const auto who = s.fetch(plr::table, recno);
        if (who)
            report(who->value(plr::player).toString());
        else if (who.isabsent())
            saymissing();
        return;
    }
    auto d = load(s, recno);
    if (!d) {
        if (d.isabsent())
            saymissing();
        return;
    }
    QWidget* over = workspace::area() ? workspace::area()->window() : nullptr;
    // The dialog keeps a reference to s. It is declared after s and therefore destroyed before it.
    linearset w(s, *std::move(d), over);
    w.exec();
}

std::optional<std::vector<trends::reportrow>> linearset::report(const QString& player)
{
    globals& g = globals::get();
    std::optional<std::vector<trends::reportrow>> rows;
    {
        // The inner block ends the lifetime of the lock and the set before pub_work changes below.
        menulock lock;
        store::tableset s(g.z_data);
        if (s.valid() && opentables(s)) {
            // A count of 0 brings the message; a failed count brings none here. Both leave rows
            // empty.
            const auto found = s.scalar(QStringLiteral("SELECT count(*) FROM player WHERE player = ?"), {player});
            if (found && found->toInt() == 0)
                saymissing();
            else if (found)
                rows = trends::report(s, player);
        }
    }
    g.pub_work = QStringLiteral("Y");
    return rows;
}
