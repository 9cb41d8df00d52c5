// The converter: categories as keyed sets, and the conversions it routes.

#include <fwl/unit_converter.h>

#include <gtest/gtest.h>

namespace {

using fwl::UnitConverter;

TEST(UnitConverter, CategoryKeysIgnoreCaseAndKeepTheFirstSpelling) {
    UnitConverter converter;
    converter.Add("meter", "foot", "Length", 3.2808399);
    // The category differs from the first only in case, so the record joins the existing set and
    // the name stays "Length".
    converter.Add("meter", "inch", "LENGTH", 39.370079);
    converter.Add("gram", "ounce", "Mass", 0.035273962);

    ASSERT_EQ(converter.Count(), 2);
    EXPECT_EQ(converter.Item(1)->Category(), "Length");
    EXPECT_EQ(converter.Item("length"), converter.Item(1));
    // The first Add stored 2 records. The second stored 4, because foot to inch follows through
    // meter, along with the inverses.
    EXPECT_EQ(converter.Item(1)->Count(), 6);
    EXPECT_EQ(converter.SupportedUnits("LENGTH"), "meter;foot;inch");
    EXPECT_TRUE(converter.Exists("mass"));
    // The key is compared as given, and a trailing space is not trimmed.
    EXPECT_FALSE(converter.Exists("Mass "));

    std::vector<std::string> order;
    for (const auto& set : converter)
        order.push_back(set->Category());
    EXPECT_EQ(order, (std::vector<std::string>{"Length", "Mass"}));
}

// The category is created even when its first record is refused. Code that finds a category must
// therefore not assume it holds a record.
TEST(UnitConverter, RejectedFirstRecordStillCreatesItsCategory) {
    UnitConverter converter;
    converter.Add("meter", "meter", "Length", 1);
    ASSERT_TRUE(converter.Exists("Length"));
    EXPECT_EQ(converter.Item("Length")->Count(), 0);
    EXPECT_EQ(converter.SupportedUnits("Length"), "");
}

TEST(UnitConverter, RenamedCategoryIsStillFoundUnderItsKey) {
    UnitConverter converter;
    converter.Add("a", "b", "Length", 2);
    // SetCategory changes the name the set reports, not the key the converter files it under. A
    // lookup by the new name fails, and one by the old name returns a set with another name.
    converter.Item(1)->SetCategory("Distance");
    EXPECT_TRUE(converter.Exists("Length"));
    EXPECT_FALSE(converter.Exists("Distance"));
    EXPECT_EQ(converter.Item("length")->Category(), "Distance");
}

TEST(UnitConverter, ConvertValueCases) {
    UnitConverter converter;
    converter.Add("meter", "foot", "Length", 3.2808399);
    converter.Add("Celsius", "Fahrenheit", "Temperature", 1.8, 32);

    // Equal unit names return the value unchanged before the category matters: "Nothing" does not
    // exist here and no error follows.
    EXPECT_EQ(converter.ConvertValue(7.5, "parsec", "parsec", "Nothing"), 7.5);
    // An unknown category gives 0, whereas an unknown pair in a known category throws, as the
    // lines below show.
    EXPECT_EQ(converter.ConvertValue(7.5, "meter", "foot", "Nothing"), 0);
    EXPECT_DOUBLE_EQ(converter.ConvertValue(10, "METER", "FOOT", "length"), 32.808399);
    EXPECT_DOUBLE_EQ(converter.ConvertValue(37, "Celsius", "Fahrenheit", "Temperature"), 98.6);
    // The shortcut for equal units compares exactly. "meter" and "Meter" differ, so the pair is
    // looked up, and a unit has no record to itself.
    EXPECT_THROW(converter.ConvertValue(1, "meter", "Meter", "Length"), fwl::KeyNotFoundError);
    EXPECT_THROW(converter.ConvertValue(1, "meter", "inch", "Length"), fwl::KeyNotFoundError);
    EXPECT_THROW(converter.ConvertValue(1e308, "meter", "foot", "Length"), fwl::OverflowError);
}

TEST(UnitConverter, FindConversionGivesTheStoredRecordOfThePair) {
    UnitConverter converter;
    converter.Add("Celsius", "Fahrenheit", "Temperature", 1.8, 32);
    // Unit names that spell each other's keys: "a|b|c" reads as either pair.
    converter.Add("a", "b|c", "Pipes", 3);
    // The offset keeps this record from being combined with others, so the category holds the two
    // pairs and their inverses.
    converter.Add("a|b", "c", "Pipes", 5, -1, true);

    // The search ignores case in all three names and returns the stored record itself, the same
    // pointer Item gives, not a copy. For this inverse, the offset is added before the factor is
    // applied.
    const auto inverse = converter.FindConversion("FAHRENHEIT", "celsius", "temperature");
    ASSERT_NE(inverse, nullptr);
    EXPECT_EQ(inverse, converter.Item("Temperature")->Item("Fahrenheit|Celsius"));
    EXPECT_DOUBLE_EQ(inverse->ConversionFactor(), 1 / 1.8);
    EXPECT_EQ(inverse->ConversionOffset(), -32);
    EXPECT_TRUE(inverse->OffsetFirst());

    const auto piped = converter.FindConversion("a|b", "c", "Pipes");
    // Both pairs join to "a|b|c", which as a key text would give the one added first. Passing the
    // names apart reaches the second, with factor 5.
    ASSERT_NE(piped, nullptr);
    EXPECT_EQ(piped->ConversionFactor(), 5);
    EXPECT_EQ(converter.FindConversion("a", "b|c", "Pipes")->ConversionFactor(), 3);

    // The key stays the one the record was added under.
    converter.FindConversion("Celsius", "Fahrenheit", "Temperature")->SetUnit1("Kelvin");
    EXPECT_NE(converter.FindConversion("Celsius", "Fahrenheit", "Temperature"), nullptr);
    EXPECT_EQ(converter.FindConversion("Kelvin", "Fahrenheit", "Temperature"), nullptr);

    // A pair that is not found gives a null pointer and no exception, whether the category, the
    // pair or a name is missing. Callers have to test the result before using it.
    const struct {
        const char* unit1;
        const char* unit2;
        const char* category;
    } missing[] = {
        {"Celsius", "Fahrenheit", "Length"},   {"Celsius", "Kelvin", "Temperature"},
        {"Celsius", "Celsius", "Temperature"}, {"", "Fahrenheit", "Temperature"},
        {"Celsius", "Fahrenheit", ""},         {"a", "b", "Pipes"},
    };
    for (const auto& m : missing)
        EXPECT_EQ(converter.FindConversion(m.unit1, m.unit2, m.category), nullptr)
            << m.category << ": " << m.unit1 << " -> " << m.unit2;
}

TEST(UnitConverter, ItemErrors) {
    UnitConverter converter;
    EXPECT_THROW(converter.Item(1), fwl::SubscriptOutOfRangeError);
    // Item throws for an unknown category, unlike SupportedUnits, which returns an empty text for
    // one at the end of this test.
    EXPECT_THROW(converter.Item("Length"), fwl::KeyNotFoundError);
    converter.Add("a", "b", "Length", 2);
    EXPECT_THROW(converter.Item(0), fwl::SubscriptOutOfRangeError);
    EXPECT_THROW(converter.Item(2), fwl::SubscriptOutOfRangeError);
    EXPECT_NO_THROW(converter.Item(1));
    EXPECT_EQ(converter.SupportedUnits("Mass"), "");
}

} // namespace
