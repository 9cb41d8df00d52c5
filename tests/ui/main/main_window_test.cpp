// The window as a whole: what it looks like at first start, what closing it
// stores, and what the next start restores.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QToolBar>
#include <QTreeView>

#include <fwl/registry.h>

#include "main_window_fixture.h"
#include "ui/main/pane_arranger.h"

namespace brisko::ui::testing {
namespace {

// Reads a setting straight from the registry, past the Preferences class, so a test sees what was
// really written. "(none)" is the fallback, which keeps a missing setting apart from one stored
// empty.
std::string Stored(const char* name) {
    fwl::Registry registry;
    registry.SetCompanyName("Fenwood Labs");
    registry.SetConfigName("Brisko");
    return registry.GetKey("Preferences", name, "(none)");
}

// Puts a setting where Preferences looks for it. It must run before Open(), which reads the stored
// settings once as it builds the window.
void Store(const char* name, const std::string& value) {
    fwl::Registry registry;
    registry.SetCompanyName("Fenwood Labs");
    registry.SetConfigName("Brisko");
    registry.SaveKey(value, "Preferences", name);
}

// Nothing is stored yet, so these are the built-in defaults. Sizes are kept in twips, 15 to a
// pixel: 686 x 15 = 10290 and 434 x 15 = 6510.
TEST_F(MainWindowTest, FirstStart) {
    Open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Brisko"));
    EXPECT_EQ(window->size(), QSize(686, 434)) << "10290 x 6510 twips";
    EXPECT_EQ(window->windowState(), Qt::WindowNoState);
    EXPECT_EQ(window->Panes().SplitterLeft(), 4395);
    for (QWidget* box :
         {static_cast<QWidget*>(Panel().cboCategory), static_cast<QWidget*>(Panel().cboUnitFrom),
          static_cast<QWidget*>(Panel().cboUnitTo)})
        EXPECT_EQ(static_cast<SortedComboBox*>(box)->Text(), QString());
    // The test converter has Length, Temperature, Joined and Huge. The box sorts them, so Huge
    // comes first although it was added last.
    EXPECT_EQ(Panel().cboCategory->ListCount(), 4);
    EXPECT_EQ(Panel().cboCategory->List(0), QStringLiteral("Huge"));
    EXPECT_EQ(QApplication::focusWidget(), Panel().cboCategory);
    // The stored form in twips; divided by 15 the columns are 32, 88, 56, 120, 64 and 120 pixels
    // wide.
    const int widths[] = {480, 1320, 840, 1800, 960, 1800};
    for (int column = 0; column < 6; ++column)
        EXPECT_EQ(window->lvwResults->columnWidth(column), widths[column] / 15) << column;
    // "Sort" orders the rows unseen: it is not among the view's columns.
    QStringList captions;
    for (int column = 0; column < window->lvwResults->model()->columnCount(); ++column)
        captions.append(window->lvwResults->model()->headerData(column, Qt::Horizontal).toString());
    EXPECT_EQ(captions,
              (QStringList{QStringLiteral("No"), QStringLiteral("Category"), QStringLiteral("Value"),
                           QStringLiteral("Units"), QStringLiteral("Result"), QStringLiteral("Units")}));
    EXPECT_FALSE(window->fsbHoriz->isVisible());
    EXPECT_FALSE(window->fsbVert->isVisible());
}

TEST_F(MainWindowTest, MenusAndToolbar) {
    Open();
    struct Entry {
        const char* name;
        const char* caption;
        QKeySequence shortcut;
        bool enabled;
    };
    // An empty QKeySequence means the entry must have no shortcut at all.
    const Entry entries[] = {
        {"mnuFileNew", "&New List", QKeySequence(Qt::CTRL | Qt::Key_N), true},
        {"mnuFileOpen", "&Open List...", QKeySequence(Qt::CTRL | Qt::Key_O), true},
        {"mnuFileSave", "&Save List", QKeySequence(Qt::CTRL | Qt::Key_S), true},
        {"mnuFileSaveAs", "Save &As...", QKeySequence(), true},
        {"mnuFileExport", "&Export List...", QKeySequence(), true},
        {"mnuFilePrint", "&Print", QKeySequence(Qt::CTRL | Qt::Key_P), true},
        {"mnuFilePrintPreview", "Print Pre&view...", QKeySequence(), true},
        {"mnuFileExit", "E&xit", QKeySequence(), true},
        {"mnuToolsOptions", "&Options...", QKeySequence(), true},
        {"mnuHelpBrisko", "Brisko Help...", QKeySequence(Qt::Key_F1), true},
        {"mnuHelpAbbreviations", "A&bbreviations...", QKeySequence(), true},
        {"mnuHelpQuickStart", "&Quick Start...", QKeySequence(), true},
        {"mnuHelpAbout", "&About Brisko...", QKeySequence(), true},
    };
    for (const auto& e : entries) {
        // Entries are found by object name, so renaming an action breaks this test even when the
        // menu looks the same.
        auto* action = window->findChild<QAction*>(QLatin1String(e.name));
        ASSERT_NE(action, nullptr) << e.name;
        EXPECT_EQ(action->text(), QString::fromLatin1(e.caption)) << e.name;
        EXPECT_EQ(action->shortcut(), e.shortcut) << e.name;
        EXPECT_EQ(action->isEnabled(), e.enabled) << e.name;
    }
    // The File menu top to bottom, "-" for a separator.
    QStringList file;
    // actions() lists hidden entries too, so the four recent files appear here although none is
    // stored.
    for (QAction* entry : window->Menu().mnuFile->actions())
        file.append(entry->isSeparator() ? QStringLiteral("-") : entry->objectName());
    EXPECT_EQ(file,
              (QStringList{QStringLiteral("mnuFileNew"), QStringLiteral("mnuFileOpen"), QStringLiteral("-"),
                           QStringLiteral("mnuFileSave"), QStringLiteral("mnuFileSaveAs"),
                           QStringLiteral("mnuFileExport"), QStringLiteral("-"),
                           QStringLiteral("mnuFilePrint"), QStringLiteral("mnuFilePrintPreview"),
                           QStringLiteral("-"), QStringLiteral("mnuFileMRU1"), QStringLiteral("mnuFileMRU2"),
                           QStringLiteral("mnuFileMRU3"), QStringLiteral("mnuFileMRU4"), QStringLiteral("-"),
                           QStringLiteral("mnuFileExit")}));
    EXPECT_FALSE(window->Menu().mnuFilePrintPreview->icon().isNull());

    QStringList menus;
    for (QAction* menu : window->menuBar()->actions())
        menus.append(menu->text());
    EXPECT_EQ(menus,
              (QStringList{QStringLiteral("&File"), QStringLiteral("&Tools"), QStringLiteral("&Help")}));

    QStringList keys, tips;
    for (QAction* button : window->Toolbar1->actions()) {
        // The action's data holds the button's key; the tooltip is the text the user sees.
        keys.append(button->data().toString());
        tips.append(button->toolTip());
        EXPECT_FALSE(button->icon().isNull()) << button->data().toString().toStdString();
        EXPECT_TRUE(button->isEnabled()) << button->data().toString().toStdString();
    }
    EXPECT_EQ(keys, (QStringList{QStringLiteral("New"), QStringLiteral("Open"), QStringLiteral("Save"),
                                 QStringLiteral("Print")}));
    EXPECT_EQ(tips, (QStringList{QStringLiteral("New List"), QStringLiteral("Open List"),
                                 QStringLiteral("Save List"), QStringLiteral("Print List")}));
    EXPECT_EQ(window->ImageList1.size(), 7);
}

// The entries come from the settings alone. These paths need not exist, as a recent file is read
// only when it is chosen.
TEST_F(MainWindowTest, RecentFilesShowWhenStored) {
    Store("MRU1", "/lists/a.bsk");
    Store("MRU2", "/lists/b.bsk");
    Open();
    const auto& menu = window->Menu();
    EXPECT_EQ(menu.mnuFileMRU[0]->text(), QStringLiteral("&1 /lists/a.bsk"));
    EXPECT_TRUE(menu.mnuFileMRU[1]->isVisible());
    // A slot with nothing stored stays hidden and leaves no blank line in the menu.
    EXPECT_FALSE(menu.mnuFileMRU[2]->isVisible());
    EXPECT_TRUE(menu.mnuFileSep2->isVisible());
}

// Values unlike the defaults are set, the window is closed through Exit, and each one is checked
// twice: as raw text in the registry and as seen in a second window.
TEST_F(MainWindowTest, ClosingStoresEverythingAndTheNextStartRestoresIt) {
    Open();
    Choose(QStringLiteral("te"), QStringLiteral("c"), QStringLiteral("f"));
    // 700 x 15 = 10500 and 500 x 15 = 7500 twips, as expected in the registry below.
    window->resize(700, 500);
    window->Panes().SetSplitterLeft(3000);
    // Setting the position does not stand alone here: the panes are arranged to it before the
    // window closes.
    window->Panes().ArrangePanes();
    window->lvwResults->setColumnWidth(1, 100);
    // The entry is triggered as an action, and it must both hide the window and store the
    // settings.
    window->findChild<QAction*>(QStringLiteral("mnuFileExit"))->trigger();
    EXPECT_FALSE(window->isVisible());
    // The window works with the Preferences object that the next Open() replaces, so it has to be
    // destroyed first.
    window.reset();

    EXPECT_EQ(Stored("LastCategory"), "Temperature");
    EXPECT_EQ(Stored("LastFromUnit"), "Celsius");
    // The target unit is kept under the name "LastFromTo".
    EXPECT_EQ(Stored("LastFromTo"), "Fahrenheit");
    EXPECT_EQ(Stored("WindowWidth"), "10500");
    EXPECT_EQ(Stored("WindowHeight"), "7500");
    EXPECT_EQ(Stored("WindowState"), "0");
    EXPECT_EQ(Stored("HorizSizeBarLeft"), "3000");
    // One text for all six columns, in twips: the changed column is 100 x 15 = 1500, the others
    // keep their defaults.
    EXPECT_EQ(Stored("ColWidths"), "480;1500;840;1800;960;1800");
    EXPECT_EQ(Stored("DecPlacesFactor"), "5");

    Open();
    EXPECT_EQ(window->size(), QSize(700, 500));
    EXPECT_EQ(window->Panes().SplitterLeft(), 3000);
    EXPECT_EQ(Panel().cboCategory->Text(), QStringLiteral("Temperature"));
    EXPECT_EQ(Panel().cboUnitFrom->Text(), QStringLiteral("Celsius"));
    EXPECT_EQ(Panel().cboUnitTo->Text(), QStringLiteral("Fahrenheit"));
    // The restored units also bring back the factor text, with five decimals for the factor as in
    // DecPlacesFactor.
    EXPECT_EQ(Panel().txtFactor->text(), QStringLiteral("multiply by 1.80000 then add 32.000"));
    // The selection comes back but no value does, so there is nothing to convert yet.
    EXPECT_EQ(Panel().txtResult->text(), QString());
    EXPECT_EQ(window->lvwResults->columnWidth(1), 100);
    EXPECT_TRUE(messages.empty());
}

TEST_F(MainWindowTest, AMaximisedWindowOpensMaximised) {
    Open();
    window->showMaximized();
    // A window system may change the state later than the call, so the test waits for it.
    QTRY_VERIFY(window->isMaximized());
    // Taken before closing, because the stored width is that of the maximised window, in twips.
    const QSize maximised = window->size();
    CloseWindow();
    // In the stored state 0 is normal, 1 minimized and 2 maximised.
    EXPECT_EQ(Stored("WindowState"), "2");
    EXPECT_EQ(Stored("WindowWidth"), std::to_string(maximised.width() * 15));

    Open();
    EXPECT_TRUE(window->isMaximized());
}

// The minimized state itself is never stored: closing writes the state that lay beneath it, so the
// next start does not open a window the user cannot see.
TEST_F(MainWindowTest, AWindowClosedMinimizedOpensAsItWasBeforeMinimizing) {
    const struct {
        const char* name;
        bool maximizedFirst;
        const char* stored;
        Qt::WindowStates opens;
    } cases[] = {
        {"minimized from normal", false, "0", Qt::WindowNoState},
        {"minimized from maximized", true, "2", Qt::WindowMaximized},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        if (c.maximizedFirst) {
            window->showMaximized();
            QTRY_VERIFY(window->isMaximized());
        }
        window->showMinimized();
        QTRY_VERIFY(window->isMinimized());
        CloseWindow();
        EXPECT_EQ(Stored("WindowState"), c.stored);
        Open();
        // Compares the whole set of state flags, so a minimized flag left beside the maximised one
        // would fail as well.
        EXPECT_EQ(window->windowState(), c.opens);
        window.reset();
    }
    // A minimized state stored by an older version opens normal too.
    Store("WindowState", "1");
    Open();
    EXPECT_EQ(window->windowState(), Qt::WindowNoState);
}

// Settings may name things the converter no longer has, or a state outside the known range such as
// 7 or -1. The start must then be quiet: the window opens normal and no message appears.
TEST_F(MainWindowTest, StoredSettingsThatNoLongerFit) {
    struct Case {
        const char* name;
        const char* category;
        const char* from;
        const char* state;
        QString expectedCategory, expectedFrom;
    };
    const Case cases[] = {
        {"category gone", "Volume", "liter", "7", QStringLiteral("Volume"), QString()},
        {"unit gone: restored as text", "Length", "yard", "-1", QStringLiteral("Length"),
         QStringLiteral("yard")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Store("LastCategory", c.category);
        Store("LastFromUnit", c.from);
        Store("WindowState", c.state);
        messages.clear();
        Open();
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(window->windowState(), Qt::WindowNoState);
        EXPECT_EQ(Panel().cboCategory->Text(), c.expectedCategory);
        EXPECT_EQ(Panel().cboUnitFrom->Text(), c.expectedFrom);
        // Destroyed without close(), which would store the settings; the next Open() finds what
        // Store() wrote.
        window.reset();
    }
    // The stale unit is refused once the user leaves its box.
    Open();
    Focus(Panel().cboUnitFrom);
    // Tab leaves the box, and that is when the text "yard" from the last case is checked against
    // the list.
    Key(Qt::Key_Tab);
    EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("You must select a unit from the list.")});
}

// The stored category does exist in this converter, yet the box stays empty: with a single
// category the last selection is not brought back.
TEST_F(MainWindowTest, WithOneCategoryTheSelectionIsNotRestored) {
    Store("LastCategory", "Length");
    fwl::UnitConverter oneCategory;
    oneCategory.Add("foot", "meter", "Length", 0.3048);
    Open(oneCategory);
    EXPECT_EQ(Panel().cboCategory->ListCount(), 1);
    EXPECT_EQ(Panel().cboCategory->Text(), QString());
    window.reset(); // before the converter it uses goes
}

TEST_F(MainWindowTest, CaptionFollowsTheListFile) {
    Open();
    // The title is built from the path in the preferences and changes only when UpdateCaption() is
    // called. The file itself is not needed.
    preferences->SetDataFile("/home/user/lists/metric.bsk");
    window->UpdateCaption();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Brisko (/home/user/lists/metric.bsk)"));
}

TEST_F(MainWindowTest, KeyboardOrderAndNames) {
    Open();
    // Tab passes over disabled controls, so the units and values are filled in first to have the
    // whole chain reachable.
    Choose(QStringLiteral("le"), QStringLiteral("f"), QStringLiteral("in"));
    Type(QStringLiteral("1"));
    Focus(QuickList().txtStartValue);
    Type(QStringLiteral("1"));
    Focus(QuickList().txtIncrement);
    Type(QStringLiteral("1"));

    Focus(Panel().cboCategory);
    // Starts with the control after the category box, since each round presses Tab before it
    // looks. The order runs through the conversion panel, then the quick list, and ends in the
    // results.
    const QList<QWidget*> order = {
        Panel().cboUnitFrom,       Panel().cboUnitTo,        Panel().txtValue,        Panel().cmdAddToList,
        QuickList().txtStartValue, QuickList().txtIncrement, QuickList().txtEndValue, QuickList().txtCount,
        QuickList().cmdFillList,   window->lvwResults};
    for (QWidget* expected : order) {
        Key(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected) << expected->objectName().toStdString();
    }
    // Leaving a field may check its content, so this shows that walking through filled or empty
    // fields raises no complaint.
    EXPECT_TRUE(messages.empty());

    for (QWidget* control : window->findChildren<QWidget*>()) {
        const QString name = control->objectName();
        // Skips widgets that cannot take the focus and the unnamed or "qt_" ones that Qt creates
        // inside its own controls. A new named control that takes the focus must have an
        // accessible name to pass.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || control->focusPolicy() == Qt::NoFocus)
            continue;
        EXPECT_FALSE(control->accessibleName().isEmpty()) << name.toStdString();
    }
}

} // namespace
} // namespace brisko::ui::testing
