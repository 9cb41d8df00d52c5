#include "hive_store.h"

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <utility>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "hive_file.h"
#include "hive_read_cache.h"
#include "hive_replace.h"

namespace fwl::hive {

namespace {

constexpr const char* kLocalMachineDefaultPath = "/etc/fwl-registry/HKEY_LOCAL_MACHINE.reg";

struct LocalMachinePath {
    std::mutex mutex;
    std::string path;
};

// Never destroyed, so that a call during another library's shutdown still works.
LocalMachinePath& LocalMachineOverride() {
    static auto* state = new LocalMachinePath;
    return *state;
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
    if (error == EFBIG) {
        // Read as a damaged hive whose every line was skipped, but moved
        // aside rather than copied: a copy would cost as much as the file.
        SetLastUserRead(root, {true, IsReadOnly(root) ? std::string() : SetAside(paths)});
        hive = std::make_shared<const Hive>();
        return ERROR_SUCCESS;
    }
    if (error != 0) {
        return ErrorFromErrno(error);
    }
    ParsedText parsed = ParseCached(root, paths, std::move(text));
    SetLastUserRead(root, {parsed.skippedLines > 0, parsed.copyPath});
    hive = std::move(parsed.hive);
    return ERROR_SUCCESS;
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
    int error = ReadWholeFile(paths.file, text);
    if (error == EFBIG) {
        // Too large to read: moved aside, the hive starts empty; never
        // written over while it is still there.
        if (SetAside(paths).empty()) {
            return ERROR_REGISTRY_IO_FAILED;
        }
        error = ENOENT;
    }
    if (error != 0 && error != ENOENT) {
        return ErrorFromErrno(error);
    }
    Hive hive;
    ParsedText parsed;
    if (error == 0) {
        parsed = ParseCached(root, paths, std::move(text));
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
        RememberWritten(root, std::move(written), std::move(hive));
    }
    return replaced;
}

void SetLocalMachinePath(const std::string& path) {
    auto& state = LocalMachineOverride();
    std::lock_guard lock(state.mutex);
    state.path = path;
}

} // namespace fwl::hive
