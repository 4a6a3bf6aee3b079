#pragma once
// What the statistics forms share: the hole analysis's and the putting statistics' private set of
// open tables, read before the window is built, and the golfer's name for their captions; the
// "Player" list of those two, the statistics window, the handicap spread and the report card; the
// "Print" and "Exit" row of the printing forms.
#include "store/tableset.h"
#include "widgets/golferlist.h"

#include <memory>
#include <optional>

class QBoxLayout;
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace statsshared {

// A private set over the data folder with the tables opened for shared use; null when the
// container or a table could not be opened (the store reported why).
std::unique_ptr<store::tableset> openset(const QStringList& tables);

// First and last name, each trimmed, joined by a blank; empty when the store failed, "" when the
// golfer is not on file.
std::optional<QString> fullname(store::tableset& s, const QString& player);

// A window built from what it reads: its private set, then Form::load(set, player, name), then
// Form(set, data). Null when either failed (the store said why).
template <class Form> Form* build(const QStringList& tables, const QString& player, const QString& name)
{
    auto set = openset(tables);
    auto data = set ? Form::load(*set, player, name) : std::nullopt;
    return data ? new Form(std::move(set), std::move(*data)) : nullptr;
}

// The "Player" list Comboplayer of form, with its caption, added to row: every golfer by first
// name, starting on the default golfer, then on the golfer passed in. width: the list's least
// width, which also keeps a small form wide enough for its title.
golferlist* playerlist(QWidget* form, QBoxLayout* row, std::vector<golferrow> golfers, const QString& passed,
                       int width = 130);

// A golfer chosen in the "Player" list, with the full name.
struct picked {
    QString player;
    QString name;
};
// The golfer of the list's row; empty when that golfer is no longer on file (the user is told) or
// the store failed (it reported why), and the list is back on the golfer shown.
std::optional<picked> pick(store::tableset& s, golferlist* list, int row, const QString& shown);
// The list back on the golfer shown, after a pick whose figures could not be read.
void unpick(golferlist* list, const QString& shown);
// "This golfer is no longer on file."
void saygone();

// "Print" (print) and "Exit" (exit, which closes form) at the right of a new row.
QHBoxLayout* printrow(QWidget* form, QPushButton*& print);

} // namespace statsshared
