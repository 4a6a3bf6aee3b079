/*
 * Turns a table's definition into the order names and search keys of the lookup windows, renumbers
 * golfers in SQL and moves phones in and out of their mask. A table that is not defined gives an
 * empty list of names and a text key.
 */
#include "lookupdata.h"

#include "store/fields.h"
#include "widgets/maskvalidator.h"

namespace lookup {

QStringList ordernames(const QString& table)
{
    QStringList out;
    if (const store::tabledef* t = store::table(table))
        for (const auto& o : t->orders)
            out << o.name.toUpper();
    return out;
}

QVariant searchkey(const QString& table, const QString& order, const QString& text)
{
    const store::tabledef* t = store::table(table);
    const store::order* o = t ? t->findorder(order) : nullptr;
    const store::field* f = o ? t->findfield(o->key) : nullptr;
    if (f && (f->type == store::ftype::integer || f->type == store::ftype::real))
        return text.trimmed().toDouble(); // 0 when the text is no number
    return text.trimmed().toUpper();
}

bool renumbersortrec(store::tableset& s, const QString& order)
{
    const QString by = store::tableset::orderby(fields::player::table, order);
    if (by.isEmpty())
        return false;
    // The ranks are worked out in n first, then each row picks up its own by recno; deleted rows
    // keep the sortrec they had.
    return s.exec(QStringLiteral("WITH n AS (SELECT recno, row_number() OVER (%1) AS pos FROM player) "
                                 "UPDATE main.player SET sortrec = (SELECT pos FROM n WHERE n.recno = main.player.recno) "
                                 "WHERE deleted = 0")
                      .arg(by));
}

QString showphone(const QString& stored) { return maskvalidator(phonemask).place(stored); }

QString storephone(const QString& shown)
{
    QString out = maskvalidator(phonemask).strip(shown);
    // Just the end is trimmed: a blank further in stays.
    while (out.endsWith(QLatin1Char(' ')))
        out.chop(1);
    return out;
}

} // namespace lookup
