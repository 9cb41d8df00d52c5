#include "ui/main/rule_words.h"

#include <QCoreApplication>

#include <cmath>
#include <memory>

#include <fwl/unit_converter.h>

#include "ui/platform/local_text.h"

namespace brisko::ui {

QString RuleSentence(const QString& strFactor, const QString& strOffset, double dblOffset,
                     bool blnOffsetFirst) {
    if (dblOffset == 0.0)
        return QCoreApplication::translate("ConversionRule", "multiply by %1").arg(strFactor);
    if (blnOffsetFirst) {
        return (dblOffset > 0
                    ? QCoreApplication::translate("ConversionRule", "add %2 then multiply by %1")
                    : QCoreApplication::translate("ConversionRule", "subtract %2 then multiply by %1"))
            .arg(strFactor, strOffset);
    }
    return (dblOffset > 0 ? QCoreApplication::translate("ConversionRule", "multiply by %1 then add %2")
                          : QCoreApplication::translate("ConversionRule", "multiply by %1 then subtract %2"))
        .arg(strFactor, strOffset);
}

QString RuleInWords(const fwl::UnitConverter& converter, const std::string& strUnit1,
                    const std::string& strUnit2, const std::string& strCategory, const RuleNumbers& numbers) {
    if (strCategory.empty() || strUnit1.empty() || strUnit2.empty())
        return {};
    if (strUnit1 == strUnit2)
        return QCoreApplication::translate("ConversionRule", "multiply by %1").arg(QLatin1Char('1'));
    const std::shared_ptr<fwl::UnitConversion> record =
        converter.FindConversion(strUnit1, strUnit2, strCategory);
    if (!record)
        return {};
    const auto format = [&numbers](double value, uint8_t decPlaces) {
        return FromLocal8Bit(
            fwl::UnitConverter::FormatValue(value, decPlaces, numbers.bytUseSciBig, numbers.bytUseSciSmall));
    };
    return RuleSentence(format(record->ConversionFactor(), numbers.bytDecPlacesFactor),
                        format(std::fabs(record->ConversionOffset()), numbers.bytDecPlacesOffset),
                        record->ConversionOffset(), record->OffsetFirst());
}

} // namespace brisko::ui
