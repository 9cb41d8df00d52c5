// The results list under the keyboard: Escape cancels a row drag, and the
// list's current row is selected when the keyboard brings the focus into the
// list.

#include "tests/ui/list/results_list_fixture.h"
#include "ui/platform/control_drag.h"

namespace brisko::ui::testing {
namespace {

TEST_F(ResultsListTest, EscapeCancelsARowDrag) {
    FiveRows();
    QTest::mousePress(Viewport(), Qt::LeftButton, Qt::NoModifier, RowPoint(1));
    QTest::mouseMove(Viewport(), RowPoint(3));
    ASSERT_TRUE(IsDragging(lvwResults));
    ASSERT_EQ(List().DropTargetRow(), 3);
    Key(Qt::Key_Escape);
    EXPECT_FALSE(IsDragging(lvwResults));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(List().DropTargetRow(), -1);
    // The button is still down: moving on starts no new drag, and the
    // release drops nothing.
    QTest::mouseMove(Viewport(), RowPoint(4));
    EXPECT_FALSE(IsDragging(lvwResults));
    EXPECT_EQ(List().DropTargetRow(), -1);
    QTest::mouseRelease(Viewport(), Qt::LeftButton, Qt::NoModifier, RowPoint(4));
    EXPECT_EQ(Values(), Texts({"1.000", "2.000", "3.000", "4.000", "5.000"}));
    EXPECT_EQ(List().SelectedRow(), 1);

    DragRow(1, {RowPoint(3)});
    EXPECT_EQ(Values(), Texts({"1.000", "3.000", "4.000", "2.000", "5.000"})) << "the next drag drops again";
}

TEST_F(ResultsListTest, TabbingIntoTheListSelectsItsCurrentRow) {
    struct Case {
        const char* name;
        int current; // -1: none
        bool selected;
        QStringList valuesAfterDelete;
    };
    const Case cases[] = {
        {"no current row: the first", -1, false, Texts({"2.000", "3.000", "4.000", "5.000"})},
        {"a current row that is not selected", 3, false, Texts({"1.000", "2.000", "3.000", "5.000"})},
        {"a selected row", 2, true, Texts({"1.000", "2.000", "4.000", "5.000"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        List().Clear();
        FiveRows();
        List().SelectRow(-1);
        if (c.current >= 0)
            lvwResults->selectionModel()->setCurrentIndex(List().Model().index(c.current, 0),
                                                          c.selected ? QItemSelectionModel::ClearAndSelect |
                                                                           QItemSelectionModel::Rows
                                                                     : QItemSelectionModel::NoUpdate);
        Focus(elsewhere);
        Key(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), lvwResults);
        EXPECT_EQ(List().SelectedRow(), std::max(c.current, 0));
        Key(Qt::Key_Delete);
        EXPECT_EQ(Values(), c.valuesAfterDelete);
    }

    // A click below the last row, from elsewhere, selects nothing.
    Focus(elsewhere);
    List().SelectRow(-1);
    QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, Viewport()->height() - 3));
    EXPECT_EQ(QApplication::focusWidget(), lvwResults);
    EXPECT_EQ(List().SelectedRow(), -1);
}

} // namespace
} // namespace brisko::ui::testing
