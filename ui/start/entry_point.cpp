// The Brisko program: the command line, Qt's application object, the
// start-up sequence, and the event loop until the main window closes.

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>
#include <string>
#include <vector>

#include "app/app_info.h"
#include "app/command_line.h"
#include "ui/start/interface_language.h"
#include "ui/start/sub_main.h"

int main(int argc, char* argv[]) {
    // Read before Qt starts: --help and --version must answer without a
    // display, which constructing QApplication would need.
    const brisko::CommandLine commandLine =
        brisko::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (commandLine.action) {
    case brisko::CommandAction::Help:
    case brisko::CommandAction::Usage: {
        // Qt's core alone reads the desktop's language; no display needed.
        int coreArgc = 1;
        QCoreApplication core(coreArgc, argv);
        brisko::ui::UseInterfaceLanguage();
        if (commandLine.action == brisko::CommandAction::Usage) {
            std::fputs(brisko::ui::CommandLineUsageText().toLocal8Bit().constData(), stderr);
            return brisko::kUsageExitCode;
        }
        std::fputs(brisko::ui::CommandLineHelpText().toLocal8Bit().constData(), stdout);
        return 0;
    }
    case brisko::CommandAction::Version:
        std::fputs(brisko::VersionText().c_str(), stdout);
        return 0;
    case brisko::CommandAction::Run:
        break;
    }

    // Qt sees the program's name only, so a list file named like one of its
    // own options stays the program's.
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    QApplication::setApplicationName(QString::fromLatin1(brisko::kAppTitle));
    QApplication::setOrganizationName(QString::fromLatin1(brisko::kAppCompanyName));
    QApplication::setApplicationVersion(QString::fromLatin1(brisko::kAppVersionText));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.fenwoodlabs.Brisko"));
    brisko::ui::UseInterfaceLanguage();

    brisko::ui::Main(commandLine.strListFile);
    const int result = QApplication::exec();
    brisko::ui::ReleaseMain();
    return result;
}
