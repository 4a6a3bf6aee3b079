#include "statsdata.h"

#include "core/globals.h"
#include "store/fields.h"

namespace statsdata {

namespace pl = fields::player;

std::unique_ptr<store::tableset> openset(const QStringList& tables)
{
    auto s = std::make_unique<store::tableset>(globals::get().z_data);
    if (!s->valid())
        return nullptr;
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
    return r->value(pl::firstname).toString().trimmed() + QLatin1Char(' ') + r->value(pl::lastname).toString().trimmed();
}

} // namespace statsdata
