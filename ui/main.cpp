// The Brisko program: Qt's application object, the start-up sequence, and the
// event loop until the main window closes.

#include <QApplication>

#include "app/app_info.h"
#include "ui/sub_main.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(brisko::kAppTitle));
    QApplication::setOrganizationName(QString::fromLatin1(brisko::kAppCompanyName));
    QApplication::setApplicationVersion(QString::fromLatin1(brisko::kAppVersionText));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.fenwoodlabs.Brisko"));

    brisko::ui::Main();
    const int result = QApplication::exec();
    brisko::ui::ReleaseMain();
    return result;
}
