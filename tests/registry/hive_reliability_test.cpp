// The hive under stress: writers in several processes at once, writers
// killed at random moments, a lock held by a stuck process, a hive with a
// huge section, a hive behind a symbolic link or made read only, and
// settings folders that are missing or cannot be written.

#include <fwl/registry.h>
#include <fwl/registry_api.h>

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <string>
#include <sys/file.h>
#include <thread>
#include <vector>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "scratch_settings.h"

namespace {

// Each call gives a new object with the same two names, which lead to the section Software\Fenwood
// Labs\Brisko of the user hive. A check made through a second call therefore does not lean on
// state held in the object that saved.
fwl::Registry BriskoRegistry() {
    fwl::Registry registry;
    registry.SetCompanyName("Fenwood Labs");
    registry.SetConfigName("Brisko");
    return registry;
}

// Runs body in a child process; the child never returns into the test.
template <typename Body> pid_t Spawn(Body body) {
    const pid_t pid = fork();
    if (pid == 0) {
        // The exit code tells how the body ended: 0 for true, 2 for false, and 1 stays when it
        // throws.
        int status = 1;
        try {
            status = body() ? 0 : 2;
        } catch (...) {
        }
        // _exit runs no exit handlers and flushes no stdio buffers, so output the child inherited
        // unprinted from the parent does not appear twice.
        _exit(status);
    }
    return pid;
}

// Gives the raw wait status, not the exit code. It is 0 when the child exited by itself with code
// 0; a code of 2 or a death by signal makes it nonzero.
int WaitFor(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

class HiveReliabilityTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so no two tests share one of these, and it
    // outlives the locals of the test body.
    fwl::testing::ScratchSettings m_settings;
};

// A hive of 1 GB (a sparse file) is not read: it is moved aside as a
// damaged hive is kept, the settings start from their defaults, and the read
// says so once. In a child with room for only 64 MiB more than it holds.
TEST_F(HiveReliabilityTest, AHiveOverTheSizeBoundIsMovedAsideUnread) {
#ifdef BRISKO_SANITIZE
    GTEST_SKIP() << "an address-space limit does not mix with the sanitizers' shadow memory";
#else
    ASSERT_TRUE(BriskoRegistry().SaveKey("old", "Preferences", "MRU1"));
    // Growing the file with truncate leaves the saved text at the front and adds a hole that reads
    // as zero bytes, up to 1,073,741,824 bytes.
    ASSERT_EQ(::truncate(m_settings.HivePath().c_str(), off_t{1} << 30), 0);
    const pid_t child = Spawn([] {
        // The first number in statm is the size of the address space in pages, the same quantity
        // that RLIMIT_AS bounds. With 4096-byte pages, 50,000 pages give 204,800,000 + 67,108,864
        // = 271,908,864 bytes, far too few to hold the hive.
        std::ifstream statm("/proc/self/statm");
        unsigned long pages = 0;
        statm >> pages;
        const rlim_t limit =
            static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (rlim_t{64} << 20);
        const rlimit cap{limit, limit};
        // A read that takes too long ends in SIGALRM, which kills the child, so the parent sees a
        // nonzero status instead of waiting on.
        alarm(10);
        // The order matters: the limit must stand before the read, and LastSettingsRead is asked
        // after the GetKey it reports on. An allocation failure that escapes as an exception
        // becomes exit code 1.
        return setrlimit(RLIMIT_AS, &cap) == 0 &&
               BriskoRegistry().GetKey("Preferences", "MRU1", "default") == "default" &&
               fwl::LastSettingsRead().blnSkippedLines;
    });
    EXPECT_EQ(WaitFor(child), 0);
    const auto aside = m_settings.FilesStartingWith("HKEY_CURRENT_USER.reg.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    struct stat moved {};
    ASSERT_EQ(stat(aside.front().c_str(), &moved), 0);
    EXPECT_EQ(moved.st_size, off_t{1} << 30) << "renamed, not copied";
    // The old name must be free as well. The next read then finds no hive and has nothing to
    // report, and the save after it starts a new one.
    EXPECT_NE(access(m_settings.HivePath().c_str(), F_OK), 0);
    EXPECT_EQ(BriskoRegistry().GetKey("Preferences", "MRU1", "default"), "default");
    EXPECT_FALSE(fwl::LastSettingsRead().blnSkippedLines) << "told once";
    ASSERT_TRUE(BriskoRegistry().SaveKey("new", "Preferences", "MRU1"));
    EXPECT_EQ(BriskoRegistry().GetKey("Preferences", "MRU1", "default"), "new");
#endif
}

TEST_F(HiveReliabilityTest, WritersInSeveralProcessesLoseNothing) {
    constexpr int kWriters = 4;
    constexpr int kValuesEach = 500;
    // Saved before the first fork, to show that the writers also keep what was there before them.
    ASSERT_TRUE(BriskoRegistry().SaveKey("kept", "Preferences", "Before"));

    std::vector<pid_t> writers;
    for (int writer = 0; writer < kWriters; ++writer) {
        // The names never collide: writer 2 saves "W2V17 text" under W2V17, and no other writer
        // uses that name. Of the 4 x 500 = 2000 values each must survive, so a save that rewrote
        // the hive from an outdated copy would show as a missing value.
        writers.push_back(Spawn([writer] {
            auto registry = BriskoRegistry();
            for (int i = 0; i < kValuesEach; ++i) {
                const std::string name = "W" + std::to_string(writer) + "V" + std::to_string(i);
                if (!registry.SaveKey(name + " text", "Preferences", name)) {
                    return false;
                }
            }
            return true;
        }));
        ASSERT_GT(writers.back(), 0);
    }
    // Waiting starts only after all the writers are forked; waiting inside the first loop would
    // run them one after another.
    for (pid_t pid : writers) {
        const int status = WaitFor(pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer failed, status " << status;
    }

    auto reader = BriskoRegistry();
    int missing = 0;
    for (int writer = 0; writer < kWriters; ++writer) {
        for (int i = 0; i < kValuesEach; ++i) {
            const std::string name = "W" + std::to_string(writer) + "V" + std::to_string(i);
            // The comparison adds 0 or 1, so a failure reports one total instead of up to 2000
            // separate messages.
            missing += reader.GetKey("Preferences", name, "missing") != name + " text";
        }
    }
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(reader.GetKey("Preferences", "Before"), "kept");
    EXPECT_TRUE(m_settings.FilesStartingWith("HKEY_CURRENT_USER.reg.corrupt").empty());
}

TEST_F(HiveReliabilityTest, AWriterKilledAtAnyMomentLeavesAWholeHive) {
    // A hive big enough that writing it takes more than one system call, with
    // a value in the last section so that a cut-off file is noticed.
    constexpr int kValues = 200;
    const std::string padding(200, 'p');
    auto setup = BriskoRegistry();
    for (int i = 0; i < kValues; ++i) {
        ASSERT_TRUE(setup.SaveKey("0 " + padding, "Payload", "V" + std::to_string(i)));
    }
    // Saved last, under a name that also sorts after "Payload" in ASCII, so it ends the file
    // whether sections stand in order of creation or of name.
    ASSERT_TRUE(setup.SaveKey("present", "~Last", "Sentinel"));

    // The fixed seed repeats the same delays in every run with the same library, though where the
    // kill lands still depends on scheduling. A delay near 0 can end the writer before its first
    // save.
    std::mt19937 random(20240607);
    std::uniform_int_distribution<int> delayMicroseconds(0, 15000);
    for (int round = 0; round < 40; ++round) {
        const pid_t writer = Spawn([&] {
            auto registry = BriskoRegistry();
            // The loop has no end; the child stops only when the parent kills it.
            for (int pass = 1;; ++pass) {
                for (int i = 0; i < kValues; ++i) {
                    registry.SaveKey(std::to_string(pass) + " " + padding, "Payload",
                                     "V" + std::to_string(i));
                }
            }
            // Gives the lambda the bool result that Spawn tests; control does not get here.
            return true;
        });
        ASSERT_GT(writer, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        kill(writer, SIGKILL);
        // The writer must be gone before the reader looks; this also reaps it, so 40 rounds leave
        // no zombies.
        WaitFor(writer);

        auto reader = BriskoRegistry();
        // An assertion that ends the test, because every round goes on with the hive the last one
        // left.
        ASSERT_EQ(reader.GetKey("~Last", "Sentinel", "missing"), "present") << "round " << round;
        for (int i = 0; i < kValues; ++i) {
            const std::string text = reader.GetKey("Payload", "V" + std::to_string(i), "missing");
            // The pass number may differ from value to value, since the writer saves them one at a
            // time: V0 can be from pass 3 while V150 is still from pass 2. Only the tail must be
            // whole. "3 " and the padding make 202 characters, more than 200; "missing" has 7 and
            // fails the size test first, which keeps the substr position from wrapping around.
            ASSERT_TRUE(text.size() > padding.size() && text.substr(text.size() - padding.size()) == padding)
                << "round " << round << ", V" << i << " reads " << text;
        }
    }
    EXPECT_TRUE(m_settings.FilesStartingWith("HKEY_CURRENT_USER.reg.corrupt").empty());
}

struct FolderCase {
    const char* name;
    // Spoils the settings folder; false when this cannot be done here.
    bool (*spoil)(const fwl::testing::ScratchSettings&);
    bool keepsOldValue; // whether the value saved before is still readable
};

// gtest prints the parameter of a failed test with this; without it the row would appear as raw
// bytes.
std::ostream& operator<<(std::ostream& out, const FolderCase& row) { return out << row.name; }

class FolderProblemTest : public HiveReliabilityTest, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(FolderProblemTest, GivesDefaultsAndFalse) {
    // Saved before the folder is spoiled, so that the hive and its folder exist and a surviving
    // value can be told from a default.
    ASSERT_TRUE(BriskoRegistry().SaveKey("old", "Preferences", "A"));
    if (!GetParam().spoil(m_settings)) {
        GTEST_SKIP() << "cannot make this problem here";
    }
    auto registry = BriskoRegistry();
    EXPECT_EQ(registry.GetKey("Preferences", "A", "default"), GetParam().keepsOldValue ? "old" : "default");
    EXPECT_EQ(registry.GetKey("Preferences", "Missing", "default"), "default");
    EXPECT_FALSE(registry.SaveKey("new", "Preferences", "B"));
    EXPECT_FALSE(registry.DeleteKey("Preferences"));
}

// Nothing can be created below a regular file, not even by root, so this case needs no skip. The
// old hive is still on disk, but the settings no longer lead to it.
bool PointConfigHomeAtAFile(const fwl::testing::ScratchSettings& settings) {
    const auto file = settings.Root() / "a-file";
    fwl::testing::WriteFile(file, "not a folder");
    return setenv("XDG_CONFIG_HOME", file.c_str(), 1) == 0;
}

bool PutAFolderInTheHivesPlace(const fwl::testing::ScratchSettings& settings) {
    // The file has to go first, since a folder cannot be created under a name in use. The old
    // value goes with it.
    std::filesystem::remove(settings.HivePath());
    return std::filesystem::create_directory(settings.HivePath());
}

// Permissions do not stop root.
bool MakeTheFolderReadOnly(const fwl::testing::ScratchSettings& settings) {
    // Mode 0500 lets the owner enter the folder and open its files, but not create, rename or
    // remove any. The hive itself stays readable, hence the old value in this row. For root the
    // result is false and the test is skipped.
    return geteuid() != 0 && chmod(settings.HiveFolder().c_str(), 0500) == 0;
}

bool WithoutAnyHome(const fwl::testing::ScratchSettings& settings) {
    // A relative XDG_CONFIG_HOME is ignored; HOME then leads to a file.
    const auto file = settings.Root() / "home-file";
    fwl::testing::WriteFile(file, "not a folder");
    // The last argument of setenv replaces a value already set. The file standing where the home
    // folder should be blocks the creation of .config below it.
    return setenv("XDG_CONFIG_HOME", "relative/config", 1) == 0 && setenv("HOME", file.c_str(), 1) == 0;
}

// The lambda turns each row's name into the end of the test's name, as in
// Folders/FolderProblemTest.GivesDefaultsAndFalse/HiveIsAFolder, so names must be unique and free
// of spaces and dashes.
INSTANTIATE_TEST_SUITE_P(Folders, FolderProblemTest,
                         ::testing::Values(FolderCase{"ConfigHomeIsAFile", PointConfigHomeAtAFile, false},
                                           FolderCase{"HiveIsAFolder", PutAFolderInTheHivesPlace, false},
                                           FolderCase{"FolderIsReadOnly", MakeTheFolderReadOnly, true},
                                           FolderCase{"HomeIsAFile", WithoutAnyHome, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HiveReliabilityTest, WithoutXdgConfigHomeTheHiveIsBelowHome) {
    unsetenv("XDG_CONFIG_HOME");
    ASSERT_TRUE(BriskoRegistry().SaveKey("x", "Preferences", "A"));
    EXPECT_TRUE(
        std::filesystem::exists(m_settings.Root() / "home/.config/fwl-registry/HKEY_CURRENT_USER.reg"));
    // HivePath() still names the place below the XDG folder, so the save went to one place only.
    EXPECT_FALSE(std::filesystem::exists(m_settings.HivePath()));
}

// Another process takes the hive's lock and keeps it until the object ends,
// as a stopped copy of a program would.
class LockHolder {
public:
    // Returns only after the child has reported through the ready pipe whether it got the lock, so
    // Locked() is settled from then on. The second pipe carries no data: closing its write end
    // tells the child to leave.
    explicit LockHolder(const std::filesystem::path& hive) {
        int ready[2];
        if (pipe(ready) != 0 || pipe(m_release) != 0) {
            ADD_FAILURE() << "no pipes";
            return;
        }
        const std::string lockPath = hive.string() + ".lock";
        m_pid = fork();
        if (m_pid == 0) {
            // Opened after the fork on purpose. An flock belongs to the open file, which a fork
            // shares; opened earlier, the parent would hold the lock too, and the child's end
            // would not free it.
            const int fd = open(lockPath.c_str(), O_RDWR | O_CREAT, 0600);
            const bool locked = fd >= 0 && flock(fd, LOCK_EX) == 0;
            char byte = locked ? '1' : '0';
            if (write(ready[1], &byte, 1) != 1) {
                _exit(1);
            }
            // The child must drop its own copy of the write end, or the read below would never see
            // the end of the pipe.
            close(m_release[1]);
            while (read(m_release[0], &byte, 1) < 0 && errno == EINTR) {
            }
            _exit(0);
        }
        // With the parent's copy closed, a child that dies before it reports makes the read below
        // return 0 instead of blocking.
        close(ready[1]);
        close(m_release[0]);
        char byte = '0';
        m_locked = m_pid > 0 && read(ready[0], &byte, 1) == 1 && byte == '1';
        close(ready[0]);
    }

    // A copy would close the same descriptor and wait for the same child a second time.
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;
    ~LockHolder() { Release(); }

    bool Locked() const { return m_locked; }

    void Release() {
        if (m_pid > 0) {
            // Close first, then wait: the child is blocked until the pipe closes, so the other
            // order would hang. The wait also means the lock is free when Release returns. Setting
            // m_pid to -1 makes the destructor's later call do nothing.
            close(m_release[1]);
            WaitFor(m_pid);
            m_pid = -1;
        }
    }

private:
    pid_t m_pid = -1;
    int m_release[2] = {-1, -1};
    bool m_locked = false;
};

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST_F(HiveReliabilityTest, AHeldLockMakesWritesFailWithinTheBoundAndNeverStopsReads) {
    ASSERT_TRUE(BriskoRegistry().SaveKey("old", "Preferences", "A"));
    const std::string before = fwl::testing::ReadFile(m_settings.HivePath());
    LockHolder holder(m_settings.HivePath());
    ASSERT_TRUE(holder.Locked());

    auto registry = BriskoRegistry();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(registry.SaveKey("new", "Preferences", "A"));
    // A second write finds the holder stuck already and gives up sooner; all
    // of them together stay within about one wait (a few seconds), far from
    // the holder's lifetime, which is unlimited.
    for (int i = 0; i < 20; ++i) {
        EXPECT_FALSE(registry.SaveKey("new", "Preferences", "V" + std::to_string(i)));
    }
    EXPECT_FALSE(registry.DeleteKey("Preferences"));
    // There are 22 refused writes in this span. If each waited only one second in full, they would
    // take 22 seconds and break the bound.
    EXPECT_LT(SecondsSince(start), 15.0);
    // The lock is still held here, so a read must not wait for it, and it must not show the "new"
    // that was refused.
    EXPECT_EQ(registry.GetKey("Preferences", "A", "default"), "old");
    EXPECT_EQ(fwl::testing::ReadFile(m_settings.HivePath()), before);

    holder.Release();
    // The same object must write again once the lock is free; giving up early must not outlast the
    // holder.
    EXPECT_TRUE(registry.SaveKey("new", "Preferences", "A"));
    EXPECT_EQ(registry.GetKey("Preferences", "A", "default"), "new");
}

// A section line of 10,000 levels costs seconds and gigabytes where keys cost
// the square of their depth; beyond the depth limit it is one line that
// cannot be read, and the rest of the hive stays.
TEST_F(HiveReliabilityTest, ASectionTenThousandLevelsDeepIsSkippedAndTheRestKept) {
    // Builds one section line, [HKEY_CURRENT_USER\level0\level1 and so on to \level9999], of about
    // 99,000 characters.
    std::string deep = "[HKEY_CURRENT_USER";
    for (int i = 0; i < 10000; ++i) {
        deep += "\\level" + std::to_string(i);
    }
    deep += "]\n\"Deep\"=\"value\"\n";
    // Readable sections stand on both sides of the deep one, to show that reading picks up again
    // at the next section line.
    const std::string text = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Fenwood Labs\\Brisko\\Preferences]\n"
                             "\"MRU1\"=\"before\"\n" +
                             deep + "[HKEY_CURRENT_USER\\Software\\Other Vendor\\Tool]\n\"After\"=\"kept\"\n";
    fwl::testing::WriteFile(m_settings.HivePath(), text);

    auto registry = BriskoRegistry();
    EXPECT_EQ(registry.GetKey("Preferences", "MRU1", "default"), "before");
    // The line is dropped as a whole; its first levels are not created up to the limit.
    EXPECT_FALSE(fwl::testing::KeyExists(fwl::HKEY_CURRENT_USER, "level0"));
    ASSERT_TRUE(registry.SaveKey("new", "Preferences", "MRU2"));
    EXPECT_EQ(registry.GetKey("Preferences", "MRU1", "default"), "before");
    EXPECT_EQ(registry.GetKey("Preferences", "MRU2", "default"), "new");
    EXPECT_TRUE(fwl::testing::QueryValue(fwl::HKEY_CURRENT_USER, "Software\\Other Vendor\\Tool", "After"));
    // The hive gained MRU2 yet is shorter than the text, so the deep line was not written back.
    // The full text survives only in the one file set aside, compared byte for byte below.
    EXPECT_LT(std::filesystem::file_size(m_settings.HivePath()), text.size());
    const auto aside = m_settings.FilesStartingWith("HKEY_CURRENT_USER.reg.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(fwl::testing::ReadFile(aside.front()), text);
}

struct LinkCase {
    const char* name;
    // Makes the hive a link into the dotfiles folder; gives the file it leads to.
    std::filesystem::path (*link)(const fwl::testing::ScratchSettings&);
};

std::ostream& operator<<(std::ostream& out, const LinkCase& row) { return out << row.name; }

class LinkedHiveTest : public HiveReliabilityTest, public ::testing::WithParamInterface<LinkCase> {};

std::filesystem::path Dotfiles(const fwl::testing::ScratchSettings& settings) {
    return settings.Root() / "dotfiles";
}

TEST_P(LinkedHiveTest, IsWrittenThroughTheLink) {
    // No save has run yet, so the test makes the folder that will hold the link.
    std::filesystem::create_directories(m_settings.HiveFolder());
    std::filesystem::create_directories(Dotfiles(m_settings));
    const std::filesystem::path target = GetParam().link(m_settings);
    ASSERT_TRUE(std::filesystem::is_symlink(m_settings.HivePath()));
    // Renaming a new file over a symbolic link replaces the link, not the file it leads to. The
    // link's text is kept to show that the saves neither replaced nor remade it.
    const auto link = std::filesystem::read_symlink(m_settings.HivePath());

    ASSERT_TRUE(BriskoRegistry().SaveKey("through", "Preferences", "A"));
    ASSERT_TRUE(BriskoRegistry().SaveKey("again", "Preferences", "B"));
    EXPECT_TRUE(std::filesystem::is_symlink(m_settings.HivePath()));
    EXPECT_EQ(std::filesystem::read_symlink(m_settings.HivePath()), link);
    // Read at the end of the chain rather than through the hive's name, so values written anywhere
    // else do not count.
    const std::string written = fwl::testing::ReadFile(target);
    EXPECT_NE(written.find("\"A\"=\"through\"\n\"B\"=\"again\""), std::string::npos) << written;
    EXPECT_EQ(BriskoRegistry().GetKey("Preferences", "A", "default"), "through");
    for (const auto& entry : std::filesystem::directory_iterator(Dotfiles(m_settings))) {
        // A lock or temporary file beside the target would fail here: the extension of
        // settings.reg.lock is .lock. The middle link current.reg passes.
        EXPECT_EQ(entry.path().extension(), ".reg") << "left behind: " << entry.path();
    }
}

std::filesystem::path AbsoluteLink(const fwl::testing::ScratchSettings& settings) {
    const auto target = Dotfiles(settings) / "settings.reg";
    fwl::testing::WriteFile(target, "REGEDIT4\n");
    std::filesystem::create_symlink(target, settings.HivePath());
    return target;
}

std::filesystem::path RelativeLink(const fwl::testing::ScratchSettings& settings) {
    const auto target = Dotfiles(settings) / "settings.reg";
    fwl::testing::WriteFile(target, "REGEDIT4\n");
    // A relative link is resolved from the folder that holds it, not from the working directory;
    // the hive's folder lies two levels below Root().
    std::filesystem::create_symlink("../../dotfiles/settings.reg", settings.HivePath());
    return target;
}

std::filesystem::path LinkToALink(const fwl::testing::ScratchSettings& settings) {
    const auto target = Dotfiles(settings) / "settings.reg";
    fwl::testing::WriteFile(target, "REGEDIT4\n");
    // The chain runs from the hive to current.reg to settings.reg. A save that followed only the
    // first link would replace current.reg and leave the target without the values.
    std::filesystem::create_symlink("settings.reg", Dotfiles(settings) / "current.reg");
    std::filesystem::create_symlink(Dotfiles(settings) / "current.reg", settings.HivePath());
    return target;
}

std::filesystem::path LinkToNothingYet(const fwl::testing::ScratchSettings& settings) {
    const auto target = Dotfiles(settings) / "settings.reg";
    // A link may be made to a file that does not exist; the first save has to create it.
    std::filesystem::create_symlink(target, settings.HivePath());
    return target;
}

INSTANTIATE_TEST_SUITE_P(Links, LinkedHiveTest,
                         ::testing::Values(LinkCase{"Absolute", AbsoluteLink},
                                           LinkCase{"Relative", RelativeLink},
                                           LinkCase{"ToALink", LinkToALink},
                                           LinkCase{"ToNothingYet", LinkToNothingYet}),
                         [](const auto& info) { return std::string(info.param.name); });

// The mode bits decide, for the superuser too, who could write anyway.
TEST_F(HiveReliabilityTest, AReadOnlyHiveIsNotWritten) {
    ASSERT_TRUE(BriskoRegistry().SaveKey("old", "Preferences", "A"));
    // The folder stays writable, so replacing the hive by a rename would still be allowed by the
    // system, for any user. Refusal therefore has to come from a look at the hive's own mode.
    ASSERT_EQ(chmod(m_settings.HivePath().c_str(), 0444), 0);
    const std::string before = fwl::testing::ReadFile(m_settings.HivePath());

    auto registry = BriskoRegistry();
    EXPECT_FALSE(registry.SaveKey("new", "Preferences", "A"));
    EXPECT_FALSE(registry.SaveKey("new", "Other", "B"));
    EXPECT_FALSE(registry.DeleteKey("Preferences"));
    EXPECT_EQ(registry.GetKey("Preferences", "A", "default"), "old");
    EXPECT_EQ(fwl::testing::ReadFile(m_settings.HivePath()), before);
    struct stat status {};
    ASSERT_EQ(stat(m_settings.HivePath().c_str(), &status), 0);
    // The mask drops the file type bits from st_mode and keeps the permission bits.
    EXPECT_EQ(status.st_mode & 07777, 0444u);
}

TEST_F(HiveReliabilityTest, ARewriteKeepsTheHivesMode) {
    ASSERT_TRUE(BriskoRegistry().SaveKey("old", "Preferences", "A"));
    // A mode that a newly created file is unlikely to get by itself, so a rewrite that puts a new
    // file in place has to carry it over.
    ASSERT_EQ(chmod(m_settings.HivePath().c_str(), 0640), 0);
    ASSERT_TRUE(BriskoRegistry().SaveKey("new", "Preferences", "A"));
    struct stat status {};
    ASSERT_EQ(stat(m_settings.HivePath().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

} // namespace
