// frmOptions by keyboard and with assistive tools: the Tab order reaches the
// threshold boxes, Up and Down step them, refusals at OK name the box and the
// regional decimal separator, a focus check inside a click leaves nothing
// pressed, and frames and arrows carry names.

#include "tests/ui/options/options_fixture.h"

#include "app/path_functions.h"
#include "app/preferences.h"
#include "tests/ui/test_home.h"
#include "ui/main/frm_main.h"
#include "ui/main/main_menu.h"
#include "ui/platform/caption_frame.h"
#include "ui/platform/local_text.h"
#include "ui/platform/message_box.h"
#include "ui/platform/twips.h"
#include "ui/platform/up_down.h"
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <fwl/number_text.h>
#include <fwl/unit_converter.h>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>
#include <vector>

namespace brisko::ui {
namespace {

using testing::FormatCall;
using testing::kFirstStart;
using testing::OptionsTest;

TEST_F(OptionsTest, TabReachesTheThresholdBoxesAfterThePrecisionBoxes) {
    Open();
    const std::vector<QWidget*> order{
        dialog->txtResult,
        dialog->txtFactor,
        dialog->txtOffset,
        dialog->txtDisplaySciBig,
        dialog->txtDisplaySciSmall,
        dialog->chkPreference,
        dialog->chkList,
        dialog->chkSelectedItem,
        dialog->txtPath,
        dialog->cmdOK,
        dialog->cmdCancel,
        dialog->txtValue,
    };
    for (QWidget* next : order) {
        Key(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << "expected " << next->objectName().toStdString();
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(OptionsTest, UpAndDownInAThresholdBoxStepAsItsArrowsDo) {
    const struct {
        const char* name;
        int tabs; // from txtOffset
        Qt::Key key;
        int times;
        const char* exponent;
        const char* shown;
        int stored; // the setter raises 0 and 1 to 2
    } cases[] = {
        {"larger than, one up", 1, Qt::Key_Up, 1, "7", "10,000,000", 7},
        {"larger than, stops at ten", 1, Qt::Key_Up, 6, "10", "10,000,000,000", 10},
        {"larger than, stops at zero", 1, Qt::Key_Down, 8, "0", "1", 2},
        {"smaller than, one up", 2, Qt::Key_Up, 1, "5", "0.00001", 5},
        {"smaller than, one down", 2, Qt::Key_Down, 1, "3", "0.001", 3},
        {"smaller than, stops at zero", 2, Qt::Key_Down, 5, "0", "1", 2},
    };
    for (const auto& c : cases) {
        // The same steps with the arrows, for comparison.
        Open();
        UpDown* upDown = c.tabs == 1 ? dialog->updUseSciBig : dialog->updUseSciSmall;
        ClickArrow(upDown, c.key == Qt::Key_Up, c.times);
        const QString byArrows = upDown->Buddy()->text();
        const QLineEdit* shownByArrows = c.tabs == 1 ? dialog->txtDisplaySciBig : dialog->txtDisplaySciSmall;
        const QString shownAfterArrows = shownByArrows->text();

        Open();
        QLineEdit* display = c.tabs == 1 ? dialog->txtDisplaySciBig : dialog->txtDisplaySciSmall;
        QLineEdit* exponent = c.tabs == 1 ? dialog->txtUseSciBig : dialog->txtUseSciSmall;
        dialog->txtOffset->setFocus(Qt::MouseFocusReason);
        for (int i = 0; i < c.tabs; ++i)
            Key(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), display) << c.name;
        for (int i = 0; i < c.times; ++i)
            Key(c.key);
        EXPECT_EQ(exponent->text(), QString::fromLatin1(c.exponent)) << c.name;
        EXPECT_EQ(display->text(), QString::fromLatin1(c.shown)) << c.name;
        EXPECT_EQ(exponent->text(), byArrows) << c.name;
        EXPECT_EQ(display->text(), shownAfterArrows) << c.name;
        EXPECT_EQ(QApplication::focusWidget(), display) << c.name;

        Key(Qt::Key_Return);
        EXPECT_FALSE(IsOpen()) << c.name;
        EXPECT_EQ(c.tabs == 1 ? preferences.UseSciBig() : preferences.UseSciSmall(), c.stored) << c.name;
        preferences.SetUseSciBig(6);
        preferences.SetUseSciSmall(4);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(OptionsTest, RefusalAtOkNamesTheBoxAndAsksForAWholeNumberOrTheRange) {
    const fwl::RegionalNumberSettings kComma{",", "."};
    const fwl::RegionalNumberSettings kPeriod{".", ","};
    const struct {
        const char* name;
        fwl::RegionalNumberSettings settings;
        QLineEdit* frmOptions::*box;
        const char* typed;
        const char* message;
    } cases[] = {
        {"period under a decimal comma", kComma, &frmOptions::txtValue, "2.5",
         "The decimal places for Value must be a whole number, such as 3."},
        {"comma under a decimal period", kPeriod, &frmOptions::txtResult, "2,5",
         "The decimal places for Result must be a whole number, such as 3."},
        {"letters under a decimal comma", kComma, &frmOptions::txtOffset, "abc",
         "The decimal places for Offset must be a whole number, such as 3."},
        {"a number beyond the top", kComma, &frmOptions::txtFactor, "1.000",
         "The decimal places for Factor must be a number from 0 to 255."},
    };
    for (const auto& c : cases) {
        fwl::SetRegionalNumberSettings(c.settings);
        messages.clear();
        Open();
        QLineEdit* box = (*dialog).*(c.box);
        TypeInto(box, QString::fromLatin1(c.typed));
        Key(Qt::Key_Tab);
        EXPECT_EQ(box->text(), QString::fromLatin1(c.typed)) << c.name << ": the box's own check passed it";
        EXPECT_TRUE(messages.empty()) << c.name;
        Click(dialog->cmdOK);
        EXPECT_TRUE(IsOpen()) << c.name;
        ASSERT_EQ(messages.size(), 1u) << c.name;
        EXPECT_EQ(messages[0].text, QString::fromLatin1(c.message)) << c.name;
        EXPECT_EQ(QApplication::focusWidget(), box) << c.name;
        EXPECT_EQ(Stored(), kFirstStart) << c.name;
    }
    // Written the regional way, the same text is taken.
    fwl::SetRegionalNumberSettings(kComma);
    TypeInto(dialog->txtFactor, QStringLiteral("4,5"));
    Key(Qt::Key_Return);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(preferences.DecPlacesFactor(), 4);
}

// A click on a button takes the focus from txtPath, and the message about the
// path opens while that press is being delivered. The user lets go of the
// mouse while the message is up, so the release goes to a window the message
// blocks. Once the message is dismissed, no button may be left pressed, and
// the next click or Esc must do what it says.
TEST_F(OptionsTest, PathMessageInsideAClickLeavesNothingPressed) {
    const QString missing = m_home.path() + QStringLiteral("/no such folder");
    const auto inWindow = [](const QWidget* control) {
        return control->mapTo(control->window(), control->rect().center());
    };
    QPoint pressedAt;
    SetMessagePresenter([&](QWidget* parent, const MessageRequest& request) {
        messages.push_back(request);
        QDialog box(parent); // modal while it is up, as the message box is
        box.setModal(true);
        QTimer::singleShot(0, &box, [&] {
            QTest::mouseRelease(dialog->windowHandle(), Qt::LeftButton, {}, pressedAt);
            box.accept();
        });
        box.exec();
        // The window manager gives the activation back to the dialog.
        dialog->activateWindow();
        return MessageAnswer::Ok;
    });
    const struct {
        const char* name;
        QPushButton* frmOptions::*pressed;
        std::function<void()> then;
        QDialog::DialogCode result;
    } cases[] = {
        {"Cancel, then one Esc", &frmOptions::cmdCancel, [] { Key(Qt::Key_Escape); }, QDialog::Rejected},
        {"OK, then one Esc", &frmOptions::cmdOK, [] { Key(Qt::Key_Escape); }, QDialog::Rejected},
        {"OK, then one click on OK", &frmOptions::cmdOK,
         [&] { QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {}, inWindow(dialog->cmdOK)); },
         QDialog::Accepted},
        {"OK, then one click on Cancel", &frmOptions::cmdOK,
         [&] { QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {}, inWindow(dialog->cmdCancel)); },
         QDialog::Rejected},
        {"Cancel, then one click on Cancel", &frmOptions::cmdCancel,
         [&] { QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {}, inWindow(dialog->cmdCancel)); },
         QDialog::Rejected},
    };
    for (const auto& c : cases) {
        messages.clear();
        Open();
        TypeInto(dialog->txtPath, missing);
        QPushButton* pressed = (*dialog).*(c.pressed);
        pressedAt = inWindow(pressed);
        QTest::mousePress(dialog->windowHandle(), Qt::LeftButton, {}, pressedAt);
        ASSERT_EQ(messages.size(), 1u) << c.name;
        EXPECT_EQ(messages[0].text, QStringLiteral("Path is not valid.")) << c.name;
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get())) << c.name;
        EXPECT_TRUE(IsOpen()) << c.name << ": the message interrupted the click";
        EXPECT_EQ(QApplication::focusWidget(), pressed)
            << c.name << ": the focus went where the user sent it";
        EXPECT_FALSE(dialog->cmdOK->isDown()) << c.name;
        EXPECT_FALSE(dialog->cmdCancel->isDown()) << c.name;
        ASSERT_NE(QApplication::focusWidget(), nullptr) << c.name;

        c.then();
        EXPECT_FALSE(IsOpen()) << c.name;
        EXPECT_EQ(dialog->result(), c.result) << c.name;
        EXPECT_EQ(messages.size(), 1u) << c.name;
        EXPECT_TRUE(preferences.ValuesToStore()[8].second.empty())
            << c.name << ": the missing folder not taken";
    }
}

TEST_F(OptionsTest, FramesAndUpDownArrowsCarryNames) {
    Open();
    for (const CaptionFrame* frame : {dialog->fraDecPlaces, dialog->fraScientificNotation,
                                      dialog->fraApplyFormatting, dialog->fraDefaultDirectory}) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(const_cast<CaptionFrame*>(frame));
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::Grouping) << frame->objectName().toStdString();
        EXPECT_EQ(face->text(QAccessible::Name), frame->Caption()) << frame->objectName().toStdString();
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(dialog->fraDecPlaces)->text(QAccessible::Name),
              QStringLiteral("Decimal Places"));
    for (UpDown* upDown : dialog->findChildren<UpDown*>()) {
        EXPECT_FALSE(upDown->accessibleName().isEmpty()) << upDown->objectName().toStdString();
        for (QToolButton* arrow : {upDown->UpArrow(), upDown->DownArrow()})
            EXPECT_FALSE(QAccessible::queryAccessibleInterface(arrow)->text(QAccessible::Name).isEmpty())
                << upDown->objectName().toStdString() << ' ' << arrow->objectName().toStdString();
    }
}

} // namespace
} // namespace brisko::ui
