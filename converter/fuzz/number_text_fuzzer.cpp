// Fuzzes numeric text and FormatValue together, under any regional symbols.
//
// Input: 8 bytes of a double, three bytes for the precision and the two
// scientific thresholds, the decimal separator and the grouping symbol (each
// a length byte, up to 4, and its bytes), then any text.
//
// Checked:
//  - the text, read as numeric text and as a leading number, never crashes,
//    and numeric text is never infinite or NaN;
//  - for a finite double, every text FormatValue writes, fixed or
//    scientific, reads back as numeric text under the same symbols, to the
//    value rounded to the decimals written (a scientific text that rounded
//    beyond the largest double excepted). This holds for symbols a
//    regional setting can have: a decimal separator, neither symbol holding
//    a digit, a sign or an exponent letter, and two different symbols.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include <fwl/number_text.h>
#include <fwl/unit_converter.h>

namespace {

[[noreturn]] void Fail(const char* what, const std::string& text) {
    std::fprintf(stderr, "number_text_fuzzer: %s: \"", what);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F)
            std::fputc(byte, stderr);
        else
            std::fprintf(stderr, "\\x%02X", byte);
    }
    std::fprintf(stderr, "\"\n");
    std::abort();
}

struct Input {
    std::string_view bytes;

    bool Take(std::size_t n, std::string_view& out) {
        if (bytes.size() < n)
            return false;
        out = bytes.substr(0, n);
        bytes.remove_prefix(n);
        return true;
    }
    bool TakeSymbol(std::string& out) {
        std::string_view length;
        std::string_view symbol;
        if (!Take(1, length) || !Take(static_cast<std::uint8_t>(length[0]) % 5, symbol))
            return false;
        out = symbol;
        return true;
    }
};

bool IsPlausibleSymbol(const std::string& symbol) {
    return symbol.find_first_of("0123456789+-Ee") == std::string::npos;
}

// A value near the largest double, rounded to few digits, can round beyond
// it ("1.80E+308" for 1.797E+308): correct rounding, but no longer a double.
// Numeric text refuses it as out of range. Fixed form never rounds there.
bool RoundsBeyondTheLargestDouble(std::string text, const fwl::RegionalNumberSettings& settings) {
    const std::size_t separator = text.find(settings.decimalSeparator);
    if (separator != std::string::npos)
        text.replace(separator, settings.decimalSeparator.size(), ".");
    return std::isinf(std::strtod(text.c_str(), nullptr));
}

// How far the text FormatValue wrote for value may lie from it: half a unit
// of the last decimal written, and what a double cannot tell apart (a few
// units in its last place, the smallest step below the normal range).
double Tolerance(double value, double written, int decimals, bool scientific) {
    const double ulps =
        4 * std::numeric_limits<double>::epsilon() * std::max(std::fabs(value), std::fabs(written)) +
        std::numeric_limits<double>::denorm_min();
    if (scientific) {
        const double exponent = std::floor(std::log10(std::max(std::fabs(written), std::fabs(value))));
        return 0.5 * std::pow(10.0, exponent - decimals) * (1 + 1e-9) + ulps;
    }
    return 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9) + ulps;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input input{std::string_view(reinterpret_cast<const char*>(data), size)};
    std::string_view raw;
    std::string_view numbers;
    fwl::RegionalNumberSettings settings;
    if (!input.Take(sizeof(double), raw) || !input.Take(3, numbers) ||
        !input.TakeSymbol(settings.decimalSeparator) || !input.TakeSymbol(settings.groupingSymbol))
        return 0;
    fwl::SetRegionalNumberSettings(settings);

    const std::string text(input.bytes);
    if (const auto value = fwl::ParseNumericText(text); value && !std::isfinite(*value))
        Fail("numeric text is not finite", text);
    (void)fwl::LeadingNumber(text);

    double value = 0;
    std::memcpy(&value, raw.data(), sizeof value);
    const auto decimals = static_cast<std::uint8_t>(numbers[0]);
    const auto sciBig = static_cast<std::uint8_t>(numbers[1]);
    const auto sciSmall = static_cast<std::uint8_t>(numbers[2]);
    const std::string written = fwl::UnitConverter::FormatValue(value, decimals, sciBig, sciSmall);
    if (!std::isfinite(value) || settings.decimalSeparator.empty() ||
        settings.decimalSeparator == settings.groupingSymbol ||
        !IsPlausibleSymbol(settings.decimalSeparator) || !IsPlausibleSymbol(settings.groupingSymbol))
        return 0;

    const bool scientific = written.find('E') != std::string::npos;
    const auto readBack = fwl::ParseNumericText(written);
    if (!readBack) {
        if (scientific && RoundsBeyondTheLargestDouble(written, settings))
            return 0;
        Fail("FormatValue wrote text that is not numeric", written);
    }
    const int shown = scientific && decimals == 0 ? 1 : decimals;
    if (std::fabs(*readBack - value) > Tolerance(value, *readBack, shown, scientific))
        Fail("FormatValue's text reads back as another value", written);
    return 0;
}
