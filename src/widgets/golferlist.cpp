/*
 * Keeps a combo box and a vector of golfers in step, so that a row number in one is the row number
 * in the other. Rows come from load, start picks the first selection and fill puts both in place.
 * A later change of the box's index, by the user or through choose, is passed on as chosen(). The
 * lookups golfer and player read the box's index afresh on each call.
 */
#include "golferlist.h"

#include "store/fields.h"

#include <QComboBox>

namespace pl = fields::player;

std::optional<std::vector<golferrow>> golferlist::load(store::tableset& s)
{
    const auto rows = s.select(
        QStringLiteral("SELECT player, firstname, lastname, gender, tee, favname, useesc FROM player ORDER BY recno"));
    // A failed query gives no value, whereas a store without golfers gives an empty vector.
    if (!rows)
        return std::nullopt;
    std::vector<golferrow> out;
    out.reserve(rows->size());
    // The values follow the member order of golferrow, since the braces fill it by position.
    for (const store::row& r : *rows)
        out.push_back({r.value(pl::player).toString(), r.value(pl::firstname).toString().trimmed(),
                       r.value(pl::lastname).toString().trimmed(), r.value(pl::gender).toInt(),
                       r.value(pl::tee).toString().trimmed(), r.value(pl::favname).toString().trimmed(),
                       r.value(pl::useesc).toInt()});
    return out;
}

int golferlist::find(const std::vector<golferrow>& rows, const QString& id)
{
    // A blank id matches no row, which lets callers leave out the passed golfer.
    if (id.trimmed().isEmpty())
        return -1;
    const QString want = key::player(id);
    for (int i = 0; i < int(rows.size()); ++i)
        if (rows[i].player == want)
            return i;
    return -1;
}

int golferlist::start(const std::vector<golferrow>& rows, const QString& defplyr, const QString& passed)
{
    // A later match replaces an earlier one. For rows A, B, C with default B, passing C gives 2,
    // passing an unlisted id gives 1, and with neither listed the result is 0.
    int at = rows.empty() ? -1 : 0;
    for (const QString& id : {defplyr, passed})
        if (const int i = find(rows, id); i >= 0)
            at = i;
    return at;
}

golferlist::golferlist(QComboBox* box) : QObject(box), m_box(box)
{
    box->setMaxVisibleItems(15);
    connect(box, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!m_filling)
            emit chosen(i);
    });
}

void golferlist::fill(std::vector<golferrow> rows, int current)
{
    // clear, addItem and setCurrentIndex can each change the index; the flag keeps those changes
    // from going out as chosen(). The caller has to read the new selection itself.
    m_filling = true;
    m_rows = std::move(rows);
    m_box->clear();
    for (const golferrow& g : m_rows)
        m_box->addItem(g.firstname);
    // An index outside the rows falls back to the first row, or to -1 when there are none.
    m_box->setCurrentIndex(current >= 0 && current < int(m_rows.size()) ? current : (m_rows.empty() ? -1 : 0));
    m_filling = false;
}

void golferlist::fill(std::vector<golferrow> rows, const QString& defplyr, const QString& passed)
{
    // Worked out in its own statement, because the next one moves the rows away.
    const int at = start(rows, defplyr, passed);
    fill(std::move(rows), at);
}

int golferlist::current() const { return m_box->currentIndex(); }

// The pointer goes into m_rows, so it is good only until the next fill.
const golferrow* golferlist::golfer() const
{
    const int i = current();
    return i >= 0 && i < int(m_rows.size()) ? &m_rows[i] : nullptr;
}

QString golferlist::player() const
{
    const golferrow* g = golfer();
    return g ? g->player : QString();
}

bool golferlist::choose(const QString& id)
{
    const int i = find(m_rows, id);
    if (i < 0)
        return false;
    // Choosing the row already shown returns true without a chosen() signal, as the index does not
    // change.
    m_box->setCurrentIndex(i);
    return true;
}
