#include "ui/main/rule_words.h"

#include <QCoreApplication>

#include <cmath>
#include <memory>

#include <fwl/folded_key.h>
#include <fwl/unit_converter.h>

#include "ui/platform/local_text.h"

namespace brisko::ui {
namespace {

// Unit names match as the converter matches them: letter case of A-Z ignored.
bool SameName(const std::string& a, const std::string& b) { return fwl::detail::EqualsIgnoringCase(a, b); }

std::shared_ptr<fwl::UnitConversion> StoredRecord(const fwl::UnitConversions& set,
                                                  const std::string& strUnit1, const std::string& strUnit2) {
    try {
        std::shared_ptr<fwl::UnitConversion> record = set.Item(strUnit1 + "|" + strUnit2);
        if (SameName(record->Unit1(), strUnit1) && SameName(record->Unit2(), strUnit2))
            return record;
    } catch (const std::exception&) {
        return nullptr;
    }
    // Names holding "|" can spell the key of another pair: take the pair
    // itself, the earliest stored as the converter does.
    for (const std::shared_ptr<fwl::UnitConversion>& record : set) {
        if (SameName(record->Unit1(), strUnit1) && SameName(record->Unit2(), strUnit2))
            return record;
    }
    return nullptr;
}

} // namespace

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
    if (!converter.Exists(strCategory))
        return {};
    const std::shared_ptr<fwl::UnitConversion> record =
        StoredRecord(*converter.Item(strCategory), strUnit1, strUnit2);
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
