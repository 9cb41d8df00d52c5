// The results list in the main window: rows added with "Add to List" and
// "Fill List", Fill List's refusals, the Options dialog reformatting the
// list, the full list, the drag pictures the window gives the list, and the
// window's shortcuts held back while a row is dragged.

#include <QCheckBox>
#include <QMenu>
#include <QTimer>
#include <QTreeView>

#include <functional>

#include "tests/ui/list/results_list_driver.h"
#include "tests/ui/main/main_window_fixture.h"
#include "ui/list/results_list.h"
#include "ui/options/frm_options.h"
#include "ui/platform/control_drag.h"

namespace brisko::ui::testing {
namespace {

// Fill List and Add to List have to show the same text when they meet the limit.
const QString kListFull = QStringLiteral("The list is full: it holds at most 32767 rows.");

// Joins the window fixture with the list driver: the two overrides point the driver at the
// window's own list and view, so its helpers click, drag and read there. Both overrides go through
// window, which SetUp therefore opens before the test body runs.
class ListInWindowTest : public MainWindowTest, protected ResultsListDriver {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Open();
    }

    ResultsList& List() override { return window->List(); }
    QTreeView* ListView() override { return window->lvwResults; }

    void TypeInto(QLineEdit* box, const QString& text) {
        Focus(box);
        box->selectAll();
        // Typing an empty text would leave the selected old text in place, so Backspace deletes
        // the selection instead.
        if (text.isEmpty())
            Key(Qt::Key_Backspace);
        else
            Type(text);
    }

    // Fills the Quick List boxes by typing and clicks "Fill List".
    void FillList(const QString& start, const QString& increment, const QString& end, const QString& count) {
        // The boxes are left one after another, so a text that fails its check on leaving can add
        // a message that is not Fill List's own. Tests of Fill List pass texts that each box
        // accepts.
        TypeInto(QuickList().txtStartValue, start);
        TypeInto(QuickList().txtIncrement, increment);
        TypeInto(QuickList().txtEndValue, end);
        TypeInto(QuickList().txtCount, count);
        QTest::mouseClick(QuickList().cmdFillList, Qt::LeftButton);
    }

    // Rows 1 to n of feet converted to meters, values 1 to n.
    void FiveRows() {
        Choose(QStringLiteral("le"), QStringLiteral("f"), QStringLiteral("mete"));
        // Without an End Value the count alone ends the run: 1, 2, 3, 4, 5.
        FillList(QStringLiteral("1"), QStringLiteral("1"), QString(), QStringLiteral("5"));
        // Fill List appends, so this holds only if the list was empty before. A failed ASSERT ends
        // this helper but not the test that called it.
        ASSERT_EQ(List().RowCount(), 5);
    }
};

TEST_F(ListInWindowTest, AddToListNumbersTheRows) {
    Choose(QStringLiteral("le"), QStringLiteral("f"), QStringLiteral("mete"));
    // The leading space of " 2" and the exponent of "1e3" have to survive in the Value column
    // while still being read as 2 and 1000 for the result.
    for (const char* value : {"1", "1e3", " 2"}) {
        TypeInto(Panel().txtValue, QString::fromLatin1(value));
        QTest::mouseClick(Panel().cmdAddToList, Qt::LeftButton);
    }
    EXPECT_EQ(Column(ResultsModel::NumberColumn), Numbers(3));
    // Padding with zeros makes text order equal number order: "000010" sorts after "000002",
    // whereas "10" would sort before "2".
    EXPECT_EQ(Column(ResultsModel::SortColumn), Texts({"000001", "000002", "000003"}));
    EXPECT_EQ(Values(), Texts({"1", "1e3", " 2"})) << "the value as typed";
    // A foot is 0.3048 m, so 1, 1000 and 2 feet give 0.3048, 304.8 and 0.6096, each shown with
    // three decimals.
    EXPECT_EQ(Column(ResultsModel::ResultColumn), Texts({"0.305", "304.800", "0.610"}));
    EXPECT_EQ(List().RowCount(), 3);
    EXPECT_TRUE(List().ListChanged());
    EXPECT_EQ(List().SelectedRow(), -1) << "a new row is not selected";
}

TEST_F(ListInWindowTest, FillListRefusesInOrder) {
    Choose(QStringLiteral("le"), QStringLiteral("f"), QStringLiteral("mete"));
    // With both the End Value and the count empty, nothing would end the run, so it is refused
    // before any row is made.
    FillList(QStringLiteral("2"), QStringLiteral("1"), QString(), QString());
    ASSERT_EQ(MessageTexts(),
              QStringList{QStringLiteral("You must enter either an End Value or a Maximum Count.")});
    EXPECT_EQ(QApplication::focusWidget(), QuickList().txtEndValue);
    EXPECT_EQ(messages.back().icon, MessageIcon::Information);

    messages.clear();
    // 1.5 lies below the start of 2, so counting up by 1 could not reach it. The row count below
    // shows that neither refusal added anything.
    FillList(QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("1.5"), QString());
    ASSERT_EQ(MessageTexts(), QStringList{QStringLiteral("End Value must be greater than Start Value.")});
    EXPECT_EQ(QApplication::focusWidget(), QuickList().txtEndValue);
    EXPECT_EQ(List().RowCount(), 0);

    messages.clear();
    // The End Value itself belongs to the run: 2, 2.5 and 3 make three rows, not two.
    FillList(QStringLiteral("2"), QStringLiteral("0.5"), QStringLiteral("3"), QString());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Values(), Texts({"2.000", "2.500", "3.000"})) << "values formatted with DecPlacesValue";
    EXPECT_EQ(Column(ResultsModel::ResultColumn), Texts({"0.610", "0.762", "0.914"}));
    EXPECT_EQ(QuickList().txtEndValue->text(), QStringLiteral("3")) << "Fill List changes none of its boxes";

    // Rows go on from those already in the list.
    FillList(QStringLiteral("7"), QStringLiteral("1"), QString(), QStringLiteral("1"));
    // The earlier run left three rows, so the single new one gets number 4 instead of starting
    // again at 1.
    EXPECT_EQ(Column(ResultsModel::NumberColumn), Numbers(4));
    EXPECT_EQ(Values().back(), QStringLiteral("7.000"));
}

TEST_F(ListInWindowTest, FillListStopsWithAMessageAtTheFirstValueThatCannotBeConverted) {
    struct Case {
        const char* name;
        const char* category;
        const char* from;
        const char* to;
        const char* start;
        const char* increment;
        QStringList values; // the rows kept
        const char* message;
    };
    // In the second case 100000000 and 150000000 still convert; the third value, 200000000, goes
    // beyond the range of a double. The two finished rows stay and the message names the third
    // value.
    const Case cases[] = {
        {"no conversion links the units",
         "jo",
         "A",
         "D",
         "1",
         "1",
         {},
         "Unable to convert 1.000 from A to D: no conversion links the two units.\r"
         "Fill List stopped at this value."},
        {"a result beyond a double", "hu", "t", "h", "100000000", "50000000", Texts({"1.000E+8", "1.500E+8"}),
         "Unable to convert 2.000E+8 from tiny to huge: the result is too large.\r"
         "Fill List stopped at this value."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        List().Clear();
        Focus(Panel().cboCategory);
        // The category is emptied first, so that Choose does not start from the text of the
        // previous case.
        Panel().cboCategory->SetText(QString());
        Choose(QString::fromLatin1(c.category), QString::fromLatin1(c.from), QString::fromLatin1(c.to));
        TypeInto(Panel().txtValue, QStringLiteral("1"));
        QTest::mouseClick(Panel().cmdAddToList, Qt::LeftButton); // a row before the run stays
        // Only messages from the Fill List run are to be counted below, not one that Add to List
        // may have shown for the same units.
        messages.clear();
        FillList(QString::fromLatin1(c.start), QString::fromLatin1(c.increment), QString(),
                 QStringLiteral("5"));
        // Five values were asked for, but the run ends at the first failure, so there is one
        // message and not one for each remaining value.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, QString::fromLatin1(c.message));
        EXPECT_EQ(messages[0].icon, MessageIcon::Information);
        // For A to D this leaves just the "1" from Add to List, which adds its row although no
        // conversion links the units.
        EXPECT_EQ(Values(), QStringList(QStringLiteral("1")) + c.values);
        EXPECT_EQ(Column(ResultsModel::NumberColumn), Numbers(static_cast<int>(c.values.size()) + 1));
    }
}

TEST_F(ListInWindowTest, LeavingAQuickListBox) {
    struct Case {
        QLineEdit* box;
        const char* text;
        const char* message; // empty: none
        const char* textAfter;
    };
    // A fractional count is rounded down, not towards zero: 2.7 becomes 2, but -2.5 becomes -3. An
    // empty count is accepted and stays empty.
    const Case cases[] = {
        {QuickList().txtStartValue, "1/2", "You must enter an numeric value.\r", "1/2"},
        {QuickList().txtIncrement, "x", "You must enter an numeric value.\r", "x"},
        {QuickList().txtEndValue, "1,5", "You must enter an numeric value, or leave this field blank.\r",
         "1,5"},
        {QuickList().txtCount, "ten", "You must enter an integer, or leave this field blank.", "ten"},
        {QuickList().txtCount, "2.7", "", "2"},
        {QuickList().txtCount, "-2.5", "", "-3"},
        {QuickList().txtCount, "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        messages.clear();
        TypeInto(c.box, QString::fromLatin1(c.text));
        Key(Qt::Key_Tab);
        if (*c.message == '\0') {
            EXPECT_TRUE(messages.empty());
        } else {
            ASSERT_EQ(messages.size(), 1u);
            // Just the beginning is compared, as the message may go on after the line break.
            EXPECT_TRUE(messages[0].text.startsWith(QString::fromLatin1(c.message)));
            // Tab would have moved on; a refused text has to bring the focus back to its box.
            EXPECT_EQ(QApplication::focusWidget(), c.box);
        }
        EXPECT_EQ(c.box->text(), QString::fromLatin1(c.textAfter));
        // The next case clears messages before it moves the focus. If the refused text were still
        // here, leaving this box again could add a message that the next case would count as its
        // own.
        c.box->clear();
    }
}

TEST_F(ListInWindowTest, EveryChangeOfTheRowsMarksTheListChanged) {
    const struct {
        const char* name;
        std::function<void()> edit;
    } cases[] = {
        {"Move Up",
         [&] {
             // Row 2 lies in the middle of the five, so it has a neighbour to change places with
             // both upwards and downwards.
             ClickRow(2);
             QTest::mouseClick(window->cmdMoveUp, Qt::LeftButton);
         }},
        {"Move Down",
         [&] {
             ClickRow(2);
             QTest::mouseClick(window->cmdMoveDown, Qt::LeftButton);
         }},
        {"Delete key",
         [&] {
             ClickRow(2);
             Key(Qt::Key_Delete);
         }},
        {"a row dragged onto another",
         [&] {
             // The row is taken at 1, carried over row 2 and dropped on row 3, so the order really
             // changes.
             DragRow(1, {RowPoint(2), RowPoint(3)});
         }},
        {"Add to List",
         [&] {
             TypeInto(Panel().txtValue, QStringLiteral("9"));
             QTest::mouseClick(Panel().cmdAddToList, Qt::LeftButton);
         }},
        {"Fill List",
         [&] {
             FillList(QStringLiteral("1"), QStringLiteral("1"), QString(), QStringLiteral("2"));
         }},
        {"Tools Options reformat",
         [&] {
             // This calls the list directly; the way through the Options dialog has its own test,
             // ToolsOptionsReformatsTheWholeList.
             List().FormatList(true, 1, 1, 6, 4);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        List().Clear();
        FiveRows();
        // Filling the list has already marked it changed. Without this reset the check after the
        // edit would pass even if the edit marked nothing.
        List().SetListChanged(false);
        c.edit();
        EXPECT_TRUE(List().ListChanged());
    }
}

TEST_F(ListInWindowTest, ToolsOptionsReformatsTheWholeList) {
    // The row is appended directly with more decimals than the dialog will ask for, so the
    // reformatting shows in both columns.
    List().AppendRows({MadeRow(1, QStringLiteral("3.14159"), QStringLiteral("0.957557"))});
    bool blnSeen = false;
    // The dialog is modal, so the key that opens it returns only after it has closed. The steps
    // inside the dialog are therefore set up beforehand, to run from its event loop.
    QTimer::singleShot(0, window.get(), [&] {
        auto* options = qobject_cast<frmOptions*>(QApplication::activeModalWidget());
        ASSERT_NE(options, nullptr);
        // The closing menu may hand the activation back to the main
        // window on the offscreen platform; a user would click the dialog.
        options->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([options] { return QApplication::activeWindow() == options; }));
        // A failed ASSERT above leaves just this lambda, and the flag then stays false. The check
        // after the menu key thus shows whether the dialog was really reached.
        blnSeen = true;
        TypeInto(options->txtValue, QStringLiteral("3"));
        TypeInto(options->txtResult, QStringLiteral("4"));
        // The click goes to the check mark at the left edge. The middle of a wide check box can
        // lie beyond its label, where a click does nothing.
        QTest::mouseClick(options->chkList, Qt::LeftButton, {}, QPoint(8, options->chkList->height() / 2));
        QTest::mouseClick(options->cmdOK, Qt::LeftButton);
    });
    Key(Qt::Key_T, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->Menu().mnuTools->isVisible(); }));
    QTest::keyClick(window->Menu().mnuTools, Qt::Key_O);
    EXPECT_TRUE(blnSeen);
    // Value gets three decimals and Result four: 3.14159 becomes 3.142 and 0.957557 becomes
    // 0.9576.
    EXPECT_EQ(Values(), Texts({"3.142"}));
    EXPECT_EQ(Column(ResultsModel::ResultColumn), Texts({"0.9576"}));
    EXPECT_TRUE(List().ListChanged());
}

TEST_F(ListInWindowTest, AFullListRefusesMoreRows) {
    std::vector<ResultsModel::Row> rows;
    for (int number = 1; number <= 32760; ++number)
        rows.push_back(MadeRow(number, QStringLiteral("1"), QStringLiteral("2")));
    // AppendRows returns how many rows it took. 32760 leaves room for exactly seven more.
    EXPECT_EQ(List().AppendRows(std::move(rows)), 32760);
    List().SetListChanged(false);

    Choose(QStringLiteral("le"), QStringLiteral("f"), QStringLiteral("mete"));
    // Of the 20 rows asked for, the values 1 to 7 fill the list up to 32767. The other 13 are
    // refused with a single message, and the last row kept shows 7.000.
    FillList(QStringLiteral("1"), QStringLiteral("1"), QString(), QStringLiteral("20"));
    EXPECT_EQ(MessageTexts(), QStringList{kListFull}) << "the message once";
    EXPECT_EQ(messages.back().icon, MessageIcon::Information);
    EXPECT_EQ(List().RowCount(), 32767);
    EXPECT_EQ(List().Rows().back()[ResultsModel::NumberColumn], QStringLiteral("32767"));
    EXPECT_EQ(List().Rows().back()[ResultsModel::ValueColumn], QStringLiteral("7.000"));

    messages.clear();
    // The seven rows just added marked the list changed, so the flag is reset to show that a
    // refused row leaves it alone.
    List().SetListChanged(false);
    TypeInto(Panel().txtValue, QStringLiteral("5"));
    QTest::mouseClick(Panel().cmdAddToList, Qt::LeftButton);
    EXPECT_EQ(MessageTexts(), QStringList{kListFull});
    EXPECT_EQ(List().RowCount(), 32767);
    EXPECT_EQ(List().Model().rowCount(), 32767);
    EXPECT_FALSE(List().ListChanged()) << "nothing in the list changes";

    // A full list takes none of the rows, and the return value says so without a partial append.
    EXPECT_EQ(List().AppendRows({MadeRow(1, QString(), QString())}), 0);
    List().Clear();
    EXPECT_EQ(List().RowCount(), 0);
}

// The list shows the window's own pictures while a row is dragged over it
// and after the row has left it.
TEST_F(ListInWindowTest, ARowDraggedShowsTheWindowsDragPictures) {
    FiveRows();
    const QImage dragItem = window->ImageList1.value(QStringLiteral("DragItem")).pixmap(32, 32).toImage();
    const QImage noDrop = window->ImageList1.value(QStringLiteral("NoDrop")).pixmap(32, 32).toImage();
    // If both pictures were the same, the comparisons below could not tell one from the other.
    ASSERT_NE(dragItem, noDrop);

    QTest::mousePress(Viewport(), Qt::LeftButton, Qt::NoModifier, RowPoint(1));
    QTest::mouseMove(Viewport(), RowPoint(2));
    ASSERT_TRUE(IsDragging(window->lvwResults));
    EXPECT_EQ(DragIcon(window->lvwResults).toImage(), dragItem);
    // While the button is down, moves go to the widget that was pressed, even outside it. The
    // point over txtValue is therefore given in the viewport's coordinates.
    QTest::mouseMove(Viewport(), Viewport()->mapFromGlobal(Panel().txtValue->mapToGlobal(QPoint(5, 5))));
    EXPECT_EQ(DragIcon(window->lvwResults).toImage(), noDrop);
    // Coming back over the list has to restore the first picture; leaving it does not end the
    // drag.
    QTest::mouseMove(Viewport(), RowPoint(3));
    EXPECT_EQ(DragIcon(window->lvwResults).toImage(), dragItem);
    QTest::mouseRelease(Viewport(), Qt::LeftButton, Qt::NoModifier, RowPoint(3));
    // 2.000 was taken from row 1 and ends at row 3, so 3.000 and 4.000 each move up by one.
    EXPECT_EQ(Values(), Texts({"1.000", "3.000", "4.000", "2.000", "5.000"}));
}

TEST_F(ListInWindowTest, KeysDoNothingWhileARowIsDragged) {
    FiveRows();
    List().SetListChanged(false); // Ctrl+N would clear the list without a question
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // Outside a drag, Delete would remove the row and Down or End would move the selection. The
    // checks on selection and values below would show any of these.
    const Case cases[] = {
        {"Delete", Qt::Key_Delete, Qt::NoModifier},
        {"Down", Qt::Key_Down, Qt::NoModifier},
        {"End", Qt::Key_End, Qt::NoModifier},
        {"New List's shortcut", Qt::Key_N, Qt::ControlModifier},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTest::mousePress(Viewport(), Qt::LeftButton, Qt::NoModifier, RowPoint(1));
        QTest::mouseMove(Viewport(), RowPoint(3));
        Key(c.key, c.modifiers);
        // The key must not end the drag either; the release that follows still has to drop the
        // row.
        EXPECT_TRUE(IsDragging(window->lvwResults));
        EXPECT_EQ(List().SelectedRow(), 1);
        QTest::mouseRelease(Viewport(), Qt::LeftButton, Qt::NoModifier, RowPoint(3));
        EXPECT_EQ(Values(), Texts({"1.000", "3.000", "4.000", "2.000", "5.000"}));
        // Dragging the row back from 3 to 1 restores the order 1 to 5. The next case starts from
        // it, hence the ASSERT.
        DragRow(3, {RowPoint(1)});
        ASSERT_EQ(Values(), Texts({"1.000", "2.000", "3.000", "4.000", "5.000"}));
    }
    // Checked once after the loop, this covers all the cases: no key led to a question or a
    // notice.
    EXPECT_TRUE(messages.empty());
}

} // namespace
} // namespace brisko::ui::testing
