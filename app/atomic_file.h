#pragma once

// Replacing a whole file in one step, for every file the program saves (list
// files, exported lists): the bytes go to a new file beside the target,
// which is flushed to the disk and only then renamed over the target. A
// failure at any step leaves the target as it was and removes the new file.
// A failure comes back as the problem, for the caller to put into words.

#include <string>
#include <string_view>

#include "app/file_problem.h"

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
// Returns no problem, or why the file was left as it was.
FileProblem ReplaceFileContents(const std::string& strFile, std::string_view bytes);

} // namespace brisko
