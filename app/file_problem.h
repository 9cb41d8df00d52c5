#pragma once

// Why a file could not be read or replaced, as a code rather than words: the
// core has no catalog of languages, so the windows put a problem into the
// user's words.

#include <sys/types.h>

namespace brisko {

enum class FileProblemKind {
    None,
    System,       // the system refused; error holds the errno
    NoDataInTime, // a read waited too long (a device posing as a regular file)
    NamedPipe,    // not a regular file, but a named pipe
    Device,       // ... a character or block device
    Socket,       // ... a socket
    NotRegular,   // ... something else that is no regular file
    NotAListFile, // binary data where a list file was expected
};

struct FileProblem {
    FileProblemKind kind = FileProblemKind::None;
    int error = 0; // the errno, for FileProblemKind::System

    explicit operator bool() const { return kind != FileProblemKind::None; }
    bool operator==(const FileProblem&) const = default;
};

inline FileProblem SystemProblem(int error) { return {FileProblemKind::System, error}; }

// Why a path that is not a regular file cannot be read or replaced as one.
// A folder is the system's own EISDIR.
FileProblem NotARegularFileProblem(mode_t mode);

} // namespace brisko
