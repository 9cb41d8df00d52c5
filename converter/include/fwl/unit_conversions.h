#pragma once

// The conversions of one category. Adding a conversion also stores its
// inverse and, when it has no offset, derives the conversions that link it to
// the units already tied to either of its ends (one step deep), so a data file
// that lists every unit against one common unit yields every pair.
//
// Records are kept in insertion order under the key of their two units, which
// is written Unit1 + "|" + Unit2 but held as the pair of names, so units whose
// names hold "|" never share a key. Key lookups ignore letter case; unit
// comparisons everywhere else are exact.
// Letter case is folded for the ASCII letters A-Z only: other characters,
// including the bytes of UTF-8 letters such as µ or Å, must match exactly.
//
// The derivation follows a one-pass walk over the records in insertion order,
// but finds the records that can take part through indexes by Unit1 and by
// Unit2, so a category of N units listed against one common unit loads in
// time proportional to the N·(N−1) records it stores, in about 50 bytes a
// record (each unit name is held once; see record_store.h).

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <fwl/unit_conversion.h>
#include <fwl/unit_converter_export.h>

namespace fwl {

class FWLUNITCONVERTER_EXPORT UnitConversions {
public:
    // Iteration in insertion order (the collection's NewEnum). Each step
    // gives the stored record as Item() gives it.
    class FWLUNITCONVERTER_EXPORT const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::shared_ptr<UnitConversion>;
        using difference_type = std::ptrdiff_t;
        using pointer = const value_type*;
        using reference = const value_type&;

        const_iterator() = default;
        reference operator*() const;
        pointer operator->() const { return &**this; }
        const_iterator& operator++() {
            ++m_position;
            m_current.reset();
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const const_iterator& other) const { return m_position == other.m_position; }

    private:
        friend class UnitConversions;
        const_iterator(const UnitConversions* set, std::size_t position)
            : m_set(set)
            , m_position(position) {}

        const UnitConversions* m_set = nullptr;
        std::size_t m_position = 0;
        mutable value_type m_current;
    };

    UnitConversions();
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

    int32_t Count() const;

    // True when some record's Unit1 equals strUnit exactly.
    bool IsUnitSupported(std::string_view strUnit) const;

    // The record at a position from 1 to Count() (SubscriptOutOfRangeError
    // otherwise), or under a key "unit1|unit2" (case ignored; KeyNotFoundError
    // when not stored). The stored record itself is shared, never a copy.
    // Unit names may hold "|" themselves: a key text that several records
    // could be written as ("a|b|c" for a → b|c and for a|b → c) gives the
    // earliest added of them; Exists and ConvertValue, which take the two
    // units apart, never mix them up.
    std::shared_ptr<UnitConversion> Item(int32_t intPosition) const;
    std::shared_ptr<UnitConversion> Item(std::string_view strKey) const;

    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, static_cast<std::size_t>(Count())); }

    bool Exists(std::string_view strUnit1, std::string_view strUnit2) const;

    // Stores the conversion, its inverse and the derived conversions; returns
    // how many records were added. Rejected (0, nothing stored): a factor of
    // 0, an empty unit, or two equal units. When memory runs out part way
    // (std::bad_alloc), the records stored up to then stay, each complete.
    int16_t Add(const std::string& strUnit1, const std::string& strUnit2, double dblConversionFactor,
                double dblConversionOffset = 0.0, bool blnOffsetFirst = false);

    // The distinct Unit1 values in order of first occurrence, joined with ";".
    std::string SupportedUnits() const;

    const std::string& Category() const { return m_category; }
    void SetCategory(std::string strNewValue) { m_category = std::move(strNewValue); }

private:
    friend class UnitConverter;

    int16_t AddDerivedConversions(std::uint32_t unit1, std::uint32_t unit2, double dblFactor);

    std::string m_category;
    std::shared_ptr<detail::RecordStore> m_store;
};

} // namespace fwl
