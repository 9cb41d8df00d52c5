#pragma once

// Replacing a whole file in one step, for every file the program saves (list
// files, exported lists): the bytes go to a new file beside the target,
// which is flushed to the disk and only then renamed over the target. A
// failure at any step leaves the target as it was and removes the new file.
// Failures come back as the reason a message shows on its second line.

#include <string>
#include <string_view>
#include <sys/types.h>

namespace brisko {

// The start of the name of the new file a save writes beside its target.
inline constexpr std::string_view kTemporaryPrefix = ".brisko-";

// Replaces strFile with bytes (creating it when missing). A chain of
// symbolic links is followed to its end, each relative target taken from its
// link's folder: the file at the end is replaced (created when only it is
// missing), the links stay. A named pipe, device or socket is refused, as
// renaming over it would put a file in its place. A new file keeps the
// folder's usual permissions; a replaced one keeps its own; a file the user
// may not write to is refused although its folder would allow the rename.
// A replaced file keeps its owner and group where the process may set them.
// Files a killed save left beside the target (named kTemporaryPrefix and six
// characters, this user's, over an hour old) are removed on the way.
// Returns "", or why the file was left as it was.
std::string ReplaceFileContents(const std::string& strFile, std::string_view bytes);

// The system's text for an errno, with a full stop: "Permission denied.".
std::string ErrnoReason(int error);

// Why a path that is not a regular file cannot be read or replaced as one:
// "Is a directory.", "Is a named pipe.", "Is a device.", ...
std::string NotARegularFileReason(mode_t mode);

} // namespace brisko
