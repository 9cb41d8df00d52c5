#pragma once

// The rule of a conversion in the interface's language. The converter writes
// its rule in English words only; this builds the same sentence from the same
// parts (the factor, offset and order of the record that
// UnitConverter::FindConversion gives, each number written by
// UnitConverter::FormatValue) with translatable words, so that under English
// it is byte for byte the converter's own ConvertDesc.

#include <QString>

#include <cstdint>
#include <string>

namespace fwl {
class UnitConverter;
}

namespace brisko::ui {

struct RuleNumbers {
    uint8_t bytDecPlacesFactor;
    uint8_t bytDecPlacesOffset;
    uint8_t bytUseSciBig;
    uint8_t bytUseSciSmall;
};

// The rule from strUnit1 to strUnit2 in strCategory (data file names), or an
// empty text when a name is empty or the pair is not stored.
QString RuleInWords(const fwl::UnitConverter& converter, const std::string& strUnit1,
                    const std::string& strUnit2, const std::string& strCategory, const RuleNumbers& numbers);

// The five sentences, with the factor and the offset (its absolute value)
// already written.
QString RuleSentence(const QString& strFactor, const QString& strOffset, double dblOffset,
                     bool blnOffsetFirst);

} // namespace brisko::ui
