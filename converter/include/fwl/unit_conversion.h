#pragma once

// One conversion from Unit1 to Unit2: result = value × factor + offset, or,
// when OffsetFirst is set, (value + offset) × factor. Every property is a
// plain stored value; writing one changes nothing else (in particular not the
// key under which a set stores the record).
//
// A set hands out records as shared objects that read and write its storage
// directly, one object per record at a time, so that a change made through
// one is seen by the set and by every other holder.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <fwl/unit_converter_export.h>

namespace fwl {

namespace detail {
class RecordStore;
}

class FWLUNITCONVERTER_EXPORT UnitConversion {
public:
    // A record of its own, in no set: empty units, factor and offset 0.
    UnitConversion();
    ~UnitConversion();
    UnitConversion(const UnitConversion&) = delete;
    UnitConversion& operator=(const UnitConversion&) = delete;

    double ConversionFactor() const;
    void SetConversionFactor(double dblNewValue);

    double ConversionOffset() const;
    void SetConversionOffset(double dblNewValue);

    // The rule in words with the numbers in general form (at most 15
    // significant digits, regional decimal separator, no grouping), e.g.
    // "multiply by 1.8 then add 32" or "subtract 32 then multiply by 0.555555555555556".
    std::string FactorDesc() const;

    bool OffsetFirst() const;
    void SetOffsetFirst(bool blnNewValue);

    const std::string& Unit1() const;
    void SetUnit1(std::string strNewValue);

    const std::string& Unit2() const;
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
    friend class detail::RecordStore;

    // A view of a record kept by a set: every property reads and writes the
    // set's storage, which this object keeps alive.
    UnitConversion(std::shared_ptr<detail::RecordStore> store, std::uint32_t position);

    std::shared_ptr<detail::RecordStore> m_store;
    std::uint32_t m_position = 0;
};

} // namespace fwl
