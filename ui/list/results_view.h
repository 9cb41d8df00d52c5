#pragma once

// The list view of the results list: a tree view in report view over the
// rows. A change to many rows repaints only the rows on screen; the tree
// view's own handling walks every changed row, which a renumbering of the
// whole list at its 32767 rows would make slow.

#include <QTreeView>

namespace brisko::ui {

class ResultsView : public QTreeView {
    Q_OBJECT
public:
    using QTreeView::QTreeView;

protected:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
};

} // namespace brisko::ui
