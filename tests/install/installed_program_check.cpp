// The program as installed: this check runs from <prefix>/bin/ of an
// installed tree, beside the installed brisko, and goes through brisko's own
// main() steps (Main, the event loop, ReleaseMain) with its libraries loaded
// from the prefix. Its one argument is the prefix. It proves that the
// installed layout's files are found without a warning, that F1 opens help
// topic 1001 from the installed help file, and that closing the main window
// ends the program normally.

#include <QApplication>
#include <QFileInfo>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/app_info.h"
#include "app/path_functions.h"
#include "help/brisko_help_ids.h"
#include "ui/help/help_window.h"
#include "ui/help/html_help.h"
#include "ui/main/conversion_panel.h"
#include "ui/main/frm_main.h"
#include "ui/platform/message_box.h"
#include "ui/platform/sorted_combo_box.h"
#include "ui/splash/frm_splash.h"
#include "ui/start/sub_main.h"

namespace {

std::string g_prefix;

using namespace brisko;
using namespace brisko::ui;

TEST(InstalledProgram, FindsItsFilesOpensHelpTopic1001AndClosesNormally) {
    std::vector<MessageRequest> messages;
    SetMessagePresenter([&messages](QWidget*, const MessageRequest& request) {
        messages.push_back(request);
        return MessageAnswer::Ok;
    });
    const std::string shared = g_prefix + "/share/brisko/";
    ASSERT_EQ(ProgramFolder(), g_prefix + "/bin") << "run this check from the installed bin/ folder";
    ASSERT_FALSE(QFileInfo::exists(QString::fromStdString(g_prefix + "/bin/BriskoData.txt")))
        << "an installed program has nothing beside it";
    EXPECT_EQ(DataFilePath(), shared + "BriskoData.txt");
    EXPECT_EQ(HelpFilePath().toStdString(), shared + "brisko.chm");

    Main();
    for (const MessageRequest& message : messages)
        ADD_FAILURE() << "message at start: " << message.text.toStdString();
    ASSERT_NE(MainWindow(), nullptr);
    EXPECT_GE(MainWindow()->Panel().cboCategory->ListCount(), 30) << "the shipped data is loaded";

    QTest::keyClick(SplashWindow(), Qt::Key_Escape);
    QTRY_VERIFY(MainWindow()->isVisible());
    MainWindow()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(MainWindow()));
    QTest::keyClick(MainWindow(), Qt::Key_F1);
    HelpWindow* help = FindHelpWindow(MainWindow());
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->FilePath().toStdString(), shared + "brisko.chm");
    EXPECT_EQ(IDH_BRISKO_HELP, 1001);
    EXPECT_EQ(help->CurrentTopic(), QStringLiteral("/overview.htm"));
    EXPECT_TRUE(help->Browser()->toPlainText().contains(QStringLiteral("The main window")));

    // As in main(): the event loop runs until the main window closes.
    QTimer::singleShot(0, MainWindow(), &QWidget::close);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QApplication::exit(99); });
    watchdog.start(20000);
    EXPECT_EQ(QApplication::exec(), 0) << "closing the main window ends the program";
    ReleaseMain();
    EXPECT_TRUE(messages.empty());
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <install prefix>\n", argv[0]);
        return 2;
    }
    g_prefix = argv[1];
    // The same application object as main() makes.
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(brisko::kAppTitle));
    QApplication::setOrganizationName(QString::fromLatin1(brisko::kAppCompanyName));
    return RUN_ALL_TESTS();
}
