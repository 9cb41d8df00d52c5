#pragma once

// A hive's content in memory and its REGEDIT4 text form, without any file
// access (hive_store does that), so that the parser can be fuzzed alone.
// hive.cpp holds the key tree and the name rules, hive_reader.cpp the parser
// (ParseHive) and hive_writer.cpp the writer (WriteHive).
//
// Keys are held as a tree: each key keeps its own name, as spelled when it
// was created, and its subkeys and values filed under their names folded to
// ASCII lower case, so that memory stays in proportion to the text however
// deep the keys go. Values hold their type and their exact bytes, so a text
// without a terminating zero, or a value with no data, survives unchanged.
//
// Text form:
//   REGEDIT4
//
//   [HKEY_CURRENT_USER\Software\Fenwood Labs\Brisko\Preferences]
//   "MRU1"="C:\\Lists\\metric.bsk"
//   "Empty"=hex(1):
//   @="default value"
//
// A REG_SZ value that is a plain zero-terminated UTF-8 text without control
// characters is written as a quoted text with \\ and \" escapes; a REG_DWORD
// of four bytes as dword:xxxxxxxx; anything else as hex(n): bytes (hex: for
// REG_BINARY), wrapped over lines that end in a backslash. Every key gets its
// own section, except a key without values whose subkeys name it already, so
// the text stays linear in the size of the content. The parser accepts what
// the writer writes plus what a person or regedit may add: the header
// "REGEDIT4" or "Windows Registry Editor Version 5.00" in any letter case,
// blank lines, ";" comments (also after a section or value), CR LF and CR-only
// line ends, a UTF-8 byte order mark, any letter case in the root name and
// the type words, repeated sections (merged) and values (the last one wins),
// and a backslash in a quoted text that escapes nothing, taken as itself. A
// line it still cannot read is skipped and counted, and everything else is
// kept; the values below a section line that is skipped are skipped too, so
// that they never land in another key.
//
// Key names are at most 255 characters and paths at most 512 levels deep,
// the platform's own limits. Parsing and writing take time and memory in
// proportion to the size of the text.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace fwl::hive {

inline constexpr std::uint32_t kTypeSz = 1;
inline constexpr std::uint32_t kTypeBinary = 3;
inline constexpr std::uint32_t kTypeDword = 4;

inline constexpr std::size_t kMaxKeyNameLength = 255;
inline constexpr std::size_t kMaxKeyDepth = 512;

// The header the writer puts first; the parser also takes the version 5 one.
inline constexpr std::string_view kHeader = "REGEDIT4";

// Names compare with ASCII letters folded to lower case and nothing else.
inline char FoldChar(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
std::string FoldCase(std::string_view text);

// A key or value name the text form can hold: no line break, no zero byte.
// Key names also have no backslash, are not empty and not longer than
// kMaxKeyNameLength.
bool IsValidValueName(std::string_view name);
bool IsValidKeyName(std::string_view name);
// Names joined by single backslashes, each a valid key name, at most
// kMaxKeyDepth of them; the empty path (the root) is valid.
bool IsValidKeyPath(std::string_view path);

struct Value {
    std::string name;
    std::uint32_t type = 0;
    std::string data;

    bool operator==(const Value&) const = default;
};

struct Key {
    Key() = default;
    explicit Key(std::string keyName)
        : name(std::move(keyName)) {}
    Key(const Key& other);
    Key& operator=(const Key& other);
    Key(Key&&) noexcept = default;
    Key& operator=(Key&&) noexcept = default;
    ~Key() = default;

    std::string name;                                    // as spelled; empty for the root
    std::map<std::string, Value> values;                 // by folded name
    std::map<std::string, std::unique_ptr<Key>> subkeys; // by folded name

    bool operator==(const Key& other) const;
};

class Hive {
public:
    // Paths are names joined by single backslashes, without a leading or
    // trailing one; the empty path is the root.
    Key* Find(std::string_view path);
    const Key* Find(std::string_view path) const;
    // Creates every missing key along the path; true when one was created.
    bool Create(std::string_view path);
    bool HasSubkeys(std::string_view path) const;
    void Erase(std::string_view path);

    // Sets a value, keeping the spelling of an existing name; false when the
    // value already held exactly this type and data.
    static bool SetValue(Key& key, std::string_view name, std::uint32_t type, std::string data);

    const Key& Root() const { return m_root; }

    bool operator==(const Hive&) const = default;

private:
    Key m_root;
};

struct ParsedHive {
    Hive hive;
    std::size_t skippedLines = 0; // lines that could not be read
};

// rootName is the name sections begin with, e.g. "HKEY_CURRENT_USER". Every
// text parses; what cannot be read shows in skippedLines. A text that is not
// empty but does not begin with a header counts one skipped line for it.
ParsedHive ParseHive(std::string_view text, std::string_view rootName);
std::string WriteHive(const Hive& hive, std::string_view rootName);

} // namespace fwl::hive
