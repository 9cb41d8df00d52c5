#include "hive_replace.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "hive_file.h"

namespace fwl::hive {

namespace {

// After a wait for the lock ran out, its holder is taken to be stuck and
// later changes wait only briefly, so that a run of writes (all settings at
// close) ends within about one full wait. Cleared when the lock is got again.
std::atomic<bool> g_lockLooksStuck{false};

constexpr auto kLockWait = std::chrono::seconds(3);
constexpr auto kLockWaitWhileStuck = std::chrono::milliseconds(50);

// A blocking flock in a thread of its own, which the caller stops waiting for
// after a while. flock has no time-out, and polling with LOCK_NB would starve
// behind a writer that takes the lock again at once.
struct LockWaiter {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    int error = 0;
};

} // namespace

LONG LockExclusive(int fd) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        g_lockLooksStuck = false;
        return ERROR_SUCCESS;
    }
    if (errno != EWOULDBLOCK && errno != EINTR) {
        return ErrorFromErrno(errno);
    }
    // The lock belongs to the open file, which the duplicate shares: what the
    // waiter gets, fd holds. An abandoned waiter that gets it late lets it go
    // by closing the last descriptor.
    const int waitFd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (waitFd < 0) {
        return ErrorFromErrno(errno);
    }
    auto state = std::make_shared<LockWaiter>();
    try {
        std::thread([state, waitFd] {
            int error = 0;
            while (::flock(waitFd, LOCK_EX) != 0) {
                if (errno != EINTR) {
                    error = errno;
                    break;
                }
            }
            std::lock_guard lock(state->mutex);
            ::close(waitFd);
            state->finished = true;
            state->error = error;
            state->done.notify_one();
        }).detach();
    } catch (...) {
        ::close(waitFd);
        return ERROR_OUTOFMEMORY;
    }
    std::unique_lock lock(state->mutex);
    const auto wait = g_lockLooksStuck.load() ? std::chrono::steady_clock::duration(kLockWaitWhileStuck)
                                              : std::chrono::steady_clock::duration(kLockWait);
    if (!state->done.wait_for(lock, wait, [&] { return state->finished; })) {
        g_lockLooksStuck = true;
        return ERROR_TIMEOUT;
    }
    if (state->error != 0) {
        return ErrorFromErrno(state->error);
    }
    g_lockLooksStuck = false;
    return ERROR_SUCCESS;
}

bool ResolveTarget(const std::string& file, std::string& target) {
    target = file;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat status {};
        if (::lstat(target.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            return true;
        }
        std::string link(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 4096) + 1, '\0');
        const ssize_t length = ::readlink(target.c_str(), link.data(), link.size());
        if (length < 0 || static_cast<std::size_t>(length) >= link.size()) {
            return false;
        }
        link.resize(static_cast<std::size_t>(length));
        target = link.front() == '/' ? link : target.substr(0, target.rfind('/') + 1) + link;
    }
    return false; // a loop of links
}

bool ModeAllowsWriting(const struct stat& status) {
    if (status.st_uid == ::geteuid()) {
        return (status.st_mode & S_IWUSR) != 0;
    }
    if (::geteuid() == 0) {
        return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
    }
    return (status.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

LONG ReplaceAtomically(const std::string& target, mode_t mode, const std::string& text) {
    const std::string temporary = target + ".new";
    UniqueFd fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (!fd) {
        return ErrorFromErrno(errno);
    }
    int error = ::fchmod(fd.Get(), mode) == 0 ? 0 : errno;
    if (error == 0) {
        error = WriteAll(fd.Get(), text);
    }
    if (error == 0 && ::fsync(fd.Get()) != 0) {
        error = errno;
    }
    if (::close(fd.Release()) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(temporary.c_str());
        return ErrorFromErrno(error);
    }
    // Makes the rename itself durable. The new hive is in place already, so a
    // failure here is not reported.
    const std::string folderPath = target.substr(0, target.rfind('/') + 1);
    UniqueFd folder(
        ::open(folderPath.empty() ? "." : folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder) {
        ::fsync(folder.Get());
    }
    return ERROR_SUCCESS;
}

} // namespace fwl::hive
