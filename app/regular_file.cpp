#include "app/regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brisko {
namespace {

int Refuse(int fd, FileProblem& refusal, const FileProblem& why) {
    ::close(fd);
    refusal = why;
    return -1;
}

} // namespace

int OpenRegularFile(const std::string& strPath, FileProblem& problem) {
    int fd = -1;
    do {
        fd = ::open(strPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        problem = SystemProblem(errno);
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return Refuse(fd, problem, SystemProblem(errno));
    if (!S_ISREG(info.st_mode))
        return Refuse(fd, problem, NotARegularFileProblem(info.st_mode));
    // A regular file never makes a read wait; without the flag no read can
    // report EAGAIN instead either.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1)
        return Refuse(fd, problem, SystemProblem(errno));
    return fd;
}

} // namespace brisko
