// The results list on its own: its columns, moving rows with the buttons,
// the Delete key and the mouse, and reformatting.

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTreeView>

#include "tests/ui/list/results_list_fixture.h"
#include "ui/list/edge_scroll.h"
#include "ui/list/list_numbering.h"
#include "ui/list/results_list.h"
#include "ui/platform/control_drag.h"

namespace brisko::ui::testing {
namespace {

// The loop runs to ColumnCount, so it also covers the Sort column. The list of headers needs an
// entry for each model column, because headers[column] reads past its end otherwise.
TEST_F(ResultsListTest, ColumnsOfTheList) {
    const QStringList headers = Texts({"No", "Category", "Value", "Units", "Result", "Units", "Sort"});
    for (int column = 0; column < ResultsModel::ColumnCount; ++column)
        EXPECT_EQ(List().Model().headerData(column, Qt::Horizontal).toString(), headers[column]);
    EXPECT_EQ(lvwResults->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_FALSE(lvwResults->header()->sectionsClickable());
}

// At the first-start widths the rows of common conversions show whole: no
// cell is cut short with an ellipsis.
TEST_F(ResultsListTest, CommonConversionsShowWholeAtTheFirstStartWidths) {
    // The texts go through fromUtf8 because the unit names hold a degree sign. The value converted
    // is "1" in each row, so a row differs only in its category, units and result.
    const auto row = [](int number, const char* category, const char* from, const char* result,
                        const char* to) {
        return NumberedRow(number, QString::fromUtf8(category), QStringLiteral("1"), QString::fromUtf8(from),
                           QString::fromUtf8(result), QString::fromUtf8(to));
    };
    // The results are written out with three decimals, the way common conversions look: 1 °F, for
    // instance, gives (1 - 32) * 5 / 9 = -17.222, the longest number here.
    List().AppendRows({row(1, "Temperature", "Celsius (\u00B0C)", "33.800", "Fahrenheit (\u00B0F)"),
                       row(2, "Length", "foot (ft)", "0.305", "meter (m)"),
                       row(3, "Mass", "kilogram (kg)", "2.205", "pound (lb)"),
                       row(4, "Temperature", "Fahrenheit (\u00B0F)", "-17.222", "Celsius (\u00B0C)"),
                       row(5, "Length", "meter (m)", "3.281", "foot (ft)"),
                       row(6, "Mass", "pound (lb)", "0.454", "kilogram (kg)")});
    QTreeView* view = lvwResults;
    // The item delegate leaves a margin on either side of the text.
    const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    for (int r = 0; r < List().Model().rowCount(); ++r) {
        for (int column = 0; column < ResultsModel::VisibleColumnCount; ++column) {
            const QModelIndex index = List().Model().index(r, column);
            const QString text = index.data().toString();
            // The needed width is held against two limits. The column width is one; visualRect is
            // the other, since a tree view takes any branch indentation off the first column's
            // cell and leaves less room for its text.
            const int needed = view->fontMetrics().horizontalAdvance(text) + margins;
            EXPECT_LE(needed, view->columnWidth(column)) << text.toStdString() << " in column " << column;
            EXPECT_LE(needed, view->visualRect(index).width()) << text.toStdString();
        }
    }
    for (int column = 0; column < ResultsModel::VisibleColumnCount; ++column) {
        const QString heading = List().Model().headerData(column, Qt::Horizontal).toString();
        EXPECT_LE(view->header()->fontMetrics().horizontalAdvance(heading) + margins,
                  view->columnWidth(column))
            << heading.toStdString();
    }
    // Columns wider than the pane scroll sideways.
    EXPECT_NE(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // A double-click on a column's divider fits the column to its widest text.
    QHeaderView* header = view->header();
    // Made far too narrow first, so that the check after the double-click can hold only if the
    // column really grew.
    view->setColumnWidth(ResultsModel::UnitToColumn, 20);
    // The last pixel of the section lies within the header's grip for resizing. A section that
    // starts at 500 and is 20 wide is hit at 500 + 20 - 1 = 519.
    const QPoint divider(header->sectionViewportPosition(ResultsModel::UnitToColumn) +
                             header->sectionSize(ResultsModel::UnitToColumn) - 1,
                         header->height() / 2);
    QTest::mouseDClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, divider);
    EXPECT_GE(view->columnWidth(ResultsModel::UnitToColumn),
              view->fontMetrics().horizontalAdvance(QStringLiteral("Fahrenheit (\u00B0F)")) + margins);
}

// Checks that the selection travels with a moved row, that the numbers stay with the positions,
// and that both ends of the list stop a move.
TEST_F(ResultsListTest, MoveButtonsKeepTheRowSelected) {
    FiveRows();
    ClickRow(2);
    // The row is not selected again between the two clicks. After the first the values run 1, 3,
    // 2, 4, 5; had the selection stayed on index 2, the second click would lift 2.000 and restore
    // the old order instead of bringing 3.000 to the top.
    QTest::mouseClick(cmdMoveUp, Qt::LeftButton);
    QTest::mouseClick(cmdMoveUp, Qt::LeftButton);
    EXPECT_EQ(Values(), Texts({"3.000", "1.000", "2.000", "4.000", "5.000"}));
    EXPECT_EQ(Column(ResultsModel::NumberColumn), Numbers(5));
    EXPECT_EQ(List().SelectedRow(), 0);
    EXPECT_EQ(QApplication::focusWidget(), lvwResults);
    QTest::mouseClick(cmdMoveUp, Qt::LeftButton);
    EXPECT_EQ(Values().front(), QStringLiteral("3.000")) << "the first row stays";

    // Rows count from 0, so this picks 4.000, which has one place left to go down.
    ClickRow(3);
    QTest::mouseClick(cmdMoveDown, Qt::LeftButton);
    EXPECT_EQ(Values(), Texts({"3.000", "1.000", "2.000", "5.000", "4.000"}));
    EXPECT_EQ(List().SelectedRow(), 4);
    QTest::mouseClick(cmdMoveDown, Qt::LeftButton);
    EXPECT_EQ(Values().back(), QStringLiteral("4.000")) << "the last row stays";

    // A click below the last row selects nothing; the buttons then only
    // focus the list.
    QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, Viewport()->height() - 3));
    EXPECT_EQ(List().SelectedRow(), -1);
    // The click in the empty area may have left the focus in the list. Moving it away first makes
    // the last check prove that the button brings it back.
    Focus(elsewhere);
    QTest::mouseClick(cmdMoveDown, Qt::LeftButton);
    EXPECT_EQ(Values(), Texts({"3.000", "1.000", "2.000", "5.000", "4.000"}));
    EXPECT_EQ(QApplication::focusWidget(), lvwResults);
}

TEST_F(ResultsListTest, DeleteKeepsNumberingAndMarksTheListChanged) {
    FiveRows();
    // Cleared after the rows are added, so that the flag found set further down must come from the
    // deletion.
    List().SetListChanged(false);
    ClickRow(1);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(List().RowCount(), 5) << "only Delete deletes";
    Key(Qt::Key_Delete);
    EXPECT_TRUE(messages.empty()) << "no question";
    EXPECT_EQ(Values(), Texts({"1.000", "3.000", "4.000", "5.000"}));
    EXPECT_EQ(Column(ResultsModel::NumberColumn), Numbers(4));
    // The sort keys are renumbered along with the visible numbers. They are padded with zeros to
    // six digits so that they order as text: "000010" comes after "000009", while "10" would come
    // before "9".
    EXPECT_EQ(Column(ResultsModel::SortColumn), Texts({"000001", "000002", "000003", "000004"}));
    EXPECT_EQ(List().RowCount(), 4);
    EXPECT_TRUE(List().ListChanged()) << "the deletion is saved and asked about";

    ClickRow(3);
    Key(Qt::Key_Delete, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(Values(), Texts({"1.000", "3.000", "4.000"})) << "whatever the modifiers";

    // Three rows are left, and the rows below a deleted one move up, so clicking row 0 again picks
    // a new row until the list is empty. The Delete after the loop then has nothing to act on.
    for (int i = 0; i < 3; ++i) {
        ClickRow(0);
        Key(Qt::Key_Delete);
    }
    EXPECT_EQ(List().RowCount(), 0);
    Key(Qt::Key_Delete);
    EXPECT_EQ(List().RowCount(), 0);
    AddEntry(QStringLiteral("9"), QStringLiteral("2.743"));
    EXPECT_EQ(Column(ResultsModel::NumberColumn), Numbers(1)) << "numbering starts again at 1";
}

// The name counts rows from 1, the code from 0: the row at index 1 goes to index 3 and back.
TEST_F(ResultsListTest, DragRow2To4AndBack) {
    FiveRows();
    List().SetListChanged(false);
    // Compared as images, since QPixmap has no comparison of its contents. If the two pictures
    // were alike, the icon checks below could not tell a drop from a refusal.
    const QImage dragItem = dragItemPicture.toImage();
    const QImage noDrop = noDropPicture.toImage();
    ASSERT_NE(dragItem, noDrop);

    // The press alone selects the row; the drag is checked after the first move. The button stays
    // down until the release over row 3.
    QTest::mousePress(Viewport(), Qt::LeftButton, Qt::NoModifier, RowPoint(1));
    EXPECT_EQ(List().SelectedRow(), 1);
    QTest::mouseMove(Viewport(), RowPoint(2));
    EXPECT_TRUE(IsDragging(lvwResults));
    EXPECT_EQ(List().DropTargetRow(), 2);
    EXPECT_EQ(DragIcon(lvwResults).toImage(), dragItem);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->pixmap().toImage(), dragItem) << "the picture is the pointer";
    // Out of the list and back.
    QTest::mouseMove(Viewport(), Viewport()->mapFromGlobal(elsewhere->mapToGlobal(QPoint(5, 5))));
    // Leaving the list clears the drop target and changes the picture but does not end the drag,
    // which picks up again once the pointer is back over a row.
    EXPECT_EQ(List().DropTargetRow(), -1);
    EXPECT_EQ(DragIcon(lvwResults).toImage(), noDrop);
    QTest::mouseMove(Viewport(), RowPoint(3));
    EXPECT_EQ(List().DropTargetRow(), 3);
    EXPECT_EQ(DragIcon(lvwResults).toImage(), dragItem);
    QTest::mouseRelease(Viewport(), Qt::LeftButton, Qt::NoModifier, RowPoint(3));

    EXPECT_FALSE(IsDragging(lvwResults));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The dragged row takes the index of the row it is dropped on, and those between shift by one.
    // Going down from 1 to 3, 2.000 lands after 4.000; going up from 3 to 1 below, it lands before
    // 3.000.
    EXPECT_EQ(Values(), Texts({"1.000", "3.000", "4.000", "2.000", "5.000"}));
    EXPECT_EQ(Column(ResultsModel::NumberColumn), Numbers(5));
    EXPECT_EQ(List().SelectedRow(), 3) << "the moved row stays selected";
    EXPECT_EQ(List().DropTargetRow(), -1);

    DragRow(3, {RowPoint(2), RowPoint(1)});
    EXPECT_EQ(Values(), Texts({"1.000", "2.000", "3.000", "4.000", "5.000"}));
    EXPECT_EQ(List().SelectedRow(), 1);
    EXPECT_TRUE(List().ListChanged()) << "the new order is saved and asked about";
}

// Pins the limits of the speed: no scrolling from the zone's border inwards, one line just inside
// the zone, and the fastest at the edge, which also holds for a pointer 30 pixels beyond it.
TEST(EdgeScrollLines, FasterTheCloserToTheEdge) {
    const struct {
        int pixelsFromEdge;
        int lines;
    } cases[] = {
        {kEdgeScrollZone + 10, 0}, {kEdgeScrollZone, 0},      {kEdgeScrollZone - 1, 1},
        {0, kEdgeScrollFastest},   {-30, kEdgeScrollFastest},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EdgeScrollLines(c.pixelsFromEdge), c.lines) << c.pixelsFromEdge;
    // Between those limits the exact speeds are left open; a step of one pixel towards the edge
    // must just not slow the scrolling.
    for (int distance = 1; distance < kEdgeScrollZone; ++distance)
        EXPECT_GE(EdgeScrollLines(distance - 1), EdgeScrollLines(distance)) << distance;
}

// A row of a long list is carried past the rows in sight by holding it at
// the list's bottom edge, and back up at its top edge.
TEST_F(ResultsListTest, ARowDraggedToAnEdgeScrollsTheList) {
    // Each value repeats the row's first number. Moves renumber the number column, so the value is
    // what identifies a row afterwards.
    std::vector<ResultsModel::Row> rows;
    for (int number = 1; number <= 500; ++number)
        rows.push_back(MadeRow(number, QString::number(number), QStringLiteral("0")));
    List().AppendRows(std::move(rows));
    QScrollBar* bar = lvwResults->verticalScrollBar();
    ASSERT_EQ(bar->value(), 0);
    // The last row in sight before scrolling is the mark that later positions are measured
    // against. The limit of 100 leaves plenty of the 500 rows to scroll through.
    const QModelIndex lastInSight = lvwResults->indexAt(QPoint(20, Viewport()->height() - 2));
    ASSERT_TRUE(lastInSight.isValid());
    ASSERT_LT(lastInSight.row(), 100);

    QTest::mousePress(Viewport(), Qt::LeftButton, Qt::NoModifier, RowPoint(0));
    QTest::mouseMove(Viewport(), RowPoint(1));
    ASSERT_TRUE(IsDragging(lvwResults));
    const QPoint atBottom(20, Viewport()->height() - 2);
    QTest::mouseMove(Viewport(), atBottom);
    // The pointer rests here while the macro runs the event loop and tries again, so the scrolling
    // has to go on without further mouse moves.
    QTRY_VERIFY(lvwResults->indexAt(atBottom).row() > lastInSight.row() + 20);
    EXPECT_EQ(List().DropTargetRow(), lvwResults->indexAt(atBottom).row())
        << "the drop target follows the rows that scroll by";
    const QPoint middle(20, Viewport()->height() / 2);
    // Away from the edge the list stands still, so the row read as the target is still the one
    // under the pointer at the release.
    QTest::mouseMove(Viewport(), middle);
    const int target = lvwResults->indexAt(middle).row();
    QTest::mouseRelease(Viewport(), Qt::LeftButton, Qt::NoModifier, middle);
    // Without this the drop could have landed on a row that was in sight from the start, and the
    // carrying would not be shown.
    ASSERT_GT(target, lastInSight.row());
    EXPECT_EQ(List().Rows()[static_cast<std::size_t>(target)][ResultsModel::ValueColumn], QStringLiteral("1"))
        << "the first row was carried down to row " << target + 1;
    EXPECT_EQ(List().Rows()[0][ResultsModel::ValueColumn], QStringLiteral("2"));

    // And back up at the top edge.
    QTest::mousePress(Viewport(), Qt::LeftButton, Qt::NoModifier, middle);
    QTest::mouseMove(Viewport(), QPoint(20, middle.y() - 5));
    QTest::mouseMove(Viewport(), QPoint(20, 1));
    // The button is held until the list has scrolled right back to its start; a release before
    // that would end the drag halfway.
    QTRY_COMPARE(bar->value(), 0);
    QTest::mouseRelease(Viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 1));
}

TEST_F(ResultsListTest, DropsThatMoveNothing) {
    FiveRows();
    List().SetListChanged(false);
    const QPoint belowLastRow(20, Viewport()->height() - 3);
    struct Case {
        const char* name;
        int from;
        // Must not be empty, since DragRow releases over the last stop.
        QList<QPoint> stops;
    };
    // The second case passes over row 3 before it returns to row 2, so a drag is under way when
    // the row is dropped on itself.
    const Case cases[] = {
        {"below the last row", 1, {belowLastRow}},
        {"onto the row itself", 2, {RowPoint(3), RowPoint(2)}},
    };
    // The cases share one list without refilling it, which works because each has to leave the
    // order and the flag untouched.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DragRow(c.from, c.stops);
        EXPECT_EQ(Values(), Texts({"1.000", "2.000", "3.000", "4.000", "5.000"}));
        EXPECT_EQ(List().DropTargetRow(), -1);
        EXPECT_FALSE(List().ListChanged()) << "the list is as it was";
    }
    // Dropped outside the list: nothing moves there either.
    DragRow(1, {Viewport()->mapFromGlobal(elsewhere->mapToGlobal(QPoint(5, 5)))});
    EXPECT_EQ(Values(), Texts({"1.000", "2.000", "3.000", "4.000", "5.000"}));
    EXPECT_EQ(List().DropTargetRow(), -1);
    EXPECT_TRUE(messages.empty());
}

// Follows one set of rows through formatting with nothing to format, with a selected row, and with
// the whole list. The flag must be set only when texts were there to change.
TEST_F(ResultsListTest, FormatListAllAndSelected) {
    List().FormatList(true, 4, 4, 15, 15);
    EXPECT_FALSE(List().ListChanged()) << "an empty list changes nothing";

    List().AppendRows({MadeRow(1, QStringLiteral("3.14159"), QStringLiteral("0.957557")),
                       MadeRow(2, QStringLiteral("a lot"), QString()),
                       MadeRow(3, QStringLiteral("1,234.5"), QStringLiteral("376.276"))});
    EXPECT_EQ(List().RowCount(), 3);
    // Appending ready-made rows does not count as a change, so the flag needs no clearing before
    // the next checks.
    EXPECT_FALSE(List().ListChanged());

    List().FormatList(false, 1, 1, 15, 15);
    EXPECT_FALSE(List().ListChanged()) << "no row selected: nothing happens";

    ClickRow(2);
    // One decimal for the value and two for the result: 1,234.5 keeps its text and its comma,
    // while 376.276 becomes 376.28. The other rows are not selected and keep their digits.
    List().FormatList(false, 1, 2, 15, 15);
    EXPECT_EQ(Values(), Texts({"3.14159", "a lot", "1,234.5"}));
    EXPECT_EQ(Column(ResultsModel::ResultColumn), Texts({"0.957557", "", "376.28"}));
    EXPECT_TRUE(List().ListChanged());

    List().SetListChanged(false);
    // Now the first argument takes in the whole list. With the last two lowered from 15 to 3 and
    // 1, 1,234.5 turns into 1.235E+3, with the three decimals asked for values, while 376.28 stays
    // in plain form.
    List().FormatList(true, 3, 2, 3, 1);
    EXPECT_EQ(Values(), Texts({"3.142", "a lot", "1.235E+3"})) << "text that is no number stays";
    EXPECT_EQ(Column(ResultsModel::ResultColumn), Texts({"0.96", "", "376.28"}));
    EXPECT_EQ(Column(ResultsModel::NumberColumn), Numbers(3));
    EXPECT_TRUE(List().ListChanged());
}

} // namespace
} // namespace brisko::ui::testing
