// The converter: categories as keyed sets, and the conversions it routes.

#include <fwl/unit_converter.h>

#include <gtest/gtest.h>

namespace {

using fwl::UnitConverter;

TEST(UnitConverter, CategoryKeysIgnoreCaseAndKeepTheFirstSpelling) {
    UnitConverter converter;
    converter.Add("meter", "foot", "Length", 3.2808399);
    converter.Add("meter", "inch", "LENGTH", 39.370079);
    converter.Add("gram", "ounce", "Mass", 0.035273962);

    ASSERT_EQ(converter.Count(), 2);
    EXPECT_EQ(converter.Item(1)->Category(), "Length");
    EXPECT_EQ(converter.Item("length"), converter.Item(1));
    EXPECT_EQ(converter.Item(1)->Count(), 6);
    EXPECT_EQ(converter.SupportedUnits("LENGTH"), "meter;foot;inch");
    EXPECT_TRUE(converter.Exists("mass"));
    EXPECT_FALSE(converter.Exists("Mass "));

    std::vector<std::string> order;
    for (const auto& set : converter)
        order.push_back(set->Category());
    EXPECT_EQ(order, (std::vector<std::string>{"Length", "Mass"}));
}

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
    converter.Item(1)->SetCategory("Distance");
    EXPECT_TRUE(converter.Exists("Length"));
    EXPECT_FALSE(converter.Exists("Distance"));
    EXPECT_EQ(converter.Item("length")->Category(), "Distance");
}

TEST(UnitConverter, ConvertValueCases) {
    UnitConverter converter;
    converter.Add("meter", "foot", "Length", 3.2808399);
    converter.Add("Celsius", "Fahrenheit", "Temperature", 1.8, 32);

    EXPECT_EQ(converter.ConvertValue(7.5, "parsec", "parsec", "Nothing"), 7.5);
    EXPECT_EQ(converter.ConvertValue(7.5, "meter", "foot", "Nothing"), 0);
    EXPECT_DOUBLE_EQ(converter.ConvertValue(10, "METER", "FOOT", "length"), 32.808399);
    EXPECT_DOUBLE_EQ(converter.ConvertValue(37, "Celsius", "Fahrenheit", "Temperature"), 98.6);
    EXPECT_THROW(converter.ConvertValue(1, "meter", "Meter", "Length"), fwl::KeyNotFoundError);
    EXPECT_THROW(converter.ConvertValue(1, "meter", "inch", "Length"), fwl::KeyNotFoundError);
    EXPECT_THROW(converter.ConvertValue(1e308, "meter", "foot", "Length"), fwl::OverflowError);
}

TEST(UnitConverter, ItemErrors) {
    UnitConverter converter;
    EXPECT_THROW(converter.Item(1), fwl::SubscriptOutOfRangeError);
    EXPECT_THROW(converter.Item("Length"), fwl::KeyNotFoundError);
    converter.Add("a", "b", "Length", 2);
    EXPECT_THROW(converter.Item(0), fwl::SubscriptOutOfRangeError);
    EXPECT_THROW(converter.Item(2), fwl::SubscriptOutOfRangeError);
    EXPECT_NO_THROW(converter.Item(1));
    EXPECT_EQ(converter.SupportedUnits("Mass"), "");
}

} // namespace
