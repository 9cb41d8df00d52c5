#pragma once

// Replacing a whole file in one step, for every file the program saves (list
// files, exported lists): the bytes go to a new file beside the target,
// which is flushed to the disk and only then renamed over the target. A
// failure at any step leaves the target as it was and removes the new file.

#include <string>
#include <string_view>

namespace brisko {

// Replaces strFile with bytes (creating it when missing). A symbolic link is
// followed: the file it points to is replaced, the link stays. A new file
// keeps the folder's usual permissions; a replaced one keeps its own; a file
// the user may not write to is refused although its folder would allow the
// rename. Returns 0, or the errno of the step that failed.
int ReplaceFileContents(const std::string& strFile, std::string_view bytes);

} // namespace brisko
