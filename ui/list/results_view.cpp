#include "ui/list/results_view.h"

#include <algorithm>

namespace brisko::ui {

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
