/*
 * Walks the focus from cell to cell and hands it to the neighbouring widget at the grid's first or
 * last cell. Both ways out, with an editor open or without, ask atedge() first.
 */
#include "cellgrid.h"

#include <QStyle>

int cellmargin(const QTableView* view)
{
    // A focus margin of 2 with the grid shown gives 2 * (2 + 1) + 1 = 7 pixels.
    return 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) + (view->showGrid() ? 1 : 0);
}

bool cellgrid::atedge(bool next) const
{
    const QModelIndex at = currentIndex();
    // Without a current cell both directions count as the edge, so Tab leaves an empty grid.
    if (!at.isValid() || !model())
        return true;
    return next ? at.row() == model()->rowCount() - 1 && at.column() == model()->columnCount() - 1
                : at.row() == 0 && at.column() == 0;
}

bool cellgrid::focusNextPrevChild(bool next)
{
    if (atedge(next))
        return QWidget::focusNextPrevChild(next); // past the grid's own cells
    return QTableView::focusNextPrevChild(next);
}

void cellgrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Decided before the editor closes, as the base class would follow the hint to another cell.
    const bool leaving = (hint == QAbstractItemDelegate::EditNextItem && atedge(true)) ||
                         (hint == QAbstractItemDelegate::EditPreviousItem && atedge(false));
    if (!leaving) {
        QTableView::closeEditor(editor, hint);
        return;
    }
    // What was typed is kept (the delegate committed it first); the focus goes on from the grid.
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    QWidget::focusNextPrevChild(hint == QAbstractItemDelegate::EditNextItem);
}
