#pragma once

// The main window's menu bar and toolbar actions. The window wires each
// entry to its work.

#include <QList>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;
class QWidget;

namespace brisko::ui {

struct MainMenu {
    QMenu* mnuFile = nullptr;
    QAction* mnuFileNew = nullptr;
    QAction* mnuFileOpen = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuFileSaveAs = nullptr;
    QAction* mnuFileExport = nullptr;
    QAction* mnuFilePrint = nullptr;
    QAction* mnuFilePrintPreview = nullptr;
    QAction* mnuFileSep2 = nullptr;
    QList<QAction*> mnuFileMRU; // entries 1 to 4, at index 0 to 3
    QAction* mnuFileExit = nullptr;
    QMenu* mnuTools = nullptr;
    QAction* mnuToolsOptions = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpBrisko = nullptr;
    QAction* mnuHelpAbbreviations = nullptr;
    QAction* mnuHelpQuickStart = nullptr;
    QAction* mnuHelpAbout = nullptr;
};

// Builds the menu bar of the window.
MainMenu CreateMainMenu(QMainWindow* window);

// The toolbar's four keyed buttons, in order: "New", "Open", "Save", "Print".
struct ToolbarButtons {
    QAction* New = nullptr;
    QAction* Open = nullptr;
    QAction* Save = nullptr;
    QAction* Print = nullptr;
    QList<QAction*> All() const { return {New, Open, Save, Print}; }
};

ToolbarButtons CreateToolbarButtons(QToolBar* toolbar);

// Makes the three help entries of the menu open their topics in owner's
// help window (F1 comes with "Brisko Help...").
void ConnectHelpMenu(const MainMenu& menu, QWidget* owner);

} // namespace brisko::ui
