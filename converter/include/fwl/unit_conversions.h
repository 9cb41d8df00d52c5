#pragma once

// The conversions of one category. Adding a conversion also stores its
// inverse and, when it has no offset, derives the conversions that link it to
// the units already tied to either of its ends (one step deep), so a data file
// that lists every unit against one common unit yields every pair.
//
// Records are kept in insertion order under the key Unit1 + "|" + Unit2.
// Key lookups ignore letter case; unit comparisons everywhere else are exact.
// Letter case is folded for the ASCII letters A-Z only: other characters,
// including the bytes of UTF-8 letters such as µ or Å, must match exactly.
//
// The derivation follows a one-pass walk over the records in insertion order,
// but finds the records that can take part through indexes by Unit1 and by
// Unit2, so a category of N units listed against one common unit loads in
// time proportional to the N·(N−1) records it stores.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <fwl/folded_key.h>
#include <fwl/unit_conversion.h>
#include <fwl/unit_converter_export.h>

namespace fwl {

class FWLUNITCONVERTER_EXPORT UnitConversions {
public:
    using Records = std::vector<std::shared_ptr<UnitConversion>>;
    using const_iterator = Records::const_iterator;

    UnitConversions() = default;
    ~UnitConversions();
    UnitConversions(const UnitConversions&) = delete;
    UnitConversions& operator=(const UnitConversions&) = delete;

    // Converts with the record stored under strUnit1|strUnit2 (case ignored).
    // Throws KeyNotFoundError when there is none (also for equal units, which
    // are never stored) and OverflowError when the result exceeds a double.
    double ConvertValue(double dblValue, std::string_view strUnit1, std::string_view strUnit2) const;

    // Walks the records and reads their fields; writes one line per record
    // (units, factor and offset) when a trace stream is given.
    void DebugCollection(std::ostream* trace = nullptr) const;

    int32_t Count() const { return static_cast<int32_t>(m_records.size()); }

    // True when some record's Unit1 equals strUnit exactly.
    bool IsUnitSupported(std::string_view strUnit) const;

    // The record at a position from 1 to Count() (SubscriptOutOfRangeError
    // otherwise), or under a key "unit1|unit2" (case ignored; KeyNotFoundError
    // when not stored). The stored record itself is shared, never a copy.
    std::shared_ptr<UnitConversion> Item(int32_t intPosition) const;
    std::shared_ptr<UnitConversion> Item(std::string_view strKey) const;

    // Iteration in insertion order (the collection's NewEnum).
    const_iterator begin() const { return m_records.begin(); }
    const_iterator end() const { return m_records.end(); }

    bool Exists(std::string_view strUnit1, std::string_view strUnit2) const;

    // Stores the conversion, its inverse and the derived conversions; returns
    // how many records were added. Rejected (0, nothing stored): a factor of
    // 0, an empty unit, or two equal units.
    int16_t Add(const std::string& strUnit1, const std::string& strUnit2, double dblConversionFactor,
                double dblConversionOffset = 0.0, bool blnOffsetFirst = false);

    // The distinct Unit1 values in order of first occurrence, joined with ";".
    std::string SupportedUnits() const;

    const std::string& Category() const { return m_category; }
    void SetCategory(std::string strNewValue) { m_category = std::move(strNewValue); }

private:
    friend class UnitConversion;
    friend class UnitConverter;

    using Position = std::size_t; // index into m_records

    int16_t AddDerivedConversions(const std::string& strUnit1, const std::string& strUnit2, double dblFactor);
    bool AppendIfNew(const std::string& strUnit1, const std::string& strUnit2, double dblFactor,
                     double dblOffset, bool blnOffsetFirst);
    const UnitConversion* Find(std::string_view strUnit1, std::string_view strUnit2) const;
    void UnitChanged(const UnitConversion& record, bool isUnit1, const std::string& oldUnit,
                     const std::string& newUnit);

    std::string m_category;
    Records m_records;
    // Folded key -> position.
    std::unordered_map<std::string, Position, detail::FoldedKeyHash, detail::FoldedKeyEqual> m_keys;
    // Exact unit name -> positions of the records whose Unit1 (Unit2) is that
    // unit, ascending. Kept in step with renames through UnitChanged().
    using UnitIndex =
        std::unordered_map<std::string, std::vector<Position>, detail::ExactKeyHash, std::equal_to<>>;
    UnitIndex m_byUnit1;
    UnitIndex m_byUnit2;
    mutable std::string m_supportedUnitsCache;
    mutable bool m_supportedUnitsValid = true;
};

} // namespace fwl
