#pragma once

// The encodings a text file of the program may come in. The program works in
// UTF-8 throughout (Qt's 8-bit text on Linux is UTF-8 whatever the locale),
// while a data file written on an older system may still be in the Western
// 8-bit code page. These helpers tell the two apart and bring the 8-bit form
// to UTF-8.

#include <string>
#include <string_view>

namespace brisko {

// The UTF-8 byte-order mark that some editors put at the start of a file.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// True when text is well-formed UTF-8: no stray continuation bytes, no
// truncated, overlong or surrogate sequences, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);

// Appends one character as UTF-8; a code that is no character (a surrogate,
// or above U+10FFFF) is written as U+FFFD.
void AppendUtf8(std::string& out, char32_t code);

// Reads 8-bit text in the Western code page and writes it as UTF-8. Bytes
// 0x80 to 0x9F are read as Windows writes them (0x80 the euro sign, 0x89 the
// per mille sign, ...), as browsers read text labelled Latin-1; the five
// bytes that code page leaves unassigned keep their Latin-1 meaning.
std::string Latin1ToUtf8(std::string_view text);

} // namespace brisko
