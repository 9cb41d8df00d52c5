// Numeric text (the value boxes' test) and the leading number (stored settings).

#include <fwl/number_text.h>
#include <fwl/unit_converter.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

const fwl::RegionalNumberSettings kUs{".", ","};
const fwl::RegionalNumberSettings kGerman{",", "."};
const fwl::RegionalNumberSettings kFrench{",", "\xE2\x80\xAF"}; // narrow no-break space
const fwl::RegionalNumberSettings kSwiss{".", "\xE2\x80\x99"};  // right single quotation mark
const fwl::RegionalNumberSettings kNoGrouping{".", ""};
// The apostrophe that stands in for U+2019 is this locale's decimal separator.
const fwl::RegionalNumberSettings kApostropheDecimal{"'", "\xE2\x80\x99"};

TEST(NumericText, AcceptsAndRefuses) {
    struct Case {
        const char* text;
        const fwl::RegionalNumberSettings& settings;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"12.5", kUs, 12.5},
        {"  -12.5\t", kUs, -12.5},
        {"+3", kUs, 3},
        {".5", kUs, 0.5},
        {"5.", kUs, 5},
        {"2.5E3", kUs, 2500},
        {"1e-05", kUs, 1e-5},
        {"1,234,567.25", kUs, 1234567.25},
        {"1234567", kUs, 1234567},
        {"-0", kUs, -0.0},
        {"1e-400", kUs, 0},
        {"1.234,5", kGerman, 1234.5},
        {"0,5", kGerman, 0.5},
        {"1\xE2\x80\xAF"
         "234,5",
         kFrench, 1234.5},
        {"1 234,5", kFrench, 1234.5},
        {"1\xE2\x80\x99"
         "234.5",
         kSwiss, 1234.5},
        {"1'234'567.5", kSwiss, 1234567.5},
        {"2,500", kUs, 2500},
        {"-2,500", kUs, -2500},
        {"1.500", kGerman, 1500},
        {"0.125", kUs, 0.125},
        {"0,125", kGerman, 0.125},
        {"000", kUs, 0},
        {"1/2", kUs, std::nullopt},
        {"", kUs, std::nullopt},
        {"   ", kUs, std::nullopt},
        {"-", kUs, std::nullopt},
        {".", kUs, std::nullopt},
        {"1,5", kUs, std::nullopt},
        {"12,34", kUs, std::nullopt},
        {"1234,567", kUs, std::nullopt},
        {",123", kUs, std::nullopt},
        {"1,234,", kUs, std::nullopt},
        {"1.5", kGerman, std::nullopt},
        {"1 234", kUs, std::nullopt},
        {"1,234", kNoGrouping, std::nullopt},
        {"2.5E", kUs, std::nullopt},
        {"2.5E+", kUs, std::nullopt},
        {"1e400", kUs, std::nullopt},
        {"0x1A", kUs, std::nullopt},
        {"inf", kUs, std::nullopt},
        {"nan", kUs, std::nullopt},
        {"- 5", kUs, std::nullopt},
        {"5-", kUs, std::nullopt},
        {"$5", kUs, std::nullopt},
        {"1.2.3", kUs, std::nullopt},
        // A first group of zeros is a decimal number in the other convention.
        {"0,125", kUs, std::nullopt},
        {"0,500", kUs, std::nullopt},
        {"-0,125", kUs, std::nullopt},
        {"+0,125", kUs, std::nullopt},
        {"00,125", kUs, std::nullopt},
        {"0,125,000", kUs, std::nullopt},
        {"0.125", kGerman, std::nullopt},
        {"-0.500", kGerman, std::nullopt},
        {"0'125", kSwiss, std::nullopt},
        {"0 125,5", kFrench, std::nullopt},
        {"1'5", kApostropheDecimal, 1.5},
        {"1\xE2\x80\x99"
         "234'5",
         kApostropheDecimal, 1234.5},
        // The apostrophe stands in for U+2019 only.
        {"1'234", kUs, std::nullopt},
        {"1'234,5", kGerman, std::nullopt},
        {"1'23", kSwiss, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto value = fwl::ParseNumericText(c.text, c.settings);
        ASSERT_EQ(value.has_value(), c.value.has_value()) << '"' << c.text << '"';
        if (value) {
            EXPECT_EQ(*value, *c.value) << '"' << c.text << '"';
        }
    }
}

TEST(NumericText, UsesTheSettingsInUse) {
    fwl::SetRegionalNumberSettings(kGerman);
    EXPECT_EQ(fwl::ParseNumericText("2,5"), 2.5);
    EXPECT_FALSE(fwl::IsNumericText("2.5"));
    fwl::SetRegionalNumberSettings(kUs);
    EXPECT_EQ(fwl::ParseNumericText("2.5"), 2.5);
    EXPECT_EQ(fwl::CurrentRegionalNumberSettings(), kUs);
}

// The symbols of the user's locale, read and used, where the environment
// says which to expect: scripts/test-windows.sh runs this program under Wine
// with the Unix locale of each of a few languages, from which Wine takes the
// user's locale.
TEST(RegionalNumberSettings, ComeFromTheUserLocale) {
    const char* decimal = std::getenv("FWL_EXPECTED_DECIMAL_SEPARATOR");
    const char* grouping = std::getenv("FWL_EXPECTED_GROUPING_SYMBOL");
    if (decimal == nullptr || grouping == nullptr)
        GTEST_SKIP() << "FWL_EXPECTED_DECIMAL_SEPARATOR and FWL_EXPECTED_GROUPING_SYMBOL name the symbols";
    const fwl::RegionalNumberSettings user = fwl::ReadUserRegionalNumberSettings();
    EXPECT_EQ(user.decimalSeparator, decimal);
    EXPECT_EQ(user.groupingSymbol, grouping);

    fwl::SetRegionalNumberSettings(user);
    const std::string typed = std::string("1") + grouping + "234" + decimal + "5";
    EXPECT_EQ(fwl::ParseNumericText(typed), 1234.5) << typed;
    EXPECT_EQ(fwl::UnitConverter::FormatValue(1234.5678, 3, 6, 4),
              std::string("1") + grouping + "234" + decimal + "568");
}

TEST(LeadingNumber, ReadsUpToTheFirstCharacterThatCannotContinue) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"6510", 6510}, {"  42abc", 42}, {"-7", -7},   {"+7", 7},      {"2.5", 2.5},     {"1,5", 1},
        {"3.7.1", 3.7}, {".5", 0.5},     {"5E2", 500}, {"5E", 5},      {"5e-1x", 0.5},   {"", 0},
        {"abc", 0},     {"-", 0},        {".", 0},     {"1e400", inf}, {"-1e400", -inf}, {"480;1320", 480},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fwl::LeadingNumber(c.text), c.value) << '"' << c.text << '"';
}

} // namespace
