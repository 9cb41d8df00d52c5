#pragma once

// The results list of the main window: the list view in report view over the
// one store of the rows, whose count is the row counter, and the
// unsaved-changes mark. It adds rows, reformats them, and reorders and
// deletes them with the move buttons, the Delete key and by dragging a row
// onto another one (through the control drag helper, which also brings the
// splitter's drops to the list).
//
// Rows are numbered 1 to RowCount() without gaps, in display order, each
// with its "Sort" text; every move and delete keeps that so. Every change
// of the rows (adding, reformatting, moving, deleting) sets the
// unsaved-changes mark. The list holds at most kMaxListRows rows; a row
// beyond that is refused with a message.
//
// A row is shared as text: Ctrl+C and the list's context menu copy the
// selected row, its six visible columns with a tab between them, which
// pastes into a spreadsheet as one row and into a mail as one line. The
// context menu's Delete is the Delete key. A row dragged near the list's
// top or bottom edge scrolls the list (EdgeScroller).

#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "ui/list/results_model.h"

class QAction;
class QContextMenuEvent;
class QMenu;
class QPushButton;
class QTreeView;

namespace brisko::ui {

class EdgeScroller;

// A new row numbered number, with the "Sort" text that number gives: what
// the list appends for a conversion.
ResultsModel::Row NumberedRow(int number, const QString& strCategory, const QString& strValue,
                              const QString& strUnitFrom, const QString& strResult, const QString& strUnitTo);

// A row as one line of text: the six visible columns, a tab between them. A
// tab or line break inside a text becomes a space, so that the line stays
// one row of six cells.
QString RowText(const ResultsModel::Row& row);

class ResultsList : public QObject {
    Q_OBJECT
public:
    ResultsList(QTreeView* lvwResults, QPushButton* cmdMoveUp, QPushButton* cmdMoveDown);

    ResultsModel& Model() { return *m_model; }
    const std::vector<ResultsModel::Row>& Rows() const { return m_model->Rows(); }

    // Shows the six visible columns with these widths in twips; "Sort",
    // which orders the rows, stays out of sight.
    void SetupResultColumns(const std::array<int32_t, 6>& widthsInTwips);
    // The pictures the pointer shows while a row is dragged over the list and
    // after it has left the list.
    void SetDragPictures(const QPixmap& dragItem, const QPixmap& noDrop);

    // intRowCount: the number of the last row, which is the number of rows
    // the model holds; the numbering invariant makes the two one count.
    int RowCount() const { return m_model->rowCount(); }
    // blnListChanged: the list holds changes not saved to a list file.
    bool ListChanged() const { return m_blnListChanged; }
    void SetListChanged(bool blnChanged) { m_blnListChanged = blnChanged; }

    // Removes every row. The mark is not touched.
    void Clear();
    // Appends rows as given, numbers and "Sort" texts included, in one
    // insertion. Rows beyond the list's capacity are left out; returns how
    // many were appended. The mark is not touched.
    int AppendRows(std::vector<ResultsModel::Row> rows);

    // The selected row's position (from 0), or -1 when none is selected.
    int SelectedRow() const;
    void SelectRow(int row);

    // Appends one row and marks the list changed. A full list refuses the
    // row with an information message and returns false.
    bool AddListEntry(const QString& strCategory, const QString& strValue, const QString& strUnitFrom,
                      const QString& strResult, const QString& strUnitTo);
    // Formats the Value and Result texts of every row (blnAll) or of the
    // selected row anew from the numbers they show, and marks the list
    // changed when there was a row to work on. A text that does not read as
    // a number stays as it is.
    void FormatList(bool blnAll, uint8_t bytDecPlacesValue, uint8_t bytDecPlacesResult, uint8_t bytUseSciBig,
                    uint8_t bytUseSciSmall);

    // Gives the row at position intFrom (from 1) the number intTo and shifts
    // the rows between; with intTo 0 closes the gap of the just removed row
    // numbered intFrom. Then re-sorts by "Sort" and, unless the row kept its
    // number, marks the list changed.
    void MoveListEntry(int intFrom, int intTo);
    void MoveUp();
    void MoveDown();
    // The Delete key: removes the selected row without a question.
    void DeleteSelectedRow();

    // The row highlighted as the target of a row drag, or -1.
    int DropTargetRow() const { return m_dropTarget; }

    // Ctrl+C: the selected row's text (RowText) to the clipboard. Without a
    // selected row the clipboard keeps what it holds.
    void CopySelectedRow();
    // The list's context menu: "Copy" and "Delete", for the selected row.
    QMenu* ContextMenu() const { return m_contextMenu; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void CreateContextMenu();
    // Opens the context menu at the pointer, or for the keyboard below the
    // selected row.
    void ShowContextMenu(const QContextMenuEvent& request);
    void RegisterDragEvents();
    std::optional<QString> SelectedNumber() const;
    int RowAtListPoint(QPoint listPosition) const;
    void SetDropTarget(int row);

    QTreeView* m_view;
    // Compared by address only: the view's own members must not be called
    // while it is being destroyed, and its viewport still sends events then.
    const QObject* m_viewport;
    ResultsModel* m_model;
    QMenu* m_contextMenu = nullptr;
    QAction* m_copyAction = nullptr;
    QAction* m_deleteAction = nullptr;
    QPixmap m_dragItem;
    QPixmap m_noDrop;
    bool m_blnListChanged = false;
    int m_dropTarget = -1;
    EdgeScroller* m_edgeScroll = nullptr;
    QPoint m_dragPoint; // the pointer in the list during a row drag
};

} // namespace brisko::ui
