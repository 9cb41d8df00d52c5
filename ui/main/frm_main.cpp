#include "ui/main/frm_main.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

#include <fwl/unit_converter.h>

#include "app/app_info.h"
#include "app/preferences.h"
#include "ui/main/conversion_panel.h"
#include "ui/main/pane_arranger.h"
#include "ui/main/pane_layout.h"
#include "ui/main/results_model.h"
#include "ui/platform/control_drag.h"
#include "ui/platform/fitted_font.h"
#include "ui/platform/local_text.h"
#include "ui/platform/sorted_combo_box.h"
#include "ui/platform/twips.h"
#include "ui/resources/resources.h"
#include "ui/splash/html_help.h"

namespace brisko::ui {
namespace {

const QString kSplitterName = QStringLiteral("imaHorizSizeBar1");
constexpr double kToolbarHeight = 420;
constexpr double kDesignClientWidth = 9270;
constexpr double kDesignClientHeight = 6330;

const char* const kImageKeys[] = {"New", "Open", "Save", "Print", "Preview", "NoDrop", "DragItem"};

int32_t WholeTwips(double twips) { return static_cast<int32_t>(RoundTwips(twips)); }

QString SortKey(int number) { return QStringLiteral("%1").arg(number, 6, 10, QLatin1Char('0')).right(6); }

} // namespace

frmMain::frmMain(Preferences& preferences, fwl::UnitConverter& converter, QWidget* parent)
    : QMainWindow(parent)
    , m_preferences(preferences)
    , m_converter(converter) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QString::fromLatin1(kAppTitle));
    InitResources();
    QIcon icon(QStringLiteral(":/brisko/icon.png"));
    icon.addFile(QStringLiteral(":/brisko/icon-256.png"));
    setWindowIcon(icon);
    m_menu = CreateMainMenu(this);
    CreateControls();
    WireCommands();
    RegisterDropTargets();
    resize(TwipsSize(kDesignClientWidth, kDesignClientHeight));
}

frmMain::~frmMain() = default;

void frmMain::CreateControls() {
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("frmMainClient"));
    setCentralWidget(m_client);
    m_client->installEventFilter(this);

    Toolbar1 = new QToolBar(m_client);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setAccessibleName(QStringLiteral("Toolbar"));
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
    fsbHoriz->setAccessibleName(QStringLiteral("Scroll the conversion panel sideways"));
    fsbVert = new QScrollBar(Qt::Vertical, m_viewClient);
    fsbVert->setObjectName(QStringLiteral("fsbVert"));
    fsbVert->setAccessibleName(QStringLiteral("Scroll the conversion panel up and down"));

    m_panel = new ConversionPanel(fraData, m_preferences, m_converter);

    lvwResults = new QTreeView(m_client);
    lvwResults->setObjectName(QStringLiteral("lvwResults"));
    lvwResults->setAccessibleName(QStringLiteral("Results"));
    lvwResults->setRootIsDecorated(false);
    lvwResults->setUniformRowHeights(true);
    lvwResults->setAllColumnsShowFocus(true);
    lvwResults->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvwResults->setSelectionMode(QAbstractItemView::SingleSelection);
    lvwResults->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwResults->setItemsExpandable(false);
    m_results = new ResultsModel(this);

    cmdMoveUp = new QPushButton(m_client);
    cmdMoveUp->setObjectName(QStringLiteral("cmdMoveUp"));
    cmdMoveUp->setAccessibleName(QStringLiteral("Move Up"));
    cmdMoveUp->setToolTip(QStringLiteral("Move Up"));
    cmdMoveDown = new QPushButton(m_client);
    cmdMoveDown->setObjectName(QStringLiteral("cmdMoveDown"));
    cmdMoveDown->setAccessibleName(QStringLiteral("Move Down"));
    cmdMoveDown->setToolTip(QStringLiteral("Move Down"));
    for (QPushButton* button : {cmdMoveUp, cmdMoveDown}) {
        button->setIconSize(QSize(24, 24));
        // Reordering rows is not there yet.
        button->setEnabled(false);
    }
    cmdMoveUp->setIcon(QIcon(QStringLiteral(":/brisko/buttons/MoveUp.png")));
    cmdMoveDown->setIcon(QIcon(QStringLiteral(":/brisko/buttons/MoveDown.png")));
    m_panel->cmdAddToList->setIcon(QIcon(QStringLiteral(":/brisko/buttons/AddToList.png")));

    imaHorizSizeBar1 = new QLabel(m_client);
    imaHorizSizeBar1->setObjectName(kSplitterName);
    imaHorizSizeBar1->setAccessibleName(QStringLiteral("Splitter"));
    imaHorizSizeBar1->setCursor(Qt::SplitHCursor);
    imaHorizSizeBar1->raise();
    MakeDraggable(imaHorizSizeBar1);

    // The client area takes a font its captions fit; the menus keep the
    // desktop's.
    m_client->setFont(FontFittingCaptions(m_client->font(), fraData->findChildren<QWidget*>()));

    QWidget::setTabOrder(m_panel->cmdFillList, lvwResults);
    QWidget::setTabOrder(lvwResults, cmdMoveUp);
    QWidget::setTabOrder(cmdMoveUp, cmdMoveDown);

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
    connect(m_menu.mnuFileExit, &QAction::triggered, this, &QWidget::close);
    ConnectHelpMenu(m_menu, this);
    connect(m_panel->cmdAddToList, &QToolButton::clicked, this,
            [this] { AddListEntry(m_panel->txtValue->text(), m_panel->txtResult->text()); });

    // The list files, printing, options and About come with their own work;
    // until then their entries are there but cannot be chosen.
    for (QAction* action : {m_menu.mnuFileNew, m_menu.mnuFileOpen, m_menu.mnuFileSave, m_menu.mnuFileSaveAs,
                            m_menu.mnuFilePrint, m_menu.mnuToolsOptions, m_menu.mnuHelpAbout})
        action->setEnabled(false);
    for (QAction* action : m_menu.mnuFileMRU)
        action->setEnabled(false);
    for (QAction* action : ToolbarKeys.All())
        action->setEnabled(false);
    m_panel->cmdFillList->setToolTip(QStringLiteral("Fills the list with a range of conversions"));
}

void frmMain::RegisterDropTargets() {
    const auto isSplitter = [](QWidget* source) {
        return source != nullptr && source->objectName() == kSplitterName;
    };

    OnDragDrop(m_client, [this, isSplitter](QWidget* source, QPoint position) {
        if (isSplitter(source))
            m_panes->DropOnClient(position.x());
    });

    const ConversionPanel& p = *m_panel;
    const QList<QWidget*> targets = {
        Toolbar1,       cmdMoveUp,       cmdMoveDown,     lvwResults,    fraView,       fraData,
        p.fraUnits,     p.fraParameters, p.fraQuickChart, p.cboCategory, p.cboUnitFrom, p.cboUnitTo,
        p.txtFactor,    p.lblUnitFrom,   p.txtValue,      p.txtResult,   p.lblValue,    p.lblResult,
        p.cmdAddToList, p.txtStartValue, p.txtIncrement,  p.txtEndValue, p.txtCount,    p.lblStartValue,
        p.lblIncrement, p.lblEndValue,   p.lblCount,      p.cmdFillList};
    for (QWidget* target : targets) {
        OnDragDrop(target, [this, target, isSplitter](QWidget* source, QPoint position) {
            if (isSplitter(source))
                m_panes->MoveSplitter(target, position.x());
        });
    }
    // Passing over "To:" moves the splitter along with the pointer.
    QWidget* lblUnitTo = p.lblUnitTo;
    OnDragOver(lblUnitTo, [this, lblUnitTo, isSplitter](QWidget* source, QPoint position, DragState) {
        if (isSplitter(source))
            m_panes->MoveSplitter(lblUnitTo, position.x());
    });
}

void frmMain::UpdateCaption() {
    if (!m_loaded)
        Load();
    const std::string& dataFile = m_preferences.DataFile();
    setWindowTitle(dataFile.empty() ? QString::fromLatin1(kAppTitle)
                                    : QString::fromLatin1(kAppTitle) + QStringLiteral(" (") +
                                          FromLocal8Bit(dataFile) + QStringLiteral(")"));
}

void frmMain::Load() {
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

void frmMain::ClearFields() { m_panel->ClearFields(); }

void frmMain::SetupToolbar() {
    for (const char* key : kImageKeys) {
        QIcon image(QStringLiteral(":/brisko/toolbar/") + QLatin1String(key) + QStringLiteral(".png"));
        if (!image.isNull())
            ImageList1.insert(QLatin1String(key), image);
    }
    // A button whose picture is missing keeps its text instead.
    for (QAction* button : ToolbarKeys.All())
        button->setIcon(ImageList1.value(button->data().toString()));
}

void frmMain::SetupResultColumns() {
    lvwResults->setModel(m_results);
    QHeaderView* header = lvwResults->header();
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setStretchLastSection(false);
    header->setSectionsMovable(false);
    for (int column = 0; column < ResultsModel::SortColumn; ++column)
        lvwResults->setColumnWidth(column,
                                   TwipsToPixelsX(m_preferences.ColWidth(static_cast<uint8_t>(column))));
    lvwResults->setColumnWidth(ResultsModel::SortColumn, 0);
    lvwResults->setColumnHidden(ResultsModel::SortColumn, true);
}

void frmMain::RefreshRecentFiles() {
    for (int i = 1; i <= 4; ++i) {
        QAction* entry = m_menu.mnuFileMRU[i - 1];
        const std::string& path = m_preferences.MRU(static_cast<uint8_t>(i));
        entry->setText(QStringLiteral("&") + QString::number(i) + QStringLiteral(" ") + FromLocal8Bit(path));
        entry->setVisible(!path.empty());
    }
    m_menu.mnuFileSep2->setVisible(m_menu.mnuFileMRU[0]->isVisible());
}

void frmMain::RestoreWindowSettings() {
    m_panes->SetSplitterLeft(m_preferences.HorizSizeBarLeft());
    ArrangeForClientSize();

    QSize size = this->size();
    if (m_preferences.WindowHeight() > 0)
        size.setHeight(TwipsToPixelsY(m_preferences.WindowHeight()));
    if (m_preferences.WindowWidth() > 0)
        size.setWidth(TwipsToPixelsX(m_preferences.WindowWidth()));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // A size stored on a larger screen still opens whole on this one.
        const QRect available = screen->availableGeometry();
        size = size.boundedTo(available.size());
        QRect frame(QPoint(), size);
        frame.moveCenter(available.center());
        move(frame.topLeft());
    }
    resize(size);

    switch (m_preferences.WindowState()) {
    case 1:
        setWindowState(Qt::WindowMinimized);
        break;
    case 2:
        setWindowState(Qt::WindowMaximized);
        break;
    default: // 0, and anything a hand-edited setting may hold
        setWindowState(Qt::WindowNoState);
        break;
    }

    if (m_panel->cboCategory->ListCount() > 1) {
        m_panel->cboCategory->SetText(FromLocal8Bit(m_preferences.LastCategory()));
        if (m_panel->FillUnits()) {
            m_panel->cboUnitFrom->SetText(FromLocal8Bit(m_preferences.LastFromUnit()));
            m_panel->cboUnitTo->SetText(FromLocal8Bit(m_preferences.LastToUnit()));
        }
        m_panel->UpdateFactor();
    }
}

void frmMain::SaveWindowSettings() {
    for (int column = 0; column < ResultsModel::SortColumn; ++column) {
        m_preferences.SetColWidth(static_cast<uint8_t>(column),
                                  WholeTwips(PixelsToTwipsX(lvwResults->columnWidth(column))));
    }
    m_preferences.SetLastCategory(ToLocal8Bit(m_panel->cboCategory->Text()));
    m_preferences.SetLastFromUnit(ToLocal8Bit(m_panel->cboUnitFrom->Text()));
    m_preferences.SetLastToUnit(ToLocal8Bit(m_panel->cboUnitTo->Text()));
    m_preferences.SetWindowHeight(WholeTwips(PixelsToTwipsY(height())));
    m_preferences.SetWindowWidth(WholeTwips(PixelsToTwipsX(width())));
    m_preferences.SetWindowState(static_cast<int16_t>(isMinimized() ? 1 : isMaximized() ? 2 : 0));
    m_preferences.SetHorizSizeBarLeft(WholeTwips(m_panes->SplitterLeft()));
    m_preferences.UpdateApplicationPreferences();
}

bool frmMain::SaveList() {
    // Lists cannot be saved to files yet, so there is nothing to offer.
    return true;
}

void frmMain::closeEvent(QCloseEvent* event) {
    const bool mayClose = SaveList();
    SaveWindowSettings();
    if (mayClose)
        event->accept();
    else
        event->ignore();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_client && event->type() == QEvent::Resize) {
        Toolbar1->setGeometry(0, 0, m_client->width(), TwipsToPixelsY(kToolbarHeight));
        ArrangeForClientSize();
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::ArrangeForClientSize() {
    m_panes->ArrangePanes(PixelsToTwipsX(m_client->width()) + kLayoutChromeWidth,
                          PixelsToTwipsY(m_client->height()) + kLayoutChromeHeight);
}

int frmMain::NextRowNumber() { return ++m_intRowCount; }

void frmMain::AddListEntry(const QString& strValue, const QString& strResult) {
    const int number = NextRowNumber();
    ResultsModel::Row row;
    row[ResultsModel::NumberColumn] = QString::number(number);
    row[ResultsModel::CategoryColumn] = m_panel->cboCategory->Text();
    row[ResultsModel::ValueColumn] = strValue;
    row[ResultsModel::UnitFromColumn] = m_panel->cboUnitFrom->Text();
    row[ResultsModel::ResultColumn] = strResult;
    row[ResultsModel::UnitToColumn] = m_panel->cboUnitTo->Text();
    row[ResultsModel::SortColumn] = SortKey(number);
    m_results->AppendRow(row);
    m_blnListChanged = true;
}

} // namespace brisko::ui
