#include "reportcard.h"

#include "linearset.h"

#include "core/globals.h"
#include "core/workspace.h"
#include "errors/messages.h"
#include "handicap/tables.h"
#include "reports/reportcard.h"
#include "store/fields.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace plr = fields::player;

bool reportcard::opentables(store::tableset& s)
{
    return s.openall({plr::table, fields::scorehdr::table});
}

reportcard::reportcard(store::tableset& s, std::vector<golferrow> golfers, QWidget* parent)
    : QWidget(parent), m_set(s)
{
    setObjectName(QStringLiteral("reportcard"));
    setWindowTitle(QStringLiteral("Player Report Card"));

    auto* caption = new QLabel(QStringLiteral("Player"), this);
    m_golfer = new QComboBox(this);
    m_golfer->setObjectName(QStringLiteral("golfer"));
    m_golfer->setMaxVisibleItems(15);
    m_golfer->setMinimumWidth(180);
    caption->setBuddy(m_golfer);
    m_golfers = new golferlist(m_golfer);
    m_golfers->fill(std::move(golfers), globals::get().zs_defplyr);

    auto* print = new QPushButton(QStringLiteral("Print"), this);
    print->setObjectName(QStringLiteral("print"));
    connect(print, &QPushButton::clicked, this, &reportcard::print);
    auto* exit = new QPushButton(QStringLiteral("Exit"), this);
    exit->setObjectName(QStringLiteral("exit"));
    connect(exit, &QPushButton::clicked, this, [this] { workspace::close(this); });

    auto* row = new QHBoxLayout;
    row->addWidget(caption);
    row->addWidget(m_golfer, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(print);
    buttons->addWidget(exit);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(row);
    lay->addSpacing(12);
    lay->addLayout(buttons);
}

reportcard* reportcard::open()
{
    workspace::setlogo(false);
    store::tableset* s = globals::get().common;
    if (!s) {
        messages::stop(QStringLiteral("The database is not open."), QStringLiteral("Player Report Card"));
        return nullptr;
    }
    if (!opentables(*s))
        return nullptr;
    auto golfers = golferlist::load(*s);
    if (!golfers)
        return nullptr;
    auto* form = new reportcard(*s, std::move(*golfers));
    workspace::showcentred(form);
    return form;
}

std::optional<grading::card> reportcard::prepare(store::tableset& s, const QString& player, const QDate& today)
{
    const auto rows = linearset::report(player);
    if (!rows)
        return std::nullopt;
    const auto who = s.selectone(QStringLiteral("SELECT firstname, lastname FROM player WHERE player = ?"), {player});
    if (!who)
        return std::nullopt;
    const auto ncap = handicap::calcphi(s, player, handicap::variant::E);
    if (!ncap)
        return std::nullopt;
    const QString name = who->value(plr::firstname).toString().trimmed() + QLatin1Char(' ') +
                         who->value(plr::lastname).toString().trimmed();
    return grading::make(*rows, *ncap, name, today);
}

void reportcard::print()
{
    const QString player = m_golfers->player();
    if (player.isEmpty())
        return;
    globals::get().pub_work = QStringLiteral("N");
    std::optional<grading::card> card;
    {
        // Shown while the run works, gone once it is done: the run is the wait.
        const messages::working busy(QStringLiteral("Preparing Report...Please Wait"));
        card = prepare(m_set, player, QDate::currentDate());
    }
    if (!card)
        return;
    messages::notice(QStringLiteral("Printing Report"), 500);
    reports::preview(reports::reportcard(grading::printable(*card)), this);
}
