#pragma once

// The main window. It assembles the conversion panel, the results list with
// its move buttons, the splitter between them, the toolbar and the menus, and
// runs the window's own sequences: the load (fill the panel, restore the
// stored size, state, splitter and last selection), the caption, and the
// close (offer to save unsaved list changes, then store every window setting
// and write all settings out, on every close attempt). The work behind the
// controls lives in the pieces it owns: ConversionPanel,
// QuickListPanel, PaneArranger, ResultsList, and ListCommands over the list;
// printing is list_printer.h's.
//
// Sizes: the stored outer width and height are the window's size as Qt
// reports it (the window manager's frame is not ours to size). The pane
// layout is worked out for an outer size of the client area plus the frame,
// caption and menu bar the layout's margins were designed around.

#include <QMainWindow>
#include <QMap>

#include <cstdint>
#include <memory>
#include <string>

#include "ui/main/main_menu.h"

namespace fwl {
class UnitConverter;
}

class QFrame;
class QIcon;
class QLabel;
class QPushButton;
class QScrollBar;
class QToolBar;
class QTreeView;

namespace brisko {
class Preferences;
}

namespace brisko::ui {

class ConversionPanel;
class ListCommands;
class PaneArranger;
class QuickListPanel;
class ResultsList;
class ResultsModel;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    // The chrome around the client area that the pane layout's margins
    // allow for, in twips: borders, caption and menu bar.
    static constexpr double kLayoutChromeWidth = 120;
    static constexpr double kLayoutChromeHeight = 750;

    frmMain(Preferences& preferences, fwl::UnitConverter& converter, QWidget* parent = nullptr);
    ~frmMain() override;

    // Sets the caption by the caption rule; the first call loads the window
    // (hidden).
    void UpdateCaption();
    bool IsLoaded() const { return m_loaded; }

    void ClearFields();
    void SetupToolbar();
    void SetupResultColumns();
    void RefreshRecentFiles();
    void RestoreWindowSettings();
    void SaveWindowSettings();

    // Appends a row with the panel's category and units and these value and
    // result texts; false when the full list refused it (with a message).
    bool AddListEntry(const QString& strValue, const QString& strResult);
    // Reformats every row (blnAll) or the selected row to new display
    // settings; see ResultsList::FormatList.
    void FormatList(bool blnAll, uint8_t bytDecPlacesValue, uint8_t bytDecPlacesResult, uint8_t bytUseSciBig,
                    uint8_t bytUseSciSmall);
    int RowCount() const;
    bool ListChanged() const;

    // The list as a document (ListCommands): true from SaveList when the
    // caller may go on; "" asks for a file.
    bool SaveList(const std::string& strFile, bool blnPrompt);
    void NewList();
    void OpenList(const std::string& strFile);
    // Print sends the list to the default printer without asking anything;
    // Print Preview shows the same pages first. Both lay the columns out by
    // lvwResults' widths at the moment.
    void PrintList();
    void PreviewList();

    ConversionPanel& Panel() { return *m_panel; }
    QuickListPanel& QuickList() { return *m_quickList; }
    PaneArranger& Panes() { return *m_panes; }
    const MainMenu& Menu() const { return m_menu; }
    ResultsList& List() { return *m_list; }
    ResultsModel& Results();

    QToolBar* Toolbar1 = nullptr;
    ToolbarButtons ToolbarKeys;
    QMap<QString, QIcon> ImageList1;
    QFrame* picView = nullptr;
    QWidget* fraView = nullptr;
    QWidget* fraData = nullptr;
    QScrollBar* fsbHoriz = nullptr;
    QScrollBar* fsbVert = nullptr;
    QLabel* imaHorizSizeBar1 = nullptr;
    QTreeView* lvwResults = nullptr;
    QPushButton* cmdMoveUp = nullptr;
    QPushButton* cmdMoveDown = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Load();
    void CreateControls();
    void WireCommands();
    void WireListCommands();
    void RegisterDropTargets();
    // The toolbar's ButtonClick: the button's key picks the command.
    void ButtonClick(const QAction* button);
    void ArrangeForClientSize();

    Preferences& m_preferences;
    fwl::UnitConverter& m_converter;
    MainMenu m_menu;
    QWidget* m_client = nullptr;
    QWidget* m_viewClient = nullptr;
    ConversionPanel* m_panel = nullptr;
    std::unique_ptr<PaneArranger> m_panes;
    QuickListPanel* m_quickList = nullptr;
    ResultsList* m_list = nullptr;
    std::unique_ptr<ListCommands> m_listCommands;
    bool m_loaded = false;
    // Whether the window was maximized when it was last shown, so that a
    // window minimized from there is stored as maximized.
    bool m_maximizedWhenShown = false;
};

} // namespace brisko::ui
