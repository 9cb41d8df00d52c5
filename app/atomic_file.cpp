// Plain POSIX calls rather than a stream: the replacement needs a uniquely
// named file beside the target, a flush to the disk and a rename, and the
// callers need the system's own reason for a failure.

#include "app/atomic_file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "app/file_descriptor.h"
#include "app/path_functions.h"

namespace brisko {
namespace {

// The file a save replaces: the end of a chain of symbolic links, each
// relative target taken from its link's folder, else the path itself.
// Nothing comes back, with errno set, for a chain that does not end.
std::optional<std::string> ResolveTarget(const std::string& strFile) {
    constexpr int kMostLinks = 40; // as the system follows at most
    std::string path = strFile;
    for (int links = 0;; ++links) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        if (links == kMostLinks) {
            errno = ELOOP;
            return std::nullopt;
        }
        std::string target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0)
            return std::nullopt;
        if (n == 0 || static_cast<std::size_t>(n) >= target.size()) {
            errno = n == 0 ? ENOENT : ENAMETOOLONG;
            return std::nullopt;
        }
        target.resize(static_cast<std::size_t>(n));
        path = target.front() == '/' ? target : ParentFolder(path) + "/" + target;
    }
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

int WriteAll(int fd, std::string_view bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        written += static_cast<std::size_t>(n);
    }
    return 0;
}

// The name of a file this program made to save into: the prefix and the
// six characters mkostemp puts in place of its X's.
bool IsOwnTemporaryName(std::string_view name) {
    if (name.size() != kTemporaryPrefix.size() + 6 || !name.starts_with(kTemporaryPrefix))
        return false;
    for (const char c : name.substr(kTemporaryPrefix.size()))
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

// A save that was killed leaves its new file behind. Such files of this
// user's that are old enough that no save can still be writing them go;
// anything else with a name like theirs stays.
void RemoveStaleTemporaries(const std::string& folder) {
    constexpr long kStaleSeconds = 60 * 60;
    constexpr int kMostEntries = 100000; // a huge folder costs no more than this
    DIR* entries = ::opendir(folder.c_str());
    if (entries == nullptr)
        return;
    const time_t now = ::time(nullptr);
    int seen = 0;
    while (const dirent* entry = ::readdir(entries)) {
        if (++seen > kMostEntries)
            break;
        if (!IsOwnTemporaryName(entry->d_name))
            continue;
        struct stat info {};
        if (::fstatat(::dirfd(entries), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && now - info.st_mtime > kStaleSeconds)
            ::unlinkat(::dirfd(entries), entry->d_name, 0);
    }
    ::closedir(entries);
}

} // namespace

FileProblem ReplaceFileContents(const std::string& strFile, std::string_view bytes) {
    if (strFile.empty())
        return SystemProblem(ENOENT);
    const std::optional<std::string> resolved = ResolveTarget(strFile);
    if (!resolved)
        return SystemProblem(errno);
    const std::string& target = *resolved;
    struct stat info {};
    const bool exists = ::lstat(target.c_str(), &info) == 0;
    // Renaming over a pipe or a device would put a file in its place.
    if (exists && !S_ISREG(info.st_mode))
        return NotARegularFileProblem(info.st_mode);
    // A file the user may not write to stays as it is, although the folder
    // would let a rename replace it.
    if (exists && ::access(target.c_str(), W_OK) != 0)
        return SystemProblem(errno);
    const mode_t mode = exists ? (info.st_mode & 07777) : NewFileMode();

    // A short name of its own: the target's name may already be as long as
    // the file system allows.
    const std::string folder = ParentFolder(target);
    RemoveStaleTemporaries(folder);
    std::string temporary = folder + "/" + std::string(kTemporaryPrefix) + "XXXXXX";
    Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.Get() < 0)
        return SystemProblem(errno);

    int error = 0;
    // A replaced file keeps its owner and group where this process may set
    // them (root saving another user's file); otherwise the group alone, or
    // neither, as the system allows. Before the mode: a change of owner
    // clears the set-user-ID and set-group-ID bits.
    if (exists && ::fchown(file.Get(), info.st_uid, info.st_gid) != 0 &&
        ::fchown(file.Get(), static_cast<uid_t>(-1), info.st_gid) != 0) {
        // Neither: the new file keeps this process's owner and group.
    }
    if (::fchmod(file.Get(), mode) != 0)
        error = errno;
    if (error == 0)
        error = WriteAll(file.Get(), bytes);
    if (error == 0 && ::fsync(file.Get()) != 0)
        error = errno;
    if (error == 0)
        error = file.Close();
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return SystemProblem(error);
    }

    // The rename itself reaches the disk with the folder; a failure here
    // leaves a complete file under one name or the other.
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return {};
}

} // namespace brisko
