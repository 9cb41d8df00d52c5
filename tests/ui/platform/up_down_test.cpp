// The up-down control bound to a text box, driven with clicks on its arrows
// and with the arrow keys in its buddy or in the box it stands beside.

#include "ui/platform/up_down.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace brisko::ui {
namespace {

// Places a line edit and an UpDown side by side in an active window, ties them with SetBuddy and
// limits the range to 0 to 10. The number is held as the buddy's text: the tests write it there,
// step with clicks or keys, and read the text back. Some steps also go through the Stepped signal
// or through a second box named with SetKeyBox. Focus starts in the buddy, which the key tests and
// the focus check build on.
class UpDownTest : public ::testing::Test {
protected:
    void SetUp() override {
        buddy = new QLineEdit(&window);
        buddy->setGeometry(0, 0, 40, 21);
        upDown = new UpDown(&window);
        upDown->setGeometry(40, 0, 16, 21);
        upDown->SetBuddy(buddy);
        upDown->SetRange(0, 10);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        buddy->setFocus();
    }

    // With times at 0 it does nothing, which lets a table row leave out one direction.
    void Click(QToolButton* arrow, int times) {
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(arrow, Qt::LeftButton);
    }

    QWidget window;
    QLineEdit* buddy = nullptr;
    UpDown* upDown = nullptr;
};

// The old number is brought into the range before the step, not after. So "15" becomes 10 and then
// 9 on a down click, where stepping first would give 14 and end at 10. In the same way "-4" goes
// to 0 and then 1, and "3.6" to 4 and then 5.
TEST_F(UpDownTest, ArrowsStepTheBuddysNumberWithinTheRange) {
    const struct {
        const char* name;
        const char* start;
        int ups;
        int downs;
        const char* expected;
    } cases[] = {
        {"one up", "3", 1, 0, "4"},
        {"one down", "3", 0, 1, "2"},
        {"stops at ten", "8", 5, 0, "10"},
        {"stops at zero", "2", 0, 5, "0"},
        {"from ten up stays", "10", 1, 0, "10"},
        {"from zero down stays", "0", 0, 1, "0"},
        {"typed number above the range", "15", 0, 1, "9"},
        {"typed number below the range", "-4", 1, 0, "1"},
        {"fraction rounds first", "3.6", 1, 0, "5"},
        {"text without a number counts as zero", "abc", 1, 0, "1"},
    };
    for (const auto& c : cases) {
        buddy->setText(QString::fromLatin1(c.start));
        // The up clicks come before the down clicks, and each click starts from the text the one
        // before left.
        Click(upDown->UpArrow(), c.ups);
        Click(upDown->DownArrow(), c.downs);
        EXPECT_EQ(buddy->text(), QString::fromLatin1(c.expected)) << c.name;
    }
}

TEST_F(UpDownTest, BuddyKeepsTypedTextAndFocus) {
    buddy->clear();
    // Letters around the digits stay as typed: the control does not filter or rewrite its buddy's
    // text until a step is made.
    QTest::keyClicks(buddy, QStringLiteral("x15y"));
    EXPECT_EQ(buddy->text(), QStringLiteral("x15y"));
    Click(upDown->UpArrow(), 1);
    EXPECT_EQ(QApplication::focusWidget(), buddy) << "an arrow never takes the focus";
}

TEST_F(UpDownTest, ArrowKeysInTheBuddyStep) {
    QSignalSpy stepped(upDown, &UpDown::Stepped);
    buddy->setText(QStringLiteral("9"));
    QTest::keyClick(buddy, Qt::Key_Up);
    QTest::keyClick(buddy, Qt::Key_Up);
    EXPECT_EQ(buddy->text(), QStringLiteral("10"));
    QTest::keyClick(buddy, Qt::Key_Down);
    EXPECT_EQ(buddy->text(), QStringLiteral("9"));
    // Three presses give three signals, although the second changed nothing: 9 to 10, 10 held at
    // 10, 10 to 9. The signal thus reports a step at the limit too, with the resulting number as
    // its argument.
    ASSERT_EQ(stepped.count(), 3);
    EXPECT_EQ(stepped.at(2).at(0).toInt(), 9);
}

TEST_F(UpDownTest, ArrowKeysInTheKeyBoxStepAHiddenBuddy) {
    // As the Options dialog's thresholds: the number lives in a hidden box,
    // and a read-only box beside the up-down is what the keyboard reaches.
    auto* display = new QLineEdit(&window);
    display->setReadOnly(true);
    display->setText(QStringLiteral("shown"));
    // A child made after its window is shown stays hidden until shown itself, and a hidden box
    // could not take the focus.
    display->show();
    buddy->hide();
    buddy->setText(QStringLiteral("9"));
    upDown->SetKeyBox(display);
    display->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), display);

    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* expected;
    } presses[] = {
        {Qt::Key_Up, Qt::NoModifier, "10"},     {Qt::Key_Up, Qt::NoModifier, "10"},
        {Qt::Key_Down, Qt::NoModifier, "9"},    {Qt::Key_Down, Qt::KeypadModifier, "8"},
        {Qt::Key_Down, Qt::ShiftModifier, "8"}, // a selection key, not a step
    };
    // The presses build on each other and the buddy is not reset between them: 9, 10, 10, 9, 8, 8.
    // Reordering the rows changes the expected values.
    for (const auto& p : presses) {
        QTest::keyClick(display, p.key, p.modifiers);
        EXPECT_EQ(buddy->text(), QString::fromLatin1(p.expected));
    }
    EXPECT_EQ(display->text(), QStringLiteral("shown")) << "the key box itself is not written";
    EXPECT_EQ(QApplication::focusWidget(), display);

    upDown->SetKeyBox(nullptr);
    QTest::keyClick(display, Qt::Key_Up);
    // The buddy is at 8, away from both limits, so a step still getting through would show as 9.
    EXPECT_EQ(buddy->text(), QStringLiteral("8")) << "detached";
}

TEST_F(UpDownTest, ArrowsCarryNames) {
    for (QToolButton* arrow : {upDown->UpArrow(), upDown->DownArrow()}) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(arrow);
        // Stops the test on a null interface, so the comparison after the loop can use both
        // without checking again.
        ASSERT_NE(face, nullptr);
        EXPECT_FALSE(face->text(QAccessible::Name).isEmpty()) << arrow->objectName().toStdString();
    }
    EXPECT_NE(QAccessible::queryAccessibleInterface(upDown->UpArrow())->text(QAccessible::Name),
              QAccessible::queryAccessibleInterface(upDown->DownArrow())->text(QAccessible::Name));
}

} // namespace
} // namespace brisko::ui
