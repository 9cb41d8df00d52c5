#pragma once

// The Options dialog's test fixture: the ground of every window test
// (UiTest), the settings read as start-up reads them, and a fake list
// formatter that records its calls; with helpers that type, click and turn
// the up-downs as a user does.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "app/preferences.h"
#include "tests/ui/ui_fixture.h"
#include "ui/options/frm_options.h"
#include "ui/platform/up_down.h"

namespace brisko::ui::testing {

using FormatCall = std::tuple<bool, int, int, int, int>;

class OptionsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        preferences.ReadApplicationPreferences();
    }

    void TearDown() override {
        dialog.reset();
        UiTest::TearDown();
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

    Preferences preferences;
    std::unique_ptr<frmOptions> dialog;
    std::vector<FormatCall> formatCalls;
};

// The display settings of a first start, in Stored()'s order.
inline const std::vector<int> kFirstStart{3, 3, 5, 3, 6, 4};

} // namespace brisko::ui::testing
