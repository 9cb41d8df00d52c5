// Saving list files: every way a save can fail, with the previous file
// checked afterwards; permissions kept, links followed to their end, special
// files refused, and the longest names the file system allows.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>

#include "app/list_file.h"
#include "tests/app/app_test_support.h"
#include "tests/app/file_test_support.h"
#include "tests/app/list_file_fixture.h"

namespace brisko::testing {
namespace {

using list_file_testing::ListFileTest;
using list_file_testing::ManyRows;
using list_file_testing::Row;
using list_file_testing::ThreeRows;

// Exercises WriteListFile against real files, links, pipes, devices and permissions. The failing
// saves must report the exact reason, leave the old bytes in place and leave no temporary file
// behind. The successful ones must keep mode, owner and links, and clear out old temporary files.
// Saves that need permission bits or a size limit to count run in a child process and send their
// outcome back as text; the others run directly in the test.
TEST_F(ListFileTest, FailedSavesKeepThePreviousFile) {
    const std::string previous = "1;Old;1;a;2;b\r\n";
    // The shortest row takes 39 bytes with its CR LF, so 2000 rows come to at least 78,000 bytes
    // against a limit of 4096.
    const std::vector<Row> rows = ManyRows(2000); // well past the size limit below

    const std::string lockedFolder = Path("locked");
    std::filesystem::create_directory(lockedFolder);
    const std::string inLockedFolder = lockedFolder + "/list.bsk";
    WriteBytes(inLockedFolder, previous);
    // The child owns the file and may write to it, so the expected EACCES can only come from the
    // folder, whose mode 0555 lets no new file be created in it.
    GiveToChild(inLockedFolder);
    GiveToChild(lockedFolder);
    ::chmod(lockedFolder.c_str(), 0555);

    const std::string readOnlyFile = Path("readonly.bsk");
    WriteBytes(readOnlyFile, previous);
    ::chmod(readOnlyFile.c_str(), 0444);
    // The folder around this file stays writable, so replacing the file by a rename would be
    // possible. EACCES is expected all the same: a save has to respect the file's own missing
    // write permission.
    GiveToChild(readOnlyFile);

    const std::string fullDisk = Path("full.bsk");
    WriteBytes(fullDisk, previous);
    GiveToChild(fullDisk);

    const std::string aFolder = Path("folder.bsk");
    std::filesystem::create_directory(aFolder);

    struct Case {
        const char* name;
        std::string file;
        int error;
        rlim_t sizeLimit; // 0: none
        bool inChild;
        std::string before; // "" when the path is no file
    };
    const Case cases[] = {
        {"read-only folder", inLockedFolder, EACCES, 0, true, previous},
        {"read-only file", readOnlyFile, EACCES, 0, true, previous},
        {"full disk", fullDisk, EFBIG, 4096, true, previous},
        {"missing folder", Path("nowhere/list.bsk"), ENOENT, 0, false, ""},
        {"target is a folder", aFolder, EISDIR, 0, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The outcome is a string because RunInChild can only pass text through its pipe.
        // LimitFileSize lowers the hard limit too and ignores SIGXFSZ for the whole process, so a
        // case with a sizeLimit must have inChild set.
        const auto save = [&] {
            if (c.sizeLimit != 0)
                LimitFileSize(c.sizeLimit);
            const ListWriteResult result = WriteListFile(c.file, rows);
            return result.blnOk ? std::string("saved ") : "failed " + ProblemName(result.problem);
        };
        const std::string outcome = c.inChild ? RunInChild(save) : save();
        EXPECT_EQ(outcome, "failed " + ProblemName(SystemProblem(c.error)));
        // An empty text marks the cases with no earlier file, where there are no bytes to compare.
        if (!c.before.empty()) {
            EXPECT_EQ(ReadBytes(c.file), c.before);
        }
        const std::string folder = std::filesystem::path(c.file).parent_path().string();
        // The "missing folder" case has no folder to list, and directory_iterator would throw on
        // it.
        if (std::filesystem::exists(folder)) {
            // Temporary files of a save start with a dot and the list files here do not, so a
            // leading dot gives away a leftover.
            for (const auto& name : FolderEntries(folder))
                EXPECT_NE(name.front(), '.') << "left behind: " << name;
        }
    }
    ::chmod(lockedFolder.c_str(), 0755);
}

TEST_F(ListFileTest, SaveKeepsPermissionsAndFollowsLinks) {
    const std::string file = Path("shared.bsk");
    WriteBytes(file, "old\r\n");
    ::chmod(file.c_str(), 0640);
    const std::string link = Path("link.bsk");
    std::filesystem::create_symlink(file, link);

    // Saving through the link must change the file behind it. A rename onto the link's own path
    // would turn the link into a regular file and leave "shared.bsk" old.
    ASSERT_TRUE(WriteListFile(link, ThreeRows()).blnOk);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadBytes(file), FormatListFile(ThreeRows()));
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask drops the file type bits from st_mode and keeps the permission bits with setuid,
    // setgid and sticky.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// Root saving another user's file leaves it theirs.
TEST_F(ListFileTest, SaveKeepsOwnerAndGroup) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another user";
    const std::string file = Path("theirs.bsk");
    WriteBytes(file, "old\r\n");
    // The group is one above the user, so that mixing up the two would fail the checks below.
    ASSERT_EQ(::chown(file.c_str(), kUnprivileged, kUnprivileged + 1), 0);
    ASSERT_TRUE(WriteListFile(file, ThreeRows()).blnOk);
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, kUnprivileged);
    EXPECT_EQ(info.st_gid, kUnprivileged + 1);
}

// A save removes what a killed save of this user's left beside its target
// an hour or more ago, and nothing else.
TEST_F(ListFileTest, SaveRemovesOwnStaleTemporaryFiles) {
    // Creates a leftover in the list folder. An old one gets access and modification times two
    // hours back, clearly past the one-hour age.
    const auto make = [&](const std::string& name, bool old) {
        const std::string path = Path(name.c_str());
        WriteBytes(path, "partial");
        if (old) {
            const timespec times[2] = {{::time(nullptr) - 2 * 3600, 0}, {::time(nullptr) - 2 * 3600, 0}};
            ::utimensat(AT_FDCWD, path.c_str(), times, 0);
        }
        return path;
    };
    // Only this file meets all the conditions: the prefix with six characters after it, old
    // enough, a regular file and owned by the user who saves.
    const std::string stale = make(".brisko-a1B2c3", true);
    const std::string fresh = make(".brisko-d4E5f6", false);
    // Seven characters follow the prefix here, so the name does not fit although the file is old.
    const std::string longer = make(".brisko-a1B2c3d", true);
    const std::string other = make(".other-a1B2c3", true);
    // Name and age fit, so only the owner can save this file. Without root it stays the test
    // user's own, and nothing is checked about it below.
    const std::string notOurs = make(".brisko-z9Y8x7", true);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(notOurs.c_str(), kUnprivileged, kUnprivileged), 0);
    }
    // "folder" has six letters, so the name fits the pattern, but a directory must stay.
    const std::string folder = Path(".brisko-folder");
    std::filesystem::create_directory(folder);

    ASSERT_TRUE(WriteListFile(Path("list.bsk"), ThreeRows()).blnOk);
    EXPECT_FALSE(std::filesystem::exists(stale));
    for (const std::string& kept : {fresh, longer, other, folder})
        EXPECT_TRUE(std::filesystem::exists(kept)) << kept;
    if (::geteuid() == 0) {
        EXPECT_TRUE(std::filesystem::exists(notOurs));
    }
}

TEST_F(ListFileTest, SaveWritesThroughLinksAndRefusesSpecialFiles) {
    std::filesystem::create_directories(Path("target"));
    // The target is relative to the folder that holds the link, not to the working directory. It
    // does not exist yet, so saving through "chain.bsk" has to pass two links and create
    // "target/new.bsk".
    std::filesystem::create_symlink("target/new.bsk", Path("dangling.bsk"));
    std::filesystem::create_symlink("dangling.bsk", Path("chain.bsk"));
    std::filesystem::create_symlink(Path("nowhere/new.bsk"), Path("no-folder.bsk"));
    // The two links point at each other, so following them never reaches a file and ELOOP is
    // expected.
    std::filesystem::create_symlink("loop-b.bsk", Path("loop-a.bsk"));
    std::filesystem::create_symlink("loop-a.bsk", Path("loop-b.bsk"));
    const std::string fifo = Path("pipe.bsk");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_symlink(fifo, Path("to-pipe.bsk"));

    ASSERT_TRUE(WriteListFile(Path("chain.bsk"), ThreeRows()).blnOk);
    EXPECT_TRUE(std::filesystem::is_symlink(Path("chain.bsk")));
    EXPECT_TRUE(std::filesystem::is_symlink(Path("dangling.bsk")));
    EXPECT_EQ(ReadBytes(Path("target/new.bsk")), FormatListFile(ThreeRows()));

    struct Case {
        const char* name;
        std::string file;
        FileProblem problem;
    };
    const Case cases[] = {
        {"named pipe", fifo, {FileProblemKind::NamedPipe}},
        {"link to a named pipe", Path("to-pipe.bsk"), {FileProblemKind::NamedPipe}},
        {"device", "/dev/null", {FileProblemKind::Device}},
        {"link into a missing folder", Path("no-folder.bsk"), SystemProblem(ENOENT)},
        {"links in a loop", Path("loop-a.bsk"), SystemProblem(ELOOP)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ListWriteResult result = WriteListFile(c.file, ThreeRows());
        EXPECT_FALSE(result.blnOk);
        EXPECT_EQ(result.problem, c.problem);
    }
    struct stat info {};
    // lstat looks at the path itself, so a pipe replaced by a regular file or by a link would be
    // noticed. The device is checked too, since a save running as root could replace it.
    ASSERT_EQ(::lstat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

// A name as long as the file system allows (255 bytes) leaves no room for a
// longer temporary name beside it.
TEST_F(ListFileTest, SavesUnderTheLongestNames) {
    for (const std::size_t length : {248u, 255u}) {
        SCOPED_TRACE(length);
        // The suffix takes four bytes, so a length of 255 means 251 times 'n' plus ".bsk".
        const std::string file = Folder() + "/" + std::string(length - 4, 'n') + ".bsk";
        const ListWriteResult result = WriteListFile(file, ThreeRows());
        ASSERT_TRUE(result.blnOk) << ProblemName(result.problem);
        EXPECT_EQ(ReadListFile(file).rows, ThreeRows());
    }
}

} // namespace
} // namespace brisko::testing
