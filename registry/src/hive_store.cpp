#include "hive_store.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <thread>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fwl::hive {

namespace {

constexpr const char* kLocalMachineDefaultPath = "/etc/fwl-registry/HKEY_LOCAL_MACHINE.reg";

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

struct LocalMachinePath {
    std::mutex mutex;
    std::string path;
};

// Never destroyed, so that a call during another library's shutdown still works.
LocalMachinePath& LocalMachineOverride() {
    static auto* state = new LocalMachinePath;
    return *state;
}

LONG ErrorFromErrno(int error) {
    return (error == EACCES || error == EPERM || error == EROFS) ? ERROR_ACCESS_DENIED
                                                                 : ERROR_REGISTRY_IO_FAILED;
}

// XDG base directories: a relative XDG_CONFIG_HOME is ignored, as the
// standard asks; without HOME the account's home folder is used.
bool ConfigHome(std::string& folder) {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg != nullptr && xdg[0] == '/') {
        folder = xdg;
        return true;
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        folder = std::string(home) + "/.config";
        return true;
    }
    passwd entry{};
    passwd* result = nullptr;
    std::string buffer(16384, '\0');
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result != nullptr &&
        result->pw_dir != nullptr && result->pw_dir[0] == '/') {
        folder = std::string(result->pw_dir) + "/.config";
        return true;
    }
    return false;
}

// The last text of each root that was parsed, or that this process wrote,
// with its content. Shared, so that a reader keeps its version while another
// call replaces the entry.
struct ParsedText {
    std::string text;
    std::shared_ptr<const Hive> hive;
    std::size_t skippedLines = 0;
    std::string copyPath; // where the text is kept when lines were skipped
};

struct ParseCache {
    std::mutex mutex;
    ParsedText roots[2];
    ReadReport lastUserRead; // of the per-user hive
};

ParseCache& Cache() {
    static auto* cache = new ParseCache;
    return *cache;
}

ParsedText& EntryOf(ParseCache& cache, Root root) { return cache.roots[root == Root::LocalMachine ? 1 : 0]; }

void Remember(Root root, std::string&& text, Hive&& hive) {
    auto& cache = Cache();
    auto shared = std::make_shared<const Hive>(std::move(hive));
    std::lock_guard lock(cache.mutex);
    ParsedText& entry = EntryOf(cache, root);
    entry.text = std::move(text);
    entry.hive = std::move(shared);
    entry.skippedLines = 0;
    entry.copyPath.clear();
}

void SetLastUserRead(Root root, ReadReport report) {
    if (root != Root::CurrentUser) {
        return;
    }
    auto& cache = Cache();
    std::lock_guard lock(cache.mutex);
    cache.lastUserRead = std::move(report);
}

struct HivePaths {
    std::string folder;
    std::string file;
};

bool PathsOf(Root root, HivePaths& paths) {
    if (root == Root::LocalMachine) {
        auto& state = LocalMachineOverride();
        std::lock_guard lock(state.mutex);
        paths.file = state.path.empty() ? std::string(kLocalMachineDefaultPath) : state.path;
        paths.folder = paths.file.substr(0, paths.file.rfind('/') + 1);
        return true;
    }
    if (!ConfigHome(paths.folder)) {
        return false;
    }
    paths.folder += "/fwl-registry";
    paths.file = paths.folder + "/HKEY_CURRENT_USER.reg";
    return true;
}

// 0 or the errno of the failure.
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

// Creates the folder and any missing parents, private to the user as the XDG
// base directory rules ask for folders they create.
int MakeFolders(const std::string& folder) {
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string prefix = folder.substr(0, slash);
        if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) {
            return errno;
        }
        if (slash == std::string::npos) {
            break;
        }
    }
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0) {
        return errno;
    }
    return S_ISDIR(status.st_mode) ? 0 : ENOTDIR;
}

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    char text[32] = "unknown-time";
    if (::gmtime_r(&now, &parts) != nullptr) {
        std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    }
    return text;
}

std::string FileNameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// A copy of a damaged hive already kept beside it with exactly this text.
std::string FindKeptCopy(const HivePaths& paths, const std::string& text) {
    const std::string prefix = FileNameOf(paths.file) + ".corrupt-";
    DIR* folder = ::opendir(paths.folder.c_str());
    if (folder == nullptr) {
        return {};
    }
    std::string found;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        const std::string candidate = paths.folder + "/" + name;
        struct stat status {};
        std::string kept;
        if (::lstat(candidate.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
            static_cast<std::size_t>(status.st_size) == text.size() && ReadWholeFile(candidate, kept) == 0 &&
            kept == text) {
            found = candidate;
            break;
        }
    }
    ::closedir(folder);
    return found;
}

// Keeps the text of a hive that had lines that could not be read beside it,
// as "<hive>.corrupt-<UTC time>" (with "-2", "-3"... if that name is taken),
// unless such a copy is there already. The hive itself stays as it is, so
// this needs no lock. The copy's path, or empty when it cannot be made.
std::string KeepCopy(const HivePaths& paths, const std::string& text) {
    if (std::string kept = FindKeptCopy(paths, text); !kept.empty()) {
        return kept;
    }
    const std::string base = paths.file + ".corrupt-" + UtcStamp();
    for (int attempt = 1; attempt < 1000; ++attempt) {
        const std::string candidate = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        UniqueFd fd(::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (!fd) {
            if (errno == EEXIST) {
                continue;
            }
            return {};
        }
        if (WriteAll(fd.Get(), text) != 0 || ::fsync(fd.Get()) != 0 || ::close(fd.Release()) != 0) {
            ::unlink(candidate.c_str());
            return {};
        }
        return candidate;
    }
    return {};
}

// The content of a hive's text. A text seen last time is not parsed again.
// When lines had to be skipped, the text is kept as a copy right away, once
// for each such text, so that the user can be told where before anything
// rewrites the hive.
ParsedText Parse(Root root, const HivePaths& paths, std::string&& text) {
    auto& cache = Cache();
    ParsedText& entry = EntryOf(cache, root);
    {
        std::lock_guard lock(cache.mutex);
        if (entry.hive != nullptr && entry.text == text) {
            return entry;
        }
    }
    auto parsed = ParseHive(text, RootName(root));
    ParsedText result{
        std::move(text), std::make_shared<const Hive>(std::move(parsed.hive)), parsed.skippedLines, {}};
    if (result.skippedLines > 0 && !IsReadOnly(root)) {
        result.copyPath = KeepCopy(paths, result.text);
    }
    std::lock_guard lock(cache.mutex);
    entry = result;
    return result;
}

// The file a change is written into: the hive itself, or the file at the end
// of its chain of symbolic links, so that the link stays a link. A link that
// leads nowhere yet names the file to create.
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

// Whether the file's own mode lets the writer change it. Checked on the mode
// bits themselves, because a superuser may write anything: a hive made read
// only by its owner stays unchanged for every writer.
bool ModeAllowsWriting(const struct stat& status) {
    if (status.st_uid == ::geteuid()) {
        return (status.st_mode & S_IWUSR) != 0;
    }
    if (::geteuid() == 0) {
        return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
    }
    return (status.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

// Writes text into target by a new file beside it that is renamed over it,
// with the mode the target had.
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

// Takes the exclusive lock on fd, waiting a bounded time for another holder.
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

} // namespace

const char* RootName(Root root) {
    return root == Root::LocalMachine ? "HKEY_LOCAL_MACHINE" : "HKEY_CURRENT_USER";
}

bool IsReadOnly(Root root) { return root == Root::LocalMachine; }

LONG ReadHive(Root root, std::shared_ptr<const Hive>& hive) {
    HivePaths paths;
    if (!PathsOf(root, paths)) {
        return ERROR_REGISTRY_IO_FAILED;
    }
    std::string text;
    const int error = ReadWholeFile(paths.file, text);
    if (error == ENOENT || error == ENOTDIR) {
        SetLastUserRead(root, {});
        hive = std::make_shared<const Hive>();
        return ERROR_SUCCESS;
    }
    if (error != 0) {
        return ErrorFromErrno(error);
    }
    ParsedText parsed = Parse(root, paths, std::move(text));
    SetLastUserRead(root, {parsed.skippedLines > 0, parsed.copyPath});
    hive = std::move(parsed.hive);
    return ERROR_SUCCESS;
}

ReadReport LastUserRead() {
    auto& cache = Cache();
    std::lock_guard lock(cache.mutex);
    return cache.lastUserRead;
}

LONG ModifyHive(Root root, const std::function<LONG(Hive& hive, bool& modified)>& change) {
    if (IsReadOnly(root)) {
        return ERROR_ACCESS_DENIED;
    }
    HivePaths paths;
    if (!PathsOf(root, paths)) {
        return ERROR_REGISTRY_IO_FAILED;
    }
    if (const int error = MakeFolders(paths.folder); error != 0) {
        return ErrorFromErrno(error);
    }
    const std::string lockPath = paths.file + ".lock";
    UniqueFd lock(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (!lock) {
        return ErrorFromErrno(errno);
    }
    // A writer that dies releases the lock with its descriptor; one that is
    // stopped keeps it, hence the bounded wait. Closing `lock` unlocks.
    if (const LONG locked = LockExclusive(lock.Get()); locked != ERROR_SUCCESS) {
        return locked;
    }

    std::string target;
    if (!ResolveTarget(paths.file, target)) {
        return ERROR_REGISTRY_IO_FAILED;
    }
    mode_t mode = 0600;
    struct stat status {};
    if (::stat(target.c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode)) {
            return ERROR_REGISTRY_IO_FAILED;
        }
        if (!ModeAllowsWriting(status)) {
            return ERROR_ACCESS_DENIED;
        }
        mode = status.st_mode & 07777;
    } else if (errno != ENOENT) {
        return ErrorFromErrno(errno);
    }

    std::string text;
    const int error = ReadWholeFile(paths.file, text);
    if (error != 0 && error != ENOENT) {
        return ErrorFromErrno(error);
    }
    Hive hive;
    ParsedText parsed;
    if (error == 0) {
        parsed = Parse(root, paths, std::move(text));
        hive = *parsed.hive; // a copy to change; the parsed one may be shared
    }

    bool modified = false;
    const LONG result = change(hive, modified);
    if (result != ERROR_SUCCESS || !modified) {
        return result;
    }
    // The lines that could not be read live on only in the copy, which may
    // have been removed since the read: no rewrite without it.
    if (parsed.skippedLines > 0 && KeepCopy(paths, parsed.text).empty()) {
        return ERROR_REGISTRY_IO_FAILED;
    }
    std::string written = WriteHive(hive, RootName(root));
    const LONG replaced = ReplaceAtomically(target, mode, written);
    if (replaced == ERROR_SUCCESS) {
        Remember(root, std::move(written), std::move(hive));
    }
    return replaced;
}

void SetLocalMachinePath(const std::string& path) {
    auto& state = LocalMachineOverride();
    std::lock_guard lock(state.mutex);
    state.path = path;
}

} // namespace fwl::hive
