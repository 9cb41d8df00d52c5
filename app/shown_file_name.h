#pragma once

// Finding a file by the name a window showed for it. A file name is bytes
// that need not be UTF-8; a window that decodes such a name into text
// replaces each undecodable byte with U+FFFD, and the path it hands back
// then names nothing. The real entry is found again by listing its folder
// as bytes and decoding each entry's name the way the window did: the one
// entry whose shown name equals the chosen one is the file the user saw.
// Two entries shown alike (or a folder too large to search) give no match:
// a guess could open, or write over, the wrong file.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace brisko {

// A file name's bytes decoded as a window shows them, given back as UTF-8.
using FileNameDecoder = std::function<std::string(const std::string& rawName)>;

enum class ShownNameMatch {
    AsWritten, // the path names an entry as it stands
    Found,     // each part that named nothing matched exactly one entry
    None,      // some part matched no entry, or its folder was too large
    Several,   // some part matched more than one entry
};

struct ShownPath {
    ShownNameMatch match = ShownNameMatch::None;
    std::string strPath; // the real path when AsWritten or Found, else as given
};

// Enough for any folder a person browses; a larger one is not searched, so
// that a dialog never waits on a huge listing.
inline constexpr std::size_t kMaxShownNameEntries = 100000;

// Walks strShownPath ("/"-separated) from its start. A part that names an
// entry as written is kept; a part that does not, and that holds U+FFFD (so
// that a lossy decoder may have made it), is looked up among its folder's
// entries by decoded name. A folder with more than maxEntries entries is not
// searched.
ShownPath FindPathByShownName(const std::string& strShownPath, const FileNameDecoder& decode,
                              std::size_t maxEntries = kMaxShownNameEntries);

// The names of the regular files in strFolder (links followed) that are not
// UTF-8, as bytes, in the folder's own order: the files a window that holds
// names as text leaves out of its list. Nothing for a folder with more than
// maxEntries entries, or one that cannot be read.
std::vector<std::string> FilesNamedInAnotherEncoding(const std::string& strFolder,
                                                     std::size_t maxEntries = kMaxShownNameEntries);

} // namespace brisko
