#include "ui/list/results_view.h"

#include <QFocusEvent>

#include <algorithm>

namespace brisko::ui {

ResultsView::ResultsView(QWidget* parent)
    : QTreeView(parent) {
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The numbering relies on nobody editing a row's number in place.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemsExpandable(false);
}

void ResultsView::focusInEvent(QFocusEvent* event) {
    QTreeView::focusInEvent(event);
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        break;
    default:
        // A click selects the row under the pointer (or none); a window or
        // a menu giving the focus back leaves the selection as it was.
        return;
    }
    if (model() == nullptr || selectionModel() == nullptr || model()->rowCount() == 0 ||
        selectionModel()->hasSelection())
        return;
    const QModelIndex current = currentIndex();
    const QModelIndex row = model()->index(current.isValid() ? current.row() : 0, 0);
    selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void ResultsView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                              const QList<int>& roles) {
    if (model() == nullptr || !topLeft.isValid() || !bottomRight.isValid() ||
        topLeft.row() == bottomRight.row()) {
        QTreeView::dataChanged(topLeft, bottomRight, roles);
        return;
    }
    const QModelIndex firstShown = indexAt(QPoint(0, 0));
    const QModelIndex lastShown = indexAt(QPoint(0, viewport()->height() - 1));
    const int top = std::max(topLeft.row(), firstShown.isValid() ? firstShown.row() : 0);
    const int bottom =
        std::min(bottomRight.row(), lastShown.isValid() ? lastShown.row() : model()->rowCount() - 1);
    if (top > bottom)
        return; // nothing on screen changed
    QTreeView::dataChanged(model()->index(top, topLeft.column()),
                           model()->index(bottom, bottomRight.column()), roles);
}

} // namespace brisko::ui
