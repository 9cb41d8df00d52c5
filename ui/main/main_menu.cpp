#include "ui/main/main_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <utility>

#include "ui/help/html_help.h"
#include "ui/main/image_keys.h"

namespace brisko::ui {
namespace {

QAction* AddEntry(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
    }
    return action;
}

QAction* AddToolButton(QToolBar* toolbar, const QString& key, const QString& toolTip) {
    QAction* action = toolbar->addAction(toolTip);
    action->setObjectName(QStringLiteral("Toolbar1_") + key);
    action->setData(key);
    action->setToolTip(toolTip);
    return action;
}

} // namespace

MainMenu CreateMainMenu(QMainWindow* window) {
    MainMenu menu;
    QMenuBar* bar = window->menuBar();

    menu.mnuFile = bar->addMenu(QCoreApplication::translate("MainMenu", "&File"));
    menu.mnuFile->setObjectName(QStringLiteral("mnuFile"));
    menu.mnuFileNew =
        AddEntry(menu.mnuFile, "mnuFileNew", QCoreApplication::translate("MainMenu", "&New List"),
                 QKeySequence(Qt::CTRL | Qt::Key_N));
    menu.mnuFileOpen =
        AddEntry(menu.mnuFile, "mnuFileOpen", QCoreApplication::translate("MainMenu", "&Open List..."),
                 QKeySequence(Qt::CTRL | Qt::Key_O));
    menu.mnuFile->addSeparator();
    menu.mnuFileSave =
        AddEntry(menu.mnuFile, "mnuFileSave", QCoreApplication::translate("MainMenu", "&Save List"),
                 QKeySequence(Qt::CTRL | Qt::Key_S));
    menu.mnuFileSaveAs =
        AddEntry(menu.mnuFile, "mnuFileSaveAs", QCoreApplication::translate("MainMenu", "Save &As..."));
    menu.mnuFileExport =
        AddEntry(menu.mnuFile, "mnuFileExport", QCoreApplication::translate("MainMenu", "&Export List..."));
    menu.mnuFile->addSeparator();
    menu.mnuFilePrint =
        AddEntry(menu.mnuFile, "mnuFilePrint", QCoreApplication::translate("MainMenu", "&Print"),
                 QKeySequence(Qt::CTRL | Qt::Key_P));
    menu.mnuFilePrintPreview = AddEntry(menu.mnuFile, "mnuFilePrintPreview",
                                        QCoreApplication::translate("MainMenu", "Print Pre&view..."));
    menu.mnuFileSep2 = menu.mnuFile->addSeparator();
    menu.mnuFileSep2->setObjectName(QStringLiteral("mnuFileSep2"));
    for (int i = 1; i <= 4; ++i) {
        const QByteArray name = "mnuFileMRU" + QByteArray::number(i);
        menu.mnuFileMRU.append(
            AddEntry(menu.mnuFile, name.constData(), QStringLiteral("&") + QString::number(i)));
    }
    menu.mnuFile->addSeparator();
    menu.mnuFileExit =
        AddEntry(menu.mnuFile, "mnuFileExit", QCoreApplication::translate("MainMenu", "E&xit"));
    menu.mnuFileExit->setMenuRole(QAction::QuitRole);

    menu.mnuTools = bar->addMenu(QCoreApplication::translate("MainMenu", "&Tools"));
    menu.mnuTools->setObjectName(QStringLiteral("mnuTools"));
    menu.mnuToolsOptions =
        AddEntry(menu.mnuTools, "mnuToolsOptions", QCoreApplication::translate("MainMenu", "&Options..."));

    menu.mnuHelp = bar->addMenu(QCoreApplication::translate("MainMenu", "&Help"));
    menu.mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    menu.mnuHelpBrisko =
        AddEntry(menu.mnuHelp, "mnuHelpBrisko", QCoreApplication::translate("MainMenu", "Brisko Help..."),
                 QKeySequence(Qt::Key_F1));
    menu.mnuHelp->addSeparator();
    menu.mnuHelpAbbreviations = AddEntry(menu.mnuHelp, "mnuHelpAbbreviations",
                                         QCoreApplication::translate("MainMenu", "A&bbreviations..."));
    menu.mnuHelpQuickStart = AddEntry(menu.mnuHelp, "mnuHelpQuickStart",
                                      QCoreApplication::translate("MainMenu", "&Quick Start..."));
    menu.mnuHelp->addSeparator();
    menu.mnuHelpAbout =
        AddEntry(menu.mnuHelp, "mnuHelpAbout", QCoreApplication::translate("MainMenu", "&About Brisko..."));
    return menu;
}

ToolbarButtons CreateToolbarButtons(QToolBar* toolbar) {
    ToolbarButtons buttons;
    buttons.New =
        AddToolButton(toolbar, image_key::kNew, QCoreApplication::translate("MainMenu", "New List"));
    buttons.Open =
        AddToolButton(toolbar, image_key::kOpen, QCoreApplication::translate("MainMenu", "Open List"));
    buttons.Save =
        AddToolButton(toolbar, image_key::kSave, QCoreApplication::translate("MainMenu", "Save List"));
    buttons.Print =
        AddToolButton(toolbar, image_key::kPrint, QCoreApplication::translate("MainMenu", "Print List"));
    return buttons;
}

void ConnectHelpMenu(const MainMenu& menu, QWidget* owner) {
    const std::pair<QAction*, int32_t> entries[] = {{menu.mnuHelpBrisko, kHelpContextBrisko},
                                                    {menu.mnuHelpQuickStart, kHelpContextQuickStart},
                                                    {menu.mnuHelpAbbreviations, kHelpContextAbbreviations}};
    for (const auto& [action, context] : entries) {
        action->setEnabled(true);
        // The entry carries its context number, as a help-context property would.
        action->setData(context);
        QObject::connect(action, &QAction::triggered, owner,
                         [owner, context = context] { ShowHelpTopic(owner, context); });
    }
}

} // namespace brisko::ui
