#pragma once

// One conversion from Unit1 to Unit2: result = value × factor + offset, or,
// when OffsetFirst is set, (value + offset) × factor. Every property is a
// plain stored value; writing one changes nothing else (in particular not the
// key under which a set stores the record).

#include <cstddef>
#include <string>
#include <string_view>

#include <fwl/unit_converter_export.h>

namespace fwl {

class UnitConversions;
class UnitConverter;

class FWLUNITCONVERTER_EXPORT UnitConversion {
public:
    UnitConversion() = default;
    UnitConversion(const UnitConversion&) = delete;
    UnitConversion& operator=(const UnitConversion&) = delete;

    double ConversionFactor() const { return m_factor; }
    void SetConversionFactor(double dblNewValue) { m_factor = dblNewValue; }

    double ConversionOffset() const { return m_offset; }
    void SetConversionOffset(double dblNewValue) { m_offset = dblNewValue; }

    // The rule in words with the numbers in general form (at most 15
    // significant digits, regional decimal separator, no grouping), e.g.
    // "multiply by 1.8 then add 32" or "subtract 32 then multiply by 0.555555555555556".
    std::string FactorDesc() const;

    bool OffsetFirst() const { return m_offsetFirst; }
    void SetOffsetFirst(bool blnNewValue) { m_offsetFirst = blnNewValue; }

    const std::string& Unit1() const { return m_unit1; }
    void SetUnit1(std::string strNewValue);

    const std::string& Unit2() const { return m_unit2; }
    void SetUnit2(std::string strNewValue);

    // Applies the record to a value. The text overload accepts numeric text
    // (see number_text.h) and throws TypeMismatchError for anything else.
    // Both throw OverflowError when the result does not fit in a double.
    double Convert(double dblValue) const;
    double Convert(std::string_view strValue) const;

    // True when both units match after converting each side to lower case
    // (ASCII letters only, as for keys).
    bool Match(std::string_view strUnit1, std::string_view strUnit2) const;

private:
    friend class UnitConversions;

    double m_factor = 0.0;
    double m_offset = 0.0;
    bool m_offsetFirst = false;
    std::string m_unit1;
    std::string m_unit2;
    // The set that stores this record, so that it can keep its unit indexes
    // in step when a caller renames a unit; null for a free-standing record
    // and once the set is gone.
    UnitConversions* m_owner = nullptr;
    std::size_t m_position = 0;
};

} // namespace fwl
