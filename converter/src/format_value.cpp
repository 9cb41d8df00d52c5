// FormatValue and the general number form.
//
// Both start from the digits of the double as std::to_chars writes them: the
// shortest decimal text that reads back as the same double for FormatValue,
// and 15 significant digits for the general form. FormatValue then rounds that
// decimal text itself, halves away from zero, so what the user typed as 1.005
// shows as 1.01 with two decimals rather than as the binary value's 1.00.

#include "format_value.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace fwl::detail {
namespace {

// A finite, non-negative number as significant digits and the power of ten of
// the first digit: 1234.5 is {"12345", 3}; zero is {"0", 0}.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

Decimal ToDecimal(double magnitude, int significantDigits = 0) {
    std::array<char, 64> buffer{};
    const auto result = significantDigits > 0
                            ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                            std::chars_format::scientific, significantDigits - 1)
                            : std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                            std::chars_format::scientific);
    const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    const std::size_t e = text.find('e');
    Decimal decimal;
    for (char c : text.substr(0, e)) {
        if (c != '.')
            decimal.digits += c;
    }
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(),
                    decimal.exponent);
    return decimal;
}

// Keeps the first `keep` digits, rounding half away from zero on what is cut
// off. Returns true when the rounding carried into a new leading digit
// ("999" -> "1000").
bool RoundDigits(std::string& digits, std::size_t keep) {
    if (digits.size() <= keep) {
        digits.append(keep - digits.size(), '0');
        return false;
    }
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (!up)
        return false;
    for (std::size_t i = keep; i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

std::string Grouped(const std::string& integerDigits, const std::string& symbol) {
    if (symbol.empty() || integerDigits.size() <= 3)
        return integerDigits;
    std::string text;
    text.reserve(integerDigits.size() + (integerDigits.size() / 3) * symbol.size());
    const std::size_t head = integerDigits.size() % 3 == 0 ? 3 : integerDigits.size() % 3;
    text.append(integerDigits, 0, head);
    for (std::size_t i = head; i < integerDigits.size(); i += 3)
        text.append(symbol).append(integerDigits, i, 3);
    return text;
}

std::string ExponentText(int exponent, int minimumDigits) {
    std::string digits = std::to_string(std::abs(exponent));
    if (static_cast<int>(digits.size()) < minimumDigits)
        digits.insert(0, static_cast<std::size_t>(minimumDigits) - digits.size(), '0');
    return (exponent < 0 ? "E-" : "E+") + digits;
}

std::string ScientificText(double value, int decimals, const RegionalNumberSettings& settings) {
    Decimal d = ToDecimal(std::fabs(value));
    if (RoundDigits(d.digits, static_cast<std::size_t>(decimals) + 1)) {
        d.digits.pop_back();
        ++d.exponent;
    }
    std::string text;
    if (value < 0)
        text += '-';
    text += d.digits[0];
    text += settings.decimalSeparator;
    text.append(d.digits, 1, std::string::npos);
    return text + ExponentText(d.exponent, 1);
}

std::string FixedText(double value, int decimals, const RegionalNumberSettings& settings) {
    const Decimal d = ToDecimal(std::fabs(value));
    // All digits up to the last decimal kept, as one string with the decimal
    // point `integerLength` digits from its start.
    std::string digits;
    std::size_t integerLength = 0;
    if (d.exponent >= 0) {
        integerLength = static_cast<std::size_t>(d.exponent) + 1;
        digits = d.digits;
        if (digits.size() < integerLength)
            digits.append(integerLength - digits.size(), '0');
    } else {
        integerLength = 1;
        digits = std::string(static_cast<std::size_t>(-d.exponent), '0') + d.digits;
    }
    if (RoundDigits(digits, integerLength + static_cast<std::size_t>(decimals)))
        ++integerLength;

    std::string text = value < 0 ? "-" : "";
    text += Grouped(digits.substr(0, integerLength), settings.groupingSymbol);
    if (decimals > 0) {
        text += settings.decimalSeparator;
        text.append(digits, integerLength, std::string::npos);
    }
    return text;
}

// 10^n for n from 0 to 255, each the double nearest to the exact power.
const std::array<double, 256>& PowersOfTen(bool negative) {
    static const auto make = [](bool neg) {
        std::array<double, 256> powers{};
        for (int n = 0; n < 256; ++n) {
            const std::string text = std::string("1e") + (neg ? "-" : "") + std::to_string(n);
            std::from_chars(text.data(), text.data() + text.size(), powers[static_cast<std::size_t>(n)]);
        }
        return powers;
    };
    static const std::array<double, 256> positive = make(false);
    static const std::array<double, 256> negativePowers = make(true);
    return negative ? negativePowers : positive;
}

} // namespace

std::string FormatValue(double value, uint8_t decPlaces, uint8_t useSciBig, uint8_t useSciSmall,
                        const RegionalNumberSettings& settings) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    if (value == 0.0)
        value = 0.0; // no "-0"

    const double upper = PowersOfTen(false)[useSciBig];
    const double lower = PowersOfTen(true)[useSciSmall];
    if (value >= upper || value < lower)
        return ScientificText(value, decPlaces == 0 ? 1 : decPlaces, settings);
    return FixedText(value, decPlaces, settings);
}

std::string GeneralNumberText(double value, const RegionalNumberSettings& settings) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    if (value == 0.0)
        return "0";

    Decimal d = ToDecimal(std::fabs(value), 15);
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();

    std::string text = value < 0 ? "-" : "";
    if (d.exponent < -4 || d.exponent > 14) {
        text += d.digits[0];
        if (d.digits.size() > 1)
            text.append(settings.decimalSeparator).append(d.digits, 1, std::string::npos);
        return text + ExponentText(d.exponent, 2);
    }
    if (d.exponent < 0) {
        text += '0';
        text += settings.decimalSeparator;
        text.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        return text + d.digits;
    }
    const auto integerLength = static_cast<std::size_t>(d.exponent) + 1;
    if (d.digits.size() <= integerLength)
        return text + d.digits + std::string(integerLength - d.digits.size(), '0');
    return text + d.digits.substr(0, integerLength) + settings.decimalSeparator +
           d.digits.substr(integerLength);
}

std::string RuleText(const std::string& factor, const std::string& offset, double offsetValue,
                     bool offsetFirst) {
    if (offsetValue == 0.0)
        return "multiply by " + factor;
    const char* verb = offsetValue > 0 ? "add " : "subtract ";
    if (offsetFirst)
        return verb + offset + " then multiply by " + factor;
    return "multiply by " + factor + " then " + verb + offset;
}

} // namespace fwl::detail
