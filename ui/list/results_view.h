#pragma once

// The list view of the results list: a tree view in report view over the
// rows, one whole row selected at a time and none edited in place. A change
// to many rows repaints only the rows on screen; the tree view's own
// handling walks every changed row, which a renumbering of the whole list at
// its 32767 rows would make slow.
//
// The keyboard never leaves the list with a row that looks current but is
// not selected: when the list takes the focus by the keyboard (or from a
// button) with no row selected, its current row is selected, as the arrow
// keys would select it, or the first row when there is no current one. A
// click decides the selection itself.

#include <QTreeView>

namespace brisko::ui {

class ResultsView : public QTreeView {
    Q_OBJECT
public:
    explicit ResultsView(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
};

} // namespace brisko::ui
