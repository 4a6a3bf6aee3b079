#pragma once
// cellgrid: a grid whose cells are edited. Tab and Shift+Tab walk its cells, also out of an open
// editor; Tab after the last cell and Shift+Tab before the first leave the grid for the next or
// previous control, where a plain grid would wrap round and keep the focus for good.
//
// cellmargin: what a cell of any table view adds around its text (the text margins and the grid
// line), for columns sized to their widest text.
#include <QTableView>

int cellmargin(const QTableView* view);

class cellgrid : public QTableView {
    Q_OBJECT
public:
    using QTableView::QTableView;

protected:
    bool focusNextPrevChild(bool next) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    bool atedge(bool next) const; // the current cell is the last one (next) or the first one
};
