#pragma once

// Reading a whole file that must be a regular file: the help file is named
// by its place beside the program, and a FIFO, a device or a folder there
// must neither block nor feed the reader without end.

#include <cstddef>
#include <string>

namespace brisko::help {

enum class RegularFileStatus {
    Read,       // the bytes are the whole file
    Unreadable, // missing, no permission, or some other open or read error
    NotRegular, // a FIFO, a device, a socket or a folder
    TooLarge,   // more than the caller's bound
};

// Reads strPath into bytes. The file is opened as the core opens any file
// that must be regular (app/regular_file.h): without blocking, so that a
// FIFO without a writer does not hang, and with its type checked before any
// byte is read.
RegularFileStatus ReadRegularFile(const std::string& strPath, std::size_t largest, std::string& bytes);

} // namespace brisko::help
