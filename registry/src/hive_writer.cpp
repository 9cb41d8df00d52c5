/*
 * Turns a hive held in memory into the text kept on disk. WriteHive puts down the header and a
 * blank line, then AppendKey walks the tree depth first, a key before its subkeys, and passes each
 * value to AppendValue, which picks quoted text, a dword or hex bytes. All of it is appended to
 * one string, and the current key's path sits in one buffer that each level extends and then cuts
 * back.
 */
#include "hive.h"

#include <cstddef>

namespace fwl::hive {

namespace {

// regedit wraps hex data at 80 columns; a little less leaves room for ",\".
constexpr std::size_t kHexLineWidth = 76;

// Valid UTF-8 without control characters and with one terminating zero at the
// end: what can stand between quotes and still be read by a person.
bool IsPlainText(std::string_view data) {
    // AppendValue drops the last byte when it quotes, so that byte has to be the zero. Empty or
    // unterminated data goes out as hex, which keeps its exact bytes.
    if (data.empty() || data.back() != '\0') {
        return false;
    }
    data.remove_suffix(1);
    std::size_t i = 0;
    while (i < data.size()) {
        const auto c = static_cast<unsigned char>(data[i]);
        // A second zero is caught here too, as are tabs and line breaks, so a quoted value stays
        // on one line.
        if (c < 0x20 || c == 0x7F) {
            return false;
        }
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        std::uint32_t codePoint = 0;
        // 0xC0 and 0xC1 could only start overlong forms, so the overlong check below needs no case
        // for length 2.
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
            // Each following byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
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

// digits is a minimum: 0x1F with 8 digits gives 0000001f, and zero still gives one digit.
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
        // The first byte is the lowest: 10 00 00 00 is written as dword:00000010.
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
                // The 3 is two digits and the comma after them. After a start of 8 columns, such
                // as "x"=hex:, the first line takes 22 bytes: the next would start at column 74,
                // and 77 is over 76.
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
        // Cuts "A\B" back to "A", so that the next subkey is not written below its sibling.
        path.resize(length);
    }
}

} // namespace

std::string WriteHive(const Hive& hive, std::string_view rootName) {
    std::string out(kHeader);
    out += "\n\n";
    std::string path;
    AppendKey(out, hive.Root(), path, rootName);
    return out;
}

} // namespace fwl::hive
