#pragma once
// A list of table rows for a grid: each column shows one field through a formatter of its own.
// Columns marked editable hand each edited cell to a writer, which stores it at once.
#include "store/tableset.h"

#include <QAbstractTableModel>
#include <QColor>
#include <functional>
#include <optional>
#include <vector>

class rowmodel : public QAbstractTableModel {
public:
    struct column {
        QString header;
        QString field;
        QString order = {}; // the index order a click on the header sets, "" for none
        std::function<QString(const QVariant&)> show = {};
        bool editable = false;
        int chars = 0;      // the widest value in characters (the field's width), 0 for the header's
        bool right = false; // numbers stand right-aligned
        bool digits = false; // the values are all digits (ids): measured as digits, wider than the average
    };
    // Stores an edited cell: the row, the field and the text typed. Returns the value now
    // stored, or nothing when it was not stored.
    using writer = std::function<std::optional<QVariant>(const store::row&, const QString& field, const QString& text)>;

    rowmodel(std::vector<column> columns, QObject* parent);

    void setrows(std::vector<store::row> rows);
    void setband(std::function<QColor(const store::row&)> band) { m_band = std::move(band); }
    void setwriter(writer w) { m_writer = std::move(w); }
    void setreadonly(bool on) { m_readonly = on; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

    const store::row& rowat(int r) const { return m_rows.at(size_t(r)); }
    qint64 recnoat(int r) const;
    int rowof(qint64 recno) const; // -1 when absent
    const column& columnat(int c) const { return m_columns.at(size_t(c)); }
    // Gives each of a view's columns the width of its header, of its field's width in the view's
    // font (digits for numbers and ids) or of its widest value listed, whichever is widest, and
    // returns the width of them all. The field's width is what holds the rows added after the
    // fitting (the first golfer of an empty list).
    int fitcolumns(class QTableView* view) const;

private:
    std::vector<column> m_columns;
    std::vector<store::row> m_rows;
    std::function<QColor(const store::row&)> m_band;
    writer m_writer;
    bool m_readonly = false;
};
