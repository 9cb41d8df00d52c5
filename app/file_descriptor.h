#pragma once

// A POSIX file descriptor that closes itself when it goes out of scope, for
// the core's file code (list files, whole-file replacement).

#include <cerrno>
#include <unistd.h>

namespace brisko {

class Descriptor {
public:
    explicit Descriptor(int fd)
        : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return m_fd; }
    // Closes now: 0, or the errno of a failure the system reported.
    int Close() {
        const int result = ::close(m_fd);
        m_fd = -1;
        return (result != 0 && errno != EINTR) ? errno : 0;
    }

private:
    int m_fd;
};

} // namespace brisko
