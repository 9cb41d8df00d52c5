// Preferences: the default folder for list files, derived from the current
// list file, the XDG documents folder or the home folder when none is stored.

#include "app/preferences.h"

#include "app_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace brisko {
namespace {

using PreferencesDefaultDirectoryTest = testing::AppTest;

// Runs a table of set-ups through Preferences and checks which folder DefaultDirectory picks. Each
// row rebuilds the home and config folders, points XDG_CONFIG_HOME, and writes user-dirs.dirs if
// the row has one; only then is a fresh Preferences given the stored text and the list file. The
// rows fix the precedence: stored text, the list file's folder, the XDG documents folder,
// ~/Documents, home. A list file settles the matter even when it has no folder part: "a.bsk" gives
// "" although Documents exists.
TEST_F(PreferencesDefaultDirectoryTest, IsDerivedWhenNoneIsStored) {
    struct Row {
        const char* what;
        std::string stored;
        std::string dataFile;
        const char* userDirs;             // content of user-dirs.dirs, or nullptr
        std::vector<std::string> folders; // created below HOME
        bool configInHome;                // XDG_CONFIG_HOME unset: $HOME/.config
        std::string expected;             // "~" stands for HOME
    };
    const Row rows[] = {
        {"the stored text as it is", "/srv/lists", "/data/a.bsk", nullptr, {}, false, "/srv/lists"},
        {"the list file's folder", "", "/data/lists/a.bsk", nullptr, {"Documents"}, false, "/data/lists/"},
        {"a list file at the root", "", "/a.bsk", nullptr, {}, false, "/"},
        {"a list file without a folder", "", "a.bsk", nullptr, {"Documents"}, false, ""},
        {"the documents folder", "", "", nullptr, {"Documents"}, false, "~/Documents/"},
        {"the home folder without documents", "", "", nullptr, {}, false, "~/"},
        {"XDG documents folder",
         "",
         "",
         "XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n",
         {"Docs", "Documents"},
         false,
         "~/Docs/"},
        {"XDG folder missing: home, not ~/Documents",
         "",
         "",
         "XDG_DOCUMENTS_DIR=\"$HOME/Gone\"\n",
         {"Documents"},
         false,
         "~/"},
        {"XDG file under $HOME/.config",
         "",
         "",
         "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n",
         {"Papers"},
         true,
         "~/Papers/"},
        {"comments, other folders, escapes, the last line wins",
         "",
         "",
         "# XDG_DOCUMENTS_DIR=\"$HOME/Commented\"\n"
         "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
         "XDG_DOCUMENTS_DIR=\"$HOME/First\"\n"
         "  XDG_DOCUMENTS_DIR = \"$HOME/My \\\"Docs\\\"\"\n",
         {"First", "Commented", "My \"Docs\""},
         false,
         "~/My \"Docs\"/"},
        {"XDG documents set to home itself",
         "",
         "",
         "XDG_DOCUMENTS_DIR=\"$HOME/\"\n",
         {"Documents"},
         false,
         "~/"},
        {"a relative XDG path does not count",
         "",
         "",
         "XDG_DOCUMENTS_DIR=\"Docs\"\n",
         {"Docs", "Documents"},
         false,
         "~/Documents/"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Both trees are emptied so that no folder or user-dirs.dirs reaches the next row. A
        // Documents folder left by "the documents folder" would turn the next row's "~/" into
        // "~/Documents/".
        std::filesystem::remove_all(m_home);
        std::filesystem::remove_all(m_config);
        std::filesystem::create_directories(m_home);
        std::filesystem::create_directories(m_config);
        for (const auto& folder : row.folders)
            std::filesystem::create_directories(m_home + "/" + folder);
        std::string configHome = m_config;
        // Both branches touch the variable because the environment outlives a row: after the one
        // row that unsets it, the next must set it again.
        if (row.configInHome) {
            ::unsetenv("XDG_CONFIG_HOME");
            configHome = m_home + "/.config";
        } else {
            ::setenv("XDG_CONFIG_HOME", m_config.c_str(), 1);
        }
        // nullptr means no file at all. The folder is created first because $HOME/.config does not
        // exist in the home just rebuilt.
        if (row.userDirs) {
            std::filesystem::create_directories(configHome);
            // The temporary stream closes at the end of this statement, so the text is on disk
            // before Preferences looks for it.
            std::ofstream(configHome + "/user-dirs.dirs", std::ios::binary) << row.userDirs;
        }

        Preferences preferences;
        preferences.SetDefaultDirectory(row.stored);
        preferences.SetDataFile(row.dataFile);
        std::string expected = row.expected;
        // front() needs a non-empty string, and "" is an expected result here. "~/Docs/" becomes
        // m_home followed by "/Docs/".
        if (!expected.empty() && expected.front() == '~')
            expected = m_home + expected.substr(1);
        EXPECT_EQ(preferences.DefaultDirectory(), expected);
        // Index 8 ties this check to the order of ValuesToStore. It runs after DefaultDirectory,
        // so a derived folder kept as if it were the setting would show up here.
        EXPECT_EQ(preferences.ValuesToStore()[8].second, row.stored) << "the derived folder is never stored";
    }
}

} // namespace
} // namespace brisko
