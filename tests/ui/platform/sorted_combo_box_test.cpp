// The sorted combo box on its own, beside a text box that has the focus
// first: the list position that follows the text, long texts shown from
// their start, every way of pasting refused, and the wheel over the box
// while it does not have the focus.

#include "ui/platform/sorted_combo_box.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

#include "tests/ui/ui_fixture.h"

namespace brisko::ui::testing {
namespace {

// Builds an active window for each test, with a plain line edit above a SortedComboBox, and drives
// the box by key, mouse, wheel and context menu events as well as by direct calls. A test fills
// the list, puts text and focus in a known state, acts, and reads back the text, caret, selection
// or highlighted entry. Focus starts on the line edit, so a test that types has to move it to the
// box. The cases of a table share one box and window, so each sets its own text and focus.
class SortedComboBoxTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        auto* layout = new QVBoxLayout(&window);
        before = new QLineEdit(&window);
        box = new SortedComboBox(&window);
        layout->addWidget(before);
        layout->addWidget(box);
        // Shown before Activate, as a window that is not shown cannot become active and the wait
        // would run out.
        window.show();
        Activate();
    }

    // The window active and the text box before the combo box focused, as
    // a popup closing may leave neither.
    void Activate() {
        window.activateWindow();
        // A failure here returns from Activate only. In SetUp it still keeps the test body from
        // running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        Focus(before);
    }

    void Fill(std::initializer_list<QString> entries) {
        for (const QString& entry : entries)
            box->AddItem(entry);
    }

    // The entry the drop-down list highlights when it opens, "" for none.
    QString Highlighted() {
        box->showPopup();
        // Read while the popup is open, between showPopup and hidePopup. Without a selection the
        // result is a null QString, which compares equal to an empty one.
        const QModelIndexList selected = box->view()->selectionModel()->selectedIndexes();
        const QString entry = selected.isEmpty() ? QString() : selected.first().data().toString();
        box->hidePopup();
        return entry;
    }

    // The Qt parent of both widgets below, so it deletes them and the raw pointers only refer to
    // them.
    QWidget window;
    QLineEdit* before = nullptr;
    SortedComboBox* box = nullptr;
};

TEST_F(SortedComboBoxTest, ListPositionFollowsTheText) {
    struct Case {
        const char* name;
        QString from; // an entry the position is on before
        std::function<void()> act;
        QString text;
        QString highlighted;
    };
    const Case cases[] = {
        {"set to another entry", QStringLiteral("meter"), [this] { box->SetText(QStringLiteral("mile")); },
         QStringLiteral("mile"), QStringLiteral("mile")},
        {"set to a text in no list", QStringLiteral("meter"),
         [this] { box->SetText(QStringLiteral("yard")); }, QStringLiteral("yard"), QString()},
        {"differs only in case", QStringLiteral("inch"), [this] { box->SetText(QStringLiteral("Inch")); },
         QStringLiteral("Inch"), QString()},
        {"typed over with an entry", QStringLiteral("mile"),
         [this] {
             Focus(box);
             // Selects all four letters of "mile", so the first key typed replaces them and the
             // text ends as "foot", not as a mix of both.
             box->SetSelection(0, 4);
             QTest::keyClicks(box, QStringLiteral("foot"));
         },
         QStringLiteral("foot"), QStringLiteral("foot")},
        {"tail deleted: a prefix is no entry", QStringLiteral("mile"),
         [this] {
             Focus(box);
             // Selects only the final "e". What is left, "mil", begins both "mile" and
             // "millimeter", yet neither may be highlighted.
             box->SetSelection(3, 1);
             Key(Qt::Key_Delete);
         },
         QStringLiteral("mil"), QString()},
    };
    Fill({QStringLiteral("mile"), QStringLiteral("foot"), QStringLiteral("millimeter"),
          QStringLiteral("inch"), QStringLiteral("meter")});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        box->SetText(c.from);
        // Checks the starting point: unless the list is on the old entry first, an empty highlight
        // after the act would not show that the position moved.
        ASSERT_EQ(Highlighted(), c.from);
        c.act();
        EXPECT_EQ(box->Text(), c.text);
        EXPECT_EQ(Highlighted(), c.highlighted);
        EXPECT_EQ(box->Text(), c.text) << "opening the list leaves the text";
        // Two of the acts move the focus into the box. Handing it back lets the next case start
        // unfocused like the first.
        Focus(before);
    }
}

// Long names that differ only at their start cannot be told apart when a
// box shows their end.
TEST_F(SortedComboBoxTest, ASetOrPickedTextShowsFromItsStart) {
    const QString psi = QStringLiteral("pound-force per square inch (psi)");
    const QString inHg = QStringLiteral("conventional inch of mercury (inHg)");
    const QString mmHg = QStringLiteral("conventional millimeter of mercury (mmHg)");
    Fill({psi, inHg, mmHg});
    box->setFixedWidth(120);

    // The start of the text is in sight: the caret at 0, the first letter
    // at the field's left edge.
    const auto expectShownFromStart = [this](const QString& text) {
        EXPECT_EQ(box->Text(), text);
        // The field keeps a small margin on either side of its text.
        ASSERT_GT(box->fontMetrics().horizontalAdvance(text), box->lineEdit()->width() - 4)
            << "the name is longer than the box";
        EXPECT_EQ(box->lineEdit()->cursorPosition(), 0);
        QLineEdit* edit = box->lineEdit();
        // The caret alone does not show what is in sight, so this asks which character lies 4
        // pixels from the left edge. In a field scrolled to its end that would be a later one than
        // 0.
        EXPECT_EQ(edit->cursorPositionAt(QPoint(4, edit->height() / 2)), 0) << "the first letter at the left";
    };
    {
        SCOPED_TRACE("set by the program");
        box->SetText(psi);
        expectShownFromStart(psi);
    }
    {
        SCOPED_TRACE("entered with Tab: all selected, read from the start");
        Key(Qt::Key_Tab);
        // An editable QComboBox is the focus proxy of its line edit, so the focus widget is the
        // box and not the inner field.
        ASSERT_EQ(QApplication::focusWidget(), box);
        expectShownFromStart(psi);
        // The whole text is selected while the caret is at 0, so the selection has to run
        // backwards. QLineEdit's own selectAll leaves the caret at the end, which would scroll a
        // long name to its tail.
        EXPECT_EQ(box->SelStart(), 0);
        EXPECT_EQ(box->SelLength(), psi.size());
    }
    {
        SCOPED_TRACE("picked with the mouse from the drop-down list");
        box->showPopup();
        QAbstractItemView* list = box->view();
        // The row is looked up by text, since the order of the list is not the order of the Fill
        // call.
        const QModelIndex entry = list->model()->index(box->findText(mmHg), 0);
        // Scrolled to first, because the rectangle of an entry out of view would give a point
        // outside the viewport.
        list->scrollTo(entry);
        const QPoint at = list->visualRect(entry).center();
        QTest::mouseMove(list->viewport(), at);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        // Waits with the event loop running, as the popup need not be gone when the click returns.
        QTRY_VERIFY(!list->isVisible());
        expectShownFromStart(mmHg);
    }
    {
        SCOPED_TRACE("picked with the arrow keys");
        // The mouse pick left mmHg in the box, so the text goes back to psi. Otherwise the check
        // below could pass without any key having worked.
        box->SetText(psi);
        Focus(box);
        // One step up from psi is mmHg only in a sorted list: inHg, mmHg, psi. In the order of
        // Fill, psi would be first with nothing above it.
        Key(Qt::Key_Up);
        expectShownFromStart(mmHg);
    }
}

TEST_F(SortedComboBoxTest, EveryWayOfPastingIsRefused) {
    struct Case {
        const char* name;
        std::function<void()> paste;
    };
    const Case cases[] = {
        {"Ctrl+V",
         [] {
             Key(Qt::Key_V, Qt::ControlModifier);
         }},
        {"Shift+Insert",
         [] {
             Key(Qt::Key_Insert, Qt::ShiftModifier);
         }},
        {"the context menu's Paste",
         [this] {
             QLineEdit* edit = box->lineEdit();
             bool sawPaste = false;
             // Queued before the event is sent, because the callback needs a running event loop.
             // It gets one while the menu is open inside sendEvent, which is why sawPaste can be
             // read straight after that call.
             QTimer::singleShot(0, edit, [&sawPaste] {
                 auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                 ASSERT_NE(menu, nullptr);
                 for (QAction* action : menu->actions()) {
                     if (!IsPasteAction(action))
                         continue;
                     sawPaste = true;
                     EXPECT_FALSE(action->isEnabled());
                     // Clicks the disabled entry as well, so the text check after the case covers
                     // the click and not just the greyed look.
                     QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                 }
                 // A click on a disabled entry leaves the menu open. It is closed here so that the
                 // loop it runs can end and sendEvent return.
                 if (menu->isVisible())
                     menu->close();
             });
             const QPoint at(10, edit->height() / 2);
             QContextMenuEvent event(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
             QApplication::sendEvent(edit, &event);
             EXPECT_TRUE(sawPaste) << "the menu offers Paste, disabled";
         }},
        {"the middle button",
         [this] {
             QTest::mouseClick(box->lineEdit(), Qt::MiddleButton, {}, QPoint(10, box->height() / 2));
         }},
    };
    Fill({QStringLiteral("Length"), QStringLiteral("Temperature")});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Activate();
        QClipboard* clipboard = QApplication::clipboard();
        clipboard->setText(QStringLiteral("xyz"));
        // Only some platforms, X11 among them, have a selection clipboard, and that is what a
        // middle click pastes from.
        if (clipboard->supportsSelection())
            clipboard->setText(QStringLiteral("xyz"), QClipboard::Selection);
        box->SetText(QStringLiteral("Temperature"));
        Focus(box);
        // Selects from index 2 to the end, 2 + 9 being the 11 letters of "Temperature". A Ctrl+V
        // let through would replace them and leave "Texyz".
        box->SetSelection(2, 9); // as type-ahead leaves it after "te"
        c.paste();
        EXPECT_EQ(box->Text(), QStringLiteral("Temperature"));
        EXPECT_FALSE(box->lineEdit()->acceptDrops()) << "nor can text be dropped in";
    }
}

// Scrolled across, the box is left as it is, and the wheel goes on to what
// contains it.
TEST_F(SortedComboBoxTest, TheWheelOverAnUnfocusedBoxLeavesItAlone) {
    Fill({QStringLiteral("foot"), QStringLiteral("meter"), QStringLiteral("mile")});
    box->SetText(QStringLiteral("meter"));
    // WheelFocus is StrongFocus plus one bit for the wheel. Masking with it and getting
    // StrongFocus back means Tab and click give focus and the wheel bit is clear.
    EXPECT_EQ(box->focusPolicy() & Qt::WheelFocus, Qt::StrongFocus) << "the wheel does not focus it";
    // The notches add up to one step up, so they cannot cancel out. A box that reacted would go
    // from "meter" to "mile", back to "meter" and on to "foot", and fail the text check below.
    for (const int notches : {-1, 1, 1}) {
        const QPoint at(20, box->height() / 2);
        // Qt counts 120 units of angle to one wheel notch, and a positive value turns away from
        // the user.
        QWheelEvent event(QPointF(at), QPointF(box->mapToGlobal(at)), QPoint(), QPoint(0, 120 * notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &event);
        EXPECT_FALSE(event.isAccepted()) << "passed on to the container";
    }
    EXPECT_EQ(box->Text(), QStringLiteral("meter"));
    EXPECT_EQ(QApplication::focusWidget(), before);
}

} // namespace
} // namespace brisko::ui::testing
