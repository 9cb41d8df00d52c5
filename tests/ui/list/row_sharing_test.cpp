// Sharing rows of the results list: Ctrl+C and the context menu's Copy put
// the selected row on the clipboard as one tab-separated line, the context
// menu's Delete is the Delete key, and assistive tools see the six visible
// columns with the two "Units" columns told apart.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>

#include "tests/ui/list/list_test_support.h"
#include "tests/ui/list/results_list_fixture.h"
#include "ui/list/results_list.h"

namespace brisko::ui::testing {
namespace {

// Acts on a list of three rows through real mouse, key and context menu events, then reads the
// outcome from the clipboard, the rows and the selection. The clipboard starts each test with this
// known text, so a test can tell that nothing was copied from an empty copy. RightClick and
// VisibleMenu return the list's own menu once it is on screen, Entries reads it, and Choose picks
// from it and waits for it to close. The last test leaves the clipboard aside and walks the list
// through Qt's accessibility interfaces.
const QString kUntouched = QStringLiteral("left on the clipboard before");

class RowSharingTest : public ResultsListTest {
protected:
    // The base part runs first, since the lines after it already use the list.
    void SetUp() override {
        ResultsListTest::SetUp();
        List().AppendRows(ThreeRows());
        QGuiApplication::clipboard()->setText(kUntouched);
    }

    static QString Clipboard() { return QGuiApplication::clipboard()->text(); }

    // A right click as the window system delivers it: the press, then the
    // request for the context menu at the pointer.
    QMenu* RightClick(QPoint at) {
        QTest::mousePress(Viewport(), Qt::RightButton, Qt::NoModifier, at);
        QTest::mouseRelease(Viewport(), Qt::RightButton, Qt::NoModifier, at);
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, Viewport()->mapToGlobal(at));
        // sendEvent returns only when the handler has returned, so this relies on the menu being
        // opened without blocking. A menu run with exec() would hold the test here until it
        // closed.
        QApplication::sendEvent(Viewport(), &request);
        return VisibleMenu();
    }
    QMenu* VisibleMenu() {
        QMenu* menu = List().ContextMenu();
        // EXPECT rather than ASSERT, because an ASSERT macro returns without a value and cannot be
        // used in a function that returns a pointer.
        EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        return menu;
    }
    // A disabled entry gets " (off)" after its text, so one list comparison covers wording, order
    // and state. The text includes the access key mark and, after a tab, the shortcut.
    static QStringList Entries(const QMenu* menu) {
        QStringList entries;
        for (const QAction* action : menu->actions())
            entries.append(action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)")));
        return entries;
    }
    void Choose(QMenu* menu, QChar accessKey) {
        QTest::keyClick(menu, accessKey.toLatin1());
        // A failed ASSERT leaves only this function; the calling test goes on.
        ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
    }
};

TEST_F(RowSharingTest, CtrlCCopiesTheSelectedRowAsTabSeparatedText) {
    struct Case {
        const char* name;
        int row;
        const char* text;
    };
    // An empty result still keeps its place: the third text has two tabs in a row, so each line
    // has six fields. The value is copied as typed, with the leading space in " 1e3". The texts
    // are read back as UTF-8, so the escapes rely on narrow literals being encoded that way.
    const Case cases[] = {
        {"grouped value", 0, "1\tLength\t1,000.5\tfoot\t304.95\tmeter"},
        {"value as typed", 1, "2\tTemperature\t 1e3\tCelsius\t1.83E+03\tFahrenheit"},
        {"non-ASCII names, empty result", 2, "3\tL\u00e4nge\t2\tFu\u00df\t\t\u00b5m"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::NoModifier, RowPoint(c.row));
        // Checked before the key press, so that a missing focus is not mistaken for a failed copy.
        ASSERT_EQ(QApplication::focusWidget(), lvwResults);
        Key(Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(Clipboard(), QString::fromUtf8(c.text));
    }
    EXPECT_EQ(List().RowCount(), 3);
}

TEST_F(RowSharingTest, CtrlCWithoutASelectedRowLeavesTheClipboard) {
    Focus(lvwResults);
    // Focus alone must not select a row, or the copy below would have something to take; -1 stands
    // for no selection.
    ASSERT_EQ(List().SelectedRow(), -1);
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), kUntouched);
}

TEST_F(RowSharingTest, TabsAndLineBreaksInATextBecomeSpaces) {
    // A raw tab would add a field to the copied line and a raw line break would split it. Each
    // such character becomes one space, so "\r\n" turns into two.
    List().AppendRows({NumberedRow(4, QStringLiteral("Two\tparts"), QStringLiteral("5"),
                                   QStringLiteral("a\r\nb"), QStringLiteral("6"), QStringLiteral("c\nd"))});
    QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::NoModifier, RowPoint(3));
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), QStringLiteral("4\tTwo parts\t5\ta  b\t6\tc d"));
}

TEST_F(RowSharingTest, ContextMenuCopiesAndDeletesTheRowUnderThePointer) {
    // Cleared here so that the flag found set at the end comes from this test and not from filling
    // the list.
    List().SetListChanged(false);
    QMenu* menu = RightClick(RowPoint(2));
    EXPECT_EQ(List().SelectedRow(), 2) << "the right click selects the row";
    EXPECT_EQ(Entries(menu), (QStringList{QStringLiteral("&Copy\tCtrl+C"), QStringLiteral("&Delete\tDel")}));
    Choose(menu, QLatin1Char('c'));
    EXPECT_EQ(Clipboard(), QStringLiteral("3\tL\u00e4nge\t2\tFu\u00df\t\t\u00b5m"));

    // Row 2 is still selected, so this also shows that the menu acts on the row just clicked.
    menu = RightClick(RowPoint(0));
    Choose(menu, QLatin1Char('d'));
    EXPECT_TRUE(messages.empty()) << "no question, as with the Delete key";
    ASSERT_EQ(List().RowCount(), 2);
    QStringList numbers, categories;
    for (const auto& row : List().Rows()) {
        numbers.append(row[ResultsModel::NumberColumn]);
        categories.append(row[ResultsModel::CategoryColumn]);
    }
    // The rows left close up: Temperature goes from 2 to 1 and Länge from 3 to 2.
    EXPECT_EQ(numbers, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(categories, (QStringList{QStringLiteral("Temperature"), QStringLiteral("L\u00e4nge")}));
    // The sort key has to follow the new number. Its leading zeros make text order agree with
    // number order: "000009" sorts before "000010", while "9" would sort after "10".
    EXPECT_EQ(List().Rows()[1][ResultsModel::SortColumn], QStringLiteral("000002"));
    EXPECT_TRUE(List().ListChanged()) << "the deletion is saved and asked about";
    EXPECT_EQ(List().SelectedRow(), 0) << "the next row is selected, as after the Delete key";
    EXPECT_EQ(Clipboard(), QStringLiteral("3\tL\u00e4nge\t2\tFu\u00df\t\t\u00b5m"));
}

TEST_F(RowSharingTest, ContextMenuOverEmptySpaceOffersNothing) {
    const QPoint below(RowPoint(2).x(), Viewport()->height() - 2);
    // The point lies just above the bottom edge of the viewport; if the rows reached that far, the
    // test would be clicking on a row.
    ASSERT_FALSE(lvwResults->indexAt(below).isValid());
    QMenu* menu = RightClick(below);
    EXPECT_EQ(List().SelectedRow(), -1);
    EXPECT_EQ(Entries(menu),
              (QStringList{QStringLiteral("&Copy\tCtrl+C (off)"), QStringLiteral("&Delete\tDel (off)")}));
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_EQ(List().RowCount(), 3);
    EXPECT_EQ(Clipboard(), kUntouched);
}

TEST_F(RowSharingTest, MenuKeyOpensTheContextMenuBelowTheSelectedRow) {
    QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::NoModifier, RowPoint(1));
    const QRect row = lvwResults->visualRect(List().Model().index(1, ResultsModel::CategoryColumn));
    // The position sent is the list's own corner, as a key press has no pointer position to offer.
    // The menu must therefore work out its place from the selected row.
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(), lvwResults->mapToGlobal(QPoint()));
    QApplication::sendEvent(lvwResults, &request);
    QMenu* menu = VisibleMenu();
    EXPECT_EQ(menu->pos(), Viewport()->mapToGlobal(row.bottomLeft()));
    Choose(menu, QLatin1Char('c'));
    EXPECT_EQ(Clipboard(), QStringLiteral("2\tTemperature\t 1e3\tCelsius\t1.83E+03\tFahrenheit"));
}

TEST_F(RowSharingTest, AssistiveToolsSeeTheSixColumnsWithTheUnitsToldApart) {
    QCoreApplication::processEvents(); // the tree lays its rows out on a zero timer
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(lvwResults);
    ASSERT_NE(list, nullptr);
    QAccessibleTableInterface* table = list->tableInterface();
    ASSERT_NE(table, nullptr);
    QStringList names, descriptions, firstRow;
    // Runs over the columns the interface reports, so a sort column showing up there would add a
    // seventh name and fail the comparison below.
    for (int column = 0; column < table->columnCount(); ++column) {
        QAccessibleInterface* cell = table->cellAt(0, column);
        ASSERT_NE(cell, nullptr) << column;
        firstRow.append(cell->text(QAccessible::Name));
        const QList<QAccessibleInterface*> headers = cell->tableCellInterface()->columnHeaderCells();
        // Stops the test before headers[0] is read from an empty list.
        ASSERT_EQ(headers.size(), 1) << column;
        names.append(headers[0]->text(QAccessible::Name));
        descriptions.append(headers[0]->text(QAccessible::Description));
        // Qt makes the header cells for the caller without keeping them; they
        // go through the cache so that it deletes them.
        for (QAccessibleInterface* header : headers)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(header));
    }
    EXPECT_EQ(names, (QStringList{QStringLiteral("No"), QStringLiteral("Category"), QStringLiteral("Value"),
                                  QStringLiteral("Units from"), QStringLiteral("Result"),
                                  QStringLiteral("Units to")}))
        << "no \"Sort\" among them";
    EXPECT_EQ(descriptions,
              (QStringList{QString(), QString(), QString(), QStringLiteral("Units converted from"), QString(),
                           QStringLiteral("Units converted to")}));
    EXPECT_EQ(firstRow,
              (QStringList{QStringLiteral("1"), QStringLiteral("Length"), QStringLiteral("1,000.5"),
                           QStringLiteral("foot"), QStringLiteral("304.95"), QStringLiteral("meter")}))
        << "no sort key read out";
}

} // namespace
} // namespace brisko::ui::testing
