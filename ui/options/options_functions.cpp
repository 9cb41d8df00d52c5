#include "ui/options/options_functions.h"

#include <QCoreApplication>

#include <cmath>

namespace brisko::ui {

// Both thresholds are powers of ten, so their digits are written directly:
// going through a double would show 10^23 as 99,999,999,999,999,991,611,392.
std::string UpperThresholdText(int intExponent, const fwl::RegionalNumberSettings& settings) {
    const int intZeros = intExponent < 0 ? 0 : intExponent;
    std::string strText = "1";
    for (int intDigit = intZeros; intDigit > 0; --intDigit) {
        if (intDigit % 3 == 0)
            strText += settings.groupingSymbol;
        strText += '0';
    }
    return strText;
}

std::string LowerThresholdText(int intExponent, const fwl::RegionalNumberSettings& settings) {
    constexpr int kMostDecimals = 11;
    if (intExponent <= 0)
        return "1";
    if (intExponent > kMostDecimals)
        return "0";
    return "0" + settings.decimalSeparator + std::string(static_cast<size_t>(intExponent - 1), '0') + "1";
}

std::string CorrectedPrecisionText(const std::string& strText) {
    const double dblNumber = fwl::LeadingNumber(strText);
    if (dblNumber < 0)
        return "0";
    if (dblNumber > 10)
        return "10";
    return strText;
}

std::optional<uint8_t> SettingFromText(const std::string& strText,
                                       const fwl::RegionalNumberSettings& settings) {
    const std::optional<double> dblNumber = fwl::ParseNumericText(strText, settings);
    if (!dblNumber)
        return std::nullopt;
    // nearbyint rounds halves to even under the default rounding mode.
    const double dblWhole = std::nearbyint(*dblNumber);
    if (!(dblWhole >= 0 && dblWhole <= 255))
        return std::nullopt;
    return static_cast<uint8_t>(dblWhole);
}

QString BoxNameOfLabel(const QString& strLabel) {
    QString name = strLabel;
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name.trimmed();
}

QString PrecisionRefusalText(const QString& strBoxName, const std::string& strText,
                             const fwl::RegionalNumberSettings& settings) {
    // A count of places is whole, so the example is too.
    if (!fwl::ParseNumericText(strText, settings))
        return QCoreApplication::translate("frmOptions",
                                           "The decimal places for %1 must be a whole number, such as 3.")
            .arg(strBoxName);
    return QCoreApplication::translate("frmOptions",
                                       "The decimal places for %1 must be a number from 0 to 255.")
        .arg(strBoxName);
}

} // namespace brisko::ui
