/*
 * Serves the rows of one table to a Qt grid, formatting, colouring and aligning each cell from its
 * column's settings. A new row list replaces the old one inside a model reset, so views never see
 * half of each. An edit goes to the writer first, and the row here changes only to what the writer
 * says is now stored. Record numbers and row positions convert both ways, so a caller can find a
 * record again after a reload.
 */
#include "rowmodel.h"

#include "store/fields.h"
#include "widgets/cellgrid.h"

#include <QHeaderView>
#include <QTableView>

rowmodel::rowmodel(std::vector<column> columns, QObject* parent) : QAbstractTableModel(parent), m_columns(std::move(columns))
{
}

void rowmodel::setrows(std::vector<store::row> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int rowmodel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }
int rowmodel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_columns.size()); }

// The editor opens on the same formatted text the cell shows, since both roles share one case.
// Without a formatter the value loses its surrounding blanks.
QVariant rowmodel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const store::row& r = rowat(index.row());
    const column& c = columnat(index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        const QVariant v = r.value(c.field);
        return c.show ? c.show(v) : v.toString().trimmed();
    }
    case Qt::BackgroundRole:
        return m_band ? QVariant(m_band(r)) : QVariant();
    case Qt::TextAlignmentRole:
        return c.right ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    default:
        return {};
    }
}

bool rowmodel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable) || !m_writer)
        return false;
    store::row& r = m_rows.at(size_t(index.row()));
    const QString field = columnat(index.column()).field;
    // The writer sees the row as it was before the edit. Its answer, not the typed text, goes into
    // the row, so a value it adjusted shows as adjusted.
    const std::optional<QVariant> stored = m_writer(r, field, value.toString());
    if (!stored)
        return false;
    r.insert(field, *stored);
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags rowmodel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && !m_readonly && index.column() < columnCount() && columnat(index.column()).editable)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant rowmodel::headerData(int section, Qt::Orientation o, int role) const
{
    if (role == Qt::DisplayRole && o == Qt::Horizontal && section < columnCount())
        return columnat(section).header;
    return {};
}

qint64 rowmodel::recnoat(int r) const
{
    // A position outside the list gives 0 rather than the exception rowat would throw.
    return r >= 0 && r < rowCount() ? rowat(r).value(fields::recno).toLongLong() : 0;
}

int rowmodel::rowof(qint64 recno) const
{
    for (int i = 0; i < rowCount(); ++i)
        if (recnoat(i) == recno)
            return i;
    return -1;
}

int rowmodel::fitcolumns(QTableView* view) const
{
    const QFontMetrics fm(view->font());
    const int margin = cellmargin(view);
    int total = 0;
    for (int c = 0; c < columnCount(); ++c) {
        const column& col = columnat(c);
        // A numeric column of 6 characters is measured as "999999"; with chars at 0 only the
        // margin is left, and the header or contents decide.
        const int field = col.right || col.digits ? fm.horizontalAdvance(QString(col.chars, QLatin1Char('9')))
                                                  : col.chars * fm.averageCharWidth();
        // The cast is needed because QTableView makes sizeHintForColumn protected, while its base
        // class leaves it public.
        const int w = std::max({view->horizontalHeader()->sectionSizeHint(c), field + margin,
                                static_cast<const QAbstractItemView*>(view)->sizeHintForColumn(c)});
        view->setColumnWidth(c, w);
        total += w;
    }
    return total;
}
