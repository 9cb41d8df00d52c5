/*
 * Runs the results list on top of a tree view: keys, mouse, menu, buttons and row drags arrive
 * here and end in changes to the ResultsModel. A row's place is given by the number in its first
 * cell, so moving and deleting both go through MoveListEntry, which renumbers the rows. Row
 * indexes start at 0 and numbers at 1, and the methods say which they take. SetupResultColumns
 * gives the view its model and has to run before a row can be selected. m_blnListChanged records
 * edits made here.
 */
#include "ui/list/results_list.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTreeView>

#include <fwl/unit_converter.h>

#include "ui/list/edge_scroll.h"
#include "ui/list/list_numbering.h"
#include "ui/platform/control_drag.h"
#include "ui/platform/control_events.h"
#include "ui/platform/local_text.h"
#include "ui/platform/message_box.h"
#include "ui/platform/twips.h"

namespace brisko::ui {
namespace {

// The text is only marked for translation here; AddListEntry looks it up when it shows the
// message, so a translator installed after static initialisation still applies.
const char* const kListFullMessage =
    QT_TRANSLATE_NOOP("ResultsList", "The list is full: it holds at most %1 rows.");

// Paints the drop target of a row drag as a selected row. The list is held
// weakly: a view may keep and use its delegate after the list is gone, and
// then no row is a drop target.
class DropHighlightDelegate : public QStyledItemDelegate {
public:
    DropHighlightDelegate(const ResultsList* list, QObject* parent)
        : QStyledItemDelegate(parent)
        , m_list(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The test for a list that is gone must come first. The comparison is by row, so each cell
        // of the target row is painted highlighted.
        if (!m_list || index.row() != m_list->DropTargetRow()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // The option is const, so a copy carries the added flags. State_Active gives the row the
        // colours of an active selection even while the list is without the focus.
        QStyleOptionViewItem highlighted(option);
        highlighted.state |= QStyle::State_Selected | QStyle::State_Active;
        QStyledItemDelegate::paint(painter, highlighted, index);
    }

private:
    QPointer<const ResultsList> m_list;
};

// The text of a number read back, formatted anew; unchanged when it does
// not read as a number.
QString Reformatted(const QString& text, uint8_t decPlaces, uint8_t useSciBig, uint8_t useSciSmall) {
    const std::optional<double> number = fwl::ParseNumericText(ToLocal8Bit(text));
    if (!number)
        return text;
    return FromLocal8Bit(fwl::UnitConverter::FormatValue(*number, decPlaces, useSciBig, useSciSmall));
}

// A menu entry's caption with its key shown beside it. The key is only
// shown: the list handles Ctrl+C and Delete itself, so that nothing else in
// the window takes them.
QString WithKey(const QString& caption, const QKeySequence& key) {
    // Qt menus show what follows a tab in the shortcut column.
    return caption + QLatin1Char('\t') + key.toString(QKeySequence::NativeText);
}

} // namespace

// The visible number and the hidden sort key are made from the same integer, so a new row starts
// with the two in step.
ResultsModel::Row NumberedRow(int number, const QString& strCategory, const QString& strValue,
                              const QString& strUnitFrom, const QString& strResult,
                              const QString& strUnitTo) {
    ResultsModel::Row row;
    row[ResultsModel::NumberColumn] = QString::number(number);
    row[ResultsModel::CategoryColumn] = strCategory;
    row[ResultsModel::ValueColumn] = strValue;
    row[ResultsModel::UnitFromColumn] = strUnitFrom;
    row[ResultsModel::ResultColumn] = strResult;
    row[ResultsModel::UnitToColumn] = strUnitTo;
    row[ResultsModel::SortColumn] = SortKey(number);
    return row;
}

// Builds one tab-separated line from the visible cells; the sort key stays out. Tabs and line
// breaks inside a cell become spaces, so the line has six fields whatever the cells hold: a unit
// "a", tab, "b" is copied as "a b".
QString RowText(const ResultsModel::Row& row) {
    QStringList cells;
    for (int column = 0; column < ResultsModel::VisibleColumnCount; ++column) {
        QString cell = row[static_cast<std::size_t>(column)];
        for (QChar& c : cell) {
            if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
                c = QLatin1Char(' ');
        }
        cells.append(cell);
    }
    return cells.join(QLatin1Char('\t'));
}

// The view is the QObject parent and so owns the list. The event filter goes on both the view and
// its viewport, because keys reach the one and the mouse the other. The model is created here but
// not yet given to the view.
ResultsList::ResultsList(QTreeView* lvwResults, QPushButton* cmdMoveUp, QPushButton* cmdMoveDown)
    : QObject(lvwResults)
    , m_view(lvwResults)
    , m_viewport(lvwResults->viewport())
    , m_model(new ResultsModel(this)) {
    m_view->setItemDelegate(new DropHighlightDelegate(this, this));
    m_view->viewport()->installEventFilter(this);
    m_view->installEventFilter(this);
    CreateContextMenu();
    connect(cmdMoveUp, &QPushButton::clicked, this, &ResultsList::MoveUp);
    connect(cmdMoveDown, &QPushButton::clicked, this, &ResultsList::MoveDown);
    // The modifiers are not looked at, so Shift+Delete deletes as well.
    OnKeyDown(m_view, [this](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Delete)
            DeleteSelectedRow();
    });
    RegisterDragEvents();
}

void ResultsList::SetupResultColumns(const std::array<int32_t, 6>& widthsInTwips) {
    // The model comes first: the header has no sections to resize until it knows the model's
    // columns.
    m_view->setModel(m_model);
    QHeaderView* header = m_view->header();
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setStretchLastSection(false);
    header->setSectionsMovable(false);
    // The rows are kept in "Sort" order by the list itself; clicking a
    // header does not re-sort them.
    header->setSectionsClickable(false);
    // "Sort" never reaches the view (ResultsModel::columnCount), so neither
    // the eye nor a screen reader meets it.
    for (int column = 0; column < ResultsModel::VisibleColumnCount; ++column)
        m_view->setColumnWidth(column, TwipsToPixelsX(widthsInTwips[static_cast<std::size_t>(column)]));
}

void ResultsList::SetDragPictures(const QPixmap& dragItem, const QPixmap& noDrop) {
    m_dragItem = dragItem;
    m_noDrop = noDrop;
    SetDragIcon(m_view, m_dragItem);
}

// Neither this nor AppendRows touches m_blnListChanged; that is left to the caller.
void ResultsList::Clear() { m_model->Clear(); }

// Appends as many rows as still fit and returns how many that were: with three places free, five
// rows are cut to the first three and 3 is returned. The subtraction relies on the list never
// exceeding kMaxListRows, since a negative difference would turn into a huge unsigned room.
// AddListEntry keeps to the same limit.
int ResultsList::AppendRows(std::vector<ResultsModel::Row> rows) {
    const auto room = static_cast<std::size_t>(kMaxListRows - m_model->rowCount());
    if (rows.size() > room)
        rows.resize(room);
    const int appended = static_cast<int>(rows.size());
    m_model->AppendRows(std::move(rows));
    return appended;
}

// Returns a row index, or -1 when nothing is selected or the view has no selection model because
// SetupResultColumns has not run.
int ResultsList::SelectedRow() const {
    const QModelIndexList selected =
        m_view->selectionModel() ? m_view->selectionModel()->selectedRows() : QModelIndexList();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void ResultsList::SelectRow(int row) {
    if (row < 0 || row >= m_model->rowCount()) {
        m_view->clearSelection();
        m_view->setCurrentIndex(QModelIndex());
        return;
    }
    // The Rows flag is needed because SelectedRow asks for selectedRows, which reports only rows
    // selected across their full width.
    m_view->selectionModel()->setCurrentIndex(m_model->index(row, 0), QItemSelectionModel::ClearAndSelect |
                                                                          QItemSelectionModel::Rows);
}

// Gives the text of the number cell, not the row index; the step functions for moving and dropping
// take it in this form, with nullopt for no selection.
std::optional<QString> ResultsList::SelectedNumber() const {
    const int row = SelectedRow();
    if (row < 0)
        return std::nullopt;
    return m_model->RowAt(row)[ResultsModel::NumberColumn];
}

bool ResultsList::AddListEntry(const QString& strCategory, const QString& strValue,
                               const QString& strUnitFrom, const QString& strResult,
                               const QString& strUnitTo) {
    if (RowCount() >= kMaxListRows) {
        ShowMessage(m_view->window(),
                    QCoreApplication::translate("ResultsList", kListFullMessage).arg(kMaxListRows),
                    MessageIcon::Information, MessageButtons::Ok);
        return false;
    }
    // Counting on from the row count fits only while the numbers run from 1 without gaps: with 7
    // rows the new one gets 8. MoveListEntry renumbers after a removal for this reason.
    const int number = RowCount() + 1;
    m_model->AppendRow(NumberedRow(number, strCategory, strValue, strUnitFrom, strResult, strUnitTo));
    m_blnListChanged = true;
    return true;
}

// Formats the texts in the cells anew, for the whole list or just the selected row. The numbers
// are read back from those texts, so digits dropped by an earlier format do not return: a cell
// showing 1.23 is formatted from 1.23, however many decimals are asked for.
void ResultsList::FormatList(bool blnAll, uint8_t bytDecPlacesValue, uint8_t bytDecPlacesResult,
                             uint8_t bytUseSciBig, uint8_t bytUseSciSmall) {
    int first = 0;
    int last = m_model->rowCount() - 1;
    if (!blnAll) {
        first = last = SelectedRow();
        if (first < 0)
            return;
    }
    // An empty list gives last = -1 and ends here, without being marked as changed.
    if (last < first)
        return;
    // The new texts are gathered first and set in one call; texts[0] belongs to row first.
    std::vector<std::pair<QString, QString>> texts;
    texts.reserve(static_cast<std::size_t>(last - first + 1));
    for (int i = first; i <= last; ++i) {
        const ResultsModel::Row& row = m_model->RowAt(i);
        texts.emplace_back(
            Reformatted(row[ResultsModel::ValueColumn], bytDecPlacesValue, bytUseSciBig, bytUseSciSmall),
            Reformatted(row[ResultsModel::ResultColumn], bytDecPlacesResult, bytUseSciBig, bytUseSciSmall));
    }
    m_model->SetValuesAndResults(first, texts);
    m_blnListChanged = true;
}

// Takes numbers as shown in the first column, not row indexes. An intTo of 0 means that the row
// numbered intFrom has already been removed, as DeleteSelectedRow does before calling.
void ResultsList::MoveListEntry(int intFrom, int intTo) {
    // The changes are worked out in full before Renumber applies them, because the lambda hands
    // out references to the number cells that Renumber is about to alter.
    const std::vector<NumberChange> changes = MoveRenumbering(
        m_model->rowCount(),
        [this](int p) -> const QString& { return m_model->RowAt(p)[ResultsModel::NumberColumn]; }, intFrom,
        intTo);
    m_model->Renumber(changes);
    // A new order or a removed row is an edit like any other: Save writes
    // it and closing asks about it. Dropping a row onto itself is none.
    if (intTo == 0 || intFrom != intTo)
        m_blnListChanged = true;
}

void ResultsList::MoveUp() {
    if (const auto step = MoveUpStep(SelectedNumber()))
        MoveListEntry(step->first, step->second);
    // The click may have moved the focus to the button; back on the list, Delete and the copy key
    // work again.
    m_view->setFocus(Qt::OtherFocusReason);
}

void ResultsList::MoveDown() {
    if (const auto step = MoveDownStep(SelectedNumber(), RowCount()))
        MoveListEntry(step->first, step->second);
    m_view->setFocus(Qt::OtherFocusReason);
}

void ResultsList::DeleteSelectedRow() {
    const int row = SelectedRow();
    if (row < 0)
        return;
    // The number must be read before RemoveRow, after which this index belongs to the next row or
    // to none. With five rows, deleting index 4 selects index 3; deleting the only row gives
    // min(0, -1) = -1, which clears the selection.
    const double number = NumberValue(m_model->RowAt(row)[ResultsModel::NumberColumn]);
    m_model->RemoveRow(row);
    MoveListEntry(static_cast<int>(number), 0);
    // The row that took the deleted one's place is selected, so that Delete
    // pressed again goes on deleting.
    SelectRow(std::min(row, m_model->rowCount() - 1));
}

void ResultsList::CopySelectedRow() {
    const int row = SelectedRow();
    if (row >= 0)
        QGuiApplication::clipboard()->setText(RowText(m_model->RowAt(row)));
}

// Both entries call the same methods as the keys, and these read the selection when triggered. The
// menu is a child of the view, which deletes it.
void ResultsList::CreateContextMenu() {
    m_contextMenu = new QMenu(m_view);
    m_contextMenu->setObjectName(QStringLiteral("mnuResults"));
    m_copyAction = m_contextMenu->addAction(
        WithKey(QCoreApplication::translate("ResultsList", "&Copy"), QKeySequence::Copy));
    m_copyAction->setObjectName(QStringLiteral("mnuResultsCopy"));
    m_deleteAction = m_contextMenu->addAction(
        WithKey(QCoreApplication::translate("ResultsList", "&Delete"), QKeySequence(Qt::Key_Delete)));
    m_deleteAction->setObjectName(QStringLiteral("mnuResultsDelete"));
    connect(m_copyAction, &QAction::triggered, this, &ResultsList::CopySelectedRow);
    connect(m_deleteAction, &QAction::triggered, this, &ResultsList::DeleteSelectedRow);
}

// Opens the menu at the pointer, or for a keyboard request below the selected row's category cell.
// A right click has already selected the row under it, or none, in eventFilter, so the entries are
// enabled for that row.
void ResultsList::ShowContextMenu(const QContextMenuEvent& request) {
    const int row = SelectedRow();
    m_copyAction->setEnabled(row >= 0);
    m_deleteAction->setEnabled(row >= 0);
    QPoint at = request.globalPos();
    if (request.reason() != QContextMenuEvent::Mouse) {
        const QRect shown =
            row >= 0 ? m_view->visualRect(m_model->index(row, ResultsModel::CategoryColumn)) : QRect();
        QPoint inViewport = shown.isValid() ? shown.bottomLeft() : QPoint(0, 0);
        // A selected row scrolled out of sight would put the menu outside the list: with a
        // viewport 200 pixels high and the cell's bottom at 450, the menu opens at the viewport's
        // top left corner instead.
        if (!m_view->viewport()->rect().contains(inViewport))
            inViewport = QPoint(0, 0);
        at = m_view->viewport()->mapToGlobal(inViewport);
    }
    m_contextMenu->popup(at);
}

// Takes a point in the view's coordinates, which include the header. With a header 24 pixels high
// and no frame, y = 10 maps to -14 in the viewport and gives -1, as do points over the scroll bars
// and below the last row.
int ResultsList::RowAtListPoint(QPoint listPosition) const {
    const QPoint inViewport = m_view->viewport()->mapFrom(m_view, listPosition);
    if (!m_view->viewport()->rect().contains(inViewport))
        return -1;
    const QModelIndex index = m_view->indexAt(inViewport);
    return index.isValid() ? index.row() : -1;
}

void ResultsList::SetDropTarget(int row) {
    // Drag events come in quick succession, so an unchanged target costs no repaint. A changed one
    // repaints the whole viewport, which clears the old row's highlight and draws the new one.
    if (row == m_dropTarget)
        return;
    m_dropTarget = row;
    m_view->viewport()->update();
}

void ResultsList::RegisterDragEvents() {
    // Held near the top or bottom edge, a dragged row scrolls the list, so
    // that it can be carried past the rows in sight.
    m_edgeScroll = new EdgeScroller(m_view, [this] { SetDropTarget(RowAtListPoint(m_dragPoint)); });
    OnDragOver(m_view, [this](QWidget* source, QPoint position, DragState state) {
        if (source != m_view)
            return;
        if (state == DragState::Leave) {
            m_edgeScroll->Stop();
            SetDragIcon(m_view, m_noDrop);
            SetDropTarget(-1);
            return;
        }
        // Kept so that the callback given to EdgeScroller can look up the row again without a new
        // drag event, as the rows move under a pointer held still.
        m_dragPoint = position;
        m_edgeScroll->Follow(m_view->viewport()->mapFrom(m_view, position));
        SetDropTarget(RowAtListPoint(position));
        // Puts the row picture back after a Leave has changed it to the no-drop one.
        SetDragIcon(m_view, m_dragItem);
    });
    // The list also takes the splitter's drops; those go to the pane layout.
    OnDragDrop(m_view, [this](QWidget* source, QPoint position) {
        if (source != m_view)
            return;
        m_edgeScroll->Stop();
        const int target = RowAtListPoint(position);
        // The dragged row is the selected one, since a drag starts only with a selection. Both
        // numbers are read before MoveListEntry changes them; nullopt tells DropStep that the drop
        // hit no row.
        const std::optional<QString> targetNumber =
            target >= 0 ? std::optional<QString>(m_model->RowAt(target)[ResultsModel::NumberColumn])
                        : std::nullopt;
        if (const auto step = DropStep(SelectedNumber(), targetNumber))
            MoveListEntry(step->first, step->second);
        SetDropTarget(-1);
    });
}

bool ResultsList::eventFilter(QObject* watched, QEvent* event) {
    // The pointer's requests come to the viewport, the keyboard's (the Menu
    // key) to the list itself.
    if (event->type() == QEvent::ContextMenu && (watched == m_viewport || watched == m_view)) {
        ShowContextMenu(*static_cast<QContextMenuEvent*>(event));
        return true;
    }
    // Keys other than copy go on to the view and its other handlers. The context menu test has to
    // stand above this branch, which returns false for events that are not keys.
    if (watched == m_view) {
        // The tree view would copy one cell; the list copies the row.
        const bool keyEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
        if (!keyEvent || !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy))
            return false;
        // Accepting the ShortcutOverride makes Qt deliver the key as a KeyPress instead of
        // triggering a shortcut of the window. The row is copied on the KeyPress alone, so once
        // per press.
        event->accept();
        if (event->type() == QEvent::KeyPress)
            CopySelectedRow();
        return true;
    }
    if (watched != m_viewport)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        // Any button selects the row under the pointer, or none over empty
        // space.
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex index = m_view->indexAt(mouse->position().toPoint());
        SelectRow(index.isValid() ? index.row() : -1);
        m_view->setFocus(Qt::MouseFocusReason);
        // Returning true keeps the press from the tree view, so SelectRow alone decides what a
        // click selects.
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!(mouse->buttons() & Qt::LeftButton))
            return false;
        // A press over empty space has cleared the selection, so moving on from there drags
        // nothing. The move is still consumed, which keeps the view from selecting rows along the
        // way.
        if (SelectedRow() >= 0)
            BeginDrag(m_view, mouse->globalPosition().toPoint());
        return true;
    }
    default:
        return false;
    }
}

} // namespace brisko::ui
