/*
 * Lets the user pick a golfer and previews that golfer's handicap spread. open() reads the opening
 * data through a fresh table set and builds the form only when both the tables and the data came
 * through. The form then owns the set, and print() prepares the spread from it and closes the form
 * after the preview.
 */
#include "handicapspread.h"

#include "core/globals.h"
#include "core/workspace.h"
#include "reports/runner.h"
#include "statsshared.h"
#include "widgets/golferlist.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

handicapspread::handicapspread(std::unique_ptr<store::tableset> set, spreads::opening opening, QString spreadpath,
                               QWidget* parent)
    : QWidget(parent), m_set(std::move(set)), m_cexplain(std::move(opening.cexplain)),
      m_spreadpath(std::move(spreadpath))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("handicapspread"));
    setWindowTitle(QStringLiteral("Player Handicap Spread"));

    auto* row = new QHBoxLayout;
    m_golfers = statsshared::playerlist(this, row, std::move(opening.golfers), QString(), 190);
    row->addStretch(1);
    QPushButton* print = nullptr;
    QHBoxLayout* buttons = statsshared::printrow(this, print);
    // Without a golfer in the list the button starts disabled; print() still checks for one
    // itself.
    print->setEnabled(m_golfers->golfer() != nullptr);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(row);
    lay->addStretch(1);
    lay->addLayout(buttons);

    connect(print, &QPushButton::clicked, this, &handicapspread::print);
}

handicapspread::~handicapspread() = default;

handicapspread* handicapspread::open(QWidget* opener)
{
    const globals& g = globals::get();
    workspace::setlogo(false);
    return workspace::open(
        [&]() -> handicapspread* {
            auto set = std::make_unique<store::tableset>(g.z_data);
            if (!set->valid() || !spreads::opentables(*set))
                return nullptr; // the store has reported why
            auto opening = spreads::load(*set);
            if (!opening)
                return nullptr;
            // The set moves into the form only here; on the early returns above it is destroyed
            // with the lambda.
            return new handicapspread(std::move(set), std::move(*opening), g.zzlocal + QStringLiteral("spread.dbf"));
        },
        true, opener);
}

void handicapspread::print()
{
    const golferrow* g = m_golfers->golfer();
    if (!g)
        return;
    const auto spread = spreads::prepare(*m_set, *g, m_cexplain, m_spreadpath);
    if (!spread)
        return; // the store has reported why; the form stays for another try
    reports::preview(reports::handicapspread(*spread), this);
    // WA_DeleteOnClose lets closing delete the form, so this stays the last statement and no
    // member is used after it.
    workspace::close(this);
}
