#pragma once

// FWLUnitConverter: conversion knowledge grouped by category of measure.
//
//   UnitConverter  one set per category, in order of first appearance
//     └ UnitConversions  the records of one category, with derived pairs
//         └ UnitConversion  one record: unit1 → unit2, factor, offset
//
// The program fills one UnitConverter from its data file at start, lists the
// categories and their units from it, converts with ConvertValue, and writes
// numbers and conversion rules for the user with FormatValue and ConvertDesc;
// a caller that words a rule itself reads the record behind it through
// FindConversion.
// Category names are keys and ignore the letter case of A-Z; a set keeps the
// name exactly as first added.
//
// Errors are exceptions (conversion_errors.h): SubscriptOutOfRangeError,
// KeyNotFoundError, OverflowError, TypeMismatchError.
//
// Formatting rounds to the number of decimals asked for, starting from the
// shortest decimal text that reads back as the same double (at most 17
// significant digits; digits beyond them are written as zeros). Halves of that
// decimal text round away from zero: 0.125 with 2 decimals gives 0.13, 2.5
// with none gives 3, and 1.005 gives 1.01, as the user typed it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <fwl/conversion_errors.h>
#include <fwl/number_text.h>
#include <fwl/unit_conversion.h>
#include <fwl/unit_conversions.h>
#include <fwl/unit_converter_export.h>

namespace fwl {

class FWLUNITCONVERTER_EXPORT UnitConverter {
public:
    using Sets = std::vector<std::shared_ptr<UnitConversions>>;
    using const_iterator = Sets::const_iterator;

    UnitConverter() = default;
    UnitConverter(const UnitConverter&) = delete;
    UnitConverter& operator=(const UnitConverter&) = delete;
    // Moving hands the sets over; sets already given out stay valid. A holder
    // empties a converter by assigning a new one.
    UnitConverter(UnitConverter&&) noexcept = default;
    UnitConverter& operator=(UnitConverter&&) noexcept = default;

    // Adds a conversion to the set of strCategory, creating the set first when
    // the category is new (even if the set then rejects the record). An empty
    // category name is a category like any other. When memory runs out
    // (std::bad_alloc), everything stored stays whole and usable.
    void Add(const std::string& strUnit1, const std::string& strUnit2, const std::string& strCategory,
             double dblConversionFactor, double dblConversionOffset = 0.0, bool blnOffsetFirst = false);

    // The record stored for converting strUnit1 to strUnit2 in strCategory,
    // found as the set's Exists and ConvertValue find it (keys ignore letter
    // case), or nullptr when the category or the pair is not stored; two equal
    // units have no record (ConvertDesc words that case itself). The stored
    // record itself is shared, never a copy, so a caller that words the rule
    // its own way reads the same factor, offset and order as ConvertDesc.
    std::shared_ptr<UnitConversion> FindConversion(std::string_view strUnit1, std::string_view strUnit2,
                                                   std::string_view strCategory) const;

    // The rule for converting strUnit1 to strUnit2 in words, numbers formatted
    // with FormatValue: "multiply by 1.80000 then add 32.000". "multiply by 1"
    // for two equal units; "" when a name is empty or the pair is not stored.
    std::string ConvertDesc(std::string_view strUnit1, std::string_view strUnit2,
                            std::string_view strCategory, uint8_t bytDecPlacesFactor,
                            uint8_t bytDecPlacesOffset, uint8_t bytUseSciBig, uint8_t bytUseSciSmall) const;

    // The value itself for two equal units (exact comparison, no lookup); 0
    // for a category that does not exist; else the set's conversion, which
    // throws KeyNotFoundError for a pair that is not stored and OverflowError
    // for a result beyond a double.
    double ConvertValue(double dblValue, std::string_view strUnit1, std::string_view strUnit2,
                        std::string_view strCategory) const;

    bool Exists(std::string_view strCategory) const;

    // A value for the user, in the regional number format: scientific form
    // ("1.000E+6", "-5.00E-1") when the value is at least 10^bytUseSciBig or
    // below 10^-bytUseSciSmall (so zero and every negative value), with
    // bytDecPlaces decimals (one when 0); otherwise fixed form with digit
    // grouping ("1,234.568"). Non-finite values give "Infinity", "-Infinity"
    // or "NaN".
    static std::string FormatValue(double dblValue, uint8_t bytDecPlaces, uint8_t bytUseSciBig,
                                   uint8_t bytUseSciSmall);

    // Iteration over the sets in order of first appearance (the NewEnum).
    const_iterator begin() const { return m_sets.begin(); }
    const_iterator end() const { return m_sets.end(); }

    int32_t Count() const { return static_cast<int32_t>(m_sets.size()); }

    // The set at a position from 1 to Count() (SubscriptOutOfRangeError
    // otherwise) or of a category name (case ignored; KeyNotFoundError when
    // there is none). The stored set itself is shared, never a copy.
    std::shared_ptr<UnitConversions> Item(int32_t intPosition) const;
    std::shared_ptr<UnitConversions> Item(std::string_view strCategory) const;

    // The category's units joined with ";", "" when the category does not exist.
    std::string SupportedUnits(std::string_view strCategory) const;

private:
    // Category keys ignore the letter case of A-Z: a key is stored folded and
    // looked up with the name as given; the calls live in the library. Neither
    // is noexcept, so the map keeps each key's hash in its node. Programs
    // built against this header free those nodes in their own code (the
    // inline moves and destructor), so the node's layout must not change.
    struct FWLUNITCONVERTER_NO_EXPORT CategoryHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view strCategory) const;
    };
    struct FWLUNITCONVERTER_NO_EXPORT CategoryEqual {
        using is_transparent = void;
        bool operator()(std::string_view strCategory1, std::string_view strCategory2) const;
    };

    UnitConversions* Find(std::string_view strCategory) const;

    Sets m_sets;
    // Folded category name -> index into m_sets.
    std::unordered_map<std::string, std::size_t, CategoryHash, CategoryEqual> m_keys;
};

} // namespace fwl
