#pragma once

// The Options dialog's test fixture: its own settings folder, twips pinned
// at 15 a pixel, the regional symbols set directly, a fake list formatter
// that records its calls, and every message box answered by the test and
// recorded; with helpers that type, press keys and click as a user does.

#include "ui/options/frm_options.h"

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

namespace brisko::ui::testing {

using FormatCall = std::tuple<bool, int, int, int, int>;

class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_home.isValid());
        UseHomeFolder(m_home.path());
        SetTwipsPerPixelForTesting(15);
        fwl::SetRegionalNumberSettings({".", ","});
        m_previousPresenter = SetMessagePresenter([this](QWidget*, const MessageRequest& request) {
            messages.push_back(request);
            return MessageAnswer::Ok;
        });
        preferences.ReadApplicationPreferences();
    }

    void TearDown() override {
        dialog.reset();
        SetMessagePresenter(m_previousPresenter);
        fwl::SetRegionalNumberSettings({".", ","});
        SetTwipsPerPixelForTesting(0);
    }

    void Open() {
        dialog =
            std::make_unique<frmOptions>(preferences, [this](bool blnAll, uint8_t bytValue, uint8_t bytResult,
                                                             uint8_t bytBig, uint8_t bytSmall) {
                formatCalls.emplace_back(blnAll, bytValue, bytResult, bytBig, bytSmall);
            });
        dialog->show();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }

    // Replaces a box's text by typing, as a user would.
    void TypeInto(QLineEdit* box, const QString& text) {
        box->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), box) << box->objectName().toStdString();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    static void Key(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // A check box answers clicks on its box and caption, at its left.
    void Click(QCheckBox* check) {
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
    }
    void ClickArrow(UpDown* upDown, bool blnUp, int times = 1) {
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(blnUp ? upDown->UpArrow() : upDown->DownArrow(), Qt::LeftButton);
    }
    bool IsOpen() const { return dialog->isVisible(); }

    // The six display settings as stored.
    std::vector<int> Stored() const {
        return {preferences.DecPlacesValue(),  preferences.DecPlacesResult(), preferences.DecPlacesFactor(),
                preferences.DecPlacesOffset(), preferences.UseSciBig(),       preferences.UseSciSmall()};
    }

    QTemporaryDir m_home;
    Preferences preferences;
    std::unique_ptr<frmOptions> dialog;
    std::vector<FormatCall> formatCalls;
    std::vector<MessageRequest> messages;

private:
    MessagePresenter m_previousPresenter;
};

// The display settings of a first start, in Stored()'s order.
inline const std::vector<int> kFirstStart{3, 3, 5, 3, 6, 4};

} // namespace brisko::ui::testing
