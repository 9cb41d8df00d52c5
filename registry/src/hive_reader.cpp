#include "hive.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace fwl::hive {

namespace {

constexpr std::string_view kHeader = "REGEDIT4";
constexpr std::string_view kHeaderVersion5 = "Windows Registry Editor Version 5.00";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// regedit wraps hex data at 80 columns; a little less leaves room for ",\".
constexpr std::size_t kHexLineWidth = 76;

char FoldChar(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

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

// Valid UTF-8 without control characters and with one terminating zero at the
// end: what can stand between quotes and still be read by a person.
bool IsPlainText(std::string_view data) {
    if (data.empty() || data.back() != '\0') {
        return false;
    }
    data.remove_suffix(1);
    std::size_t i = 0;
    while (i < data.size()) {
        const auto c = static_cast<unsigned char>(data[i]);
        if (c < 0x20 || c == 0x7F) {
            return false;
        }
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        std::uint32_t codePoint = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
            codePoint = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            codePoint = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            codePoint = c & 0x07;
        } else {
            return false;
        }
        if (i + length > data.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(data[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        const bool overlong = (length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000);
        if (overlong || (codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) {
            return false;
        }
        i += length;
    }
    return true;
}

void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        if (c == '\\' || c == '"') {
            out += '\\';
        }
        out += c;
    }
    out += '"';
}

void AppendHex(std::string& out, std::uint32_t number, int digits) {
    constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    do {
        text.insert(text.begin(), kDigits[number & 0xF]);
        number >>= 4;
    } while (number != 0 || static_cast<int>(text.size()) < digits);
    out += text;
}

void AppendValue(std::string& out, const Value& value) {
    const std::size_t lineStart = out.size();
    if (value.name.empty()) {
        out += '@';
    } else {
        AppendQuoted(out, value.name);
    }
    out += '=';
    if (value.type == kTypeSz && IsPlainText(value.data)) {
        AppendQuoted(out, std::string_view(value.data).substr(0, value.data.size() - 1));
    } else if (value.type == kTypeDword && value.data.size() == 4) {
        std::uint32_t number = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            number |= static_cast<std::uint32_t>(static_cast<unsigned char>(value.data[i])) << (8 * i);
        }
        out += "dword:";
        AppendHex(out, number, 8);
    } else {
        if (value.type == kTypeBinary) {
            out += "hex:";
        } else {
            out += "hex(";
            AppendHex(out, value.type, 1);
            out += "):";
        }
        std::size_t column = out.size() - lineStart;
        for (std::size_t i = 0; i < value.data.size(); ++i) {
            if (i > 0) {
                out += ',';
                ++column;
                if (column + 3 > kHexLineWidth) {
                    out += "\\\n  ";
                    column = 2;
                }
            }
            AppendHex(out, static_cast<unsigned char>(value.data[i]), 2);
            column += 2;
        }
    }
    out += '\n';
}

// Each path name in turn, folded and as spelled.
template <typename Visit> bool ForEachName(std::string_view path, Visit visit) {
    std::size_t start = 0;
    while (start < path.size()) {
        std::size_t end = path.find('\\', start);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        if (!visit(path.substr(start, end - start))) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

template <typename KeyType> KeyType* FindIn(KeyType& root, std::string_view path) {
    KeyType* key = &root;
    const bool found = ForEachName(path, [&](std::string_view name) {
        const auto it = key->subkeys.find(FoldCase(name));
        if (it == key->subkeys.end()) {
            return false;
        }
        key = it->second.get();
        return true;
    });
    return found ? key : nullptr;
}

// One section for each key that has values, or that has neither values nor
// subkeys (else it would be lost); the others are created by their subkeys'
// sections. path holds the key's path while it is written.
void AppendKey(std::string& out, const Key& key, std::string& path, std::string_view rootName) {
    if (!key.values.empty() || (key.subkeys.empty() && !path.empty())) {
        out += '[';
        out += rootName;
        if (!path.empty()) {
            out += '\\';
            out += path;
        }
        out += "]\n";
        for (const auto& [folded, value] : key.values) {
            AppendValue(out, value);
        }
        out += '\n';
    }
    for (const auto& [folded, subkey] : key.subkeys) {
        const std::size_t length = path.size();
        if (!path.empty()) {
            path += '\\';
        }
        path += subkey->name;
        AppendKey(out, *subkey, path, rootName);
        path.resize(length);
    }
}

} // namespace

std::string FoldCase(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) {
        c = FoldChar(c);
    }
    return folded;
}

bool IsValidValueName(std::string_view name) {
    return name.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

bool IsValidKeyName(std::string_view name) {
    return !name.empty() && name.size() <= kMaxKeyNameLength && name.find('\\') == std::string_view::npos &&
           IsValidValueName(name);
}

bool IsValidKeyPath(std::string_view path) {
    std::size_t depth = 0;
    while (!path.empty()) {
        const std::size_t slash = path.find('\\');
        if (++depth > kMaxKeyDepth || !IsValidKeyName(path.substr(0, slash))) {
            return false;
        }
        if (slash == std::string_view::npos) {
            return true;
        }
        path.remove_prefix(slash + 1);
        if (path.empty()) {
            return false; // a trailing backslash
        }
    }
    return true;
}

Key::Key(const Key& other)
    : name(other.name)
    , values(other.values) {
    for (const auto& [folded, subkey] : other.subkeys) {
        subkeys.emplace(folded, std::make_unique<Key>(*subkey));
    }
}

Key& Key::operator=(const Key& other) {
    if (this != &other) {
        Key copy(other);
        *this = std::move(copy);
    }
    return *this;
}

bool Key::operator==(const Key& other) const {
    if (name != other.name || values != other.values || subkeys.size() != other.subkeys.size()) {
        return false;
    }
    auto it = other.subkeys.begin();
    for (const auto& [folded, subkey] : subkeys) {
        if (folded != it->first || !(*subkey == *it->second)) {
            return false;
        }
        ++it;
    }
    return true;
}

Key* Hive::Find(std::string_view path) { return FindIn(m_root, path); }

const Key* Hive::Find(std::string_view path) const { return FindIn(m_root, path); }

bool Hive::Create(std::string_view path) {
    bool created = false;
    Key* key = &m_root;
    ForEachName(path, [&](std::string_view name) {
        auto [it, inserted] = key->subkeys.try_emplace(FoldCase(name));
        if (inserted) {
            it->second = std::make_unique<Key>(std::string(name));
            created = true;
        }
        key = it->second.get();
        return true;
    });
    return created;
}

bool Hive::HasSubkeys(std::string_view path) const {
    const Key* key = Find(path);
    return key != nullptr && !key->subkeys.empty();
}

void Hive::Erase(std::string_view path) {
    if (path.empty()) {
        return;
    }
    const std::size_t slash = path.rfind('\\');
    Key* parent = slash == std::string_view::npos ? &m_root : Find(path.substr(0, slash));
    if (parent != nullptr) {
        parent->subkeys.erase(FoldCase(slash == std::string_view::npos ? path : path.substr(slash + 1)));
    }
}

bool Hive::SetValue(Key& key, std::string_view name, std::uint32_t type, std::string data) {
    auto [it, inserted] = key.values.try_emplace(FoldCase(name));
    Value& value = it->second;
    if (!inserted && value.type == type && value.data == data) {
        return false;
    }
    if (inserted) {
        value.name = std::string(name);
    }
    value.type = type;
    value.data = std::move(data);
    return true;
}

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

std::string WriteHive(const Hive& hive, std::string_view rootName) {
    std::string out(kHeader);
    out += "\n\n";
    std::string path;
    AppendKey(out, hive.Root(), path, rootName);
    return out;
}

} // namespace fwl::hive
