// Running out of memory part way through an Add leaves every stored record
// whole: found under its key, listed by its unit, and the set and converter
// go on working. Allocations fail on demand through a replaced operator new.

#include <fwl/unit_converter.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <set>
#include <string>

namespace {

// -1: allocations never fail; n >= 0: n more succeed, then every one fails.
long g_allocationsLeft = -1;

} // namespace

void* operator new(std::size_t size) {
    if (g_allocationsLeft == 0)
        throw std::bad_alloc();
    if (g_allocationsLeft > 0)
        --g_allocationsLeft;
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}
// GCC takes the malloc inside the replaced operator new for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop

namespace {

// Every record is found under its key and listed by its unit, and no key is
// found without its record.
void ExpectWhole(const fwl::UnitConversions& set) {
    std::set<std::pair<std::string, std::string>> pairs;
    std::set<std::string> fromUnits;
    for (int32_t i = 1; i <= set.Count(); ++i) {
        const auto record = set.Item(i);
        ASSERT_TRUE(set.Exists(record->Unit1(), record->Unit2())) << i;
        ASSERT_EQ(set.Item(record->Unit1() + "|" + record->Unit2()), record) << i;
        ASSERT_TRUE(set.IsUnitSupported(record->Unit1())) << i;
        fromUnits.insert(record->Unit1());
        pairs.emplace(record->Unit1(), record->Unit2());
    }
    for (const char* unit1 : {"a", "b", "c", "d", "e", "f", "g", "x", "y"}) {
        for (const char* unit2 : {"a", "b", "c", "d", "e", "f", "g", "x", "y"})
            ASSERT_EQ(set.Exists(unit1, unit2), pairs.count({unit1, unit2}) > 0) << unit1 << " -> " << unit2;
    }
    std::set<std::string> listed;
    const std::string units = set.SupportedUnits();
    for (std::size_t start = 0; !units.empty();) {
        const std::size_t end = units.find(';', start);
        ASSERT_TRUE(listed.insert(units.substr(start, end - start)).second) << units;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    EXPECT_EQ(listed, fromUnits);
}

TEST(OutOfMemory, EveryStoredRecordStaysWholeAndUsable) {
    for (long budget = 0;; ++budget) {
        SCOPED_TRACE("allocations allowed: " + std::to_string(budget));
        fwl::UnitConverter converter;
        converter.Add("a", "b", "Length", 2);
        converter.Add("c", "b", "Length", 3);
        bool ranOut = false;
        g_allocationsLeft = budget;
        try {
            converter.Add("d", "b", "Length", 5);
            converter.Add("g", "e", "Length", 7);
            converter.Add("e", "a", "Length", 17);
            converter.Add("x", "y", "Mass", 11);
        } catch (const std::bad_alloc&) {
            ranOut = true;
        }
        g_allocationsLeft = -1;

        for (int32_t i = 1; i <= converter.Count(); ++i)
            ASSERT_EQ(converter.Item(converter.Item(i)->Category()), converter.Item(i));
        ExpectWhole(*converter.Item("Length"));
        converter.Add("f", "b", "Length", 13);
        converter.Add("x", "y", "Mass", 11);
        ExpectWhole(*converter.Item("Length"));
        ExpectWhole(*converter.Item("Mass"));
        EXPECT_DOUBLE_EQ(converter.ConvertValue(1, "f", "a", "Length"), 6.5);
        EXPECT_DOUBLE_EQ(converter.ConvertValue(1, "y", "x", "mass"), 1.0 / 11);
        if (!ranOut)
            break;
    }
}

} // namespace
