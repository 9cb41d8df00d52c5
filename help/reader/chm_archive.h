#pragma once

// The objects of a compiled help file (.chm), taken out of its bytes in
// memory by libmspack's CHM decompressor. Nothing is read from or written to
// the disk: libmspack is handed an mspack_system of our own whose only input
// is the file's bytes and whose outputs are strings.
//
// The file is read whole, once: every object its directory lists is
// decompressed to the length the directory states, or the file counts as
// damaged. A help file is small, and a file that reads whole when opened
// cannot show a damaged page later.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace brisko::help {

// Object path ("/overview.htm", "/#SYSTEM") in lower case -> its bytes. Paths
// inside a help file are looked up without regard to case, as help viewers do.
using ChmObjects = std::map<std::string, std::string>;

// Far beyond any help file, yet small enough that a file claiming more
// cannot exhaust the memory.
inline constexpr std::size_t kLargestChmFile = 64u << 20;
inline constexpr std::size_t kLargestChmContent = 128u << 20;

// Every object of the file, or nothing when the bytes are not a compiled help
// file or any object fails to come out whole (wrong length, a decompression
// error, more than kLargestChmContent in all).
std::optional<ChmObjects> ReadChmObjects(std::string_view bytes);

std::string LowerAscii(std::string_view text);

} // namespace brisko::help
