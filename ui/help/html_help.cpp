#include "ui/help/html_help.h"

#include <QFileInfo>
#include <QPointer>
#include <QShortcut>

#include <string>

#include "app/path_functions.h"
#include "ui/help/help_window.h"
#include "ui/platform/local_text.h"
#include "ui/platform/window_placement.h"

namespace brisko::ui {
namespace {

const std::string kHelpFileName = "brisko.chm";

// The help window opened before there is a main window (from the data-file
// warning at start).
QPointer<HelpWindow> g_ownerlessHelp;

HelpWindow* HelpWindowOf(QWidget* owner) {
    if (HelpWindow* window = FindHelpWindow(owner))
        return window;
    auto* window = new HelpWindow(owner);
    // Left to the window manager, a help window can open partly below the
    // screen's edge; it opens centred and whole instead.
    PlaceCentred(window, window->size());
    if (owner == nullptr) {
        window->setAttribute(Qt::WA_DeleteOnClose);
        g_ownerlessHelp = window;
    }
    return window;
}

} // namespace

QString HelpFilePath() { return FromLocal8Bit(ProgramFilePath(kHelpFileName)); }

bool HelpFileExists() { return QFileInfo(HelpFilePath()).isFile(); }

HelpWindow* FindHelpWindow(QWidget* owner) {
    if (owner == nullptr)
        return g_ownerlessHelp;
    return owner->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
}

void ShowHelpTopic(QWidget* owner, int32_t lngContextID) {
    HelpWindow* window = HelpWindowOf(owner);
    window->ShowContext(HelpFilePath(), lngContextID);
    // Clearing only the minimized flag brings a maximized window back
    // maximized.
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

void AddHelpKey(QWidget* window, int32_t lngContextID) {
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), window);
    QObject::connect(key, &QShortcut::activated, window,
                     [window, lngContextID] { ShowHelpTopic(window, lngContextID); });
}

void ReleaseHelp() { delete g_ownerlessHelp.data(); }

} // namespace brisko::ui
