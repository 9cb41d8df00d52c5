#pragma once

// Numbers as the user reads and types them.
//
// The user's regional number settings (decimal separator and digit grouping
// symbol) are read once, lazily, from the POSIX locale of the process
// environment (LC_ALL, then LC_NUMERIC, then LANG), without touching the
// program's global C locale; on Windows from the user's regional settings. Tests and programs that need fixed
// symbols call SetRegionalNumberSettings(); everything in this library that writes or reads a regional number
// goes through RegionalNumberSettings().
//
// Two readers:
//  - ParseNumericText(): "numeric text", the full check that every value box
//    uses. The whole text must be one number: blanks (spaces, tabs) around it,
//    an optional sign, digits with the regional decimal separator and digit
//    grouping, an optional decimal exponent (2.5E3, 1e-05). Grouping symbols
//    may only stand between digits of the integer part, in groups of three
//    ("1,234,567" but not "1,5" or "12,34"), and never after a first group
//    of zeros ("0,125", "-0,500"), so that a decimal comma typed under a
//    decimal-point locale is refused instead of silently read as a bigger
//    number. "2,500" stays 2500: only the user's settings can tell it apart.
//    When the grouping symbol is a no-break space, an ordinary space is
//    accepted in its place; when it is U+2019, an ASCII apostrophe. Where
//    the decimal separator matches at the same place, it wins.
//    Fractions (1/2), hexadecimal, "inf", "nan" and numbers beyond the range
//    of a double are not numeric.
//  - LeadingNumber(): the number at the start of a text, with a period as the
//    decimal point, stopping at the first character that cannot continue it;
//    0 when there is none. Used for stored settings and numbers read without
//    a full check.

#include <optional>
#include <string>
#include <string_view>

#include <fwl/unit_converter_export.h>

namespace fwl {

struct RegionalNumberSettings {
    std::string decimalSeparator = ".";
    std::string groupingSymbol = ","; // may be empty (no grouping) or several bytes (U+2019)

    bool operator==(const RegionalNumberSettings&) const = default;
};

// The settings in use. The first call reads them from the user's locale
// unless SetRegionalNumberSettings() was called before.
FWLUNITCONVERTER_EXPORT const RegionalNumberSettings& CurrentRegionalNumberSettings();

// Replaces the settings in use (tests, or a program with its own setting).
FWLUNITCONVERTER_EXPORT void SetRegionalNumberSettings(const RegionalNumberSettings& settings);

// Reads the settings of the user's POSIX locale (on Windows, of the user's
// locale through GetLocaleInfoEx); "." and "" when the locale cannot be read. Does not change the settings in
// use.
FWLUNITCONVERTER_EXPORT RegionalNumberSettings ReadUserRegionalNumberSettings();

// The value of numeric text, or nothing when the text is not numeric text
// under the settings in use (or under the settings given).
FWLUNITCONVERTER_EXPORT std::optional<double> ParseNumericText(std::string_view text);
FWLUNITCONVERTER_EXPORT std::optional<double> ParseNumericText(std::string_view text,
                                                               const RegionalNumberSettings& settings);

// True when ParseNumericText() accepts the text.
FWLUNITCONVERTER_EXPORT bool IsNumericText(std::string_view text);

// The leading number of a text: leading blanks skipped, an optional sign,
// digits, an optional period and digits, an optional exponent (E or e with an
// optional sign and at least one digit). Returns 0 when no digit starts the
// text. A number beyond the range of a double gives plus or minus infinity;
// callers that store into a narrower type clamp.
FWLUNITCONVERTER_EXPORT double LeadingNumber(std::string_view text);

} // namespace fwl
