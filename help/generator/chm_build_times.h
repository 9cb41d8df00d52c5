#pragma once

// chmcmd stamps every help file with the time it was compiled, in the file's
// header and in its #SYSTEM object. Nothing reads those times back, yet they
// make two compilations of the same topics differ; clearing them makes the
// help file a function of its sources alone, wherever and whenever it is
// built.

#include <optional>
#include <string>

namespace brisko::help {

// Clears both compile times of the help file at path, in place. Nothing on
// success; otherwise what went wrong (not a help file, no uncompressed
// #SYSTEM object, an entry running past its end, a failed read or write).
std::optional<std::string> ClearCompileTimes(const std::string& path);

} // namespace brisko::help
