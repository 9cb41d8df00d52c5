#pragma once

// Reading a hive's text into its content: the last text of each root is kept
// with its content, so that an unchanged hive is not parsed again, and the
// text of a hive with lines that could not be read is kept as a copy beside
// it. hive_store reads through here both for a plain read and under the lock
// before a change; LastUserRead (hive_store.h) is answered from here too.

#include <cstddef>
#include <memory>
#include <string>

#include "hive.h"
#include "hive_file.h"
#include "hive_store.h"

namespace fwl::hive {

// The last text of each root that was parsed, or that this process wrote,
// with its content. Shared, so that a reader keeps its version while another
// call replaces the entry.
struct ParsedText {
    std::string text;
    std::shared_ptr<const Hive> hive;
    std::size_t skippedLines = 0;
    std::string copyPath; // where the text is kept when lines were skipped
};

// The content of a hive's text. A text seen last time is not parsed again.
// When lines had to be skipped, the text is kept as a copy right away, once
// for each such text, so that the user can be told where before anything
// rewrites the hive.
ParsedText ParseCached(Root root, const HivePaths& paths, std::string&& text);

// Takes a text this process wrote, with its content, as the last one parsed.
void RememberWritten(Root root, std::string&& text, Hive&& hive);

// What LastUserRead reports from now on; reads of other roots are ignored.
void SetLastUserRead(Root root, ReadReport report);

// Keeps the text of a hive that had lines that could not be read beside it,
// as "<hive>.corrupt-<UTC time>" (with "-2", "-3"... if that name is taken),
// unless such a copy is there already. The hive itself stays as it is, so
// this needs no lock. The copy's path, or empty when it cannot be made.
std::string KeepCopy(const HivePaths& paths, const std::string& text);

// Moves a hive too large to read out of the way, renamed (not copied) to
// the name KeepCopy would give its copy. The new path, or empty when it
// could not be moved.
std::string SetAside(const HivePaths& paths);

} // namespace fwl::hive
