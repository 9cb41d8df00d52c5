// The three pick lists of the panel as a user meets them: the list position
// that Down, the wheel and the drop-down start from after a restored
// selection and type-ahead, a restored unit shown from its start, and the
// menus taking the keyboard. The box's own behaviour apart from the panel is
// tested in tests/ui/platform/sorted_combo_box_test.cpp.

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QMenuBar>
#include <QTimer>

#include <functional>

#include "main_window_fixture.h"
#include "ui/platform/local_text.h"

namespace brisko::ui::testing {
namespace {

const QString kUnitMessage = QStringLiteral("You must select a unit from the list.");

class PickListTest : public MainWindowTest {
protected:
    // The last run ended on Length, from mile to meter (sorted: foot, inch,
    // meter, mile, millimeter).
    void OpenWithRestoredSelection() {
        StoreSetting("LastCategory", "Length");
        StoreSetting("LastFromUnit", "mile");
        StoreSetting("LastFromTo", "meter");
        Open();
        ASSERT_EQ(Panel().cboUnitFrom->Text(), QStringLiteral("mile"));
        ASSERT_EQ(QApplication::focusWidget(), Panel().cboCategory);
    }

    // The entry the drop-down list highlights when it opens, "" for none.
    static QString Highlighted(SortedComboBox* box) {
        box->showPopup();
        const QModelIndexList selected = box->view()->selectionModel()->selectedIndexes();
        const QString entry = selected.isEmpty() ? QString() : selected.first().data().toString();
        box->hidePopup();
        return entry;
    }
};

TEST_F(PickListTest, DownAndTheWheelStartFromARestoredSelection) {
    struct Case {
        const char* name;
        std::function<SortedComboBox*()> act;
        QString expected;
    };
    const Case cases[] = {
        {"Tab, then Down in Convert From",
         [this] {
             Key(Qt::Key_Tab);
             Key(Qt::Key_Down);
             return Panel().cboUnitFrom;
         },
         QStringLiteral("millimeter")},
        {"Up in Convert From",
         [this] {
             Focus(Panel().cboUnitFrom);
             Key(Qt::Key_Up);
             return Panel().cboUnitFrom;
         },
         QStringLiteral("meter")},
        {"one wheel notch over a focused To",
         [this] {
             SortedComboBox* box = Panel().cboUnitTo;
             Focus(box);
             Wheel(box, QPoint(20, box->height() / 2), -1);
             return box;
         },
         QStringLiteral("mile")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenWithRestoredSelection();
        const QString rule = Panel().txtFactor->text();
        SortedComboBox* box = c.act();
        EXPECT_EQ(box->Text(), c.expected);
        EXPECT_NE(Panel().txtFactor->text(), rule) << "a pick recomputes the rule";
        EXPECT_TRUE(messages.empty());
        window.reset();
    }
}

TEST_F(PickListTest, ListPositionFollowsTheText) {
    struct Case {
        const char* name;
        std::function<SortedComboBox*()> act;
        QString text;
        QString highlighted;
    };
    const Case cases[] = {
        {"restored at load", [this] { return Panel().cboUnitTo; }, QStringLiteral("meter"),
         QStringLiteral("meter")},
        {"completed by type-ahead",
         [this] {
             Focus(Panel().cboUnitFrom);
             Panel().cboUnitFrom->SetSelection(0, 0);
             Type(QStringLiteral("f"));
             return Panel().cboUnitFrom;
         },
         QStringLiteral("foot"), QStringLiteral("foot")},
        {"category cleared with Backspace",
         [this] {
             Panel().cboCategory->SetSelection(0, 0);
             Type(QStringLiteral("l"));
             Panel().cboCategory->SetSelection(0, 0);
             Key(Qt::Key_Backspace);
             return Panel().cboCategory;
         },
         QString(), QString()},
        {"tail deleted: a prefix is no entry",
         [this] {
             Focus(Panel().cboUnitFrom);
             Panel().cboUnitFrom->SetSelection(0, 0);
             Type(QStringLiteral("mil"));
             Panel().cboUnitFrom->SetSelection(3, 1);
             Key(Qt::Key_Delete);
             return Panel().cboUnitFrom;
         },
         QStringLiteral("mil"), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenWithRestoredSelection();
        SortedComboBox* box = c.act();
        EXPECT_EQ(box->Text(), c.text);
        EXPECT_EQ(Highlighted(box), c.highlighted);
        EXPECT_EQ(box->Text(), c.text) << "opening the list leaves the text";
        window.reset();
    }
}

// Long unit names that differ only at their start cannot be told apart when
// a box shows their end.
TEST_F(PickListTest, ARestoredUnitShowsFromItsStart) {
    const QString psi = QStringLiteral("pound-force per square inch (psi)");
    const QString inHg = QStringLiteral("conventional inch of mercury (inHg)");
    fwl::UnitConverter pressure;
    pressure.Add(ToLocal8Bit(psi), ToLocal8Bit(inHg), "Pressure", 2.036);
    pressure.Add("foot", "meter", "Length", 0.3048);
    StoreSetting("LastCategory", "Pressure");
    StoreSetting("LastFromUnit", ToLocal8Bit(psi));
    StoreSetting("LastFromTo", ToLocal8Bit(inHg));
    Open(pressure);

    // The start of the text is in sight: the caret at 0, the first letter
    // at the field's left edge.
    const auto expectShownFromStart = [](SortedComboBox* box, const QString& text) {
        EXPECT_EQ(box->Text(), text);
        // The field keeps a small margin on either side of its text.
        ASSERT_GT(box->fontMetrics().horizontalAdvance(text), box->lineEdit()->width() - 4)
            << "the name is longer than the box";
        EXPECT_EQ(box->lineEdit()->cursorPosition(), 0);
        QLineEdit* edit = box->lineEdit();
        EXPECT_EQ(edit->cursorPositionAt(QPoint(4, edit->height() / 2)), 0) << "the first letter at the left";
    };
    expectShownFromStart(Panel().cboUnitFrom, psi);
    expectShownFromStart(Panel().cboUnitTo, inHg);
    window.reset(); // before the converter it uses goes
}

// A unit box holding a text in no list is checked when it is left; the
// menus taking the keyboard do not leave it.
TEST_F(PickListTest, TheMenusTakingTheKeyboardRunNoCheck) {
    struct Case {
        const char* name;
        std::function<void()> openMenus;
    };
    const Case cases[] = {
        {"Alt tapped",
         [] {
             Key(Qt::Key_Alt);
         }},
        {"F10",
         [] {
             Key(Qt::Key_F10);
         }},
        {"a click on the menu bar",
         [this] {
             QMenuBar* bar = window->menuBar();
             const QRect file = bar->actionGeometry(bar->actions().at(0));
             QTimer::singleShot(0, bar, [] {
                 if (QWidget* popup = QApplication::activePopupWidget())
                     popup->close();
             });
             QTest::mouseClick(bar, Qt::LeftButton, {}, file.center());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenWithRestoredSelection();
        SortedComboBox* box = Panel().cboUnitFrom;
        Focus(box);
        box->SetText(QStringLiteral("yard"));
        c.openMenus();
        EXPECT_TRUE(messages.empty()) << MessageTexts().join(QLatin1Char('|')).toStdString();
        // Back from the menus into the box: still nothing to check.
        if (QApplication::focusWidget() != box)
            Key(Qt::Key_Escape);
        QTRY_COMPARE(QApplication::focusWidget(), box);
        EXPECT_TRUE(messages.empty());
        window.reset();
    }
}

TEST_F(PickListTest, LeavingTheMenusForAnotherControlChecksTheBox) {
    OpenWithRestoredSelection();
    SortedComboBox* box = Panel().cboUnitFrom;
    Focus(box);
    box->SetText(QStringLiteral("yard"));
    Key(Qt::Key_Alt);
    ASSERT_EQ(QApplication::focusWidget(), window->menuBar()) << "Alt hands the keyboard to the menu bar";
    ASSERT_TRUE(messages.empty());
    QTest::mouseClick(Panel().txtValue, Qt::LeftButton);
    EXPECT_EQ(MessageTexts(), QStringList{kUnitMessage});
    EXPECT_EQ(QApplication::focusWidget(), box);
}

} // namespace
} // namespace brisko::ui::testing
