// frmOptions driven as a user drives it: typed keys, Tab, Enter, Esc, clicks
// on the arrows, check boxes and buttons. Each test has its own settings
// folder, twips pinned at 15 a pixel, the regional symbols set directly, a
// fake list formatter that records its calls, and every message box answered
// by the test and recorded.

#include "tests/ui/options/options_fixture.h"

#include "ui/options/frm_options.h"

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

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include <fwl/number_text.h>
#include <fwl/unit_converter.h>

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

namespace brisko::ui {
namespace {

using testing::FormatCall;
using testing::kFirstStart;
using testing::OptionsTest;

TEST_F(OptionsTest, LoadShowsTheStoredSettings) {
    preferences.SetDefaultDirectory(ToLocal8Bit(m_home.path()));
    preferences.SetDecPlacesFactor(7);
    Open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Options"));
    EXPECT_TRUE(dialog->isModal());
    EXPECT_EQ(dialog->size(), QSize(427, 391));
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize()) << "fixed border";
    EXPECT_FALSE(dialog->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(dialog->txtValue->text(), QStringLiteral("3"));
    EXPECT_EQ(dialog->txtResult->text(), QStringLiteral("3"));
    EXPECT_EQ(dialog->txtFactor->text(), QStringLiteral("7"));
    EXPECT_EQ(dialog->txtOffset->text(), QStringLiteral("3"));
    EXPECT_EQ(dialog->txtUseSciBig->text(), QStringLiteral("6"));
    EXPECT_EQ(dialog->txtUseSciSmall->text(), QStringLiteral("4"));
    EXPECT_FALSE(dialog->txtUseSciBig->isVisible());
    EXPECT_FALSE(dialog->txtUseSciSmall->isVisible());
    EXPECT_TRUE(dialog->txtDisplaySciBig->isReadOnly());
    EXPECT_TRUE(dialog->txtDisplaySciSmall->isReadOnly());
    EXPECT_EQ(dialog->txtPath->text(), m_home.path());
    EXPECT_TRUE(dialog->chkPreference->isChecked());
    EXPECT_FALSE(dialog->chkList->isChecked());
    EXPECT_FALSE(dialog->chkSelectedItem->isChecked());
    EXPECT_TRUE(dialog->cmdOK->isDefault());
    EXPECT_EQ(QApplication::focusWidget(), dialog->txtValue);
}

TEST_F(OptionsTest, WithoutAStoredFolderThePathIsTheDerivedOne) {
    Open();
    EXPECT_EQ(dialog->txtPath->text(), FromLocal8Bit(preferences.DefaultDirectory()));
    EXPECT_FALSE(dialog->txtPath->text().isEmpty());
    // With no data file named, the folder derives from the user's own home.
    EXPECT_TRUE(dialog->txtPath->text().startsWith(m_home.path())) << dialog->txtPath->text().toStdString();
}

TEST_F(OptionsTest, EveryControlSitsAtItsPlace) {
    Open();
    const struct {
        const char* name;
        const char* parent;
        int left, top, width, height; // twips; 0 for a size the control takes itself
    } places[] = {
        {"fraDecPlaces", "frmOptions", 120, 180, 3915, 1155},
        {"lblValue", "fraDecPlaces", 180, 360, 0, 0},
        {"txtValue", "fraDecPlaces", 840, 300, 495, 315},
        {"updValue", "fraDecPlaces", 1320, 300, 240, 315},
        {"lblResult", "fraDecPlaces", 180, 720, 0, 0},
        {"txtResult", "fraDecPlaces", 840, 660, 495, 315},
        {"updResult", "fraDecPlaces", 1335, 660, 240, 315},
        {"lblFactor", "fraDecPlaces", 2100, 360, 0, 0},
        {"txtFactor", "fraDecPlaces", 2760, 300, 495, 315},
        {"updOffset", "fraDecPlaces", 3256, 300, 240, 315},
        {"lblOffset", "fraDecPlaces", 2100, 720, 0, 0},
        {"txtOffset", "fraDecPlaces", 2760, 660, 495, 315},
        {"updFactor", "fraDecPlaces", 3256, 660, 240, 315},
        {"fraScientificNotation", "frmOptions", 120, 1500, 6135, 1155},
        {"Label1", "fraScientificNotation", 180, 300, 0, 0},
        {"txtDisplaySciBig", "fraScientificNotation", 3660, 240, 2115, 315},
        {"txtUseSciBig", "fraScientificNotation", 5340, 240, 495, 315},
        {"updUseSciBig", "fraScientificNotation", 5775, 240, 240, 315},
        {"Label2", "fraScientificNotation", 180, 720, 0, 0},
        {"txtDisplaySciSmall", "fraScientificNotation", 3660, 660, 2115, 315},
        {"txtUseSciSmall", "fraScientificNotation", 5340, 660, 495, 315},
        {"updUseSciSmall", "fraScientificNotation", 5775, 660, 240, 315},
        {"fraApplyFormatting", "frmOptions", 120, 2820, 6135, 1335},
        {"chkPreference", "fraApplyFormatting", 180, 300, 0, 0},
        {"chkList", "fraApplyFormatting", 180, 600, 0, 0},
        {"chkSelectedItem", "fraApplyFormatting", 180, 900, 0, 0},
        {"fraDefaultDirectory", "frmOptions", 120, 4320, 6135, 795},
        {"lblPath", "fraDefaultDirectory", 180, 360, 0, 0},
        {"txtPath", "fraDefaultDirectory", 660, 300, 5295, 315},
        {"cmdOK", "frmOptions", 4200, 5340, 975, 375},
        {"cmdCancel", "frmOptions", 5280, 5340, 975, 375},
    };
    for (const auto& p : places) {
        const auto* control = dialog->findChild<QWidget*>(QLatin1String(p.name));
        ASSERT_NE(control, nullptr) << p.name;
        EXPECT_EQ(control->parentWidget()->objectName(), QLatin1String(p.parent)) << p.name;
        EXPECT_EQ(control->pos(), TwipsRect(p.left, p.top, 0, 0).topLeft()) << p.name;
        if (p.width > 0) {
            EXPECT_EQ(control->size(), TwipsSize(p.width, p.height)) << p.name;
        }
    }
    // Each label's and check box's caption fits the room it has.
    for (const auto* label : dialog->findChildren<QLabel*>())
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
            << label->objectName().toStdString();
}

TEST_F(OptionsTest, UpDownsDriveTheirBoxesWithTheNamesCrossed) {
    Open();
    const struct {
        UpDown* upDown;
        QLineEdit* driven;
    } pairs[] = {
        {dialog->updValue, dialog->txtValue},         {dialog->updResult, dialog->txtResult},
        {dialog->updOffset, dialog->txtFactor},       {dialog->updFactor, dialog->txtOffset},
        {dialog->updUseSciBig, dialog->txtUseSciBig}, {dialog->updUseSciSmall, dialog->txtUseSciSmall},
    };
    for (const auto& pair : pairs) {
        const QString name = pair.upDown->objectName();
        EXPECT_EQ(pair.upDown->Buddy(), pair.driven) << name.toStdString();
        // A screen reader names the arrows after the box they step.
        EXPECT_FALSE(pair.upDown->accessibleName().isEmpty()) << name.toStdString();
        EXPECT_EQ(pair.upDown->accessibleName(), pair.driven->accessibleName()) << name.toStdString();
        const QString before = pair.driven->text();
        ClickArrow(pair.upDown, true);
        EXPECT_EQ(pair.driven->text().toInt(), before.toInt() + 1) << name.toStdString();
    }
    EXPECT_EQ(dialog->txtFactor->text(), QStringLiteral("6")) << "updOffset stepped txtFactor from 5";
}

TEST_F(OptionsTest, AnUpDownStopsAtZeroAndAtTen) {
    Open();
    ClickArrow(dialog->updValue, true, 12);
    EXPECT_EQ(dialog->txtValue->text(), QStringLiteral("10"));
    ClickArrow(dialog->updValue, false, 15);
    EXPECT_EQ(dialog->txtValue->text(), QStringLiteral("0"));

    ClickArrow(dialog->updUseSciBig, true, 12);
    EXPECT_EQ(dialog->txtUseSciBig->text(), QStringLiteral("10"));
    EXPECT_EQ(dialog->txtDisplaySciBig->text(), QStringLiteral("10,000,000,000"));
    ClickArrow(dialog->updUseSciSmall, false, 12);
    EXPECT_EQ(dialog->txtUseSciSmall->text(), QStringLiteral("0"));
    EXPECT_EQ(dialog->txtDisplaySciSmall->text(), QStringLiteral("1"));
}

TEST_F(OptionsTest, ThresholdDisplaysFollowTheRegionalSymbols) {
    const struct {
        const char* name;
        fwl::RegionalNumberSettings settings;
        const char* big;
        const char* small;
        const char* bigAfterUp;
        const char* smallAfterUp;
    } cases[] = {
        {"decimal period", {".", ","}, "1,000,000", "0.0001", "10,000,000", "0.00001"},
        {"decimal comma", {",", "."}, "1.000.000", "0,0001", "10.000.000", "0,00001"},
    };
    for (const auto& c : cases) {
        fwl::SetRegionalNumberSettings(c.settings);
        Open();
        EXPECT_EQ(dialog->txtDisplaySciBig->text(), QString::fromLatin1(c.big)) << c.name;
        EXPECT_EQ(dialog->txtDisplaySciSmall->text(), QString::fromLatin1(c.small)) << c.name;
        ClickArrow(dialog->updUseSciBig, true);
        ClickArrow(dialog->updUseSciSmall, true);
        EXPECT_EQ(dialog->txtDisplaySciBig->text(), QString::fromLatin1(c.bigAfterUp)) << c.name;
        EXPECT_EQ(dialog->txtDisplaySciSmall->text(), QString::fromLatin1(c.smallAfterUp)) << c.name;
        Click(dialog->cmdOK);
        EXPECT_EQ(preferences.UseSciBig(), 7) << c.name;
        EXPECT_EQ(preferences.UseSciSmall(), 5) << c.name;
        preferences.SetUseSciBig(6);
        preferences.SetUseSciSmall(4);
    }
}

TEST_F(OptionsTest, PrecisionBoxIsCorrectedWhenItLosesTheFocus) {
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"15", "10"}, {"-3", "0"}, {"2.5", "2.5"}, {"abc", "abc"}, {"10", "10"}};
    Open();
    for (QLineEdit* box : {dialog->txtValue, dialog->txtResult, dialog->txtFactor, dialog->txtOffset}) {
        for (const auto& c : cases) {
            TypeInto(box, QString::fromLatin1(c.typed));
            Key(Qt::Key_Tab);
            EXPECT_NE(QApplication::focusWidget(), box);
            EXPECT_EQ(box->text(), QString::fromLatin1(c.shown))
                << box->objectName().toStdString() << " typed " << c.typed;
        }
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(OptionsTest, FifteenConfirmedWithEnterIsStored) {
    Open();
    TypeInto(dialog->txtValue, QStringLiteral("15"));
    Key(Qt::Key_Return);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(preferences.DecPlacesValue(), 15);
}

TEST_F(OptionsTest, TwoPointFiveIsRoundedToEvenOnOk) {
    Open();
    TypeInto(dialog->txtResult, QStringLiteral("2.5"));
    Click(dialog->cmdOK);
    EXPECT_EQ(dialog->txtResult->text(), QStringLiteral("2.5")) << "within 0 to 10, kept as typed";
    EXPECT_EQ(preferences.DecPlacesResult(), 2);
}

TEST_F(OptionsTest, ListIsFormattedWithTheBoxesOwnNumbers) {
    Open();
    TypeInto(dialog->txtValue, QStringLiteral("0"));
    TypeInto(dialog->txtResult, QStringLiteral("1"));
    Click(dialog->chkList);
    Click(dialog->cmdOK);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(preferences.DecPlacesValue(), 2) << "the setter raises 0 to 2";
    EXPECT_EQ(preferences.DecPlacesResult(), 2);
    EXPECT_EQ(formatCalls, (std::vector<FormatCall>{{true, 0, 1, 6, 4}}));
}

TEST_F(OptionsTest, OkMakesIndependentDecisions) {
    const struct {
        const char* name;
        bool preference, list, selected;
        std::vector<int> stored;
        std::vector<FormatCall> formatted;
    } cases[] = {
        {"settings only", true, false, false, {7, 3, 5, 3, 6, 4}, {}},
        {"whole list only", false, true, false, kFirstStart, {{true, 7, 3, 6, 4}}},
        {"selected row only", false, false, true, kFirstStart, {{false, 7, 3, 6, 4}}},
        {"list wins over selected", false, true, true, kFirstStart, {{true, 7, 3, 6, 4}}},
        {"settings and selected row", true, false, true, {7, 3, 5, 3, 6, 4}, {{false, 7, 3, 6, 4}}},
        {"nothing", false, false, false, kFirstStart, {}},
    };
    for (const auto& c : cases) {
        Preferences fresh;
        fresh.ReadApplicationPreferences();
        preferences = fresh;
        formatCalls.clear();
        Open();
        TypeInto(dialog->txtValue, QStringLiteral("7"));
        dialog->chkPreference->setChecked(c.preference);
        dialog->chkList->setChecked(c.list);
        dialog->chkSelectedItem->setChecked(c.selected);
        Click(dialog->cmdOK);
        EXPECT_FALSE(IsOpen()) << c.name;
        EXPECT_EQ(Stored(), c.stored) << c.name;
        EXPECT_EQ(formatCalls, c.formatted) << c.name;
    }
}

TEST_F(OptionsTest, BadPrecisionOnOkIsRefusedAndTheDialogStays) {
    const struct {
        const char* name;
        QLineEdit* frmOptions::*box;
        const char* typed;
        bool byEnter;
        const char* message;
    } cases[] = {
        {"letters, clicked", &frmOptions::txtValue, "abc", false,
         "The decimal places for Value must be a whole number, such as 3."},
        {"300 with Enter", &frmOptions::txtResult, "300", true,
         "The decimal places for Result must be a number from 0 to 255."},
        {"letters with Enter", &frmOptions::txtFactor, "x", true,
         "The decimal places for Factor must be a whole number, such as 3."},
        {"300 with Enter in Offset", &frmOptions::txtOffset, "300", true,
         "The decimal places for Offset must be a number from 0 to 255."},
    };
    for (const auto& c : cases) {
        messages.clear();
        Open();
        QLineEdit* box = (*dialog).*(c.box);
        TypeInto(box, QString::fromLatin1(c.typed));
        dialog->chkList->setChecked(true);
        if (c.byEnter)
            Key(Qt::Key_Return);
        else
            Click(dialog->cmdOK);
        EXPECT_TRUE(IsOpen()) << c.name;
        ASSERT_EQ(messages.size(), 1u) << c.name;
        EXPECT_EQ(messages[0].text, QString::fromLatin1(c.message)) << c.name;
        EXPECT_EQ(messages[0].icon, MessageIcon::Information) << c.name;
        EXPECT_EQ(QApplication::focusWidget(), box) << c.name;
        EXPECT_EQ(box->text(), QString::fromLatin1(c.typed)) << c.name;
        EXPECT_EQ(Stored(), kFirstStart) << c.name;
        EXPECT_TRUE(formatCalls.empty()) << c.name;
        EXPECT_TRUE(preferences.ValuesToStore()[8].second.empty()) << c.name << ": no folder taken";
    }
    // Put right, the same dialog takes it.
    TypeInto(dialog->txtOffset, QStringLiteral("4"));
    Key(Qt::Key_Return);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(preferences.DecPlacesOffset(), 4);
}

TEST_F(OptionsTest, PathIsCheckedWhenItLosesTheFocusAndTakenOnlyWhenItExists) {
    const QString missing = m_home.path() + QStringLiteral("/no such folder");
    Open();
    TypeInto(dialog->txtPath, missing);
    Key(Qt::Key_Tab);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("Path is not valid."));
    EXPECT_EQ(messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(messages[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(dialog->txtPath->text(), missing) << "the text stays";
    EXPECT_EQ(QApplication::focusWidget(), dialog->cmdOK) << "the focus goes where the user sent it";
    Click(dialog->cmdOK);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(messages.size(), 1u) << "no second message at OK";
    EXPECT_EQ(Stored(), (std::vector<int>{3, 3, 5, 3, 6, 4}));
    EXPECT_EQ(preferences.ValuesToStore()[8], (std::pair<std::string, std::string>{"DefaultDirectory", ""}));

    messages.clear();
    Open();
    TypeInto(dialog->txtPath, m_home.path());
    Key(Qt::Key_Tab);
    EXPECT_TRUE(messages.empty());
    Key(Qt::Key_Return);
    EXPECT_EQ(preferences.DefaultDirectory(), ToLocal8Bit(m_home.path()));
}

TEST_F(OptionsTest, OkWithoutChangesStoresTheDerivedFolder) {
    const std::string derived = preferences.DefaultDirectory();
    ASSERT_TRUE(FolderExists(derived));
    Open();
    Click(dialog->cmdOK);
    EXPECT_EQ(preferences.ValuesToStore()[8].second, derived);
    EXPECT_EQ(Stored(), kFirstStart);
    EXPECT_TRUE(formatCalls.empty());
}

TEST_F(OptionsTest, CancelEscAndTheCloseBoxChangeNothing) {
    const struct {
        const char* name;
        std::function<void()> leave;
    } ways[] = {
        {"Cancel",
         [this] {
             Click(dialog->cmdCancel);
         }},
        {"Esc",
         [] {
             Key(Qt::Key_Escape);
         }},
        {"close box",
         [this] {
             dialog->close();
         }},
    };
    for (const auto& way : ways) {
        Open();
        TypeInto(dialog->txtValue, QStringLiteral("7"));
        ClickArrow(dialog->updUseSciBig, true);
        dialog->txtPath->setText(m_home.path());
        dialog->chkList->setChecked(true);
        dialog->txtValue->setFocus();
        way.leave();
        EXPECT_FALSE(IsOpen()) << way.name;
        EXPECT_EQ(dialog->result(), QDialog::Rejected) << way.name;
        EXPECT_EQ(Stored(), kFirstStart) << way.name;
        EXPECT_TRUE(formatCalls.empty()) << way.name;
        EXPECT_EQ(preferences.ValuesToStore()[8].second, "") << way.name;
    }
}

TEST_F(OptionsTest, ToolsOptionsOpensTheDialogModallyOverTheMainWindow) {
    fwl::UnitConverter converter;
    frmMain window(preferences, converter);
    window.UpdateCaption();
    window.show();
    ASSERT_TRUE(window.Menu().mnuToolsOptions->isEnabled());
    bool blnSeen = false;
    QTimer::singleShot(0, &window, [&] {
        auto* options = qobject_cast<frmOptions*>(QApplication::activeModalWidget());
        ASSERT_NE(options, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(options));
        blnSeen = true;
        EXPECT_EQ(options->parentWidget(), &window);
        EXPECT_TRUE(options->isModal());
        if (const QScreen* scr = options->screen()) {
            // Within the few pixels a window frame may add on the platform.
            EXPECT_LE((options->geometry().center() - scr->availableGeometry().center()).manhattanLength(),
                      4);
        }
        TypeInto(options->txtValue, QStringLiteral("8"));
        Key(Qt::Key_Return);
    });
    window.Menu().mnuToolsOptions->trigger();
    EXPECT_TRUE(blnSeen);
    EXPECT_EQ(preferences.DecPlacesValue(), 8);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
} // namespace brisko::ui
