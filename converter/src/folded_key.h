#pragma once

// Hash and equality for keys that ignore the letter case of A-Z, usable
// without building a folded copy of the text being looked up: a stored key is
// kept folded, and a lookup passes the text as it is (or the two units of a
// record key, which hash and compare as unit1 + "|" + unit2).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace fwl::detail {

constexpr char FoldedChar(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldedChar(a[i]) != FoldedChar(b[i]))
            return false;
    }
    return true;
}

inline std::string Folded(std::string_view text) {
    std::string folded(text);
    for (char& c : folded)
        c = FoldedChar(c);
    return folded;
}

// The two halves of a record key, looked up without joining them.
struct UnitPair {
    std::string_view unit1;
    std::string_view unit2;
};

struct FoldedKeyHash {
    using is_transparent = void;

    static constexpr std::uint64_t kOffset = 14695981039346656037ULL;
    static constexpr std::uint64_t kPrime = 1099511628211ULL;

    static std::uint64_t Mix(std::uint64_t hash, std::string_view text) {
        for (char c : text)
            hash = (hash ^ static_cast<unsigned char>(FoldedChar(c))) * kPrime;
        return hash;
    }
    std::size_t operator()(std::string_view text) const {
        return static_cast<std::size_t>(Mix(kOffset, text));
    }
    std::size_t operator()(const std::string& text) const { return (*this)(std::string_view(text)); }
    std::size_t operator()(const UnitPair& pair) const {
        return static_cast<std::size_t>(Mix(Mix(Mix(kOffset, pair.unit1), "|"), pair.unit2));
    }
};

struct FoldedKeyEqual {
    using is_transparent = void;

    static bool SameFolded(std::string_view stored, std::string_view text) {
        if (stored.size() != text.size())
            return false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (stored[i] != FoldedChar(text[i]))
                return false;
        }
        return true;
    }
    // The stored side is always folded; either argument may be the stored one.
    bool operator()(const std::string& a, const std::string& b) const { return a == b; }
    bool operator()(const std::string& stored, std::string_view text) const {
        return SameFolded(stored, text);
    }
    bool operator()(std::string_view text, const std::string& stored) const {
        return SameFolded(stored, text);
    }
    bool operator()(const std::string& stored, const UnitPair& pair) const {
        const std::string_view s(stored);
        return s.size() == pair.unit1.size() + 1 + pair.unit2.size() && s[pair.unit1.size()] == '|' &&
               SameFolded(s.substr(0, pair.unit1.size()), pair.unit1) &&
               SameFolded(s.substr(pair.unit1.size() + 1), pair.unit2);
    }
    bool operator()(const UnitPair& pair, const std::string& stored) const { return (*this)(stored, pair); }
};

// Exact (case-sensitive) hashing that also accepts a string_view for lookups.
struct ExactKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

} // namespace fwl::detail
