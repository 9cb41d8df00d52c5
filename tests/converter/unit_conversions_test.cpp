// The records of one category: what Add stores, derives and refuses, and how
// records are found again.

#include <fwl/unit_converter.h>

#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "derivation_model.h"

namespace {

using fwl::UnitConversions;

// A snapshot of one record, taken so a test can compare order and factors by position. The key is
// built from the unit names as they stand now, which is also the text form Item accepts.
struct Stored {
    std::string key;
    double factor;
};

// Walks the set with its own iterators, so the positions compared later are those of begin() to
// end(), not of Item(number).
std::vector<Stored> Records(const UnitConversions& set) {
    std::vector<Stored> records;
    for (const auto& r : set)
        records.push_back({r->Unit1() + "|" + r->Unit2(), r->ConversionFactor()});
    return records;
}

TEST(UnitConversionsAdd, DerivesOneStepDeepInInsertionOrder) {
    UnitConversions set;
    // Add returns how many records it stored, not whether it succeeded: here A|B and its inverse
    // B|A.
    EXPECT_EQ(set.Add("A", "B", 2), 2);
    // Four records come from one call: A|C itself, B|C reached through A, and then the inverses of
    // both. The new forward records are stored before the inverses, which is the order the key
    // list below pins down.
    EXPECT_EQ(set.Add("A", "C", 3), 4);

    const auto records = Records(set);
    const std::vector<std::string> keys = {"A|B", "B|A", "A|C", "B|C", "C|A", "C|B"};
    // This must stop the test on a mismatch, because the loop below indexes records by the
    // positions of keys.
    ASSERT_EQ(records.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(records[i].key, keys[i]) << "record " << i;
    // B to A is 1/2 and A to C is 3, so B|C is 0.5 * 3 = 1.5. Its inverse C|B is 2/3, the same as
    // C to A (1/3) times A to B (2).
    EXPECT_DOUBLE_EQ(set.Item("B|C")->ConversionFactor(), 1.5);
    EXPECT_DOUBLE_EQ(set.Item("C|A")->ConversionFactor(), 1.0 / 3);
    EXPECT_DOUBLE_EQ(set.Item("C|B")->ConversionFactor(), 2.0 / 3);
    // Units are listed in the order they first appear as the first unit of a record, each one
    // once.
    EXPECT_EQ(set.SupportedUnits(), "A;B;C");
}

// The third Add joins A-B to C-D through B|C. A|C goes A to B to C and B|D goes B to C to D, each
// with one stored record besides the new one. A to D would need a stored record on both sides of
// the new one, so it is not derived.
TEST(UnitConversionsAdd, JoiningTwoGroupsLinksOnlyTheNamedUnits) {
    UnitConversions set;
    set.Add("A", "B", 2);
    set.Add("C", "D", 5);
    set.Add("B", "C", 7);
    // Each key is one letter, "|" and one letter: the first character gives the first unit and the
    // text from index 2 gives the second.
    for (const char* key : {"A|B", "A|C", "B|C", "B|D", "C|D", "B|A", "C|A", "C|B", "D|B", "D|C"})
        EXPECT_TRUE(set.Exists(std::string(key, 1), std::string(key + 2))) << key;
    EXPECT_FALSE(set.Exists("A", "D"));
    EXPECT_FALSE(set.Exists("D", "A"));
    // ConvertValue looks up a stored record and does not chain several at run time, so a pair that
    // Add left out throws even though a path A, B, C, D exists.
    EXPECT_THROW(set.ConvertValue(1, "A", "D"), fwl::KeyNotFoundError);
    // A to B is 2 and B to C is 7, so the derived factor is 14.
    EXPECT_DOUBLE_EQ(set.ConvertValue(1, "A", "C"), 14);
}

TEST(UnitConversionsAdd, OffsetRecordGetsOnlyItsExactInverse) {
    UnitConversions set;
    set.Add("Kelvin", "Rankine", 1.8);
    // An offset makes the record more than a plain factor, so nothing is combined with it. The
    // count of 2 is the record and its inverse.
    EXPECT_EQ(set.Add("Celsius", "Fahrenheit", 1.8, 32), 2);
    EXPECT_EQ(set.Add("Fahrenheit", "Rankine", 1, 459.67), 2); // no derivation through either end
    // Three calls stored two records each. Celsius to Rankine and Kelvin to Fahrenheit are absent,
    // although the units are linked by the records around them.
    EXPECT_EQ(set.Count(), 6);

    // The forward record multiplies and then adds: 100 * 1.8 + 32 = 212. Undoing it has to reverse
    // the order as well, so the inverse carries offset -32 with OffsetFirst set: (212 - 32) / 1.8
    // = 100. Adding the offset after the factor would give about 85.8.
    const auto inverse = set.Item("Fahrenheit|Celsius");
    EXPECT_DOUBLE_EQ(inverse->ConversionFactor(), 1 / 1.8);
    EXPECT_EQ(inverse->ConversionOffset(), -32);
    EXPECT_TRUE(inverse->OffsetFirst());
    EXPECT_DOUBLE_EQ(set.ConvertValue(100, "Celsius", "Fahrenheit"), 212);
    EXPECT_DOUBLE_EQ(set.ConvertValue(212, "Fahrenheit", "Celsius"), 100);
    EXPECT_DOUBLE_EQ(set.ConvertValue(-40, "Fahrenheit", "Celsius"), -40);
}

// Each row starts from its own set. A refused Add returns 0 and leaves the count unchanged, and
// does not throw.
TEST(UnitConversionsAdd, RefusalsAndRepeats) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> before; // each added with factor 2
        std::string unit1, unit2;
        double factor;
        int added;
        int countAfter;
    };
    // Both directions of a pair are stored together, so adding the reverse of a stored pair counts
    // as a repeat. For m and M the record m|M is stored, but its inverse M|m is the same key once
    // case is ignored, so one record results instead of two.
    const Case cases[] = {
        {"zero factor", {}, "A", "B", 0, 0, 0},
        {"empty first unit", {}, "", "B", 1, 0, 0},
        {"empty second unit", {}, "A", "", 1, 0, 0},
        {"same unit", {}, "A", "A", 1, 0, 0},
        {"negative factor accepted", {}, "A", "B", -2, 2, 2},
        {"repeat", {{"A", "B"}}, "A", "B", 2, 0, 2},
        {"reverse of stored", {{"A", "B"}}, "B", "A", 0.5, 0, 2},
        {"case-only repeat", {{"meter", "foot"}}, "Meter", "Foot", 3, 0, 2},
        {"inverse key clashes ignoring case", {}, "m", "M", 1000, 1, 1},
    };
    for (const auto& c : cases) {
        UnitConversions set;
        for (const auto& [u1, u2] : c.before)
            set.Add(u1, u2, 2);
        EXPECT_EQ(set.Add(c.unit1, c.unit2, c.factor), c.added) << c.name;
        EXPECT_EQ(set.Count(), c.countAfter) << c.name;
    }
}

// Looking up a pair ignores case, but the list of supported units compares names exactly. A caller
// that checks IsUnitSupported first can therefore get false for a unit that ConvertValue would
// accept.
TEST(UnitConversionsLookup, KeysIgnoreCaseUnitsDoNot) {
    UnitConversions set;
    set.Add("Meter", "foot", 3.2808399);
    EXPECT_TRUE(set.Exists("METER", "FOOT"));
    EXPECT_EQ(set.Item("meter|FOOT"), set.Item(1));
    EXPECT_DOUBLE_EQ(set.ConvertValue(2, "meter", "Foot"), 6.5616798);
    EXPECT_TRUE(set.IsUnitSupported("Meter"));
    EXPECT_FALSE(set.IsUnitSupported("meter"));
    // A key text is not a unit name.
    EXPECT_FALSE(set.IsUnitSupported("Meter|foot"));
    // Only the ASCII letters fold.
    set.Add("\xC3\x85ngstr\xC3\xB6m", "Meter", 1e-10);
    // The letters N, G, S, T, R and M fold, while the two-byte characters are compared byte for
    // byte. The next line changes one such byte from 85 to A5 and the pair is no longer found.
    EXPECT_TRUE(set.Exists("\xC3\x85NGSTR\xC3\xB6M", "meter"));
    EXPECT_FALSE(set.Exists("\xC3\xA5ngstr\xC3\xB6m", "meter"));
}

// Numbers and keys fail with different error types, and both can also be caught as standard
// exceptions: out_of_range for a bad number, invalid_argument for an unknown key.
TEST(UnitConversionsLookup, ErrorsNameTheirKind) {
    UnitConversions set;
    EXPECT_EQ(set.SupportedUnits(), "");
    EXPECT_THROW(set.Item(1), fwl::SubscriptOutOfRangeError);
    set.Add("A", "B", 2);
    // Positions run from 1 to Count(). With two records stored, 0 and 3 are the nearest values
    // outside the range.
    EXPECT_THROW(set.Item(0), fwl::SubscriptOutOfRangeError);
    EXPECT_THROW(set.Item(3), fwl::SubscriptOutOfRangeError);
    EXPECT_THROW(set.Item(-1), std::out_of_range);
    EXPECT_NO_THROW(set.Item(2));
    EXPECT_THROW(set.Item("A|C"), fwl::KeyNotFoundError);
    EXPECT_THROW(set.Item("A|C"), std::invalid_argument);
    // The set has no shortcut for equal units. A unit is not stored against itself, so this is an
    // unknown key like any other.
    EXPECT_THROW(set.ConvertValue(1, "A", "A"), fwl::KeyNotFoundError);
    // 1e308 * 2 is beyond the largest double, about 1.8e308. The result is reported as an error
    // rather than returned as infinity.
    EXPECT_THROW(set.ConvertValue(1e308, "A", "B"), fwl::OverflowError);
}

TEST(UnitConversionsLookup, ItemHandsOutTheStoredRecord) {
    UnitConversions set;
    set.Add("A", "B", 2);
    // The change goes through the pointer Item returned, and the set's own conversion sees it, so
    // no copy stands between them.
    set.Item("a|b")->SetConversionFactor(4);
    EXPECT_DOUBLE_EQ(set.ConvertValue(1, "A", "B"), 4);
    EXPECT_EQ(set.Item(1).get(), set.begin()->get());
}

// The key is the pair of unit names, not their joined text, so names holding
// "|" never share a key with another pair.
TEST(UnitConversionsLookup, NamesHoldingTheKeySeparatorNeverCollide) {
    UnitConversions set;
    // Joined with "|", this pair and the next both read "a|b|c", and the two after them both read
    // "a||b". The returned counts show that none is taken for a repeat.
    EXPECT_EQ(set.Add("a|b", "c", 2), 2);
    EXPECT_EQ(set.Add("a", "b|c", 3), 2);
    EXPECT_EQ(set.Add("a|", "b", 5), 2);
    EXPECT_EQ(set.Add("a", "|b", 7), 4); // a already leads to b|c: |b <-> b|c as well
    struct Case {
        const char* unit1;
        const char* unit2;
        double factor;
    };
    // The rows read the pairs back in both directions and in changed case, so a mix-up between two
    // pairs with the same joined text would show as a wrong factor.
    const Case cases[] = {
        {"a|b", "c", 2},       {"c", "a|b", 0.5}, {"A|B", "C", 2}, {"a", "b|c", 3},
        {"B|C", "A", 1.0 / 3}, {"a|", "b", 5},    {"a", "|b", 7},  {"|B", "a", 1.0 / 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.unit1) + " -> " + c.unit2);
        EXPECT_TRUE(set.Exists(c.unit1, c.unit2));
        EXPECT_DOUBLE_EQ(set.ConvertValue(1, c.unit1, c.unit2), c.factor);
    }
    // Exists takes the two names apart, so the stored pair "a|" and "b" does not answer for "a"
    // and "b".
    EXPECT_FALSE(set.Exists("a", "b"));
    EXPECT_FALSE(set.Exists("a|b", "b|c"));
    EXPECT_EQ(set.Count(), 10);

    // A key text that either record could be written as gives the earlier one.
    EXPECT_EQ(set.Item("A|B|C"), set.Item(1));
    // This text could also be split as b and c|a, but no such pair is stored, so the split that
    // exists is found.
    EXPECT_EQ(set.Item("b|c|a")->Unit1(), "b|c");
    EXPECT_EQ(set.Item("a||b"), set.Item("a|"
                                         "|b"));
    EXPECT_EQ(set.Item("a||b")->Unit1(), "a|");
    // Every split at a "|" is a possible pair here and none is stored. The next text has no
    // separator and so cannot name a pair at all.
    EXPECT_THROW(set.Item("a|b|c|d"), fwl::KeyNotFoundError);
    EXPECT_THROW(set.Item("abc"), fwl::KeyNotFoundError);
}

// A record is one shared object while anyone holds it, and stays usable after
// its set is gone.
TEST(UnitConversionsLookup, RecordsAreSharedAndOutliveTheirSet) {
    // Declared outside the block so that it still holds the record when the set is destroyed at
    // the closing brace.
    std::shared_ptr<fwl::UnitConversion> kept;
    {
        UnitConversions set;
        set.Add("A", "B", 2);
        kept = set.Item("b|a");
        EXPECT_EQ(set.Item(2), kept);
        int seen = 0;
        for (const auto& record : set)
            seen += record == kept ? 1 : 0;
        EXPECT_EQ(seen, 1);
        // The record is still in the set at this point, so the set converts with the new factor: 8
        // * 0.25 = 2.
        kept->SetConversionFactor(0.25);
        EXPECT_DOUBLE_EQ(set.ConvertValue(8, "B", "A"), 2);
    }
    EXPECT_EQ(kept->Unit1(), "B");
    EXPECT_EQ(kept->Unit2(), "A");
    EXPECT_DOUBLE_EQ(kept->Convert(8.0), 2);
    kept->SetUnit2("C");
    EXPECT_EQ(kept->Unit2(), "C");

    // A record can also exist without any set. It starts with empty names and factor 0, so it
    // needs a factor before its conversions mean anything.
    fwl::UnitConversion own;
    EXPECT_EQ(own.Unit1(), "");
    EXPECT_EQ(own.ConversionFactor(), 0);
    own.SetUnit1("x");
    own.SetConversionFactor(3);
    EXPECT_EQ(own.Unit1(), "x");
    EXPECT_DOUBLE_EQ(own.Convert(2.0), 6);
}

TEST(UnitConversionsLookup, RenamedUnitKeepsItsKeyButMovesInTheUnitIndexes) {
    UnitConversions set;
    set.Add("A", "B", 2);
    // Renaming through the shared record leaves the lookup key as it was added. Exists therefore
    // still answers for A and B, while the unit lists follow the current name. A is gone from the
    // list because B|A has it as second unit, not first.
    set.Item("A|B")->SetUnit1("X");
    EXPECT_TRUE(set.Exists("A", "B"));
    EXPECT_FALSE(set.Exists("X", "B"));
    EXPECT_TRUE(set.IsUnitSupported("X"));
    EXPECT_EQ(set.SupportedUnits(), "X;B");

    // The derivation reads the records as they are now: B|A still ends at A,
    // X|B now starts at X.
    model::Set reference;
    reference.Add("A", "B", 2);
    // The model gets the same rename on its first record, so both sides derive from the same state
    // in the Add that follows.
    reference.records[0].unit1 = "X";
    EXPECT_EQ(set.Add("C", "X", 5), reference.Add("C", "X", 5));
    ASSERT_EQ(set.Count(), static_cast<int32_t>(reference.records.size()));
    for (std::size_t i = 0; i < reference.records.size(); ++i) {
        const auto r = set.Item(static_cast<int32_t>(i + 1));
        EXPECT_EQ(r->Unit1() + "|" + r->Unit2(),
                  reference.records[i].unit1 + "|" + reference.records[i].unit2);
    }
}

// Random categories, built the way data files build them (stars, chains,
// joined groups, case variants, offset records), must come out record for
// record as the naive one-pass walk makes them.
TEST(UnitConversionsAdd, MatchesTheNaiveOnePassWalk) {
    // A fixed seed lets a failing round be repeated.
    std::mt19937 random(20261216);
    // A and B are here beside a and b so that repeats and inverse clashes that differ only in case
    // come up. Picking the same unit twice is possible too and covers refused calls.
    const std::vector<std::string> units = {"a", "b", "c", "d", "e", "f", "A", "B", "g", "h"};
    for (int round = 0; round < 300; ++round) {
        UnitConversions set;
        model::Set reference;
        const int adds = 1 + static_cast<int>(random() % 14);
        for (int i = 0; i < adds; ++i) {
            const std::string& u1 = units[random() % units.size()];
            const std::string& u2 = units[random() % units.size()];
            // The factor lies between 1/4 and 9, so it is never zero. About one call in five gets
            // an offset.
            const double factor =
                static_cast<double>(1 + random() % 9) / static_cast<double>(1 + random() % 4);
            const double offset = random() % 5 == 0 ? 10.0 : 0.0;
            const bool first = random() % 2 == 0;
            ASSERT_EQ(set.Add(u1, u2, factor, offset, first), reference.Add(u1, u2, factor, offset, first))
                << "round " << round << " add " << i;
        }
        ASSERT_EQ(set.Count(), static_cast<int32_t>(reference.records.size())) << "round " << round;
        int32_t position = 1;
        for (const auto& expected : reference.records) {
            const auto r = set.Item(position++);
            ASSERT_EQ(r->Unit1(), expected.unit1);
            ASSERT_EQ(r->Unit2(), expected.unit2);
            // Factors are compared exactly, with no tolerance. A change in the order of
            // multiplications or divisions in a derivation can fail here through rounding alone.
            ASSERT_EQ(r->ConversionFactor(), expected.factor);
            ASSERT_EQ(r->ConversionOffset(), expected.offset);
            ASSERT_EQ(r->OffsetFirst(), expected.offsetFirst);
        }
    }
}

TEST(UnitConversionRecord, ConvertMatchAndTrace) {
    // Converting text depends on these separators, so they are set before the first text is read:
    // "." for decimals and "," for thousands. That makes " 1,000 " the number 1000, and 1000 * 1.8
    // + 32 = 1832.
    fwl::SetRegionalNumberSettings({".", ","});
    UnitConversions set;
    set.Add("Celsius", "Fahrenheit", 1.8, 32);
    const auto forward = set.Item("Celsius|Fahrenheit");
    const auto back = set.Item("Fahrenheit|Celsius");
    EXPECT_DOUBLE_EQ(forward->Convert(100.0), 212);
    EXPECT_DOUBLE_EQ(forward->Convert(" 1,000 "), 1832);
    EXPECT_DOUBLE_EQ(back->Convert("212"), 100);
    // Text that is not a number is an error: a fraction is not worked out, and empty text does not
    // count as 0.
    EXPECT_THROW(forward->Convert("1/2"), fwl::TypeMismatchError);
    EXPECT_THROW(forward->Convert(""), fwl::TypeMismatchError);
    EXPECT_THROW(forward->Convert(1e308), fwl::OverflowError);
    // Match ignores case but not direction, so the inverse pair does not match.
    EXPECT_TRUE(forward->Match("CELSIUS", "fahrenheit"));
    EXPECT_FALSE(forward->Match("Fahrenheit", "Celsius"));

    std::ostringstream trace;
    set.DebugCollection(&trace);
    // Factors print with six significant digits, and a whole offset keeps one decimal place.
    EXPECT_EQ(trace.str(), "Celsius -> Fahrenheit: factor 1.8, offset 32.0\n"
                           "Fahrenheit -> Celsius: factor 0.555556, offset -32.0\n");
}

} // namespace
