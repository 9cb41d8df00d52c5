#include "hive.h"

#include <cstddef>
#include <utility>

namespace fwl::hive {

namespace {

constexpr std::string_view kHeaderVersion5 = "Windows Registry Editor Version 5.00";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool EqualsFolded(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldChar(a[i]) != FoldChar(b[i])) {
            return false;
        }
    }
    return true;
}

bool StartsWithFolded(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsFolded(text.substr(0, prefix.size()), prefix);
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimLeft(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    return text;
}

std::string_view TrimRight(std::string_view text) {
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool IsHeader(std::string_view line) {
    return EqualsFolded(line, kHeader) || EqualsFolded(line, kHeaderVersion5);
}

// Nothing but blanks, or blanks and then a ";" comment: what may follow a
// section or a value on its line.
bool IsBlankOrComment(std::string_view rest) {
    rest = TrimLeft(rest);
    return rest.empty() || rest.front() == ';';
}

// What may follow a value's name: blanks and then "=".
bool StartsAssignment(std::string_view rest) {
    rest = TrimLeft(rest);
    return !rest.empty() && rest.front() == '=';
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// 1 to maxDigits hex digits and nothing else.
std::optional<std::uint32_t> ParseHexNumber(std::string_view text, std::size_t maxDigits) {
    if (text.empty() || text.size() > maxDigits) {
        return std::nullopt;
    }
    std::uint32_t number = 0;
    for (char c : text) {
        const int digit = HexDigit(c);
        if (digit < 0) {
            return std::nullopt;
        }
        number = number * 16 + static_cast<std::uint32_t>(digit);
    }
    return number;
}

// A quoted text starting at text[pos] == '"', whose closing quote must be
// followed by what endsItem accepts; pos ends after the closing quote. "\\"
// and "\"" are escapes; a backslash before anything else is itself. When the
// text cannot be read so, a "\"" that is followed by the end of the item is
// taken as a backslash and the closing quote: a person writing a folder as
// "C:\Lists\" means that.
template <typename EndsItem>
std::optional<std::string> ParseQuoted(std::string_view text, std::size_t& pos, EndsItem endsItem) {
    for (const bool backslashMayClose : {false, true}) {
        std::string result;
        std::size_t at = pos + 1;
        while (at < text.size()) {
            const char c = text[at];
            if (c == '"') {
                if (endsItem(text.substr(at + 1))) {
                    pos = at + 1;
                    return result;
                }
                break;
            }
            if (c == '\\' && at + 1 < text.size() && (text[at + 1] == '\\' || text[at + 1] == '"')) {
                if (backslashMayClose && text[at + 1] == '"' && endsItem(text.substr(at + 2))) {
                    result += '\\';
                    pos = at + 2;
                    return result;
                }
                result += text[at + 1];
                at += 2;
            } else {
                result += c;
                ++at;
            }
        }
    }
    return std::nullopt;
}

// Comma-separated bytes of one or two hex digits; blank means no data.
std::optional<std::string> ParseByteList(std::string_view text) {
    std::string bytes;
    if (TrimRight(TrimLeft(text)).empty()) {
        return bytes;
    }
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view item = TrimRight(TrimLeft(text.substr(0, comma)));
        const auto byte = ParseHexNumber(item, 2);
        if (!byte) {
            return std::nullopt;
        }
        bytes += static_cast<char>(*byte);
        if (comma == std::string_view::npos) {
            return bytes;
        }
        text.remove_prefix(comma + 1);
    }
}

// Drops a ";" comment from a line that has no quoted text left in it.
std::string_view WithoutComment(std::string_view text) { return TrimRight(text.substr(0, text.find(';'))); }

class LineReader {
public:
    explicit LineReader(std::string_view text)
        : m_text(text) {}

    // The next line without its line end (CR LF, LF or a CR alone) and
    // without trailing blanks; false at the end.
    bool Next(std::string_view& line) {
        if (m_pos >= m_text.size()) {
            return false;
        }
        const std::size_t end = m_text.find_first_of("\r\n", m_pos);
        const std::size_t stop = end == std::string_view::npos ? m_text.size() : end;
        line = TrimRight(m_text.substr(m_pos, stop - m_pos));
        m_pos = stop + 1;
        if (end != std::string_view::npos && m_text[end] == '\r' && m_pos < m_text.size() &&
            m_text[m_pos] == '\n') {
            ++m_pos;
        }
        return true;
    }

    // Where the next line begins, to go back to after looking at it.
    std::size_t Position() const { return m_pos; }
    void Rewind(std::size_t position) { m_pos = position; }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

// A line that begins something of its own, so that it cannot be the
// continuation of a value's bytes.
bool BeginsItem(std::string_view line) {
    return line.empty() || line.front() == '[' || line.front() == '"' || line.front() == '@' ||
           IsHeader(line);
}

// The key path of a section line, or nullopt when it cannot be read.
std::optional<std::string_view> ParseSectionPath(std::string_view line, std::string_view rootName) {
    std::size_t close = line.size() - 1;
    if (line.back() != ']' || line.size() < 2) {
        // A comment after the section: the first "]" that only a comment follows.
        close = line.find(']');
        while (close != std::string_view::npos && !IsBlankOrComment(line.substr(close + 1))) {
            close = line.find(']', close + 1);
        }
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
    }
    std::string_view path = line.substr(1, close - 1);
    if (!StartsWithFolded(path, rootName)) {
        return std::nullopt;
    }
    path.remove_prefix(rootName.size());
    if (path.empty()) {
        return path;
    }
    if (path.front() != '\\') {
        return std::nullopt;
    }
    path.remove_prefix(1);
    if (!IsValidKeyPath(path)) {
        return std::nullopt;
    }
    return path;
}

// One value line (with its continuation lines, which it reads from lines);
// false when it cannot be read, and then nothing is stored.
bool ParseValue(std::string_view line, LineReader& lines, Key& key) {
    std::size_t pos = 0;
    std::string name;
    if (line.front() == '@') {
        pos = 1;
    } else {
        auto quoted = ParseQuoted(line, pos, StartsAssignment);
        if (!quoted || !IsValidValueName(*quoted)) {
            return false;
        }
        name = std::move(*quoted);
    }
    std::string_view rest = TrimLeft(line.substr(pos));
    if (rest.empty() || rest.front() != '=') {
        return false;
    }
    rest = TrimLeft(rest.substr(1));

    if (!rest.empty() && rest.front() == '"') {
        std::size_t end = 0;
        auto text = ParseQuoted(rest, end, IsBlankOrComment);
        if (!text) {
            return false;
        }
        text->push_back('\0');
        Hive::SetValue(key, name, kTypeSz, std::move(*text));
        return true;
    }
    rest = WithoutComment(rest);
    if (StartsWithFolded(rest, "dword:")) {
        const auto number = ParseHexNumber(TrimLeft(rest.substr(6)), 8);
        if (!number) {
            return false;
        }
        std::string data(4, '\0');
        for (std::size_t i = 0; i < 4; ++i) {
            data[i] = static_cast<char>((*number >> (8 * i)) & 0xFF);
        }
        Hive::SetValue(key, name, kTypeDword, std::move(data));
        return true;
    }

    std::uint32_t type = kTypeBinary;
    if (StartsWithFolded(rest, "hex:")) {
        rest.remove_prefix(4);
    } else if (StartsWithFolded(rest, "hex(")) {
        const std::size_t close = rest.find("):");
        if (close == std::string_view::npos) {
            return false;
        }
        const auto number = ParseHexNumber(rest.substr(4, close - 4), 8);
        if (!number) {
            return false;
        }
        type = *number;
        rest.remove_prefix(close + 2);
    } else {
        return false;
    }
    std::string list(rest);
    bool readable = true;
    while (!list.empty() && list.back() == '\\') {
        list.pop_back();
        const std::size_t before = lines.Position();
        std::string_view next;
        if (!lines.Next(next)) {
            return false;
        }
        next = TrimLeft(next);
        if (BeginsItem(next)) {
            lines.Rewind(before); // a value cut off: what follows is read as it is
            return false;
        }
        if (next.find('\0') != std::string_view::npos) {
            readable = false; // still read on, so that the rest of the value is not taken for lines
        }
        list += WithoutComment(next);
    }
    auto bytes = ParseByteList(list);
    if (!readable || !bytes) {
        return false;
    }
    Hive::SetValue(key, name, type, std::move(*bytes));
    return true;
}

} // namespace

ParsedHive ParseHive(std::string_view text, std::string_view rootName) {
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
    }
    ParsedHive parsed;
    Hive& hive = parsed.hive;
    Key* current = nullptr;
    bool expectHeader = true;
    LineReader lines(text);
    std::string_view line;
    while (lines.Next(line)) {
        line = TrimLeft(line);
        if (line.empty()) {
            continue;
        }
        if (IsHeader(line)) {
            expectHeader = false;
            continue;
        }
        if (expectHeader) {
            ++parsed.skippedLines; // the header is missing; the lines are still read
            expectHeader = false;
        }
        bool ok = false;
        if (line.find('\0') == std::string_view::npos) {
            switch (line.front()) {
            case ';':
                ok = true;
                break;
            case '[':
                if (const auto path = ParseSectionPath(line, rootName)) {
                    hive.Create(*path);
                    current = hive.Find(*path);
                    ok = true;
                } else {
                    current = nullptr;
                }
                break;
            case '"':
            case '@': {
                // Parsed even below a skipped section, so that its continuation lines are consumed.
                Key ignored;
                ok = ParseValue(line, lines, current != nullptr ? *current : ignored) && current != nullptr;
                break;
            }
            default:
                break;
            }
        }
        if (!ok) {
            ++parsed.skippedLines;
        }
    }
    return parsed;
}

} // namespace fwl::hive
