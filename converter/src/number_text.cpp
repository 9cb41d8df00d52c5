// Reading numbers: the regional number settings, the full "numeric text"
// check, and the leading-number reader. Both readers first reduce the text to
// a plain C-form number ("-1234.5e3") and let std::from_chars convert it, so
// the result never depends on the process's global C locale (which Qt sets).

#include <fwl/number_text.h>

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <locale.h>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <langinfo.h>
#endif

namespace fwl {
namespace {

std::optional<RegionalNumberSettings>& SettingsSlot() {
    static std::optional<RegionalNumberSettings> settings;
    return settings;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

double StrtodInTheCLocale(const std::string& plain) {
#ifdef _WIN32
    static _locale_t cLocale = _create_locale(LC_ALL, "C");
    return _strtod_l(plain.c_str(), nullptr, cLocale);
#else
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    errno = 0;
    return strtod_l(plain.c_str(), nullptr, cLocale);
#endif
}

// Converts a C-form number. Overflow gives nothing; underflow gives a signed zero.
std::optional<double> ToDouble(const std::string& plain) {
    double value = 0.0;
    const char* first = plain.data();
    const char* last = plain.data() + plain.size();
    auto [end, error] = std::from_chars(first, last, value);
    if (error == std::errc() && end == last)
        return value;
    if (error != std::errc::result_out_of_range || end != last)
        return std::nullopt;
    // Out of range: from_chars does not say in which direction. strtod_l in
    // the C locale does, and agrees on the syntax of a C-form number.
    const double fallback = StrtodInTheCLocale(plain);
    if (std::isinf(fallback))
        return std::nullopt;
    return fallback;
}

bool StartsWith(std::string_view text, std::size_t pos, std::string_view prefix) {
    return !prefix.empty() && text.substr(pos, prefix.size()) == prefix;
}

// The grouping symbols that the user may type: the regional one, and the key
// a keyboard has for it where the regional one is a typographic character: an
// ordinary space for a no-break space, an apostrophe for U+2019.
// Where the decimal separator matches as well, and at least as long, it wins:
// with symbols that share a start, "1'5" under a decimal "'" is 1.5.
std::size_t MatchGroupingSymbol(std::string_view text, std::size_t pos, const RegionalNumberSettings& s) {
    std::size_t length = 0;
    if (s.groupingSymbol.empty() || pos >= text.size()) {
        length = 0;
    } else if (StartsWith(text, pos, s.groupingSymbol)) {
        length = s.groupingSymbol.size();
    } else {
        const bool noBreakSpace = s.groupingSymbol == "\xC2\xA0" || s.groupingSymbol == "\xE2\x80\xAF" ||
                                  s.groupingSymbol == "\xA0";
        const bool typographicApostrophe = s.groupingSymbol == "\xE2\x80\x99";
        if ((noBreakSpace && text[pos] == ' ') || (typographicApostrophe && text[pos] == '\''))
            length = 1;
    }
    if (length > 0 && StartsWith(text, pos, s.decimalSeparator) && s.decimalSeparator.size() >= length)
        return 0;
    return length;
}

std::size_t CountDigits(std::string_view text, std::size_t pos) {
    std::size_t n = 0;
    while (pos + n < text.size() && IsDigit(text[pos + n]))
        ++n;
    return n;
}

// Reads a fraction at pos when the text has the decimal separator there:
// appends "." and its digits to plain and moves pos past them. Returns
// whether any digit followed the separator.
bool ReadFraction(std::string_view text, std::size_t& pos, std::string_view separator, std::string& plain) {
    if (!StartsWith(text, pos, separator))
        return false;
    pos += separator.size();
    const std::size_t digits = CountDigits(text, pos);
    plain += '.';
    plain.append(text.substr(pos, digits));
    pos += digits;
    return digits > 0;
}

// Reads an exponent at pos (E or e, an optional sign, at least one digit):
// appends it to plain in C form and moves pos past it. Nothing is read when
// no digit follows, so "5E" leaves pos at the E.
void ReadExponent(std::string_view text, std::size_t& pos, std::string& plain) {
    if (pos >= text.size() || (text[pos] != 'E' && text[pos] != 'e'))
        return;
    std::size_t at = pos + 1;
    std::string exponent = "e";
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        exponent += text[at++];
    const std::size_t digits = CountDigits(text, at);
    if (digits == 0)
        return;
    plain += exponent.append(text.substr(at, digits));
    pos = at + digits;
}

} // namespace

#ifdef _WIN32

namespace {

// One of the user's locale settings as UTF-8, the encoding of every text in
// this library; nothing when it cannot be read.
std::optional<std::string> UserLocaleText(LCTYPE item) {
    // The symbols are a few characters; Windows allows at most three.
    wchar_t wide[16] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, item, wide, std::size(wide)) <= 0)
        return std::nullopt;
    char text[4 * std::size(wide)] = {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide, -1, text, sizeof text, nullptr, nullptr);
    if (length <= 0)
        return std::nullopt;
    return std::string(text);
}

} // namespace

// Windows keeps the user's choices in the regional settings, which
// GetLocaleInfoEx reads for the user's own locale.
RegionalNumberSettings ReadUserRegionalNumberSettings() {
    RegionalNumberSettings settings{".", ""};
    const auto decimal = UserLocaleText(LOCALE_SDECIMAL);
    const auto grouping = UserLocaleText(LOCALE_STHOUSAND);
    if (decimal && !decimal->empty())
        settings.decimalSeparator = *decimal;
    if (grouping)
        settings.groupingSymbol = *grouping;
    return settings;
}

#else

RegionalNumberSettings ReadUserRegionalNumberSettings() {
    RegionalNumberSettings settings{".", ""};
    locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (user == static_cast<locale_t>(nullptr))
        return settings;
    const char* decimal = nl_langinfo_l(RADIXCHAR, user);
    const char* grouping = nl_langinfo_l(THOUSEP, user);
    if (decimal != nullptr && *decimal != '\0')
        settings.decimalSeparator = decimal;
    if (grouping != nullptr)
        settings.groupingSymbol = grouping;
    freelocale(user);
    return settings;
}

#endif

const RegionalNumberSettings& CurrentRegionalNumberSettings() {
    auto& slot = SettingsSlot();
    if (!slot)
        slot = ReadUserRegionalNumberSettings();
    return *slot;
}

void SetRegionalNumberSettings(const RegionalNumberSettings& settings) { SettingsSlot() = settings; }

std::optional<double> ParseNumericText(std::string_view text) {
    return ParseNumericText(text, CurrentRegionalNumberSettings());
}

std::optional<double> ParseNumericText(std::string_view text, const RegionalNumberSettings& s) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    text = text.substr(begin, end - begin);

    std::string plain;
    plain.reserve(text.size());
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        if (text[pos] == '-')
            plain += '-';
        ++pos;
    }

    // Integer part: digits, optionally grouped by three.
    std::size_t digits = CountDigits(text, pos);
    plain.append(text.substr(pos, digits));
    pos += digits;
    bool anyDigit = digits > 0;
    if (digits > 0) {
        bool grouped = false;
        // A first group of zeros is never grouped: "0,125" is a decimal
        // number written in the other convention, and reading it as 125
        // would give a result a thousand times too big.
        const bool zeroFirstGroup =
            text.substr(pos - digits, digits).find_first_not_of('0') == std::string_view::npos;
        while (std::size_t symbol = MatchGroupingSymbol(text, pos, s)) {
            if (!grouped && (digits > 3 || zeroFirstGroup))
                return std::nullopt;
            const std::size_t group = CountDigits(text, pos + symbol);
            if (group != 3)
                return std::nullopt;
            grouped = true;
            plain.append(text.substr(pos + symbol, 3));
            pos += symbol + 3;
        }
    }

    if (ReadFraction(text, pos, s.decimalSeparator, plain))
        anyDigit = true;
    if (!anyDigit)
        return std::nullopt;
    // An exponent without digits is left unread, and so refuses the text.
    ReadExponent(text, pos, plain);
    if (pos != text.size())
        return std::nullopt;
    return ToDouble(plain);
}

bool IsNumericText(std::string_view text) { return ParseNumericText(text).has_value(); }

double LeadingNumber(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && (IsBlank(text[pos]) || text[pos] == '\n' || text[pos] == '\r'))
        ++pos;
    std::string plain;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    const std::size_t digits = CountDigits(text, pos);
    plain.append(text.substr(pos, digits));
    pos += digits;
    const bool anyFraction = ReadFraction(text, pos, ".", plain);
    if (digits == 0 && !anyFraction)
        return 0.0;
    // An exponent counts only when a digit follows it: "5E" is 5, "5E2x" is 500.
    ReadExponent(text, pos, plain);
    const std::optional<double> magnitude = ToDouble(plain);
    const double value = magnitude ? *magnitude : std::numeric_limits<double>::infinity();
    return negative ? -value : value;
}

} // namespace fwl
