#pragma once

// The plain POSIX file work that the parts of the hive store share: a
// descriptor that closes itself, reading and writing whole texts, and the
// registry error an errno stands for. Where a hive lives is HivePaths.

#include <cstddef>
#include <string>
#include <utility>

#include <unistd.h>

#include <fwl/registry_api.h>

namespace fwl::hive {

class UniqueFd {
public:
    explicit UniqueFd(int fd)
        : m_fd(fd) {}
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    int Get() const { return m_fd; }
    explicit operator bool() const { return m_fd >= 0; }
    int Release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

// A hive's file and the folder it is in.
struct HivePaths {
    std::string folder;
    std::string file;
};

LONG ErrorFromErrno(int error);

// The largest hive read: a real one holds a few kilobytes of settings.
inline constexpr std::size_t kMaxHiveBytes = std::size_t{16} << 20;

// Both give 0 or the errno of the failure. A file that is not a regular one
// does not read (EINVAL); one larger than kMaxHiveBytes, by its size or by
// what reading it gives, does not either (EFBIG), and costs no more than that.
int ReadWholeFile(const std::string& path, std::string& text);
int WriteAll(int fd, const std::string& text);

} // namespace fwl::hive
