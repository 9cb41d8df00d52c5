#include "record_store.h"

#include <fwl/conversion_errors.h>
#include <fwl/unit_conversion.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace fwl::detail {
namespace {

constexpr Position kEmptySlot = std::numeric_limits<Position>::max();

std::uint64_t PairKey(NameId folded1, NameId folded2) { return (std::uint64_t{folded1} << 32) | folded2; }

// splitmix64's finaliser: consecutive ids spread over the whole table.
std::size_t SlotHash(std::uint64_t key) {
    key ^= key >> 30;
    key *= 0xbf58476d1ce4e5b9ULL;
    key ^= key >> 27;
    key *= 0x94d049bb133111ebULL;
    key ^= key >> 31;
    return static_cast<std::size_t>(key);
}

} // namespace

double ApplyConversion(const StoredRecord& record, double value) {
    const double result =
        record.offsetFirst ? (value + record.offset) * record.factor : value * record.factor + record.offset;
    if (!std::isfinite(result) && std::isfinite(value))
        throw OverflowError("conversion result out of range");
    return result;
}

NameId RecordStore::Intern(std::string_view name) {
    if (const auto it = m_nameIds.find(name); it != m_nameIds.end())
        return it->second;
    if (m_names.size() >= kMaxNames)
        throw std::length_error("too many unit names");

    const auto id = static_cast<NameId>(m_names.size());
    const auto folded = m_foldedIds.find(name);
    const bool newFolded = folded == m_foldedIds.end();
    const NameId foldedId = newFolded ? static_cast<NameId>(m_foldedIds.size()) : folded->second;

    // Each step can run out of memory; undo the ones done so far.
    m_names.emplace_back(name);
    int done = 1;
    try {
        m_foldedOf.push_back(foldedId);
        ++done;
        m_byUnit1.emplace_back();
        ++done;
        m_byUnit2.emplace_back();
        ++done;
        if (newFolded)
            m_foldedIds.emplace(Folded(name), foldedId);
        ++done;
        m_nameIds.emplace(std::string_view(m_names.back()), id);
    } catch (...) {
        if (done >= 5 && newFolded)
            m_foldedIds.erase(m_foldedIds.find(name));
        if (done >= 4)
            m_byUnit2.pop_back();
        if (done >= 3)
            m_byUnit1.pop_back();
        if (done >= 2)
            m_foldedOf.pop_back();
        m_names.pop_back();
        throw;
    }
    return id;
}

std::optional<NameId> RecordStore::FindName(std::string_view name) const {
    const auto it = m_nameIds.find(name);
    if (it == m_nameIds.end())
        return std::nullopt;
    return it->second;
}

std::pair<NameId, NameId> RecordStore::KeyNames(Position position) const {
    const StoredRecord& record = m_records[position];
    if (record.renamed)
        return m_keyUnits.at(position);
    return {record.unit1, record.unit2};
}

std::uint64_t RecordStore::KeyOf(Position position) const {
    const auto [unit1, unit2] = KeyNames(position);
    return PairKey(m_foldedOf[unit1], m_foldedOf[unit2]);
}

std::optional<Position> RecordStore::FindKey(std::uint64_t key) const {
    if (m_slots.empty())
        return std::nullopt;
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t slot = SlotHash(key) & mask;; slot = (slot + 1) & mask) {
        const Position position = m_slots[slot];
        if (position == kEmptySlot)
            return std::nullopt;
        if (KeyOf(position) == key)
            return position;
    }
}

std::optional<Position> RecordStore::Find(std::string_view unit1, std::string_view unit2) const {
    const auto folded1 = m_foldedIds.find(unit1);
    if (folded1 == m_foldedIds.end())
        return std::nullopt;
    const auto folded2 = m_foldedIds.find(unit2);
    if (folded2 == m_foldedIds.end())
        return std::nullopt;
    return FindKey(PairKey(folded1->second, folded2->second));
}

std::optional<Position> RecordStore::FindJoinedKey(std::string_view key) const {
    std::optional<Position> earliest;
    for (std::size_t bar = key.find('|'); bar != std::string_view::npos; bar = key.find('|', bar + 1)) {
        const auto found = Find(key.substr(0, bar), key.substr(bar + 1));
        if (found && (!earliest || *found < *earliest))
            earliest = found;
    }
    return earliest;
}

void RecordStore::ReserveKeySlot() {
    // At most three quarters full, so probes stay short.
    if ((m_keyed + 1) * 4 <= m_slots.size() * 3)
        return;
    std::vector<Position> slots(std::max<std::size_t>(16, m_slots.size() * 2), kEmptySlot);
    const std::size_t mask = slots.size() - 1;
    for (const Position position : m_slots) {
        if (position == kEmptySlot)
            continue;
        std::size_t slot = SlotHash(KeyOf(position)) & mask;
        while (slots[slot] != kEmptySlot)
            slot = (slot + 1) & mask;
        slots[slot] = position;
    }
    m_slots.swap(slots);
}

void RecordStore::InsertKey(Position position) {
    const std::size_t mask = m_slots.size() - 1;
    std::size_t slot = SlotHash(KeyOf(position)) & mask;
    while (m_slots[slot] != kEmptySlot)
        slot = (slot + 1) & mask;
    m_slots[slot] = position;
    ++m_keyed;
}

bool RecordStore::Append(NameId unit1, NameId unit2, double factor, double offset, bool offsetFirst) {
    if (FindKey(PairKey(m_foldedOf[unit1], m_foldedOf[unit2])))
        return false;
    if (m_records.size() >= kEmptySlot)
        throw std::length_error("too many records in one category");

    const auto position = static_cast<Position>(m_records.size());
    ReserveKeySlot();
    StoredRecord record;
    record.factor = factor;
    record.offset = offset;
    record.unit1 = unit1;
    record.unit2 = unit2;
    record.offsetFirst = offsetFirst ? 1 : 0;
    m_records.push_back(record);
    try {
        m_byUnit1[unit1].push_back(position);
        try {
            m_byUnit2[unit2].push_back(position);
        } catch (...) {
            m_byUnit1[unit1].pop_back();
            throw;
        }
    } catch (...) {
        m_records.pop_back();
        throw;
    }
    InsertKey(position); // cannot fail: the slot is reserved
    if (m_byUnit1[unit1].size() == 1)
        m_supportedUnitsValid = false;
    return true;
}

Position RecordStore::AppendUnindexed() {
    const NameId none = Intern("");
    const auto position = static_cast<Position>(m_records.size());
    StoredRecord record;
    record.unit1 = none;
    record.unit2 = none;
    m_records.push_back(record);
    return position;
}

void RecordStore::InsertSorted(std::vector<Position>& positions, Position position) {
    positions.insert(std::lower_bound(positions.begin(), positions.end(), position), position);
}

void RecordStore::RenameUnit(Position position, bool isUnit1, std::string_view name) {
    const NameId id = Intern(name);
    StoredRecord& record = m_records[position];
    const NameId old = isUnit1 ? record.unit1 : record.unit2;
    if (id == old)
        return;
    const bool firstRename = !record.renamed;
    if (firstRename)
        m_keyUnits.emplace(position, std::pair<NameId, NameId>{NameId{record.unit1}, NameId{record.unit2}});
    auto& index = isUnit1 ? m_byUnit1 : m_byUnit2;
    try {
        InsertSorted(index[id], position);
    } catch (...) {
        if (firstRename)
            m_keyUnits.erase(position);
        throw;
    }
    auto& oldPositions = index[old];
    const auto at = std::lower_bound(oldPositions.begin(), oldPositions.end(), position);
    if (at != oldPositions.end() && *at == position)
        oldPositions.erase(at);
    if (isUnit1) {
        record.unit1 = id;
        m_supportedUnitsValid = false;
    } else {
        record.unit2 = id;
    }
    record.renamed = 1;
}

const std::string& RecordStore::SupportedUnits() const {
    if (!m_supportedUnitsValid) {
        std::vector<std::pair<Position, NameId>> firsts;
        for (NameId id = 0; id < m_byUnit1.size(); ++id) {
            if (!m_byUnit1[id].empty())
                firsts.emplace_back(m_byUnit1[id].front(), id);
        }
        std::sort(firsts.begin(), firsts.end());
        std::string units;
        for (std::size_t i = 0; i < firsts.size(); ++i) {
            if (i > 0)
                units += ';';
            units += m_names[firsts[i].second];
        }
        m_supportedUnits = std::move(units);
        m_supportedUnitsValid = true;
    }
    return m_supportedUnits;
}

std::shared_ptr<UnitConversion> RecordStore::Handle(const std::shared_ptr<RecordStore>& store,
                                                    Position position) {
    auto& handles = store->m_handles;
    if (const auto it = handles.find(position); it != handles.end()) {
        if (auto live = it->second.lock())
            return live;
    }
    // The object forgets itself in the store when its last holder lets go.
    std::shared_ptr<UnitConversion> handle(new UnitConversion(store, position), [](UnitConversion* record) {
        record->m_store->HandleGone(record->m_position);
        delete record;
    });
    handles[position] = handle;
    return handle;
}

} // namespace fwl::detail
