#include "ui/start/sub_main.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <filesystem>
#include <system_error>

#include <fwl/unit_converter.h>

#include "app/app_info.h"
#include "app/conversion_data.h"
#include "app/path_functions.h"
#include "app/preferences.h"
#include "ui/help/html_help.h"
#include "ui/main/frm_main.h"
#include "ui/platform/local_text.h"
#include "ui/platform/message_box.h"
#include "ui/splash/frm_splash.h"
#include "ui/start/interface_language.h"

namespace brisko {
std::shared_ptr<Preferences> objPreferences;
std::shared_ptr<fwl::UnitConverter> objConverter;
} // namespace brisko

namespace brisko::ui {
namespace {

QPointer<frmMain> g_mainWindow;
QPointer<frmSplash> g_splash;

void WarnDataFileUnreadable(const std::string& path) {
    const QString text = DataFileWarningInLanguage(path);
    if (ShowMessage(nullptr, text, MessageIcon::Warning, MessageButtons::OkHelp) != MessageAnswer::Help)
        return;
    // Help opens the help's first topic, which says where the data file
    // belongs; without a help file, the page that offers the data file.
    if (HelpFileExists())
        ShowHelpTopic(nullptr, kHelpContextBrisko);
    else
        QDesktopServices::openUrl(QUrl(QString::fromLatin1(kDataDownloadAddress)));
}

// Some lines of the settings file could not be read: Brisko's own among them
// start from their defaults, and the file as it was is kept where the user
// can find it.
void TellSettingsSkipped(const Preferences& preferences) {
    QString text =
        QCoreApplication::translate("Startup", "Some settings could not be read and were left out.");
    if (!preferences.SettingsCopyPath().empty())
        text += QCoreApplication::translate("Startup", "\rThe settings file as it was is kept in %1.")
                    .arg(FromLocal8Bit(preferences.SettingsCopyPath()));
    ShowMessage(nullptr, text, MessageIcon::Information);
}

} // namespace

// The program's folder comes from the file system as bytes: a folder name
// that is not valid UTF-8 (".../caf\xE9/bin") would not survive a round trip
// through a QString.
std::string DataFilePath() { return ProgramFilePath("BriskoData.txt"); }

// A relative name is made whole here: the list's recent files and caption
// must still find it after the current folder changes.
// (Without a current folder the name stays as given.)
void Main(const std::string& strListFile) {
    std::error_code error;
    const std::filesystem::path whole = std::filesystem::absolute(strListFile, error);
    StartUp(DataFilePath(), strListFile.empty() || error ? strListFile : whole.string());
}

void StartUp(const std::string& strDataFile, const std::string& strListFile) {
    objPreferences = std::make_shared<Preferences>();
    objPreferences->ReadApplicationPreferences();
    if (objPreferences->SettingsSkipped())
        TellSettingsSkipped(*objPreferences);

    objConverter = std::make_shared<fwl::UnitConverter>();

    if (!LoadConversionData(strDataFile, *objConverter, *objPreferences))
        WarnDataFileUnreadable(strDataFile);
    UseNameCatalogFor(strDataFile);

    g_mainWindow = new frmMain(*objPreferences, *objConverter);
    g_mainWindow->setAttribute(Qt::WA_DeleteOnClose);

    g_splash = new frmSplash();
    QObject::connect(g_splash, &frmSplash::Unloaded, g_mainWindow, [strListFile] {
        if (!g_mainWindow)
            return;
        g_mainWindow->show();
        // Its messages (a file that cannot be read) come over the window.
        if (!strListFile.empty())
            g_mainWindow->OpenList(strListFile);
    });
    g_splash->show();
    g_splash->PrepareSplash();
    g_mainWindow->UpdateCaption();
    // Started with a file, the user waits for that file: the splash steps
    // aside as soon as the event loop runs, as a key press would close it.
    if (!strListFile.empty()) {
        QTimer::singleShot(0, g_splash, [] {
            if (g_splash)
                g_splash->close();
        });
    }
}

frmMain* MainWindow() { return g_mainWindow; }
frmSplash* SplashWindow() { return g_splash; }

void ReleaseMain() {
    ReleaseHelp();
    delete g_splash;
    delete g_mainWindow;
    objConverter.reset();
    objPreferences.reset();
}

} // namespace brisko::ui
