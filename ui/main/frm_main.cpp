/*
 * Puts the main window together and joins its parts: the conversion panel, the Quick List, the
 * results list and the menu and toolbar commands. The constructor builds and wires the widgets,
 * while stored settings are applied later, by Load, on the first call of UpdateCaption. No layout
 * manages the client area; eventFilter sees its resizes and has PaneArranger place the panes.
 * Commands from menu, toolbar and dropped files meet in the same few methods, which hand the work
 * to ListCommands or ResultsList. On closing, SaveWindowSettings writes back what
 * RestoreWindowSettings reads.
 */
#include "ui/main/frm_main.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include <fwl/unit_converter.h>

#include "app/app_info.h"
#include "app/preferences.h"
#include "ui/about/frm_about.h"
#include "ui/help/html_help.h"
#include "ui/list/list_commands.h"
#include "ui/list/list_export.h"
#include "ui/list/list_printer.h"
#include "ui/list/results_list.h"
#include "ui/list/results_model.h"
#include "ui/list/results_view.h"
#include "ui/main/conversion_panel.h"
#include "ui/main/image_keys.h"
#include "ui/main/pane_arranger.h"
#include "ui/main/pane_layout.h"
#include "ui/options/frm_options.h"
#include "ui/platform/caption_frame.h"
#include "ui/platform/control_drag.h"
#include "ui/platform/file_drop.h"
#include "ui/platform/fitted_font.h"
#include "ui/platform/local_text.h"
#include "ui/platform/name_catalog.h"
#include "ui/platform/sorted_combo_box.h"
#include "ui/platform/twips.h"
#include "ui/platform/window_placement.h"
#include "ui/quick_list/quick_list_panel.h"
#include "ui/resources/resources.h"

namespace brisko::ui {
namespace {

// The splitter's object name is also how the drop handlers recognise it, so both uses take it from
// this constant.
const QString kSplitterName = QStringLiteral("imaHorizSizeBar1");
// Sizes are in twips, 1440 to the inch. At 96 dots per inch a pixel is 15 twips, which makes the
// toolbar 28 pixels high and the first window size 618 by 422.
constexpr double kToolbarHeight = 420;
constexpr double kDesignClientWidth = 9270;
constexpr double kDesignClientHeight = 6330;

// Rounds before the cast, which by itself would cut the fraction off. The preferences take sizes
// and positions as whole numbers.
int32_t WholeTwips(double twips) { return static_cast<int32_t>(RoundTwips(twips)); }

// The six visible columns' widths on screen, in twips, as printing shares
// the band by them.
PrintWidths ColumnWidthsInTwips(const QTreeView& view) {
    PrintWidths widths{};
    for (std::size_t column = 0; column < widths.size(); ++column)
        widths[column] = PixelsToTwipsX(view.columnWidth(static_cast<int>(column)));
    return widths;
}

} // namespace

// The order matters: WireCommands connects the menu's actions to the controls, and
// RegisterDropTargets reads widgets out of both panels, so menu and controls come first. The
// window keeps references to the preferences and the converter, which must outlive it. The size
// set at the end holds until Load applies a stored one.
frmMain::frmMain(Preferences& preferences, fwl::UnitConverter& converter, QWidget* parent)
    : QMainWindow(parent)
    , m_preferences(preferences)
    , m_converter(converter) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QString::fromLatin1(kAppTitle));
    // Runs before the first use of a ":/brisko/" path, here and in CreateControls.
    InitResources();
    QIcon icon(QStringLiteral(":/brisko/icon.png"));
    icon.addFile(QStringLiteral(":/brisko/icon-256.png"));
    setWindowIcon(icon);
    m_menu = CreateMainMenu(this);
    CreateControls();
    WireCommands();
    RegisterDropTargets();
    // A list file dropped from a file manager opens as File > Open opens it.
    AcceptFileDrops(this, QString::fromLatin1(kListFileExtension),
                    [this](const std::string& path) { OpenList(path); });
    resize(TwipsSize(kDesignClientWidth, kDesignClientHeight));
}

// Defined here, where PaneArranger and ListCommands are complete types, as destroying the
// unique_ptr members requires.
frmMain::~frmMain() = default;

// Builds the widgets from the outside in. The left pane is nested four deep, picView,
// m_viewClient, fraView and fraData, with the scroll bars beside fraView, so that the content can
// be moved under a fixed opening. Both panels put their frames into fraData.
void frmMain::CreateControls() {
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("frmMainClient"));
    setCentralWidget(m_client);
    // The client's children are placed by hand, so its resizes have to be caught in eventFilter.
    // That uses m_panes without a null check, so m_panes must exist by the client's first resize
    // event.
    m_client->installEventFilter(this);

    // The toolbar is a plain child of the client area and is not handed to QMainWindow's toolbar
    // areas. Its place and size therefore come from eventFilter.
    Toolbar1 = new QToolBar(m_client);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setAccessibleName(QCoreApplication::translate("frmMain", "Toolbar"));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setIconSize(QSize(16, 16));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ToolbarKeys = CreateToolbarButtons(Toolbar1);

    picView = new QFrame(m_client);
    picView->setObjectName(QStringLiteral("picView"));
    picView->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picView->setLineWidth(TwipsToPixelsX(30));
    m_viewClient = new QWidget(picView);
    fraView = new QWidget(m_viewClient);
    fraView->setObjectName(QStringLiteral("fraView"));
    fraData = new QWidget(fraView);
    fraData->setObjectName(QStringLiteral("fraData"));
    // The two frames take the window's background so they are not seen.
    fraView->setAutoFillBackground(false);
    fraData->setAutoFillBackground(false);

    fsbHoriz = new QScrollBar(Qt::Horizontal, m_viewClient);
    fsbHoriz->setObjectName(QStringLiteral("fsbHoriz"));
    fsbHoriz->setAccessibleName(
        QCoreApplication::translate("frmMain", "Scroll the conversion panel sideways"));
    fsbVert = new QScrollBar(Qt::Vertical, m_viewClient);
    fsbVert->setObjectName(QStringLiteral("fsbVert"));
    fsbVert->setAccessibleName(
        QCoreApplication::translate("frmMain", "Scroll the conversion panel up and down"));

    // The panel must exist before the Quick List, which is given its three combo boxes and a way
    // to recompute its result.
    m_panel = new ConversionPanel(fraData, m_preferences, m_converter);
    QuickListSelection selection{.cboCategory = m_panel->cboCategory,
                                 .cboUnitFrom = m_panel->cboUnitFrom,
                                 .cboUnitTo = m_panel->cboUnitTo,
                                 .UpdateResult = [panel = m_panel] {
                                     panel->UpdateResult();
                                 }};
    // The Quick List supplies just a value and its result. AddListEntry reads the category and the
    // units from the panel's boxes at the moment of the call.
    m_quickList = new QuickListPanel(fraData, std::move(selection), m_preferences, m_converter,
                                     [this](const QString& strValue, const QString& strResult) {
                                         return AddListEntry(strValue, strResult);
                                     });
    // Tab runs on from "Add to List" into the Quick List's frame below it.
    QWidget::setTabOrder(m_panel->cmdAddToList, m_quickList->txtStartValue);

    lvwResults = new ResultsView(m_client);
    lvwResults->setObjectName(QStringLiteral("lvwResults"));
    lvwResults->setAccessibleName(QCoreApplication::translate("frmMain", "Results"));

    cmdMoveUp = new QPushButton(m_client);
    cmdMoveUp->setObjectName(QStringLiteral("cmdMoveUp"));
    cmdMoveUp->setAccessibleName(QCoreApplication::translate("frmMain", "Move Up"));
    cmdMoveUp->setToolTip(QCoreApplication::translate("frmMain", "Move Up"));
    cmdMoveDown = new QPushButton(m_client);
    cmdMoveDown->setObjectName(QStringLiteral("cmdMoveDown"));
    cmdMoveDown->setAccessibleName(QCoreApplication::translate("frmMain", "Move Down"));
    cmdMoveDown->setToolTip(QCoreApplication::translate("frmMain", "Move Down"));
    for (QPushButton* button : {cmdMoveUp, cmdMoveDown})
        button->setIconSize(QSize(24, 24));
    // The list is given the view and both move buttons, so they have to be created before it.
    m_list = new ResultsList(lvwResults, cmdMoveUp, cmdMoveDown);
    cmdMoveUp->setIcon(QIcon(QStringLiteral(":/brisko/buttons/MoveUp.png")));
    cmdMoveDown->setIcon(QIcon(QStringLiteral(":/brisko/buttons/MoveDown.png")));
    m_panel->cmdAddToList->setIcon(QIcon(QStringLiteral(":/brisko/buttons/AddToList.png")));

    imaHorizSizeBar1 = new QLabel(m_client);
    imaHorizSizeBar1->setObjectName(kSplitterName);
    imaHorizSizeBar1->setAccessibleName(QCoreApplication::translate("frmMain", "Splitter"));
    imaHorizSizeBar1->setCursor(Qt::SplitHCursor);
    // The splitter has to lie above its siblings to receive the mouse press that starts a drag.
    imaHorizSizeBar1->raise();
    MakeDraggable(imaHorizSizeBar1);

    // The client area takes a font its captions fit; the menus keep the
    // desktop's.
    m_client->setFont(FontFittingCaptions(m_client->font(), fraData->findChildren<QWidget*>()));

    // Continues the Tab chain that begins at the category box: from the Quick List's button to the
    // results and then the two move buttons.
    QWidget::setTabOrder(m_quickList->cmdFillList, lvwResults);
    QWidget::setTabOrder(lvwResults, cmdMoveUp);
    QWidget::setTabOrder(cmdMoveUp, cmdMoveDown);

    // Comes last because the arranger is handed pointers to widgets created throughout this
    // method.
    m_panes = std::make_unique<PaneArranger>(PaneWidgets{.client = m_client,
                                                         .imaHorizSizeBar1 = imaHorizSizeBar1,
                                                         .picView = picView,
                                                         .viewClient = m_viewClient,
                                                         .fraView = fraView,
                                                         .fraData = fraData,
                                                         .fsbHoriz = fsbHoriz,
                                                         .fsbVert = fsbVert,
                                                         .lvwResults = lvwResults,
                                                         .cmdMoveUp = cmdMoveUp,
                                                         .cmdMoveDown = cmdMoveDown});
}

void frmMain::WireCommands() {
    // Exit goes through close(), so closeEvent offers to save the list and stores the settings,
    // just as when the window is closed by its frame.
    connect(m_menu.mnuFileExit, &QAction::triggered, this, &QWidget::close);
    ConnectHelpMenu(m_menu, this);
    connect(m_panel->cmdAddToList, &QToolButton::clicked, this,
            [this] { AddListEntry(m_panel->txtValue->text(), m_panel->txtResult->text()); });

    connect(m_menu.mnuToolsOptions, &QAction::triggered, this, [this] {
        // The dialog lives on the stack for the length of exec(), so it is built anew each time.
        // It reformats the list through the callback and needs no knowledge of the list itself.
        frmOptions options(
            m_preferences,
            [this](bool blnAll, uint8_t bytDecPlacesValue, uint8_t bytDecPlacesResult, uint8_t bytUseSciBig,
                   uint8_t bytUseSciSmall) {
                FormatList(blnAll, bytDecPlacesValue, bytDecPlacesResult, bytUseSciBig, bytUseSciSmall);
            },
            this);
        options.exec();
    });
    connect(m_menu.mnuHelpAbout, &QAction::triggered, this, [this] {
        frmAbout about(m_preferences, this);
        about.exec();
    });

    WireListCommands();
}

void frmMain::WireListCommands() {
    // ListCommands gets two callbacks into this window, with which it can have the caption and the
    // recent files brought up to date without knowing frmMain.
    ListFileDisplay display{.UpdateCaption = std::bind_front(&frmMain::UpdateCaption, this),
                            .RefreshRecentFiles = std::bind_front(&frmMain::RefreshRecentFiles, this)};
    m_listCommands = std::make_unique<ListCommands>(m_preferences, *m_list, std::move(display), this);

    connect(m_menu.mnuFileNew, &QAction::triggered, this, &frmMain::NewList);
    connect(m_menu.mnuFileOpen, &QAction::triggered, this, [this] { OpenList(std::string()); });
    // The file name is read at the click, so Save follows the list that is current then. The false
    // means no prompt, in contrast to closeEvent.
    connect(m_menu.mnuFileSave, &QAction::triggered, this,
            [this] { SaveList(m_preferences.DataFile(), false); });
    connect(m_menu.mnuFileSaveAs, &QAction::triggered, this, [this] { m_listCommands->SaveListAs(); });
    connect(m_menu.mnuFileExport, &QAction::triggered, this,
            [this] { ExportList(this, m_preferences, m_list->Model()); });
    connect(m_menu.mnuFilePrint, &QAction::triggered, this, &frmMain::PrintList);
    connect(m_menu.mnuFilePrintPreview, &QAction::triggered, this, &frmMain::PreviewList);
    // MRU counts from 1 and the menu array from 0: i = 1 joins MRU(1) to mnuFileMRU[0]. The number
    // is captured by value because the loop goes on changing it.
    for (int i = 1; i <= 4; ++i) {
        // The path is read at the click: the entries move with every open and save.
        connect(m_menu.mnuFileMRU[i - 1], &QAction::triggered, this,
                [this, i] { OpenList(m_preferences.MRU(static_cast<uint8_t>(i))); });
    }
    connect(Toolbar1, &QToolBar::actionTriggered, this, &frmMain::ButtonClick);
}

// One handler serves the whole toolbar and tells the buttons apart by the key in their data. A key
// without a branch here does nothing, so a new button needs one.
void frmMain::ButtonClick(const QAction* button) {
    const QString key = button->data().toString();
    if (key == image_key::kNew)
        NewList();
    else if (key == image_key::kOpen)
        OpenList(std::string());
    else if (key == image_key::kSave)
        SaveList(m_preferences.DataFile(), false);
    else if (key == image_key::kPrint)
        PrintList();
}

// A drag of the splitter ends on whichever widget lies under the pointer, so the widgets that
// cover the client area each need a handler of their own. A drop on bare client area goes to
// DropOnClient; elsewhere the target is passed along with the position, since x alone does not say
// where in the window it lies.
void frmMain::RegisterDropTargets() {
    const auto isSplitter = [](QWidget* source) {
        // A drag that comes from another program has no source widget, hence the null test.
        return source != nullptr && source->objectName() == kSplitterName;
    };

    OnDragDrop(m_client, [this, isSplitter](QWidget* source, QPoint position) {
        if (isSplitter(source))
            m_panes->DropOnClient(position.x());
    });

    const ConversionPanel& p = *m_panel;
    const QuickListPanel& q = *m_quickList;
    const QList<QWidget*> targets = {
        Toolbar1,       cmdMoveUp,       cmdMoveDown,     lvwResults,    fraView,       fraData,
        p.fraUnits,     p.fraParameters, q.fraQuickChart, p.cboCategory, p.cboUnitFrom, p.cboUnitTo,
        p.txtFactor,    p.lblUnitFrom,   p.txtValue,      p.txtResult,   p.lblValue,    p.lblResult,
        p.cmdAddToList, q.txtStartValue, q.txtIncrement,  q.txtEndValue, q.txtCount,    q.lblStartValue,
        q.lblIncrement, q.lblEndValue,   q.lblCount,      q.cmdFillList};
    for (QWidget* target : targets) {
        // The target is captured by value, so each handler keeps its own widget after the loop has
        // moved on.
        OnDragDrop(target, [this, target, isSplitter](QWidget* source, QPoint position) {
            if (isSplitter(source))
                m_panes->MoveSplitter(target, position.x());
        });
    }
    // Passing over "To:" moves the splitter along with the pointer.
    QWidget* lblUnitTo = p.lblUnitTo;
    // The DragState is ignored: each report for this label moves the splitter, without waiting for
    // a drop.
    OnDragOver(lblUnitTo, [this, lblUnitTo, isSplitter](QWidget* source, QPoint position, DragState) {
        if (isSplitter(source))
            m_panes->MoveSplitter(lblUnitTo, position.x());
    });
}

// Shows the plain title while the list has no file, otherwise the title with the path in brackets.
// The first call also loads the window, and the file name is read after that.
void frmMain::UpdateCaption() {
    if (!m_loaded)
        Load();
    const std::string& dataFile = m_preferences.DataFile();
    setWindowTitle(dataFile.empty() ? QString::fromLatin1(kAppTitle)
                                    : QString::fromLatin1(kAppTitle) + QStringLiteral(" (") +
                                          FromLocal8Bit(dataFile) + QStringLiteral(")"));
}

// The order counts. ClearFields would wipe a restored selection, so it comes early;
// SetupResultColumns takes its drag pictures from the icons SetupToolbar has loaded;
// RestoreWindowSettings picks a category from the list FillCategories has filled.
void frmMain::Load() {
    // Set before the work begins, so that a call of UpdateCaption in the course of loading could
    // not start a second load.
    m_loaded = true;
    imaHorizSizeBar1->resize(TwipsToPixelsX(pane::kSplitterWidth), imaHorizSizeBar1->height());
    ClearFields();
    SetupToolbar();
    SetupResultColumns();
    RefreshRecentFiles();
    m_panel->FillCategories();
    RestoreWindowSettings();
    m_panel->cboCategory->setFocus();
}

void frmMain::ClearFields() {
    m_panel->ClearFields();
    m_quickList->ClearFields();
}

// Loads the pictures once into ImageList1, from which the toolbar, the menu and the drag pictures
// take theirs. Null icons are left out, and value() answers a key that is not there with an empty
// icon.
void frmMain::SetupToolbar() {
    for (const QLatin1String key : kImageKeys) {
        QIcon image(QStringLiteral(":/brisko/toolbar/") + key + QStringLiteral(".png"));
        if (!image.isNull())
            ImageList1.insert(key, image);
    }
    // A button whose picture is missing keeps its text instead.
    for (QAction* button : ToolbarKeys.All())
        button->setIcon(ImageList1.value(button->data().toString()));
    m_menu.mnuFilePrintPreview->setIcon(ImageList1.value(image_key::kPreview));
}

// Column numbers 0 to 5 serve as the index into the stored widths, here and in SaveWindowSettings,
// so changing the order of the columns changes what a stored width applies to.
void frmMain::SetupResultColumns() {
    std::array<int32_t, 6> widths{};
    for (std::size_t column = 0; column < widths.size(); ++column)
        widths[column] = m_preferences.ColWidth(static_cast<uint8_t>(column));
    m_list->SetupResultColumns(widths);
    const QSize pictureSize(32, 32);
    m_list->SetDragPictures(ImageList1.value(image_key::kDragItem).pixmap(pictureSize),
                            ImageList1.value(image_key::kNoDrop).pixmap(pictureSize));
}

// Runs at load and again whenever ListCommands asks for it. Entry i belongs to mnuFileMRU[i], so
// there must be no more entries than menu items.
void frmMain::RefreshRecentFiles() {
    const auto entries = RecentFileEntries(m_preferences);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        QAction* entry = m_menu.mnuFileMRU[static_cast<int>(i)];
        entry->setText(entries[i].strCaption);
        entry->setVisible(entries[i].blnVisible);
    }
    // The separator goes by the first entry: it is shown when that one is and hidden when that one
    // is hidden.
    m_menu.mnuFileSep2->setVisible(entries[0].blnVisible);
}

// Applies the stored splitter position, size, state and selection. The splitter is set before the
// panes are arranged, so they are laid out around its stored place.
void frmMain::RestoreWindowSettings() {
    m_panes->SetSplitterLeft(m_preferences.HorizSizeBarLeft());
    ArrangeForClientSize();

    // Starts from the present size, so a stored height or width of 0 or less leaves that side as
    // it is. With height 0 and width 9000 stored, the height stays and the width becomes 600
    // pixels at 96 dots per inch.
    QSize size = this->size();
    if (m_preferences.WindowHeight() > 0)
        size.setHeight(TwipsToPixelsY(m_preferences.WindowHeight()));
    if (m_preferences.WindowWidth() > 0)
        size.setWidth(TwipsToPixelsX(m_preferences.WindowWidth()));
    // A size stored on a larger screen still opens whole on this one.
    PlaceCentred(this, size);

    // A minimized start (1, stored by older versions) would leave a desktop
    // without a taskbar showing nothing at all, so it opens normal.
    if (m_preferences.WindowState() == 2)
        setWindowState(Qt::WindowMaximized);
    else // 0, 1 and anything a hand-edited setting may hold
        setWindowState(Qt::WindowNoState);

    if (m_panel->cboCategory->ListCount() > 1) {
        // The units must be set after FillUnits, which empties both unit boxes when the category
        // changes. If the stored category is gone, FillUnits returns false and the stored units
        // are not put in.
        m_panel->cboCategory->SetText(ShownName(m_preferences.LastCategory()));
        if (m_panel->FillUnits()) {
            m_panel->cboUnitFrom->SetText(ShownName(m_preferences.LastFromUnit()));
            m_panel->cboUnitTo->SetText(ShownName(m_preferences.LastToUnit()));
        }
        // The rule is refreshed but the result is not: Load has emptied the value box, so there is
        // nothing to convert.
        m_panel->UpdateFactor();
    }
}

// The counterpart of RestoreWindowSettings. Sizes are turned from pixels into twips, so they do
// not depend on the screen's resolution, and the preferences are updated once the setters have
// run.
void frmMain::SaveWindowSettings() {
    // The loop stops short of SortColumn, whose width is not stored.
    for (int column = 0; column < ResultsModel::SortColumn; ++column) {
        m_preferences.SetColWidth(static_cast<uint8_t>(column),
                                  WholeTwips(PixelsToTwipsX(lvwResults->columnWidth(column))));
    }
    // Names are stored in the converter's form, not as shown; RestoreWindowSettings turns them
    // back with ShownName.
    m_preferences.SetLastCategory(DataName(m_panel->cboCategory->Text()));
    m_preferences.SetLastFromUnit(DataName(m_panel->cboUnitFrom->Text()));
    m_preferences.SetLastToUnit(DataName(m_panel->cboUnitTo->Text()));
    m_preferences.SetWindowHeight(WholeTwips(PixelsToTwipsY(height())));
    m_preferences.SetWindowWidth(WholeTwips(PixelsToTwipsX(width())));
    // A window closed minimized is stored as it was before it was minimized.
    const bool blnMaximized = isMinimized() ? m_maximizedWhenShown || isMaximized() : isMaximized();
    // 2 stands for maximized and 0 for normal, the two values RestoreWindowSettings opens with.
    m_preferences.SetWindowState(static_cast<int16_t>(blnMaximized ? 2 : 0));
    m_preferences.SetHorizSizeBarLeft(WholeTwips(m_panes->SplitterLeft()));
    m_preferences.UpdateApplicationPreferences();
}

// SaveList is told to prompt, and a false from it keeps the window open. The settings are stored
// in both cases, even when the close is turned down.
void frmMain::closeEvent(QCloseEvent* event) {
    const bool mayClose = SaveList(m_preferences.DataFile(), true);
    SaveWindowSettings();
    if (mayClose)
        event->accept();
    else
        event->ignore();
}

// Remembers whether the window was maximized when last not minimized. Maximized, then minimized,
// then closed: the minimizing is skipped here, the flag stays true, and SaveWindowSettings stores
// 2.
void frmMain::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && !isMinimized())
        m_maximizedWhenShown = isMaximized();
    QMainWindow::changeEvent(event);
}

// Acts on the client's resizes alone and passes each event on to the base class, so the client
// still receives it. The toolbar is stretched over the full width and the panes are arranged anew.
bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_client && event->type() == QEvent::Resize) {
        Toolbar1->setGeometry(0, 0, m_client->width(), TwipsToPixelsY(kToolbarHeight));
        ArrangeForClientSize();
    }
    return QMainWindow::eventFilter(watched, event);
}

// ArrangePanes counts in twips and expects the layout's chrome to be included. A client 618 pixels
// wide at 96 dots per inch is passed as 9270 plus kLayoutChromeWidth.
void frmMain::ArrangeForClientSize() {
    m_panes->ArrangePanes(PixelsToTwipsX(m_client->width()) + kLayoutChromeWidth,
                          PixelsToTwipsY(m_client->height()) + kLayoutChromeHeight);
}

// The one way into the list for both the panel's button and the Quick List. The two units are
// passed apart, each after the number it belongs to: value and from-unit, result and to-unit. The
// returned bool goes back to the Quick List; the button's handler ignores it.
bool frmMain::AddListEntry(const QString& strValue, const QString& strResult) {
    return m_list->AddListEntry(m_panel->cboCategory->Text(), strValue, m_panel->cboUnitFrom->Text(),
                                strResult, m_panel->cboUnitTo->Text());
}

void frmMain::FormatList(bool blnAll, uint8_t bytDecPlacesValue, uint8_t bytDecPlacesResult,
                         uint8_t bytUseSciBig, uint8_t bytUseSciSmall) {
    m_list->FormatList(blnAll, bytDecPlacesValue, bytDecPlacesResult, bytUseSciBig, bytUseSciSmall);
}

// The returned bool decides in closeEvent whether the window may close. This and the next two
// methods need m_listCommands, which WireListCommands creates during construction.
bool frmMain::SaveList(const std::string& strFile, bool blnPrompt) {
    return m_listCommands->SaveList(strFile, blnPrompt);
}

void frmMain::NewList() { m_listCommands->NewList(); }

void frmMain::OpenList(const std::string& strFile) { m_listCommands->OpenList(strFile); }

// The full name is needed because the member PrintList hides the free function of the same name.
// The widths are read at the call, so the printout follows the columns as the user has them now.
void frmMain::PrintList() { brisko::ui::PrintList(this, m_list->Rows(), ColumnWidthsInTwips(*lvwResults)); }

void frmMain::PreviewList() {
    brisko::ui::PreviewList(this, m_list->Rows(), ColumnWidthsInTwips(*lvwResults));
}

int frmMain::RowCount() const { return m_list->RowCount(); }
bool frmMain::ListChanged() const { return m_list->ListChanged(); }
// Hands out the list's own model by reference, so a change made through it is a change to the
// list.
ResultsModel& frmMain::Results() { return m_list->Model(); }

} // namespace brisko::ui
