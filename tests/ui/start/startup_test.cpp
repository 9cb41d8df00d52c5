// Start-up end to end: the data file read or the warning shown, the splash
// shown, the main window loaded hidden and shown when the splash closes.

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

#include "app/list_file.h"
#include "app/path_functions.h"
#include "app/preferences.h"
#include "tests/ui/list/list_test_support.h"
#include "tests/ui/main/main_window_fixture.h"
#include "ui/splash/frm_splash.h"
#include "ui/start/sub_main.h"

namespace brisko::ui::testing {
namespace {

class StartUpTest : public MainWindowTest {
protected:
    void TearDown() override {
        ReleaseMain();
        MainWindowTest::TearDown();
    }
};

TEST_F(StartUpTest, ShippedDataLoadsAndTheSplashHandsOver) {
    ASSERT_TRUE(FileExists(DataFilePath())) << DataFilePath();
    StartUp(DataFilePath());
    EXPECT_TRUE(messages.empty());
    ASSERT_NE(MainWindow(), nullptr);
    ASSERT_NE(SplashWindow(), nullptr);
    EXPECT_TRUE(MainWindow()->IsLoaded());
    EXPECT_FALSE(MainWindow()->isVisible());
    EXPECT_TRUE(SplashWindow()->isVisible());
    EXPECT_EQ(MainWindow()->windowTitle(), QStringLiteral("Brisko"));
    EXPECT_GE(MainWindow()->Panel().cboCategory->ListCount(), 30);
    EXPECT_NE(objPreferences->DataVersion(), "(unknown)");

    QTest::keyClick(SplashWindow(), Qt::Key_Escape);
    QTRY_VERIFY(MainWindow()->isVisible());
    QTRY_VERIFY(SplashWindow() == nullptr);
}

// The list file named on the command line opens once the window shows, as
// File > Open opens it, and one that cannot be read gets Open's message.
TEST_F(StartUpTest, TheListFileGivenOpensWhenTheWindowShows) {
    const std::string path = QFile::encodeName(m_home.filePath(QStringLiteral("trip.bsk"))).toStdString();
    {
        std::ofstream file(path, std::ios::binary);
        file << FormatListFile(ToListRows(ThreeRows()));
    }
    StartUp(DataFilePath(), path);
    EXPECT_EQ(MainWindow()->RowCount(), 0);
    QTest::keyClick(SplashWindow(), Qt::Key_Escape);
    QTRY_VERIFY(MainWindow()->isVisible());
    EXPECT_EQ(MainWindow()->RowCount(), 3);
    EXPECT_EQ(objPreferences->DataFile(), path);
    EXPECT_EQ(MainWindow()->windowTitle(),
              QStringLiteral("Brisko (") + QFile::decodeName(path.c_str()) + QStringLiteral(")"));
    EXPECT_FALSE(MainWindow()->ListChanged());
    EXPECT_TRUE(messages.empty()) << MessageTexts().join(QLatin1Char('|')).toStdString();
}

// Opened from the file manager, the user waits for the file, not for the
// splash's count-down: it closes as soon as the event loop runs.
TEST_F(StartUpTest, WithAFileTheSplashClosesOnceTheWindowIsReady) {
    const std::string path = QFile::encodeName(m_home.filePath(QStringLiteral("trip.bsk"))).toStdString();
    {
        std::ofstream file(path, std::ios::binary);
        file << FormatListFile(ToListRows(ThreeRows()));
    }
    StartUp(DataFilePath(), path);
    EXPECT_TRUE(SplashWindow()->isVisible());
    // Only events already due: the count-down's first tick is a second away.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    ASSERT_NE(MainWindow(), nullptr);
    EXPECT_TRUE(MainWindow()->isVisible());
    EXPECT_TRUE(SplashWindow() == nullptr || !SplashWindow()->isVisible());
    EXPECT_EQ(MainWindow()->RowCount(), 3);
}

TEST_F(StartUpTest, WithoutAFileTheSplashCountsDown) {
    StartUp(DataFilePath());
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(SplashWindow()->isVisible());
    EXPECT_FALSE(MainWindow()->isVisible());
}

TEST_F(StartUpTest, AListFileGivenThatCannotBeReadGetsOpensMessage) {
    const QString missing = m_home.filePath(QStringLiteral("missing.bsk"));
    StartUp(DataFilePath(), QFile::encodeName(missing).toStdString());
    QTest::keyClick(SplashWindow(), Qt::Key_Escape);
    QTRY_VERIFY(MainWindow()->isVisible());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("Unable to read the list file ") + missing +
                                    QStringLiteral(".\rNo such file or directory."));
    EXPECT_EQ(messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(MainWindow()->RowCount(), 0);
    EXPECT_EQ(objPreferences->DataFile(), "");
}

// Every category of the shipped data converts through the panel, from its
// first unit to its last and back.
TEST_F(StartUpTest, EveryShippedCategoryConvertsInThePanel) {
    StartUp(DataFilePath());
    QTest::keyClick(SplashWindow(), Qt::Key_Return);
    frmMain* window = MainWindow();
    QTRY_VERIFY(window->isVisible());
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    ConversionPanel& panel = window->Panel();

    for (int category = 0; category < panel.cboCategory->ListCount(); ++category) {
        const QString name = panel.cboCategory->List(category);
        SCOPED_TRACE(name.toStdString());
        panel.cboCategory->setFocus();
        panel.cboCategory->SetListIndex(category);
        const int units = panel.cboUnitFrom->ListCount();
        ASSERT_GE(units, 2);
        for (const auto& [from, to] : {std::pair{0, units - 1}, std::pair{units - 1, 0}}) {
            panel.cboUnitFrom->setFocus();
            panel.cboUnitFrom->SetListIndex(from);
            panel.cboUnitTo->setFocus();
            panel.cboUnitTo->SetListIndex(to);
            panel.txtValue->setFocus();
            panel.txtValue->setText(QStringLiteral("12.5"));
            QTest::keyClick(panel.txtValue, Qt::Key_Return);
            EXPECT_FALSE(panel.txtResult->text().isEmpty())
                << panel.cboUnitFrom->Text().toStdString() << " to " << panel.cboUnitTo->Text().toStdString();
            EXPECT_FALSE(panel.txtFactor->text().isEmpty());
        }
    }
    EXPECT_TRUE(messages.empty());
}

// A data file in the 8-bit code page: "µm" (0xB5) is listed as µm, and
// picking it converts, because the name the window hands back is the name
// the converter holds.
TEST_F(StartUpTest, NamesOfALatin1DataFileAreListedAndConvert) {
    QFile file(m_home.path() + QStringLiteral("/BriskoData.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Version=caf\xE9\r\nLength,\xB5m,m,0.000001\r\nLength,mm,m,0.001\r\n");
    file.close();
    StartUp(QFile::encodeName(file.fileName()).toStdString());
    ASSERT_TRUE(messages.empty());
    EXPECT_EQ(objPreferences->DataVersion(), "caf\xC3\xA9");
    QTest::keyClick(SplashWindow(), Qt::Key_Return);
    frmMain* window = MainWindow();
    QTRY_VERIFY(window->isVisible());
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    ConversionPanel& panel = window->Panel();
    const QString micrometer = QString(QChar(0xB5)) + QLatin1Char('m');

    panel.cboCategory->setFocus();
    QTest::keyClicks(panel.cboCategory, QStringLiteral("Length"));
    QTest::keyClick(panel.cboCategory, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), panel.cboUnitFrom);
    EXPECT_NE(panel.cboUnitFrom->findText(micrometer), -1);
    QTest::keyClicks(panel.cboUnitFrom, QString(QChar(0xB5)));
    EXPECT_EQ(panel.cboUnitFrom->Text(), micrometer);
    QTest::keyClick(panel.cboUnitFrom, Qt::Key_Tab);
    QTest::keyClicks(panel.cboUnitTo, QStringLiteral("mm"));
    QTest::keyClick(panel.cboUnitTo, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), panel.txtValue);
    QTest::keyClicks(panel.txtValue, QStringLiteral("5"));
    QTest::keyClick(panel.txtValue, Qt::Key_Return);
    EXPECT_EQ(panel.txtResult->text(), QStringLiteral("0.005"));
    EXPECT_FALSE(panel.txtFactor->text().isEmpty());
    EXPECT_TRUE(messages.empty()) << MessageTexts().join(QLatin1Char('|')).toStdString();
}

// Installed below a folder whose name is not valid UTF-8, the program still
// finds the data file beside it. The test program itself is placed in such a
// folder with the shipped data, and runs the start-up test above from there.
TEST_F(StartUpTest, FindsItsDataFileBelowAFolderNameThatIsNotUtf8) {
    // Qt cannot name this folder, so the test removes it itself.
    const std::filesystem::path install = QFile::encodeName(m_home.path()).toStdString() + "/caf\xE9";
    const std::unique_ptr<const std::filesystem::path, void (*)(const std::filesystem::path*)>
        removeAfterwards(&install,
                         [](const std::filesystem::path* path) { std::filesystem::remove_all(*path); });
    const std::filesystem::path folder = install / "bin";
    std::filesystem::create_directories(folder);
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    const std::string program = folder / self.filename();
    std::error_code linked;
    std::filesystem::create_hard_link(self, program, linked);
    if (linked)
        std::filesystem::copy_file(self, program);
    std::filesystem::copy_file(ProgramFolder() + "/BriskoData.txt", folder / "BriskoData.txt");
    const std::string output = folder / "output.txt";

    const pid_t child = ::fork();
    if (child == 0) {
        const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(out, STDERR_FILENO);
        ::execl(program.c_str(), program.c_str(),
                "--gtest_filter=StartUpTest.ShippedDataLoadsAndTheSplashHandsOver",
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    std::ifstream log(output, std::ios::binary);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << std::string(std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>());
}

TEST_F(StartUpTest, UnreadableDataFileIsReportedAndTheProgramGoesOn) {
    const std::string missing = (m_home.path() + QStringLiteral("/nowhere/BriskoData.txt")).toStdString();
    StartUp(missing);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(messages[0].buttons, MessageButtons::OkHelp);
    const QStringList lines = messages[0].text.split(QLatin1Char('\r'));
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0],
              QStringLiteral("Unable to read ") + QString::fromStdString(missing) + QStringLiteral("."));
    EXPECT_EQ(lines[1], QStringLiteral("It is either missing, empty, or corrupt."));
    EXPECT_EQ(lines[2], QStringLiteral("If it is lost or missing, you can download a new copy from: "));
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral(", ")));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("https://")));
    EXPECT_EQ(lines[4], QStringLiteral("or you can re-install the program to replace the missing file."));
    EXPECT_EQ(lines[5], QStringLiteral("See Help for more information."));
    EXPECT_FALSE(messages[0].text.contains(QLatin1Char('\n')));

    ASSERT_NE(MainWindow(), nullptr);
    EXPECT_EQ(MainWindow()->Panel().cboCategory->ListCount(), 0);
}

// A settings file with a line that cannot be read: the user is told once,
// before the splash, which copy keeps the file as it was; the readable
// settings are used.
TEST_F(StartUpTest, UnreadableSettingsAreReportedOnceWithTheKeptCopy) {
    const QString folder = m_home.path() + QStringLiteral("/.config/fwl-registry");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QByteArray text =
        "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Fenwood Labs\\Brisko\\Preferences]\r\n"
        "\"DecPlacesResult\"=\"7\"\r\nDecPlacesValue 6\r\n";
    QFile hive(folder + QStringLiteral("/HKEY_CURRENT_USER.reg"));
    ASSERT_TRUE(hive.open(QIODevice::WriteOnly));
    hive.write(text);
    hive.close();

    StartUp(DataFilePath());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(messages[0].buttons, MessageButtons::Ok);
    const QStringList copies = QDir(folder).entryList({QStringLiteral("HKEY_CURRENT_USER.reg.corrupt-*")});
    ASSERT_EQ(copies.size(), 1);
    const QString copy = folder + QLatin1Char('/') + copies[0];
    EXPECT_EQ(messages[0].text, QStringLiteral("Some settings could not be read and were left out.\r"
                                               "The settings file as it was is kept in ") +
                                    copy + QStringLiteral("."));
    QFile kept(copy);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), text);
    EXPECT_EQ(objPreferences->DecPlacesResult(), 7);
    EXPECT_EQ(objPreferences->DecPlacesValue(), 3);
}

} // namespace
} // namespace brisko::ui::testing
