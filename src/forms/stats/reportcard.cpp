/*
 * Lets the user pick a golfer and previews the graded report card. print() calls prepare(), which
 * runs the trends report, looks up the full name, works out the index and hands all three to the
 * grading; the first step without a result ends the run with no card. The form works in the set it
 * was given, while the trends report opens one of its own.
 */
#include "reportcard.h"

#include "linearset.h"
#include "statsshared.h"

#include "core/globals.h"
#include "core/workspace.h"
#include "errors/messages.h"
#include "handicap/tables.h"
#include "reports/reportcard.h"
#include "store/fields.h"

#include <QHBoxLayout>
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

    auto* row = new QHBoxLayout;
    m_golfers = statsshared::playerlist(this, row, std::move(golfers), QString(), 180);
    row->addStretch(1);
    QPushButton* print = nullptr;
    QHBoxLayout* buttons = statsshared::printrow(this, print);
    connect(print, &QPushButton::clicked, this, &reportcard::print);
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
    const auto name = statsshared::fullname(s, player);
    if (!name)
        return std::nullopt;
    // The report and the name are in hand by now, so a golfer who is not on file never gets as far
    // as this call, which rewrites the marks of the rounds.
    const auto ncap = handicap::calcphi(s, player, handicap::variant::E);
    if (!ncap)
        return std::nullopt;
    return grading::make(*rows, *ncap, *name, today);
}

void reportcard::print()
{
    const QString player = m_golfers->player();
    if (player.isEmpty())
        return;
    // Set to "N" for the run; linearset::report() puts it back to "Y" on success and failure
    // alike, so it does not stay "N" when no card comes back.
    globals::get().pub_work = QStringLiteral("N");
    // Declared outside the block because the card has to outlive the busy message.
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
