#include "hive_file.h"

#include <cerrno>
#include <cstddef>

#include <fcntl.h>
#include <sys/stat.h>

namespace fwl::hive {

LONG ErrorFromErrno(int error) {
    return (error == EACCES || error == EPERM || error == EROFS) ? ERROR_ACCESS_DENIED
                                                                 : ERROR_REGISTRY_IO_FAILED;
}

int ReadWholeFile(const std::string& path, std::string& text) {
    // O_NONBLOCK: a FIFO put in the hive's place must not hang the caller.
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd) {
        return errno;
    }
    struct stat status {};
    if (::fstat(fd.Get(), &status) != 0) {
        return errno;
    }
    if (!S_ISREG(status.st_mode)) {
        return EINVAL;
    }
    if (status.st_size > static_cast<off_t>(kMaxHiveBytes)) {
        return EFBIG;
    }
    text.clear();
    text.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[65536];
    while (true) {
        const ssize_t count = ::read(fd.Get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (count == 0) {
            return 0;
        }
        // The size measured before need not hold: the file may grow.
        if (text.size() + static_cast<std::size_t>(count) > kMaxHiveBytes) {
            text.clear();
            text.shrink_to_fit();
            return EFBIG;
        }
        text.append(buffer, static_cast<std::size_t>(count));
    }
}

int WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t count = ::write(fd, text.data() + done, text.size() - done);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        done += static_cast<std::size_t>(count);
    }
    return 0;
}

} // namespace fwl::hive
