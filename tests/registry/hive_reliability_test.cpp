// The hive under stress: writers in several processes at once, writers
// killed at random moments, and settings folders that are missing or cannot
// be written.

#include <fwl/registry.h>
#include <fwl/registry_api.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "scratch_settings.h"

namespace {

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
        int status = 1;
        try {
            status = body() ? 0 : 2;
        } catch (...) {
        }
        _exit(status);
    }
    return pid;
}

int WaitFor(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

class HiveReliabilityTest : public ::testing::Test {
protected:
    fwl::testing::ScratchSettings m_settings;
};

TEST_F(HiveReliabilityTest, WritersInSeveralProcessesLoseNothing) {
    constexpr int kWriters = 4;
    constexpr int kValuesEach = 500;
    ASSERT_TRUE(BriskoRegistry().SaveKey("kept", "Preferences", "Before"));

    std::vector<pid_t> writers;
    for (int writer = 0; writer < kWriters; ++writer) {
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
    for (pid_t pid : writers) {
        const int status = WaitFor(pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer failed, status " << status;
    }

    auto reader = BriskoRegistry();
    int missing = 0;
    for (int writer = 0; writer < kWriters; ++writer) {
        for (int i = 0; i < kValuesEach; ++i) {
            const std::string name = "W" + std::to_string(writer) + "V" + std::to_string(i);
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
    ASSERT_TRUE(setup.SaveKey("present", "~Last", "Sentinel"));

    std::mt19937 random(20240607);
    std::uniform_int_distribution<int> delayMicroseconds(0, 15000);
    for (int round = 0; round < 40; ++round) {
        const pid_t writer = Spawn([&] {
            auto registry = BriskoRegistry();
            for (int pass = 1;; ++pass) {
                for (int i = 0; i < kValues; ++i) {
                    registry.SaveKey(std::to_string(pass) + " " + padding, "Payload",
                                     "V" + std::to_string(i));
                }
            }
            return true;
        });
        ASSERT_GT(writer, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        kill(writer, SIGKILL);
        WaitFor(writer);

        auto reader = BriskoRegistry();
        ASSERT_EQ(reader.GetKey("~Last", "Sentinel", "missing"), "present") << "round " << round;
        for (int i = 0; i < kValues; ++i) {
            const std::string text = reader.GetKey("Payload", "V" + std::to_string(i), "missing");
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

std::ostream& operator<<(std::ostream& out, const FolderCase& row) { return out << row.name; }

class FolderProblemTest : public HiveReliabilityTest, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(FolderProblemTest, GivesDefaultsAndFalse) {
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

bool PointConfigHomeAtAFile(const fwl::testing::ScratchSettings& settings) {
    const auto file = settings.Root() / "a-file";
    fwl::testing::WriteFile(file, "not a folder");
    return setenv("XDG_CONFIG_HOME", file.c_str(), 1) == 0;
}

bool PutAFolderInTheHivesPlace(const fwl::testing::ScratchSettings& settings) {
    std::filesystem::remove(settings.HivePath());
    return std::filesystem::create_directory(settings.HivePath());
}

// Permissions do not stop root.
bool MakeTheFolderReadOnly(const fwl::testing::ScratchSettings& settings) {
    return geteuid() != 0 && chmod(settings.HiveFolder().c_str(), 0500) == 0;
}

bool WithoutAnyHome(const fwl::testing::ScratchSettings& settings) {
    // A relative XDG_CONFIG_HOME is ignored; HOME then leads to a file.
    const auto file = settings.Root() / "home-file";
    fwl::testing::WriteFile(file, "not a folder");
    return setenv("XDG_CONFIG_HOME", "relative/config", 1) == 0 && setenv("HOME", file.c_str(), 1) == 0;
}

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
    EXPECT_FALSE(std::filesystem::exists(m_settings.HivePath()));
}

} // namespace
