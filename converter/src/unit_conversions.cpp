// The records of one category and how adding one conversion derives others.
//
// Records live in insertion order in m_records; a record's position there
// never changes. Three indexes point into it: the folded key, and the exact
// Unit1 and Unit2 names (ascending positions), which the derivation walks
// instead of scanning every record. A record tells its set when a caller
// renames one of its units, so the unit indexes always describe the records as
// they are now, while the key stays the one fixed when the record was added.

#include <fwl/conversion_errors.h>
#include <fwl/unit_conversions.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>

namespace fwl {
namespace {

int16_t SaturatingAdd(int16_t a, int b) {
    const int sum = a + b;
    return static_cast<int16_t>(std::min(sum, static_cast<int>(std::numeric_limits<int16_t>::max())));
}

void InsertSorted(std::vector<std::size_t>& positions, std::size_t position) {
    positions.insert(std::lower_bound(positions.begin(), positions.end(), position), position);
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

UnitConversions::~UnitConversions() {
    for (const auto& record : m_records)
        record->m_owner = nullptr;
}

const UnitConversion* UnitConversions::Find(std::string_view strUnit1, std::string_view strUnit2) const {
    const auto it = m_keys.find(detail::UnitPair{strUnit1, strUnit2});
    return it == m_keys.end() ? nullptr : m_records[it->second].get();
}

bool UnitConversions::Exists(std::string_view strUnit1, std::string_view strUnit2) const {
    return Find(strUnit1, strUnit2) != nullptr;
}

double UnitConversions::ConvertValue(double dblValue, std::string_view strUnit1,
                                     std::string_view strUnit2) const {
    const UnitConversion* record = Find(strUnit1, strUnit2);
    if (record == nullptr) {
        throw KeyNotFoundError("no conversion from \"" + std::string(strUnit1) + "\" to \"" +
                               std::string(strUnit2) + "\" in \"" + m_category + "\"");
    }
    return record->Convert(dblValue);
}

void UnitConversions::DebugCollection(std::ostream* trace) const {
    for (const auto& record : m_records) {
        const std::string line = record->Unit1() + " -> " + record->Unit2() + ": factor " +
                                 TraceNumber(record->ConversionFactor()) + ", offset " +
                                 TraceNumber(record->ConversionOffset());
        if (trace != nullptr)
            *trace << line << '\n';
    }
}

bool UnitConversions::IsUnitSupported(std::string_view strUnit) const {
    return m_byUnit1.find(strUnit) != m_byUnit1.end();
}

std::shared_ptr<UnitConversion> UnitConversions::Item(int32_t intPosition) const {
    if (intPosition < 1 || intPosition > Count())
        throw SubscriptOutOfRangeError("record position " + std::to_string(intPosition) +
                                       " out of range 1.." + std::to_string(Count()));
    return m_records[static_cast<std::size_t>(intPosition - 1)];
}

std::shared_ptr<UnitConversion> UnitConversions::Item(std::string_view strKey) const {
    const auto it = m_keys.find(strKey);
    if (it == m_keys.end())
        throw KeyNotFoundError("no record with the key \"" + std::string(strKey) + "\"");
    return m_records[it->second];
}

std::string UnitConversions::SupportedUnits() const {
    if (!m_supportedUnitsValid) {
        std::vector<std::pair<Position, const std::string*>> firsts;
        firsts.reserve(m_byUnit1.size());
        for (const auto& [unit, positions] : m_byUnit1)
            firsts.emplace_back(positions.front(), &unit);
        std::sort(firsts.begin(), firsts.end());
        m_supportedUnitsCache.clear();
        for (std::size_t i = 0; i < firsts.size(); ++i) {
            if (i > 0)
                m_supportedUnitsCache += ';';
            m_supportedUnitsCache += *firsts[i].second;
        }
        m_supportedUnitsValid = true;
    }
    return m_supportedUnitsCache;
}

bool UnitConversions::AppendIfNew(const std::string& strUnit1, const std::string& strUnit2, double dblFactor,
                                  double dblOffset, bool blnOffsetFirst) {
    if (Exists(strUnit1, strUnit2))
        return false;
    const Position position = m_records.size();
    auto record = std::make_shared<UnitConversion>();
    record->m_unit1 = strUnit1;
    record->m_unit2 = strUnit2;
    record->m_factor = dblFactor;
    record->m_offset = dblOffset;
    record->m_offsetFirst = blnOffsetFirst;
    record->m_owner = this;
    record->m_position = position;
    m_records.push_back(std::move(record));

    std::string key = detail::Folded(strUnit1);
    key.append(1, '|').append(detail::Folded(strUnit2));
    m_keys.emplace(std::move(key), position);
    auto& fromList = m_byUnit1[strUnit1];
    if (fromList.empty())
        m_supportedUnitsValid = false;
    fromList.push_back(position);
    m_byUnit2[strUnit2].push_back(position);
    return true;
}

int16_t UnitConversions::Add(const std::string& strUnit1, const std::string& strUnit2,
                             double dblConversionFactor, double dblConversionOffset, bool blnOffsetFirst) {
    if (dblConversionFactor == 0.0 || strUnit1.empty() || strUnit2.empty() || strUnit1 == strUnit2)
        return 0;

    int16_t count = 0;
    if (AppendIfNew(strUnit1, strUnit2, dblConversionFactor, dblConversionOffset, blnOffsetFirst))
        count = SaturatingAdd(count, 1);
    if (dblConversionOffset == 0.0)
        count = SaturatingAdd(count, AddDerivedConversions(strUnit1, strUnit2, dblConversionFactor));

    // y = x·f + o  <=>  x = (y + (−o))·(1/f), and the reverse: the inverse of
    // either form is the other form.
    const double inverseFactor = 1.0 / dblConversionFactor;
    const double inverseOffset = dblConversionOffset == 0.0 ? 0.0 : -dblConversionOffset;
    if (AppendIfNew(strUnit2, strUnit1, inverseFactor, inverseOffset, !blnOffsetFirst))
        count = SaturatingAdd(count, 1);
    if (dblConversionOffset == 0.0)
        count = SaturatingAdd(count, AddDerivedConversions(strUnit2, strUnit1, inverseFactor));
    return count;
}

int16_t UnitConversions::AddDerivedConversions(const std::string& strUnit1, const std::string& strUnit2,
                                               double dblFactor) {
    // The records that start at the new pair's far end, and those that end at
    // its near end, as they stand before anything is appended. Records
    // appended below can meet neither condition, so the snapshot is complete.
    static const std::vector<Position> none;
    const auto starts = m_byUnit1.find(strUnit2);
    const auto ends = m_byUnit2.find(strUnit1);
    const std::vector<Position> startingAtFarEnd = starts == m_byUnit1.end() ? none : starts->second;
    const std::vector<Position> endingAtNearEnd = ends == m_byUnit2.end() ? none : ends->second;

    int16_t count = 0;
    auto a = startingAtFarEnd.begin();
    auto b = endingAtNearEnd.begin();
    // Visit the candidates in insertion order, each record once: first its
    // link from the far end, then its link into the near end.
    while (a != startingAtFarEnd.end() || b != endingAtNearEnd.end()) {
        Position position;
        if (b == endingAtNearEnd.end() || (a != startingAtFarEnd.end() && *a <= *b))
            position = *a;
        else
            position = *b;
        const bool fromFarEnd = a != startingAtFarEnd.end() && *a == position;
        const bool intoNearEnd = b != endingAtNearEnd.end() && *b == position;
        if (fromFarEnd)
            ++a;
        if (intoNearEnd)
            ++b;

        // Copies: appending may reallocate m_records.
        const std::shared_ptr<UnitConversion> c = m_records[position];
        if (c->ConversionOffset() != 0.0)
            continue;
        if (fromFarEnd && c->Unit2() != strUnit1 &&
            AppendIfNew(strUnit1, c->Unit2(), c->ConversionFactor() * dblFactor, 0.0, false))
            count = SaturatingAdd(count, 1);
        if (intoNearEnd && c->Unit1() != strUnit2 &&
            AppendIfNew(c->Unit1(), strUnit2, c->ConversionFactor() * dblFactor, 0.0, false))
            count = SaturatingAdd(count, 1);
    }
    return count;
}

void UnitConversions::UnitChanged(const UnitConversion& record, bool isUnit1, const std::string& oldUnit,
                                  const std::string& newUnit) {
    auto& index = isUnit1 ? m_byUnit1 : m_byUnit2;
    const Position position = record.m_position;
    if (auto it = index.find(oldUnit); it != index.end()) {
        auto& positions = it->second;
        const auto at = std::lower_bound(positions.begin(), positions.end(), position);
        if (at != positions.end() && *at == position)
            positions.erase(at);
        if (positions.empty())
            index.erase(it);
    }
    InsertSorted(index[newUnit], position);
    if (isUnit1)
        m_supportedUnitsValid = false;
}

} // namespace fwl
