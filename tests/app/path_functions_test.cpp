// PathFunctions: what counts as an existing file or folder, wildcards, and the
// current folder left as it was.

#include "app/path_functions.h"

#include "app_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace brisko {
namespace {

class PathFunctionsTest : public testing::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        WriteFile("dir/data.txt", "x");
        WriteFile("dir/.hidden", "x");
        WriteFile("dir/sub/inner.txt", "x");
        WriteFile("dir/a*b.txt", "x");
        std::filesystem::create_directories(Scratch("dir/sub2.txt"));
        std::filesystem::create_symlink(Scratch("dir/data.txt"), Scratch("dir/link.txt"));
        std::filesystem::create_symlink(Scratch("dir/gone.txt"), Scratch("dir/dangling.txt"));
    }

    static std::string CurrentFolder() { return std::filesystem::current_path().string(); }
};

TEST_F(PathFunctionsTest, FileExistsFindsOrdinaryVisibleFiles) {
    struct Row {
        const char* path; // below the scratch folder
        bool exists;
    };
    const Row rows[] = {
        {"dir/data.txt", true},
        {"dir/sub/inner.txt", true},
        {"dir/link.txt", true},
        {"dir/dangling.txt", false},
        {"dir/sub", false},
        {"dir/sub2.txt", false},
        {"dir", false},
        {"dir/.hidden", false},
        {"dir/missing.txt", false},
        {"dir/data.txt/", false},
        {"dir/data.txt/x", false},
        {"missing/data.txt", false},
        {"dir/DATA.TXT", false},
        {"dir/*.txt", true},
        {"dir/dat?.txt", true},
        {"dir/d*", true},
        {"dir/*", true},
        {"dir/????.txt", true},
        {"dir/??.txt", false},
        {"dir/???.txt", true}, // a*b.txt
        {"dir/s*", false},
        {"dir/.h*", false},
        {"dir/*hidden", false},
        {"dir/*.bsk", false},
        {"dir/a*b.txt", true},
        {"dir/*ner.txt", false},
        {"dir/sub/*ner.txt", true},
        {"dir/*in*.txt", true}, // link.txt, a link to an ordinary file
        {"missing/*.txt", false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(FileExists(Scratch(row.path)), row.exists) << row.path;
    EXPECT_FALSE(FileExists(""));
}

TEST_F(PathFunctionsTest, FileExistsWithARelativePath) {
    const std::string before = CurrentFolder();
    std::filesystem::current_path(Scratch("dir"));
    EXPECT_TRUE(FileExists("data.txt"));
    EXPECT_TRUE(FileExists("*.txt"));
    EXPECT_FALSE(FileExists("sub"));
    std::filesystem::current_path(before);
}

// Saving asks before it writes over any of these, so each must count as
// taken, the ones FileExists turns down included.
TEST_F(PathFunctionsTest, EntryExistsForAnyKindOfEntry) {
    struct Row {
        const char* path; // below the scratch folder
        bool exists;
    };
    const Row rows[] =
        {
            {"dir/data.txt", true},     {"dir/.hidden", true},
            {"dir/sub", true},          {"dir/link.txt", true},
            {"dir/dangling.txt", true}, // writing through it would create dir/gone.txt
            {"dir/gone.txt", false},    {"dir/data.txt/x", false},
            {"dir/*.txt", false}, // no wildcards: only an entry of that very name
        };
    for (const Row& row : rows)
        EXPECT_EQ(EntryExists(Scratch(row.path)), row.exists) << row.path;
    EXPECT_FALSE(EntryExists(""));
}

TEST_F(PathFunctionsTest, FolderExistsLeavesTheCurrentFolderAsItWas) {
    struct Row {
        std::string path;
        bool exists;
    };
    const Row rows[] = {
        {Scratch("dir"), true},
        {Scratch("dir/sub"), true},
        {Scratch("dir/sub/"), true},
        {Scratch("dir/sub2.txt"), true},
        {"/", true},
        {"dir", false}, // relative to the test's current folder
        {Scratch("dir/data.txt"), false},
        {Scratch("dir/missing"), false},
        {"", false},
    };
    const std::string before = CurrentFolder();
    for (const Row& row : rows) {
        EXPECT_EQ(FolderExists(row.path), row.exists) << row.path;
        EXPECT_EQ(CurrentFolder(), before) << row.path;
    }
}

TEST_F(PathFunctionsTest, FolderThatCannotBeEnteredDoesNotCount) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may enter any folder";
    std::filesystem::create_directories(Scratch("closed"));
    ::chmod(Scratch("closed").c_str(), 0);
    EXPECT_FALSE(FolderExists(Scratch("closed")));
}

// Runs check in a child process, after setup has spoilt the child's current
// folder or its descriptors, and gives the child's answer. A child running as
// root first becomes an ordinary user, so that permissions apply to it.
// A folder the setup made is named in spoilt, and removed after the check.
char spoilt[] = "/tmp/brisko-cwd-XXXXXX";

bool AnswerInChild(const std::function<void()>& setup, const std::function<bool()>& check) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(2);
        setup();
        const bool answer = check();
        ::chmod(spoilt, 0700);
        ::rmdir(spoilt);
        ::_exit(answer ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2) << "child failed to start";
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(FolderExistsWhileTheCurrentFolderIsUnusable, StillFindsOtherFolders) {
    struct Case {
        const char* name;
        std::function<void()> spoil;
    };
    const Case cases[] = {
        {"current folder without permissions",
         [] {
             if (::mkdtemp(spoilt) == nullptr || ::chdir(spoilt) != 0 || ::chmod(spoilt, 0) != 0)
                 ::_exit(2);
         }},
        {"current folder removed",
         [] {
             if (::mkdtemp(spoilt) == nullptr || ::chdir(spoilt) != 0 || ::rmdir(spoilt) != 0)
                 ::_exit(2);
         }},
        {"no free file descriptor",
         [] {
             const rlimit few{16, 16};
             if (::setrlimit(RLIMIT_NOFILE, &few) != 0)
                 ::_exit(2);
             while (::dup(0) >= 0) {
             }
         }},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(AnswerInChild(c.spoil, [] { return FolderExists("/tmp") && FolderExists("/"); }))
            << c.name;
        EXPECT_FALSE(AnswerInChild(c.spoil, [] { return FolderExists("/tmp/brisko-no-such-folder"); }))
            << c.name;
    }
}

TEST_F(PathFunctionsTest, HomeFolderComesFromHome) {
    ::setenv("HOME", (m_home + "//").c_str(), 1);
    EXPECT_EQ(HomeFolder(), m_home);
    ::unsetenv("HOME");
    EXPECT_FALSE(HomeFolder().empty()) << "the account's entry stands in";
}

TEST_F(PathFunctionsTest, ProgramFolderHoldsTheRunningTestAndTheDataFile) {
    const std::string folder = ProgramFolder();
    EXPECT_TRUE(FolderExists(folder));
    EXPECT_TRUE(FileExists(folder + "/app_tests"));
    EXPECT_TRUE(FileExists(folder + "/BriskoData.txt"))
        << "the build copies the data file beside the programs";
}

// Beside the executable first; for a program in a bin/ folder, the prefix's
// share/brisko/ next; otherwise the place looked at last, so a warning names
// where the file was expected.
TEST_F(PathFunctionsTest, ProgramFilesAreBesideTheProgramElseInTheSharedFolder) {
    WriteFile("dev/bin/BriskoData.txt", "x");           // a build tree: beside the program
    WriteFile("usr/bin/brisko", "x");                   // an installed program
    WriteFile("usr/share/brisko/BriskoData.txt", "x");  // ... and its files
    WriteFile("both/bin/BriskoData.txt", "x");          // beside wins over shared
    WriteFile("both/share/brisko/BriskoData.txt", "x"); //
    WriteFile("opt/share/brisko/BriskoData.txt", "x");  // not a bin/ folder: never shared
    std::filesystem::create_directories(Scratch("folder/bin/BriskoData.txt"));
    struct Row {
        const char* folder; // program folder, below the scratch folder
        const char* found;  // the path given back, below the scratch folder
    };
    const Row rows[] = {
        {"dev/bin", "dev/bin/BriskoData.txt"},
        {"usr/bin", "usr/share/brisko/BriskoData.txt"},
        {"usr/bin/", "usr/share/brisko/BriskoData.txt"},
        {"both/bin", "both/bin/BriskoData.txt"},
        {"empty/bin", "empty/share/brisko/BriskoData.txt"},
        {"opt", "opt/BriskoData.txt"},
        {"usr/sbin", "usr/sbin/BriskoData.txt"},
        {"folder/bin", "folder/share/brisko/BriskoData.txt"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ProgramFilePath(Scratch(row.folder), "BriskoData.txt"), Scratch(row.found)) << row.folder;
    EXPECT_EQ(ProgramFilePath("/bin", "brisko.chm"), "/share/brisko/brisko.chm");
    EXPECT_EQ(ProgramFilePath(ProgramFolder() + "/", "BriskoData.txt"), ProgramFolder() + "/BriskoData.txt");
}

} // namespace
} // namespace brisko
