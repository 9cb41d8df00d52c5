// The one open of a file that must be regular, behind the text stream, the
// list-file reader and the help file: what it refuses, that nothing it
// refuses can keep it waiting or leave a descriptor open, and what a
// regular file's descriptor is like.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "app/regular_file.h"
#include "tests/app/app_test_support.h"
#include "tests/app/file_test_support.h"

namespace brisko::testing {
namespace {

class RegularFileTest : public AppTest {};

// The lowest descriptor number free now: what the next open would get.
int LowestFreeDescriptor() {
    const int fd = ::dup(STDERR_FILENO);
    ::close(fd);
    return fd;
}

TEST_F(RegularFileTest, RefusesWhatIsNoRegularFileAtOnce) {
    const std::string fifo = Scratch("pipe.bsk");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = Scratch("folder.bsk");
    std::filesystem::create_directory(folder);
    const std::string toFifo = Scratch("to-pipe.bsk");
    std::filesystem::create_symlink(fifo, toFifo);

    struct Case {
        const char* name;
        std::string path;
        FileProblem problem;
    };
    const Case cases[] = {
        {"missing", Scratch("gone.bsk"), SystemProblem(ENOENT)},
        {"folder", folder, SystemProblem(EISDIR)},
        {"named pipe without a writer", fifo, {FileProblemKind::NamedPipe}},
        {"link to a named pipe", toFifo, {FileProblemKind::NamedPipe}},
        {"endless device", "/dev/zero", {FileProblemKind::Device}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In a child ended after a while, so that an open that waits fails.
        const std::string outcome = RunWithDeadline([&] {
            const int before = LowestFreeDescriptor();
            FileProblem problem;
            const int fd = OpenRegularFile(c.path, problem);
            if (fd >= 0)
                return std::string("opened");
            return ProblemName(problem) +
                   (LowestFreeDescriptor() == before ? "" : ", a descriptor left open");
        });
        EXPECT_EQ(outcome, ProblemName(c.problem));
    }
}

// Reads of the file it gives wait as usual rather than report EAGAIN, and
// the descriptor does not pass to programs the process starts.
TEST_F(RegularFileTest, GivesABlockingDescriptorClosedOnExec) {
    const std::string file = WriteFile("three.bsk", "1;a;b;c;d;e\r\n");
    FileProblem problem;
    const int fd = OpenRegularFile(file, problem);
    ASSERT_GE(fd, 0) << ProblemName(problem);
    EXPECT_FALSE(problem);
    EXPECT_EQ(::fcntl(fd, F_GETFL) & (O_NONBLOCK | O_ACCMODE), O_RDONLY);
    EXPECT_NE(::fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
    char bytes[32] = {};
    EXPECT_EQ(::read(fd, bytes, sizeof bytes), 13);
    ::close(fd);
}

} // namespace
} // namespace brisko::testing
