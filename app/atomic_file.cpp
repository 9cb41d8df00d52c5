// Plain POSIX calls rather than a stream: the replacement needs a uniquely
// named file beside the target, a flush to the disk and a rename, and the
// callers need the system's own reason for a failure.

#include "app/atomic_file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/file_descriptor.h"
#include "app/path_functions.h"

namespace brisko {
namespace {

// The file a save replaces: the target of a symbolic link, else the path.
std::string ResolveTarget(const std::string& strFile) {
    struct stat info {};
    if (::lstat(strFile.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return strFile;
    char resolved[PATH_MAX];
    return ::realpath(strFile.c_str(), resolved) ? std::string(resolved) : strFile;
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

} // namespace

int ReplaceFileContents(const std::string& strFile, std::string_view bytes) {
    if (strFile.empty())
        return ENOENT;
    const std::string target = ResolveTarget(strFile);
    struct stat info {};
    const bool exists = ::stat(target.c_str(), &info) == 0;
    // A file the user may not write to stays as it is, although the folder
    // would let a rename replace it.
    if (exists && ::access(target.c_str(), W_OK) != 0)
        return errno;
    const mode_t mode = (exists && S_ISREG(info.st_mode)) ? (info.st_mode & 07777) : NewFileMode();

    const std::string folder = ParentFolder(target);
    std::string temporary = folder + "/." + BaseName(target) + ".XXXXXX";
    Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.Get() < 0)
        return errno;

    int error = 0;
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
        return error;
    }

    // The rename itself reaches the disk with the folder; a failure here
    // leaves a complete file under one name or the other.
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return 0;
}

} // namespace brisko
