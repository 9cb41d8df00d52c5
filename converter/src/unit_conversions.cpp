// The records of one category and how adding one conversion derives others.
//
// The records live in a RecordStore (record_store.h) in insertion order; a
// record's position there never changes. The derivation walks the store's
// unit indexes instead of scanning every record. A record renamed by a caller
// moves in the unit indexes, so they always describe the records as they are
// now, while its key stays the one fixed when it was added.

#include <fwl/conversion_errors.h>
#include <fwl/unit_conversions.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <ostream>

#include "record_store.h"

namespace fwl {
namespace {

int16_t SaturatingAdd(int16_t a, int b) {
    const int sum = a + b;
    return static_cast<int16_t>(std::min(sum, static_cast<int>(std::numeric_limits<int16_t>::max())));
}

// A number with one to six decimals, as the trace shows it.
std::string TraceNumber(double value) {
    char buffer[400];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    std::string text(buffer, result.ptr);
    while (text.size() > 1 && text.back() == '0' && text[text.size() - 2] != '.')
        text.pop_back();
    return text;
}

} // namespace

UnitConversions::UnitConversions()
    : m_store(std::make_shared<detail::RecordStore>()) {}

UnitConversions::~UnitConversions() = default;

UnitConversions::const_iterator::reference UnitConversions::const_iterator::operator*() const {
    if (!m_current)
        m_current = detail::RecordStore::Handle(m_set->m_store, static_cast<detail::Position>(m_position));
    return m_current;
}

int32_t UnitConversions::Count() const { return static_cast<int32_t>(m_store->Count()); }

bool UnitConversions::Exists(std::string_view strUnit1, std::string_view strUnit2) const {
    return m_store->Find(strUnit1, strUnit2).has_value();
}

double UnitConversions::ConvertValue(double dblValue, std::string_view strUnit1,
                                     std::string_view strUnit2) const {
    const auto position = m_store->Find(strUnit1, strUnit2);
    if (!position) {
        throw KeyNotFoundError("no conversion from \"" + std::string(strUnit1) + "\" to \"" +
                               std::string(strUnit2) + "\" in \"" + m_category + "\"");
    }
    return detail::ApplyConversion(m_store->Record(*position), dblValue);
}

void UnitConversions::DebugCollection(std::ostream* trace) const {
    for (std::size_t position = 0; position < m_store->Count(); ++position) {
        const auto& record = m_store->Record(static_cast<detail::Position>(position));
        const std::string line = m_store->Name(record.unit1) + " -> " + m_store->Name(record.unit2) +
                                 ": factor " + TraceNumber(record.factor) + ", offset " +
                                 TraceNumber(record.offset);
        if (trace != nullptr)
            *trace << line << '\n';
    }
}

bool UnitConversions::IsUnitSupported(std::string_view strUnit) const {
    const auto id = m_store->FindName(strUnit);
    return id && !m_store->StartingAt(*id).empty();
}

std::shared_ptr<UnitConversion> UnitConversions::Item(int32_t intPosition) const {
    if (intPosition < 1 || intPosition > Count())
        throw SubscriptOutOfRangeError("record position " + std::to_string(intPosition) +
                                       " out of range 1.." + std::to_string(Count()));
    return detail::RecordStore::Handle(m_store, static_cast<detail::Position>(intPosition - 1));
}

std::shared_ptr<UnitConversion> UnitConversions::Item(std::string_view strKey) const {
    const auto position = m_store->FindJoinedKey(strKey);
    if (!position)
        throw KeyNotFoundError("no record with the key \"" + std::string(strKey) + "\"");
    return detail::RecordStore::Handle(m_store, *position);
}

std::string UnitConversions::SupportedUnits() const { return m_store->SupportedUnits(); }

int16_t UnitConversions::Add(const std::string& strUnit1, const std::string& strUnit2,
                             double dblConversionFactor, double dblConversionOffset, bool blnOffsetFirst) {
    if (dblConversionFactor == 0.0 || strUnit1.empty() || strUnit2.empty() || strUnit1 == strUnit2)
        return 0;

    detail::RecordStore& store = *m_store;
    const detail::NameId unit1 = store.Intern(strUnit1);
    const detail::NameId unit2 = store.Intern(strUnit2);

    int16_t count = 0;
    if (store.Append(unit1, unit2, dblConversionFactor, dblConversionOffset, blnOffsetFirst))
        count = SaturatingAdd(count, 1);
    if (dblConversionOffset == 0.0)
        count = SaturatingAdd(count, AddDerivedConversions(unit1, unit2, dblConversionFactor));

    // y = x·f + o  <=>  x = (y + (−o))·(1/f), and the reverse: the inverse of
    // either form is the other form.
    const double inverseFactor = 1.0 / dblConversionFactor;
    const double inverseOffset = dblConversionOffset == 0.0 ? 0.0 : -dblConversionOffset;
    if (store.Append(unit2, unit1, inverseFactor, inverseOffset, !blnOffsetFirst))
        count = SaturatingAdd(count, 1);
    if (dblConversionOffset == 0.0)
        count = SaturatingAdd(count, AddDerivedConversions(unit2, unit1, inverseFactor));
    return count;
}

int16_t UnitConversions::AddDerivedConversions(detail::NameId unit1, detail::NameId unit2, double dblFactor) {
    // The records that start at the new pair's far end, and those that end at
    // its near end, as they stand before anything is appended. Records
    // appended below can meet neither condition (their units rule it out), so
    // neither list grows during the walk; the lengths are fixed anyway.
    detail::RecordStore& store = *m_store;
    const std::vector<detail::Position>& startingAtFarEnd = store.StartingAt(unit2);
    const std::vector<detail::Position>& endingAtNearEnd = store.EndingAt(unit1);
    const std::size_t startCount = startingAtFarEnd.size();
    const std::size_t endCount = endingAtNearEnd.size();

    int16_t count = 0;
    std::size_t a = 0;
    std::size_t b = 0;
    // Visit the candidates in insertion order, each record once: first its
    // link from the far end, then its link into the near end.
    while (a < startCount || b < endCount) {
        detail::Position position;
        if (b == endCount || (a < startCount && startingAtFarEnd[a] <= endingAtNearEnd[b]))
            position = startingAtFarEnd[a];
        else
            position = endingAtNearEnd[b];
        const bool fromFarEnd = a < startCount && startingAtFarEnd[a] == position;
        const bool intoNearEnd = b < endCount && endingAtNearEnd[b] == position;
        if (fromFarEnd)
            ++a;
        if (intoNearEnd)
            ++b;

        // A copy: appending may move records.
        const detail::StoredRecord c = store.Record(position);
        if (c.offset != 0.0)
            continue;
        if (fromFarEnd && c.unit2 != unit1 && store.Append(unit1, c.unit2, c.factor * dblFactor, 0.0, false))
            count = SaturatingAdd(count, 1);
        if (intoNearEnd && c.unit1 != unit2 && store.Append(c.unit1, unit2, c.factor * dblFactor, 0.0, false))
            count = SaturatingAdd(count, 1);
    }
    return count;
}

} // namespace fwl
