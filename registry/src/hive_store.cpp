#include "hive_store.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <utility>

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

// The last text of each root that parsed, or that this process wrote, with
// its content. Shared, so that a reader keeps its version while another call
// replaces the entry.
struct ParsedText {
    std::string text;
    std::shared_ptr<const Hive> hive;
};

struct ParseCache {
    std::mutex mutex;
    ParsedText roots[2];
};

ParseCache& Cache() {
    static auto* cache = new ParseCache;
    return *cache;
}

std::shared_ptr<const Hive> Parse(Root root, std::string&& text) {
    auto& cache = Cache();
    ParsedText& entry = cache.roots[root == Root::LocalMachine ? 1 : 0];
    {
        std::lock_guard lock(cache.mutex);
        if (entry.hive != nullptr && entry.text == text) {
            return entry.hive;
        }
    }
    auto parsed = ParseHive(text, RootName(root));
    std::shared_ptr<const Hive> hive = parsed ? std::make_shared<const Hive>(std::move(*parsed)) : nullptr;
    if (hive != nullptr) {
        std::lock_guard lock(cache.mutex);
        entry.text = std::move(text);
        entry.hive = hive;
    }
    return hive;
}

void Remember(Root root, std::string&& text, Hive&& hive) {
    auto& cache = Cache();
    auto shared = std::make_shared<const Hive>(std::move(hive));
    std::lock_guard lock(cache.mutex);
    ParsedText& entry = cache.roots[root == Root::LocalMachine ? 1 : 0];
    entry.text = std::move(text);
    entry.hive = std::move(shared);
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

// Renames an unparseable hive to a name of its own that nothing overwrites.
LONG MoveAside(const std::string& file) {
    const std::string base = file + ".corrupt-" + UtcStamp();
    for (int attempt = 1; attempt < 1000; ++attempt) {
        const std::string candidate = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, candidate.c_str(), RENAME_NOREPLACE) == 0) {
            return ERROR_SUCCESS;
        }
        if (errno == EEXIST) {
            continue;
        }
        if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
            return ErrorFromErrno(errno);
        }
        // A file system without RENAME_NOREPLACE: look first. The caller holds
        // the hive's lock, so no writer of ours can take the name meanwhile.
        struct stat status {};
        if (::lstat(candidate.c_str(), &status) == 0) {
            continue;
        }
        if (errno != ENOENT) {
            return ErrorFromErrno(errno);
        }
        return ::rename(file.c_str(), candidate.c_str()) == 0 ? ERROR_SUCCESS : ErrorFromErrno(errno);
    }
    return ERROR_REGISTRY_IO_FAILED;
}

LONG ReplaceAtomically(const HivePaths& paths, const std::string& text) {
    const std::string temporary = paths.file + ".new";
    UniqueFd fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (!fd) {
        return ErrorFromErrno(errno);
    }
    int error = WriteAll(fd.Get(), text);
    if (error == 0 && ::fsync(fd.Get()) != 0) {
        error = errno;
    }
    if (::close(fd.Release()) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && ::rename(temporary.c_str(), paths.file.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(temporary.c_str());
        return ErrorFromErrno(error);
    }
    // Makes the rename itself durable. The new hive is in place already, so a
    // failure here is not reported.
    UniqueFd folder(::open(paths.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder) {
        ::fsync(folder.Get());
    }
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
        hive = std::make_shared<const Hive>();
        return ERROR_SUCCESS;
    }
    if (error != 0) {
        return ErrorFromErrno(error);
    }
    hive = Parse(root, std::move(text));
    return hive != nullptr ? ERROR_SUCCESS : ERROR_BADDB;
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
    // Blocks until the current writer is done; a writer that dies releases
    // the lock with its descriptor. Closing `lock` unlocks.
    while (::flock(lock.Get(), LOCK_EX) != 0) {
        if (errno != EINTR) {
            return ErrorFromErrno(errno);
        }
    }

    std::string text;
    const int error = ReadWholeFile(paths.file, text);
    if (error != 0 && error != ENOENT) {
        return ErrorFromErrno(error);
    }
    Hive hive;
    bool corrupt = false;
    if (error == 0) {
        const auto parsed = Parse(root, std::move(text));
        corrupt = parsed == nullptr;
        if (parsed != nullptr) {
            hive = *parsed; // a copy to change; the parsed one may be shared
        }
    }

    bool modified = false;
    const LONG result = change(hive, modified);
    if (result != ERROR_SUCCESS || !modified) {
        return result;
    }
    if (corrupt) {
        if (const LONG moved = MoveAside(paths.file); moved != ERROR_SUCCESS) {
            return moved;
        }
    }
    std::string written = WriteHive(hive, RootName(root));
    const LONG replaced = ReplaceAtomically(paths, written);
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
