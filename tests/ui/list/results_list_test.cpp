// The results list in the real window: rows added with "Add to List" and
// "Fill List", Fill List's refusals, moving rows with the buttons, the
// Delete key and the mouse, reformatting, and the full list.

#include <QCheckBox>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QTreeView>

#include <functional>

#include "tests/ui/list/results_list_fixture.h"
#include "ui/list/edge_scroll.h"
#include "ui/list/list_numbering.h"
#include "ui/list/results_list.h"
#include "ui/options/frm_options.h"
#include "ui/platform/control_drag.h"

namespace brisko::ui::testing {
namespace {

const QString kListFull = QStringLiteral("The list is full: it holds at most 32767 rows.");

TEST_F(ResultsListTest, ColumnsOfTheList) {
    const QStringList headers = Texts({"No", "Category", "Value", "Units", "Result", "Units", "Sort"});
    for (int column = 0; column < ResultsModel::ColumnCount; ++column)
        EXPECT_EQ(List().Model().headerData(column, Qt::Horizontal).toString(), headers[column]);
    EXPECT_EQ(window->lvwResults->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_FALSE(window->lvwResults->header()->sectionsClickable());
}

// At the first-start widths the rows of common conversions show whole: no
// cell is cut short with an ellipsis.
TEST_F(ResultsListTest, CommonConversionsShowWholeAtTheFirstStartWidths) {
    const auto row = [](int number, const char* category, const char* from, const char* result,
                        const char* to) {
        return NumberedRow(number, QString::fromUtf8(category), QStringLiteral("1"), QString::fromUtf8(from),
                           QString::fromUtf8(result), QString::fromUtf8(to));
    };
    List().AppendRows({row(1, "Temperature", "Celsius (\u00B0C)", "33.800", "Fahrenheit (\u00B0F)"),
                       row(2, "Length", "foot (ft)", "0.305", "meter (m)"),
                       row(3, "Mass", "kilogram (kg)", "2.205", "pound (lb)"),
                       row(4, "Temperature", "Fahrenheit (\u00B0F)", "-17.222", "Celsius (\u00B0C)"),
                       row(5, "Length", "meter (m)", "3.281", "foot (ft)"),
                       row(6, "Mass", "pound (lb)", "0.454", "kilogram (kg)")});
    QTreeView* view = window->lvwResults;
    // The item delegate leaves a margin on either side of the text.
    const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    for (int r = 0; r < List().Model().rowCount(); ++r) {
        for (int column = 0; column < ResultsModel::VisibleColumnCount; ++column) {
            const QModelIndex index = List().Model().index(r, column);
            const QString text = index.data().toString();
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
    view->setColumnWidth(ResultsModel::UnitToColumn, 20);
    const QPoint divider(header->sectionViewportPosition(ResultsModel::UnitToColumn) +
                             header->sectionSize(ResultsModel::UnitToColumn) - 1,
                         header->height() / 2);
    QTest::mouseDClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, divider);
    EXPECT_GE(view->columnWidth(ResultsModel::UnitToColumn),
              view->fontMetrics().horizontalAdvance(QStringLiteral("Fahrenheit (\u00B0F)")) + margins);
}

TEST_F(ResultsListTest, AddToListNumbersTheRows) {
    Choose(QStringLiteral("le"), QStringLiteral("f"), QStringLiteral("mete"));
    for (const char* value : {"1", "1e3", " 2"}) {
        TypeInto(Panel().txtValue, QString::fromLatin1(value));
        QTest::mouseClick(Panel().cmdAddToList, Qt::LeftButton);
    }
    EXPECT_EQ(Column(ResultsModel::NumberColumn), Numbers(3));
    EXPECT_EQ(Column(ResultsModel::SortColumn), Texts({"000001", "000002", "000003"}));
    EXPECT_EQ(Values(), Texts({"1", "1e3", " 2"})) << "the value as typed";
    EXPECT_EQ(Column(ResultsModel::ResultColumn), Texts({"0.305", "304.800", "0.610"}));
    EXPECT_EQ(List().RowCount(), 3);
    EXPECT_TRUE(List().ListChanged());
    EXPECT_EQ(List().SelectedRow(), -1) << "a new row is not selected";
}

TEST_F(ResultsListTest, FillListRefusesInOrder) {
    Choose(QStringLiteral("le"), QStringLiteral("f"), QStringLiteral("mete"));
    FillList(QStringLiteral("2"), QStringLiteral("1"), QString(), QString());
    ASSERT_EQ(MessageTexts(),
              QStringList{QStringLiteral("You must enter either an End Value or a Maximum Count.")});
    EXPECT_EQ(QApplication::focusWidget(), QuickList().txtEndValue);
    EXPECT_EQ(messages.back().icon, MessageIcon::Information);

    messages.clear();
    FillList(QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("1.5"), QString());
    ASSERT_EQ(MessageTexts(), QStringList{QStringLiteral("End Value must be greater than Start Value.")});
    EXPECT_EQ(QApplication::focusWidget(), QuickList().txtEndValue);
    EXPECT_EQ(List().RowCount(), 0);

    messages.clear();
    FillList(QStringLiteral("2"), QStringLiteral("0.5"), QStringLiteral("3"), QString());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Values(), Texts({"2.000", "2.500", "3.000"})) << "values formatted with DecPlacesValue";
    EXPECT_EQ(Column(ResultsModel::ResultColumn), Texts({"0.610", "0.762", "0.914"}));
    EXPECT_EQ(QuickList().txtEndValue->text(), QStringLiteral("3")) << "Fill List changes none of its boxes";

    // Rows go on from those already in the list.
    FillList(QStringLiteral("7"), QStringLiteral("1"), QString(), QStringLiteral("1"));
    EXPECT_EQ(Column(ResultsModel::NumberColumn), Numbers(4));
    EXPECT_EQ(Values().back(), QStringLiteral("7.000"));
}

TEST_F(ResultsListTest, FillListStopsWithAMessageAtTheFirstValueThatCannotBeConverted) {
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
        Panel().cboCategory->SetText(QString());
        Choose(QString::fromLatin1(c.category), QString::fromLatin1(c.from), QString::fromLatin1(c.to));
        TypeInto(Panel().txtValue, QStringLiteral("1"));
        QTest::mouseClick(Panel().cmdAddToList, Qt::LeftButton); // a row before the run stays
        messages.clear();
        FillList(QString::fromLatin1(c.start), QString::fromLatin1(c.increment), QString(),
                 QStringLiteral("5"));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, QString::fromLatin1(c.message));
        EXPECT_EQ(messages[0].icon, MessageIcon::Information);
        EXPECT_EQ(Values(), QStringList(QStringLiteral("1")) + c.values);
        EXPECT_EQ(Column(ResultsModel::NumberColumn), Numbers(static_cast<int>(c.values.size()) + 1));
    }
}

TEST_F(ResultsListTest, LeavingAQuickListBox) {
    struct Case {
        QLineEdit* box;
        const char* text;
        const char* message; // empty: none
        const char* textAfter;
    };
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
            EXPECT_TRUE(messages[0].text.startsWith(QString::fromLatin1(c.message)));
            EXPECT_EQ(QApplication::focusWidget(), c.box);
        }
        EXPECT_EQ(c.box->text(), QString::fromLatin1(c.textAfter));
        c.box->clear();
    }
}

TEST_F(ResultsListTest, MoveButtonsKeepTheRowSelected) {
    FiveRows();
    ClickRow(2);
    QTest::mouseClick(window->cmdMoveUp, Qt::LeftButton);
    QTest::mouseClick(window->cmdMoveUp, Qt::LeftButton);
    EXPECT_EQ(Values(), Texts({"3.000", "1.000", "2.000", "4.000", "5.000"}));
    EXPECT_EQ(Column(ResultsModel::NumberColumn), Numbers(5));
    EXPECT_EQ(List().SelectedRow(), 0);
    EXPECT_EQ(QApplication::focusWidget(), window->lvwResults);
    QTest::mouseClick(window->cmdMoveUp, Qt::LeftButton);
    EXPECT_EQ(Values().front(), QStringLiteral("3.000")) << "the first row stays";

    ClickRow(3);
    QTest::mouseClick(window->cmdMoveDown, Qt::LeftButton);
    EXPECT_EQ(Values(), Texts({"3.000", "1.000", "2.000", "5.000", "4.000"}));
    EXPECT_EQ(List().SelectedRow(), 4);
    QTest::mouseClick(window->cmdMoveDown, Qt::LeftButton);
    EXPECT_EQ(Values().back(), QStringLiteral("4.000")) << "the last row stays";

    // A click below the last row selects nothing; the buttons then only
    // focus the list.
    QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, Viewport()->height() - 3));
    EXPECT_EQ(List().SelectedRow(), -1);
    Focus(Panel().txtValue);
    QTest::mouseClick(window->cmdMoveDown, Qt::LeftButton);
    EXPECT_EQ(Values(), Texts({"3.000", "1.000", "2.000", "5.000", "4.000"}));
    EXPECT_EQ(QApplication::focusWidget(), window->lvwResults);
}

TEST_F(ResultsListTest, DeleteKeepsNumberingAndMarksTheListChanged) {
    FiveRows();
    List().SetListChanged(false);
    ClickRow(1);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(List().RowCount(), 5) << "only Delete deletes";
    Key(Qt::Key_Delete);
    EXPECT_TRUE(messages.empty()) << "no question";
    EXPECT_EQ(Values(), Texts({"1.000", "3.000", "4.000", "5.000"}));
    EXPECT_EQ(Column(ResultsModel::NumberColumn), Numbers(4));
    EXPECT_EQ(Column(ResultsModel::SortColumn), Texts({"000001", "000002", "000003", "000004"}));
    EXPECT_EQ(List().RowCount(), 4);
    EXPECT_TRUE(List().ListChanged()) << "the deletion is saved and asked about";

    ClickRow(3);
    Key(Qt::Key_Delete, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(Values(), Texts({"1.000", "3.000", "4.000"})) << "whatever the modifiers";

    for (int i = 0; i < 3; ++i) {
        ClickRow(0);
        Key(Qt::Key_Delete);
    }
    EXPECT_EQ(List().RowCount(), 0);
    Key(Qt::Key_Delete);
    EXPECT_EQ(List().RowCount(), 0);
    TypeInto(Panel().txtValue, QStringLiteral("9"));
    QTest::mouseClick(Panel().cmdAddToList, Qt::LeftButton);
    EXPECT_EQ(Column(ResultsModel::NumberColumn), Numbers(1)) << "numbering starts again at 1";
}

TEST_F(ResultsListTest, DragRow2To4AndBack) {
    FiveRows();
    List().SetListChanged(false);
    const QImage dragItem = window->ImageList1.value(QStringLiteral("DragItem")).pixmap(32, 32).toImage();
    const QImage noDrop = window->ImageList1.value(QStringLiteral("NoDrop")).pixmap(32, 32).toImage();
    ASSERT_NE(dragItem, noDrop);

    QTest::mousePress(Viewport(), Qt::LeftButton, Qt::NoModifier, RowPoint(1));
    EXPECT_EQ(List().SelectedRow(), 1);
    QTest::mouseMove(Viewport(), RowPoint(2));
    EXPECT_TRUE(IsDragging(window->lvwResults));
    EXPECT_EQ(List().DropTargetRow(), 2);
    EXPECT_EQ(DragIcon(window->lvwResults).toImage(), dragItem);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->pixmap().toImage(), dragItem) << "the picture is the pointer";
    // Out over the panel and back.
    QTest::mouseMove(Viewport(), Viewport()->mapFromGlobal(Panel().txtValue->mapToGlobal(QPoint(5, 5))));
    EXPECT_EQ(List().DropTargetRow(), -1);
    EXPECT_EQ(DragIcon(window->lvwResults).toImage(), noDrop);
    QTest::mouseMove(Viewport(), RowPoint(3));
    EXPECT_EQ(List().DropTargetRow(), 3);
    EXPECT_EQ(DragIcon(window->lvwResults).toImage(), dragItem);
    QTest::mouseRelease(Viewport(), Qt::LeftButton, Qt::NoModifier, RowPoint(3));

    EXPECT_FALSE(IsDragging(window->lvwResults));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Values(), Texts({"1.000", "3.000", "4.000", "2.000", "5.000"}));
    EXPECT_EQ(Column(ResultsModel::NumberColumn), Numbers(5));
    EXPECT_EQ(List().SelectedRow(), 3) << "the moved row stays selected";
    EXPECT_EQ(List().DropTargetRow(), -1);

    DragRow(3, {RowPoint(2), RowPoint(1)});
    EXPECT_EQ(Values(), Texts({"1.000", "2.000", "3.000", "4.000", "5.000"}));
    EXPECT_EQ(List().SelectedRow(), 1);
    EXPECT_TRUE(List().ListChanged()) << "the new order is saved and asked about";
}

TEST_F(ResultsListTest, EveryChangeOfTheRowsMarksTheListChanged) {
    const struct {
        const char* name;
        std::function<void()> edit;
    } cases[] = {
        {"Move Up",
         [&] {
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
             List().FormatList(true, 1, 1, 6, 4);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        List().Clear();
        FiveRows();
        List().SetListChanged(false);
        c.edit();
        EXPECT_TRUE(List().ListChanged());
    }
}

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
    for (int distance = 1; distance < kEdgeScrollZone; ++distance)
        EXPECT_GE(EdgeScrollLines(distance - 1), EdgeScrollLines(distance)) << distance;
}

// A row of a long list is carried past the rows in sight by holding it at
// the list's bottom edge, and back up at its top edge.
TEST_F(ResultsListTest, ARowDraggedToAnEdgeScrollsTheList) {
    std::vector<ResultsModel::Row> rows;
    for (int number = 1; number <= 500; ++number)
        rows.push_back(MadeRow(number, QString::number(number), QStringLiteral("0")));
    List().AppendRows(std::move(rows));
    QScrollBar* bar = window->lvwResults->verticalScrollBar();
    ASSERT_EQ(bar->value(), 0);
    const QModelIndex lastInSight = window->lvwResults->indexAt(QPoint(20, Viewport()->height() - 2));
    ASSERT_TRUE(lastInSight.isValid());
    ASSERT_LT(lastInSight.row(), 100);

    QTest::mousePress(Viewport(), Qt::LeftButton, Qt::NoModifier, RowPoint(0));
    QTest::mouseMove(Viewport(), RowPoint(1));
    ASSERT_TRUE(IsDragging(window->lvwResults));
    const QPoint atBottom(20, Viewport()->height() - 2);
    QTest::mouseMove(Viewport(), atBottom);
    QTRY_VERIFY(window->lvwResults->indexAt(atBottom).row() > lastInSight.row() + 20);
    EXPECT_EQ(List().DropTargetRow(), window->lvwResults->indexAt(atBottom).row())
        << "the drop target follows the rows that scroll by";
    const QPoint middle(20, Viewport()->height() / 2);
    QTest::mouseMove(Viewport(), middle);
    const int target = window->lvwResults->indexAt(middle).row();
    QTest::mouseRelease(Viewport(), Qt::LeftButton, Qt::NoModifier, middle);
    ASSERT_GT(target, lastInSight.row());
    EXPECT_EQ(List().Rows()[static_cast<std::size_t>(target)][ResultsModel::ValueColumn], QStringLiteral("1"))
        << "the first row was carried down to row " << target + 1;
    EXPECT_EQ(List().Rows()[0][ResultsModel::ValueColumn], QStringLiteral("2"));

    // And back up at the top edge.
    QTest::mousePress(Viewport(), Qt::LeftButton, Qt::NoModifier, middle);
    QTest::mouseMove(Viewport(), QPoint(20, middle.y() - 5));
    QTest::mouseMove(Viewport(), QPoint(20, 1));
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
        QList<QPoint> stops;
    };
    const Case cases[] = {
        {"below the last row", 1, {belowLastRow}},
        {"onto the row itself", 2, {RowPoint(3), RowPoint(2)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DragRow(c.from, c.stops);
        EXPECT_EQ(Values(), Texts({"1.000", "2.000", "3.000", "4.000", "5.000"}));
        EXPECT_EQ(List().DropTargetRow(), -1);
        EXPECT_FALSE(List().ListChanged()) << "the list is as it was";
    }
    // Dropped on the panel: nothing moves there either.
    DragRow(1, {Viewport()->mapFromGlobal(Panel().txtValue->mapToGlobal(QPoint(5, 5)))});
    EXPECT_EQ(Values(), Texts({"1.000", "2.000", "3.000", "4.000", "5.000"}));
    EXPECT_EQ(List().DropTargetRow(), -1);
    EXPECT_TRUE(messages.empty());
}

TEST_F(ResultsListTest, FormatListAllAndSelected) {
    window->FormatList(true, 4, 4, 15, 15);
    EXPECT_FALSE(List().ListChanged()) << "an empty list changes nothing";

    List().AppendRows({MadeRow(1, QStringLiteral("3.14159"), QStringLiteral("0.957557")),
                       MadeRow(2, QStringLiteral("a lot"), QString()),
                       MadeRow(3, QStringLiteral("1,234.5"), QStringLiteral("376.276"))});
    EXPECT_EQ(List().RowCount(), 3);
    EXPECT_FALSE(List().ListChanged());

    window->FormatList(false, 1, 1, 15, 15);
    EXPECT_FALSE(List().ListChanged()) << "no row selected: nothing happens";

    ClickRow(2);
    window->FormatList(false, 1, 2, 15, 15);
    EXPECT_EQ(Values(), Texts({"3.14159", "a lot", "1,234.5"}));
    EXPECT_EQ(Column(ResultsModel::ResultColumn), Texts({"0.957557", "", "376.28"}));
    EXPECT_TRUE(List().ListChanged());

    List().SetListChanged(false);
    window->FormatList(true, 3, 2, 3, 1);
    EXPECT_EQ(Values(), Texts({"3.142", "a lot", "1.235E+3"})) << "text that is no number stays";
    EXPECT_EQ(Column(ResultsModel::ResultColumn), Texts({"0.96", "", "376.28"}));
    EXPECT_EQ(Column(ResultsModel::NumberColumn), Numbers(3));
    EXPECT_TRUE(List().ListChanged());
}

TEST_F(ResultsListTest, ToolsOptionsReformatsTheWholeList) {
    List().AppendRows({MadeRow(1, QStringLiteral("3.14159"), QStringLiteral("0.957557"))});
    bool blnSeen = false;
    QTimer::singleShot(0, window.get(), [&] {
        auto* options = qobject_cast<frmOptions*>(QApplication::activeModalWidget());
        ASSERT_NE(options, nullptr);
        // The closing menu may hand the activation back to the main
        // window on the offscreen platform; a user would click the dialog.
        options->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([options] { return QApplication::activeWindow() == options; }));
        blnSeen = true;
        TypeInto(options->txtValue, QStringLiteral("3"));
        TypeInto(options->txtResult, QStringLiteral("4"));
        QTest::mouseClick(options->chkList, Qt::LeftButton, {}, QPoint(8, options->chkList->height() / 2));
        QTest::mouseClick(options->cmdOK, Qt::LeftButton);
    });
    Key(Qt::Key_T, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->Menu().mnuTools->isVisible(); }));
    QTest::keyClick(window->Menu().mnuTools, Qt::Key_O);
    EXPECT_TRUE(blnSeen);
    EXPECT_EQ(Values(), Texts({"3.142"}));
    EXPECT_EQ(Column(ResultsModel::ResultColumn), Texts({"0.9576"}));
    EXPECT_TRUE(List().ListChanged());
}

TEST_F(ResultsListTest, AFullListRefusesMoreRows) {
    std::vector<ResultsModel::Row> rows;
    for (int number = 1; number <= 32760; ++number)
        rows.push_back(MadeRow(number, QStringLiteral("1"), QStringLiteral("2")));
    EXPECT_EQ(List().AppendRows(std::move(rows)), 32760);
    List().SetListChanged(false);

    Choose(QStringLiteral("le"), QStringLiteral("f"), QStringLiteral("mete"));
    FillList(QStringLiteral("1"), QStringLiteral("1"), QString(), QStringLiteral("20"));
    EXPECT_EQ(MessageTexts(), QStringList{kListFull}) << "the message once";
    EXPECT_EQ(messages.back().icon, MessageIcon::Information);
    EXPECT_EQ(List().RowCount(), 32767);
    EXPECT_EQ(List().Rows().back()[ResultsModel::NumberColumn], QStringLiteral("32767"));
    EXPECT_EQ(List().Rows().back()[ResultsModel::ValueColumn], QStringLiteral("7.000"));

    messages.clear();
    List().SetListChanged(false);
    TypeInto(Panel().txtValue, QStringLiteral("5"));
    QTest::mouseClick(Panel().cmdAddToList, Qt::LeftButton);
    EXPECT_EQ(MessageTexts(), QStringList{kListFull});
    EXPECT_EQ(List().RowCount(), 32767);
    EXPECT_EQ(List().Model().rowCount(), 32767);
    EXPECT_FALSE(List().ListChanged()) << "nothing in the list changes";

    EXPECT_EQ(List().AppendRows({MadeRow(1, QString(), QString())}), 0);
    List().Clear();
    EXPECT_EQ(List().RowCount(), 0);
}

} // namespace
} // namespace brisko::ui::testing
