#pragma once

// The storage behind one category set, shared by the set and by every record
// handle it gives out (so a handle stays usable after its set is gone).
//
// Memory matters here: a category of N units listed against one common unit
// stores N·(N−1) records, a million for a thousand units. So:
//  - every unit name is held once; a record holds two 32-bit name ids;
//  - records are 24 bytes in a chunked sequence (no reallocation peak);
//  - the key index is an open-addressing table of record positions, keyed by
//    the ids of the two case-folded names, so it holds no text at all and
//    two different pairs of units can never share a key, whatever characters
//    the names contain;
//  - the unit indexes (which records start, and which end, at a unit) are
//    lists of positions per name id.
// UnitConversion objects exist only while a caller holds one: the store hands
// out at most one live object per record, so Item() and iteration give the
// same object for the same record.
//
// Every change is all or nothing, also when memory runs out part way: a record
// is either stored with all its indexes or not at all.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "folded_key.h"

namespace fwl {
class UnitConversion;
}

namespace fwl::detail {

using NameId = std::uint32_t;
using Position = std::uint32_t; // index of a record, in insertion order

struct StoredRecord {
    double factor = 0.0;
    double offset = 0.0;
    NameId unit1 : 31 = 0;
    std::uint32_t offsetFirst : 1 = 0;
    NameId unit2 : 31 = 0;
    // Set once a caller renamed a unit; the key's units are then kept aside.
    std::uint32_t renamed : 1 = 0;
};
static_assert(sizeof(StoredRecord) == 24);

// value × factor + offset, or (value + offset) × factor; OverflowError when a
// finite value gives a result beyond a double.
double ApplyConversion(const StoredRecord& record, double value);

class RecordStore {
public:
    static constexpr NameId kMaxNames = (NameId{1} << 31) - 1;

    RecordStore() = default;
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;

    // --- Names ---------------------------------------------------------------
    // The id of a name, adding it when new.
    NameId Intern(std::string_view name);
    const std::string& Name(NameId id) const { return m_names[id]; }
    std::optional<NameId> FindName(std::string_view name) const;

    // --- Records -------------------------------------------------------------
    std::size_t Count() const { return m_records.size(); }
    const StoredRecord& Record(Position position) const { return m_records[position]; }
    StoredRecord& Record(Position position) { return m_records[position]; }

    // The record stored under the key of these two units (case ignored).
    std::optional<Position> Find(std::string_view unit1, std::string_view unit2) const;
    // The earliest record whose key, written unit1 + "|" + unit2, reads as
    // this text (case ignored); a text with several "|" is tried at each.
    std::optional<Position> FindJoinedKey(std::string_view key) const;

    // Appends a record under the key of its two units unless that key is
    // stored; true when appended.
    bool Append(NameId unit1, NameId unit2, double factor, double offset, bool offsetFirst);
    // A record that is not in the key index (a record made on its own).
    Position AppendUnindexed();

    // Renames a unit of a stored record; the key stays what it was.
    void RenameUnit(Position position, bool isUnit1, std::string_view name);

    // Positions of the records whose current Unit1 (Unit2) is this name, ascending.
    const std::vector<Position>& StartingAt(NameId id) const { return m_byUnit1[id]; }
    const std::vector<Position>& EndingAt(NameId id) const { return m_byUnit2[id]; }

    // The distinct Unit1 names in order of first occurrence, joined with ";".
    const std::string& SupportedUnits() const;

    // --- Record objects ------------------------------------------------------
    static std::shared_ptr<UnitConversion> Handle(const std::shared_ptr<RecordStore>& store,
                                                  Position position);
    void HandleGone(Position position) { m_handles.erase(position); }

private:
    std::pair<NameId, NameId> KeyNames(Position position) const;
    std::uint64_t KeyOf(Position position) const;
    std::optional<Position> FindKey(std::uint64_t key) const;
    void ReserveKeySlot();
    void InsertKey(Position position);
    void InsertSorted(std::vector<Position>& positions, Position position);

    std::deque<std::string> m_names; // a deque keeps references stable
    std::vector<NameId> m_foldedOf;  // name id -> id of its folded form
    std::unordered_map<std::string_view, NameId> m_nameIds;
    std::unordered_map<std::string, NameId, FoldedKeyHash, FoldedKeyEqual> m_foldedIds;
    std::vector<std::vector<Position>> m_byUnit1; // by name id
    std::vector<std::vector<Position>> m_byUnit2;

    std::deque<StoredRecord> m_records;
    std::vector<Position> m_slots; // key index: open addressing, linear probing
    std::size_t m_keyed = 0;       // records in the key index
    std::unordered_map<Position, std::pair<NameId, NameId>> m_keyUnits; // renamed records only

    std::unordered_map<Position, std::weak_ptr<UnitConversion>> m_handles;
    mutable std::string m_supportedUnits;
    mutable bool m_supportedUnitsValid = true;
};

} // namespace fwl::detail
