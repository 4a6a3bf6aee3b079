/*
 * Opens table sets, reads golfer names and builds the controls the forms have in common. The
 * functions keep no state of their own: the data folder and default golfer come from globals, the
 * rest from the caller. A pick goes from list row to golfer id to a fresh read of the player
 * table, and without a name the list is refilled on the golfer still shown.
 */
#include "statsshared.h"

#include "core/globals.h"
#include "core/workspace.h"
#include "errors/messages.h"
#include "store/fields.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace statsshared {

namespace pl = fields::player;

std::unique_ptr<store::tableset> openset(const QStringList& tables)
{
    auto s = std::make_unique<store::tableset>(globals::get().z_data);
    if (!s->valid())
        return nullptr;
    // The first table that fails drops the whole set, so a caller never holds a partly opened one.
    for (const QString& t : tables)
        if (!s->open(t))
            return nullptr;
    return s;
}

std::optional<QString> fullname(store::tableset& s, const QString& player)
{
    const auto r = s.selectone(QStringLiteral("SELECT firstname, lastname FROM player WHERE player = ?"),
                               {key::player(player)});
    if (!r)
        return std::nullopt;
    if (r->isEmpty())
        return QString();
    // With both names blank this is still " ", not empty, so pick() does not take a nameless
    // golfer for a missing one.
    return r->value(pl::firstname).toString().trimmed() + QLatin1Char(' ') + r->value(pl::lastname).toString().trimmed();
}

golferlist* playerlist(QWidget* form, QBoxLayout* row, std::vector<golferrow> golfers, const QString& passed,
                       int width)
{
    auto* box = new QComboBox(form);
    box->setObjectName(QStringLiteral("Comboplayer"));
    box->setMinimumWidth(width);
    auto* list = new golferlist(box);
    list->fill(std::move(golfers), globals::get().zs_defplyr, passed);
    auto* caption = new QLabel(QStringLiteral("Player"), form);
    caption->setBuddy(box);
    row->addWidget(caption);
    row->addWidget(box);
    return list;
}

std::optional<picked> pick(store::tableset& s, golferlist* list, int row, const QString& shown)
{
    // A combo box without a selection has index -1; such a row is ignored silently and the list
    // stays as it is.
    if (row < 0 || row >= int(list->rows().size()))
        return std::nullopt;
    const QString id = list->rows()[size_t(row)].player;
    const auto name = fullname(s, id);
    if (name && name->isEmpty())
        saygone();
    if (!name || name->isEmpty()) {
        unpick(list, shown);
        return std::nullopt;
    }
    return picked{id, *name};
}

void unpick(golferlist* list, const QString& shown) { list->fill(list->rows(), golferlist::find(list->rows(), shown)); }

void saygone() { messages::information(QStringLiteral("This golfer is no longer on file."), QStringLiteral("Golfer")); }

QHBoxLayout* printrow(QWidget* form, QPushButton*& print)
{
    print = new QPushButton(QStringLiteral("Print"), form);
    print->setObjectName(QStringLiteral("print"));
    auto* exit = new QPushButton(QStringLiteral("Exit"), form);
    exit->setObjectName(QStringLiteral("exit"));
    QObject::connect(exit, &QPushButton::clicked, form, [form] { workspace::close(form); });
    // The row has no parent yet: the caller must add it to a layout, and must also connect print,
    // as only exit is wired here.
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(print);
    row->addWidget(exit);
    return row;
}

} // namespace statsshared
