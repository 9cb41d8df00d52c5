#pragma once

// The Options dialog's arithmetic on plain values: how the two
// scientific-notation thresholds are shown, how a precision box is corrected
// when it loses the focus, how a box's text is read as a setting, and what
// OK says when it cannot be.

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

#include <fwl/number_text.h>

namespace brisko::ui {

// 10 to the power intExponent as a whole number with the grouping symbol
// between groups of three digits ("#,###"): 6 gives "1,000,000" under a
// comma. Negative exponents count as 0.
std::string UpperThresholdText(int intExponent, const fwl::RegionalNumberSettings& settings);

// 10 to the power minus intExponent with at least one digit before the
// decimal separator and at most eleven after it, without trailing zeros
// ("0.###########"): 4 gives "0.0001"; 0 gives "1"; beyond 11 the number
// rounds to "0". Negative exponents count as 0.
std::string LowerThresholdText(int intExponent, const fwl::RegionalNumberSettings& settings);

// The text a precision box keeps when it loses the focus: "0" when its
// leading number is below 0, "10" when it is above 10, else the text as
// typed.
std::string CorrectedPrecisionText(const std::string& strText);

// A box's text read as a setting: numeric text under the settings given,
// rounded half to even; nothing when the text is not a number or the
// rounded number lies outside 0 to 255.
std::optional<uint8_t> SettingFromText(const std::string& strText,
                                       const fwl::RegionalNumberSettings& settings);

// The message with which OK refuses a precision box whose text
// SettingFromText does not take, naming the box by its label (strBoxName,
// without the colon). The focus-lost correction reads a period whatever the
// locale, so "2.5" can stay in a box under a decimal comma: text that is no
// number under the settings is asked for a whole number; a number outside 0
// to 255 is told the range.
// A box's name in a message: its label without the colon, and without the
// space that French typography puts before it ("Valeur\u202f:").
QString BoxNameOfLabel(const QString& strLabel);

QString PrecisionRefusalText(const QString& strBoxName, const std::string& strText,
                             const fwl::RegionalNumberSettings& settings);

} // namespace brisko::ui
