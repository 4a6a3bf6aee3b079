#include "handicapspread.h"

#include "core/globals.h"
#include "core/workspace.h"
#include "reports/runner.h"
#include "widgets/golferlist.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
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

    auto* caption = new QLabel(this);
    caption->setTextFormat(Qt::PlainText);
    caption->setText(QStringLiteral("Player"));
    m_player = new QComboBox(this);
    m_player->setObjectName(QStringLiteral("Comboplayer"));
    m_player->setMinimumWidth(160);
    m_golfers = new golferlist(m_player);
    m_golfers->fill(std::move(opening.golfers), globals::get().zs_defplyr);

    auto* print = new QPushButton(QStringLiteral("Print"), this);
    print->setObjectName(QStringLiteral("print"));
    print->setEnabled(m_golfers->golfer() != nullptr);
    auto* exit = new QPushButton(QStringLiteral("Exit"), this);
    exit->setObjectName(QStringLiteral("exit"));

    auto* row = new QHBoxLayout;
    row->addWidget(caption);
    row->addWidget(m_player);
    row->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(print);
    buttons->addWidget(exit);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(row);
    lay->addStretch(1);
    lay->addLayout(buttons);

    connect(print, &QPushButton::clicked, this, &handicapspread::print);
    connect(exit, &QPushButton::clicked, this, [this] { workspace::close(this); });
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
    workspace::close(this);
}
