/*
 * Loads a whole file into the caller's string: opens it with a type check, refuses it early by its
 * reported size, then reads to the end; any result but Read leaves the string empty.
 */
#include "help/reader/regular_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "app/file_descriptor.h"
#include "app/regular_file.h"

namespace brisko::help {

RegularFileStatus ReadRegularFile(const std::string& strPath, std::size_t largest, std::string& bytes) {
    bytes.clear();
    FileProblem problem;
    const Descriptor file(OpenRegularFile(strPath, problem));
    // EISDIR arrives as a system error but still means a folder, so it counts as NotRegular.
    if (file.Get() < 0)
        return problem.kind != FileProblemKind::System || problem.error == EISDIR
                   ? RegularFileStatus::NotRegular
                   : RegularFileStatus::Unreadable;
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0)
        return RegularFileStatus::Unreadable;
    if (status.st_size < 0 || static_cast<unsigned long long>(status.st_size) > largest)
        return RegularFileStatus::TooLarge;
    // The size is only a hint: the file may grow or shrink while it is read,
    // so reading stops at its end or one byte past the bound.
    bytes.resize(static_cast<std::size_t>(status.st_size));
    std::size_t have = 0;
    for (;;) {
        // A zero-length read would look like the end of the file, so a full buffer grows first.
        // With largest 100 and 100 bytes read, it grows to 101: reading 0 more gives Read, 1 more
        // TooLarge.
        if (have == bytes.size()) {
            if (bytes.size() > largest)
                break;
            bytes.resize(std::min(largest + 1, bytes.size() + 65536));
        }
        const ssize_t got = ::read(file.Get(), bytes.data() + have, bytes.size() - have);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            bytes.clear();
            return RegularFileStatus::Unreadable;
        }
        if (got == 0)
            break;
        have += static_cast<std::size_t>(got);
    }
    // Drops the unread zero-filled tail left by resize.
    bytes.resize(have);
    if (have > largest) {
        bytes.clear();
        return RegularFileStatus::TooLarge;
    }
    return RegularFileStatus::Read;
}

} // namespace brisko::help
