#pragma once

// PathFunctions: the program's questions to the file system, each answered
// with a plain value and never with an error.
//
//  - FileExists: does a directory search find an ordinary file? The data
//    loader asks before it opens the data file.
//  - FolderExists: could the path be made the current folder? The Options
//    dialog asks before it accepts a default folder.
//  - EntryExists: is the name taken at all? Saving asks before it would
//    write over something.
//  - HomeFolder, DocumentsFolder: where a list-file dialog starts when the
//    user chose no folder and no list file is open.
//  - ProgramFolder, ProgramFilePath: where the program's own files (the
//    data file, the help file) lie.
//
// Paths are bytes, separated by "/". A "hidden" file is one whose name
// begins with a dot.

#include <string>
#include <string_view>

namespace brisko {

// True when a directory search for strPath finds an ordinary file: not a
// folder, not a hidden file. The last path component may hold the
// wildcards * (any run of characters) and ? (any one character); the path is
// then true when any ordinary file in that folder matches. Any error (an
// empty path, a missing or unreadable folder) gives false.
bool FileExists(const std::string& strPath);

// True when strPath could be made the current folder (it exists, is a
// folder, and may be entered). The current folder is never changed, so the
// answer does not depend on whether the current folder itself can still be
// opened. A relative path is taken from the current folder. False for the
// empty path.
bool FolderExists(const std::string& strPath);

// folder + "/" + name, without doubling a "/" that ends folder; "/" + name
// for an empty folder.
std::string JoinPath(const std::string& folder, std::string_view name);

// True when strPath names an entry of any kind: a file (hidden or not), a
// folder, a pipe, or a link, even a link whose target is missing, since
// writing to that link would still create something the user did not name.
// Links are not followed. False for the empty path and on any error.
bool EntryExists(const std::string& strPath);

// The user's home folder ($HOME, else the account's entry), without a
// trailing "/"; "/" when neither names one.
std::string HomeFolder();

// The user's documents folder, with a trailing "/": the XDG "DOCUMENTS"
// folder (XDG_DOCUMENTS_DIR in ${XDG_CONFIG_HOME:-$HOME/.config}/user-dirs.dirs,
// else $HOME/Documents) when that folder exists, else the home folder.
std::string DocumentsFolder();

// The folder of the running executable, without a trailing "/"; "." when the
// system cannot tell.
std::string ProgramFolder();

// Where the program's own file strName is: in strProgramFolder (the build
// puts it beside the executable); failing that, when strProgramFolder is a
// "bin" folder, in the share/brisko/ folder of the same prefix, where an
// installed program has it. The path looked at last when strName is in
// neither place, so that a warning names the place it was expected.
std::string ProgramFilePath(const std::string& strProgramFolder, const std::string& strName);

// ProgramFilePath for the folder of the running executable.
std::string ProgramFilePath(const std::string& strName);

// True when strPath names a folder (a link to one counts).
bool IsFolder(const std::string& strPath);

// The folder part of a path: everything before the last "/"; "." for a bare
// name and "/" for a path in the root folder.
std::string ParentFolder(const std::string& strPath);

// The last component of a path: everything after the last "/".
std::string BaseName(const std::string& strPath);

} // namespace brisko
