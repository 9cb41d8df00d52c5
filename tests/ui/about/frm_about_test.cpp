// frmAbout driven as a user would: its texts after load, with and without a
// version line in the conversion data, OK by Enter and Esc, and System Info
// over a machine hive of the test's own, with the program start recorded.

#include "ui/about/frm_about.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fwl/registry_testing.h>
#include <fwl/unit_converter.h>

#include "app/app_info.h"
#include "app/conversion_data.h"
#include "app/preferences.h"
#include "tests/ui/test_home.h"
#include "ui/main/frm_main.h"
#include "ui/platform/message_box.h"
#include "ui/platform/twips.h"

namespace brisko::ui {
namespace {

// Opens the real About box on settings and a machine hive in a temporary folder, works it with
// keys and clicks, and checks what it shows, starts or reports. The fixture replaces the message
// presenter, the program starter and the program finder with functions that record into or read
// from its own members, so a test sets up the hive and desktopTools first, then opens the box,
// then looks at messages and starts. Other tests call the form's static functions directly or
// reach the box through the main window's menu.
void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class AboutTest : public ::testing::Test {
protected:
    // Everything replaced here is global to the process, so it must be in place before a box is
    // opened and be put back by TearDown. Each setter for a hook returns the function it replaces,
    // which is kept for that purpose.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_root = m_dir.path().toStdString();
        UseHomeFolder(m_dir.path());
        // Only names the file; nothing creates it. Until a test writes it, the box finds no
        // machine hive.
        fwl::SetLocalMachineHivePathForTesting(MachineHive().string());
        // Fixes the scale so that pixel sizes do not depend on the screen: at 15 twips per pixel a
        // width of 540 twips is 36 pixels.
        SetTwipsPerPixelForTesting(15);
        m_previousPresenter = SetMessagePresenter([this](QWidget*, const MessageRequest& request) {
            messages.push_back(request);
            // Answers at once instead of showing a message box, which would wait for a user and
            // hold up the test.
            return MessageAnswer::Ok;
        });
        // Starts for real, so a harmless program really runs, and records it.
        m_previousStarter =
            frmAbout::SetProgramStarter([this](const QString& path, const QStringList& arguments) {
                const bool blnStarted = frmAbout::StartDetached(path, arguments);
                // Recorded whether or not the start worked, so a test can tell a failed start from
                // one that was never tried.
                starts.push_back({path, blnStarted, arguments});
                return blnStarted;
            });
        // The PATH of the test's own: no desktop tool unless a case puts one.
        m_previousFinder = frmAbout::SetProgramFinder([this](const QString& name) {
            const auto found = desktopTools.find(name);
            // A null QString stands for "not on the PATH".
            return found == desktopTools.end() ? QString() : found->second;
        });
    }

    void TearDown() override {
        // The box goes first, while the functions it may call are still installed. Those functions
        // capture this, so they must be replaced before the fixture is destroyed.
        about.reset();
        frmAbout::SetProgramStarter(m_previousStarter);
        frmAbout::SetProgramFinder(m_previousFinder);
        SetMessagePresenter(m_previousPresenter);
        fwl::SetLocalMachineHivePathForTesting("");
        SetTwipsPerPixelForTesting(0);
    }

    std::filesystem::path MachineHive() const { return m_root / "machine" / "HKEY_LOCAL_MACHINE.reg"; }

    // Replaces the box of an earlier round, so a loop can call this once per case; data and hive
    // must be ready beforehand. show() returns at once although the box is modal, which leaves the
    // test free to drive it.
    void Open() {
        about = std::make_unique<frmAbout>(preferences);
        about->show();
        about->activateWindow();
        // Key presses are sent to the focus widget, and there is none until the window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(about.get()));
    }

    struct Start {
        // The field order matters, as tests build a Start from a braced list: path, whether it
        // started, arguments.
        QString path;
        bool started;
        QStringList arguments;
        bool operator==(const Start&) const = default;
    };

    QTemporaryDir m_dir;
    std::filesystem::path m_root;
    Preferences preferences;
    std::unique_ptr<frmAbout> about;
    std::vector<MessageRequest> messages;
    std::vector<Start> starts;
    std::map<QString, QString> desktopTools; // name -> path found on the PATH

private:
    MessagePresenter m_previousPresenter;
    ProgramStarter m_previousStarter;
    ProgramFinder m_previousFinder;
};

TEST_F(AboutTest, LoadShowsTheVersionDataAtTheirPlaces) {
    Open();
    EXPECT_EQ(about->windowTitle(), QStringLiteral("About Brisko"));
    EXPECT_TRUE(about->isModal());
    EXPECT_EQ(about->size(), QSize(382, 277));
    // Equal minimum and maximum sizes leave the user nothing to resize.
    EXPECT_EQ(about->minimumSize(), about->maximumSize()) << "fixed border";
    EXPECT_EQ(about->lblTitle->text(), QStringLiteral("Brisko"));
    EXPECT_EQ(about->lblVersion->text(), QStringLiteral("Version 1.0.0"));
    EXPECT_EQ(about->lblCopyright->text(), QString::fromUtf8(kAppLegalCopyright));
#ifdef Q_OS_WIN
    const QString strSystem = QStringLiteral("Windows");
#else
    const QString strSystem = QStringLiteral("Linux");
#endif
    EXPECT_EQ(about->lblDescription->text(),
              QStringLiteral("Brisko is a quick and easy to use unit converter tool for %1 based operating "
                             "systems.")
                  .arg(strSystem));
    EXPECT_EQ(about->lblDescription2->text(),
              QStringLiteral("Brisko supports most common and many not so common units of measure."));
    EXPECT_TRUE(about->lblDisclaimer->text().contains(QStringLiteral("copyright law")));
    EXPECT_FALSE(about->picIcon->pixmap().isNull());
    EXPECT_EQ(about->cmdSysInfo->text(), QStringLiteral("&System Info..."));
    EXPECT_TRUE(about->cmdOK->isDefault());

    // Positions and sizes in twips, converted by TwipsRect at the scale set in SetUp. The OK
    // button at 4320, 3180 with size 1260 by 345 must lie at pixel 288, 212 and measure 84 by 23.
    const struct {
        QWidget* control;
        int left, top, width, height;
    } places[] = {
        {about->picIcon, 180, 240, 540, 540},
        {about->lblTitle, 1050, 180, 3885, 225},
        {about->lblVersion, 1080, 480, 3885, 225},
        {about->lblCopyright, 1050, 780, 3915, 225},
        {about->lblDataVersion, 1050, 1080, 3915, 225},
        {about->lblDescription, 1080, 1560, 3885, 390},
        {about->lblDescription2, 1080, 2100, 3885, 390},
        {about->lblDisclaimer, 255, 2865, 3870, 1185},
        {about->cmdOK, 4320, 3180, 1260, 345},
        {about->cmdSysInfo, 4320, 3660, 1245, 345},
    };
    for (const auto& p : places)
        EXPECT_EQ(p.control->geometry(), TwipsRect(p.left, p.top, p.width, p.height))
            << p.control->objectName().toStdString();
    EXPECT_EQ(about->Line1->geometry().topLeft(), TwipsRect(90, 2685, 0, 0).topLeft());
    // QRect::right() is left + width - 1, the last pixel inside, so one is added to get the edge
    // where the line ends.
    EXPECT_EQ(about->Line1->geometry().right() + 1, TwipsToPixelsX(5654));

    // Every text shows whole in its box.
    for (const QLabel* label : about->findChildren<QLabel*>()) {
        // A label without text, such as one that holds only a picture, has nothing to measure.
        if (label->text().isEmpty())
            continue;
        // Lays the text out again within the label's own width, wrapping only where the label
        // does. A text that needs more lines than fit comes out taller than the label, and an
        // unwrapped one that is too long comes out wider.
        const QRect needed = label->fontMetrics().boundingRect(
            label->contentsRect(), (label->wordWrap() ? Qt::TextWordWrap : 0) | Qt::AlignLeft, label->text());
        EXPECT_LE(needed.height(), label->height()) << label->objectName().toStdString();
        EXPECT_LE(needed.width(), label->width()) << label->objectName().toStdString();
    }
}

TEST_F(AboutTest, ShowsTheVersionOfTheConversionData) {
    const struct {
        const char* name;
        const char* data;
        const char* shown;
    } cases[] = {
        {"with a version line", "Version=2026.12\nLength,foot,meter,0.3048\n",
         "Conversion Data Version: 2026.12"},
        {"without a version line", "Length,foot,meter,0.3048\n", "Conversion Data Version: (unknown)"},
    };
    for (const auto& c : cases) {
        const std::filesystem::path file = m_root / "BriskoData.txt";
        WriteText(file, c.data);
        // Clears the version the previous case loaded; otherwise the case without a version line
        // could show 2026.12 instead of (unknown).
        preferences = Preferences();
        fwl::UnitConverter converter;
        // Must come before Open, since it puts into preferences the version that the new box is to
        // show.
        ASSERT_TRUE(LoadConversionData(file.string(), converter, preferences)) << c.name;
        Open();
        EXPECT_EQ(about->lblDataVersion->text(), QString::fromLatin1(c.shown)) << c.name;
    }
}

TEST_F(AboutTest, EnterEscAndOkClose) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        Open();
        // Sent to whichever widget has the focus, as from a keyboard, so the test also covers how
        // the key gets from there to the dialog.
        QTest::keyClick(QApplication::focusWidget(), key);
        // Closing only hides the box; the fixture still owns it, so it can be asked.
        EXPECT_FALSE(about->isVisible()) << key;
    }
    Open();
    QTest::mouseClick(about->cmdOK, Qt::LeftButton);
    EXPECT_FALSE(about->isVisible());
}

// desktopTools stays empty here, so the machine hive alone decides whether there is a tool to
// start.
TEST_F(AboutTest, SystemInfoStartsTheRegisteredToolOrSaysThereIsNone) {
    const std::filesystem::path toolFolder = m_root / "tools";
    const std::string toolFolderText = toolFolder.string();
    WriteText(toolFolder / "MSINFO32.EXE", "#!/bin/sh\nexit 0\n");
    // The file is written without the right to execute. It needs that right because the recorded
    // start really runs it.
    std::filesystem::permissions(toolFolder / "MSINFO32.EXE", std::filesystem::perms::owner_all);
    const std::string header = "REGEDIT4\n\n";
    const std::string pathKey = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\n";
    const std::string locationKey = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools Location]\n";

    // The hive can give the tool's full path in one key or its folder in another, and the path
    // wins when both are there. For the folder, MSINFO32.EXE is appended and must exist: the last
    // row names m_root, while the file lies in m_root/tools, so nothing is started.
    const struct {
        const char* name;
        std::optional<std::string> hive; // nothing: no hive file at all
        std::optional<std::string> started;
    } cases[] = {
        {"no machine hive", std::nullopt, std::nullopt},
        {"neither value", header + pathKey + "\"Other\"=\"/bin/true\"\n", std::nullopt},
        {"the tool's path", header + pathKey + "\"PATH\"=\"/bin/true\"\n", "/bin/true"},
        {"the tool's path wins",
         header + pathKey + "\"PATH\"=\"/bin/true\"\n\n" + locationKey + "\"MSINFO\"=\"" + toolFolderText +
             "\"\n",
         "/bin/true"},
        {"the tool's folder", header + locationKey + "\"MSINFO\"=\"" + toolFolderText + "\"\n",
         toolFolderText + "/MSINFO32.EXE"},
        {"a folder without the tool", header + locationKey + "\"MSINFO\"=\"" + m_root.string() + "\"\n",
         std::nullopt},
    };
    for (const auto& c : cases) {
        // The first case needs the file to be absent, and no case may see the hive of the one
        // before. Removing a file that does not exist is not an error.
        std::filesystem::remove(MachineHive());
        if (c.hive)
            WriteText(MachineHive(), *c.hive);
        messages.clear();
        starts.clear();
        Open();
        QTest::mouseClick(about->cmdSysInfo, Qt::LeftButton);
        if (c.started) {
            EXPECT_TRUE(messages.empty()) << c.name;
            // Stops here on a wrong count, because the next line reads the first element.
            ASSERT_EQ(starts.size(), 1u) << c.name;
            EXPECT_EQ(starts[0].path, QString::fromStdString(*c.started)) << c.name;
        } else {
            EXPECT_TRUE(starts.empty()) << c.name;
            ASSERT_EQ(messages.size(), 1u) << c.name;
            EXPECT_EQ(messages[0].text, QStringLiteral("System Information Is Unavailable At This Time"))
                << c.name;
            EXPECT_EQ(messages[0].icon, MessageIcon::None) << c.name;
            EXPECT_EQ(messages[0].buttons, MessageButtons::Ok) << c.name;
        }
        EXPECT_TRUE(about->isVisible()) << c.name << ": the About box stays open";
    }
    EXPECT_TRUE(starts.empty() || starts[0].started);
}

TEST_F(AboutTest, SystemInfoThatCannotStartSaysThereIsNone) {
    WriteText(MachineHive(), "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\n"
                             "\"PATH\"=\"/nonexistent/msinfo32\"\n");
    Open();
    QTest::mouseClick(about->cmdSysInfo, Qt::LeftButton);
    // Unlike a folder without the tool, a registered full path is tried without a check
    // beforehand. The failed start is recorded once, and only then does the message appear.
    EXPECT_EQ(starts, (std::vector<Start>{{QStringLiteral("/nonexistent/msinfo32"), false, {}}}));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("System Information Is Unavailable At This Time"));
}

TEST_F(AboutTest, SystemInfoFallsBackToTheDesktopToolOnThePath) {
    const QString strTrue = QStringLiteral("/bin/true");
    const QString strKde = QStringLiteral("kinfocenter");
    const QString strGnome = QStringLiteral("gnome-control-center");
    const QString strHardinfo = QStringLiteral("hardinfo");
    // Each desktop tool found is mapped to /bin/true, so the path started is the same for all of
    // them; GNOME's shows by its argument info-overview. The order of preference is the registered
    // tool, then KDE's, GNOME's and hardinfo. /bin/false counts as started because the flag tells
    // whether the program could be launched, not how it ended.
    const struct {
        const char* name;
        std::vector<QString> onPath;
        const char* registered; // the tool's path in the machine hive, or nullptr
        std::optional<Start> started;
    } cases[] = {
        {"KDE's tool comes first", {strKde, strGnome, strHardinfo}, nullptr, Start{strTrue, true, {}}},
        {"GNOME's about page",
         {strGnome, strHardinfo},
         nullptr,
         Start{strTrue, true, {QStringLiteral("info-overview")}}},
        {"hardinfo", {strHardinfo}, nullptr, Start{strTrue, true, {}}},
        {"the registered tool wins", {strKde}, "/bin/false", Start{QStringLiteral("/bin/false"), true, {}}},
        {"none on the PATH", {}, nullptr, std::nullopt},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(MachineHive());
        if (c.registered)
            WriteText(MachineHive(), std::string("REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\"
                                                 "Shared Tools\\MSINFO]\n\"PATH\"=\"") +
                                         c.registered + "\"\n");
        // Empties the finder's table, so a tool of an earlier case is not found again.
        desktopTools.clear();
        for (const QString& name : c.onPath)
            desktopTools[name] = strTrue;
        messages.clear();
        starts.clear();
        Open();
        QTest::mouseClick(about->cmdSysInfo, Qt::LeftButton);
        if (c.started) {
            EXPECT_TRUE(messages.empty()) << c.name;
            EXPECT_EQ(starts, std::vector<Start>{*c.started}) << c.name;
        } else {
            EXPECT_TRUE(starts.empty()) << c.name;
            ASSERT_EQ(messages.size(), 1u) << c.name;
            EXPECT_EQ(messages[0].text, QStringLiteral("System Information Is Unavailable At This Time"))
                << c.name;
        }
    }
}

// A value that exists but is empty gives true with an empty text; a missing value or key gives
// false, also with an empty text. Hence both the result and the text are compared. The second row
// shows that key and value names ignore letter case.
TEST_F(AboutTest, GetKeyValueReadsAReadOnlyMachineHive) {
    WriteText(MachineHive(), "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tools]\n"
                             "\"Plain\"=\"/usr/bin/tool\"\n"
                             "\"Empty\"=\"\"\n"
                             "\"Unterminated\"=hex(1):61,62\n");
    // Leaves the file readable only, so a lookup that asked for write access would fail.
    std::filesystem::permissions(MachineHive(), std::filesystem::perms::owner_read);
    const struct {
        const char* key;
        const char* value;
        bool found;
        const char* text;
    } cases[] = {
        {"SOFTWARE\\Tools", "Plain", true, "/usr/bin/tool"},
        {"software\\tools", "PLAIN", true, "/usr/bin/tool"},
        {"SOFTWARE\\Tools", "Empty", true, ""},
        {"SOFTWARE\\Tools", "Unterminated", true, "ab"},
        {"SOFTWARE\\Tools", "Missing", false, ""},
        {"SOFTWARE\\Missing", "Plain", false, ""},
    };
    for (const auto& c : cases) {
        // Filled beforehand, so the rows that expect an empty text prove that the function clears
        // it even when it finds nothing.
        std::string text = "left over";
        EXPECT_EQ(frmAbout::GetKeyValue(fwl::HKEY_LOCAL_MACHINE, c.key, c.value, text), c.found)
            << c.key << " " << c.value;
        EXPECT_EQ(text, c.text) << c.key << " " << c.value;
    }
}

TEST_F(AboutTest, RealStartRunsAProgramByItsPath) {
    EXPECT_TRUE(frmAbout::StartDetached(QStringLiteral("/bin/true")));
    // Nothing was created at this path, so the launch itself must report failure.
    EXPECT_FALSE(frmAbout::StartDetached(QString::fromStdString((m_root / "missing").string())));
}

TEST_F(AboutTest, HelpAboutOpensTheBoxModallyOverTheMainWindow) {
    preferences.SetDataVersion("7");
    fwl::UnitConverter converter;
    frmMain window(preferences, converter);
    window.UpdateCaption();
    window.show();
    ASSERT_TRUE(window.Menu().mnuHelpAbout->isEnabled());
    QString strSeen;
    // Queued before the menu is triggered, because trigger() does not return until the modal box
    // is closed. The timer then fires inside the box's own event loop, where the box is the active
    // modal widget.
    QTimer::singleShot(0, &window, [&] {
        auto* box = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(box));
        EXPECT_EQ(box->parentWidget(), &window);
        strSeen = box->lblDataVersion->text();
        // Ends the modal loop and so lets trigger() return; the text was copied before this, while
        // the box still existed.
        QTest::keyClick(box, Qt::Key_Escape);
    });
    window.Menu().mnuHelpAbout->trigger();
    // Also fails if the queued function never reached the box, as strSeen would then still be
    // empty.
    EXPECT_EQ(strSeen, QStringLiteral("Conversion Data Version: 7"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
} // namespace brisko::ui
