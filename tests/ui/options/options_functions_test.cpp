// The Options dialog's arithmetic as tables: the two threshold displays under
// several regional settings, the precision boxes' focus-lost correction, a
// box read as a setting, and the message that refuses one.

#include "ui/options/options_functions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace brisko::ui {
namespace {

const fwl::RegionalNumberSettings kPeriod{".", ","};
const fwl::RegionalNumberSettings kComma{",", "."};
const fwl::RegionalNumberSettings kNoGrouping{".", ""};
const fwl::RegionalNumberSettings kApostrophe{".", "\u2019"};

struct ThresholdCase {
    const char* name;
    fwl::RegionalNumberSettings settings;
    int exponent;
    const char* expected;
};

TEST(OptionsFunctions, UpperThresholdIsGroupedWholeNumber) {
    const ThresholdCase cases[] = {
        {"zero", kPeriod, 0, "1"},
        {"one", kPeriod, 1, "10"},
        {"three", kPeriod, 3, "1,000"},
        {"default six", kPeriod, 6, "1,000,000"},
        {"top of the up-down", kPeriod, 10, "10,000,000,000"},
        {"beyond a double's exact digits", kPeriod, 23, "100,000,000,000,000,000,000,000"},
        {"comma locale", kComma, 6, "1.000.000"},
        {"no grouping", kNoGrouping, 6, "1000000"},
        {"several-byte symbol", kApostrophe, 4, "10\u2019000"},
        {"negative counts as zero", kPeriod, -2, "1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UpperThresholdText(c.exponent, c.settings), c.expected) << c.name;
}

TEST(OptionsFunctions, LowerThresholdHasAtMostElevenDecimals) {
    const ThresholdCase cases[] = {
        {"zero", kPeriod, 0, "1"},
        {"one", kPeriod, 1, "0.1"},
        {"default four", kPeriod, 4, "0.0001"},
        {"top of the up-down", kPeriod, 10, "0.0000000001"},
        {"eleven decimals", kPeriod, 11, "0.00000000001"},
        {"rounds away beyond eleven", kPeriod, 12, "0"},
        {"comma locale", kComma, 4, "0,0001"},
        {"negative counts as zero", kPeriod, -1, "1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LowerThresholdText(c.exponent, c.settings), c.expected) << c.name;
}

TEST(OptionsFunctions, PrecisionBoxIsHeldWithinZeroToTen) {
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"15", "10"}, {"-3", "0"},    {"2.5", "2.5"}, {"10", "10"},   {"10.5", "10"},
        {"0", "0"},   {"abc", "abc"}, {"7x", "7x"},   {"", ""},       {"1e2", "10"},
        {"-0", "-0"}, {" 12", "10"},  {"-0.1", "0"},  {"9.9", "9.9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CorrectedPrecisionText(c.typed), c.kept) << '"' << c.typed << '"';
}

TEST(OptionsFunctions, BoxReadsAsWholeNumberFromZeroTo255) {
    const struct {
        const char* name;
        const char* text;
        fwl::RegionalNumberSettings settings;
        std::optional<uint8_t> expected;
    } cases[] = {
        {"whole", "7", kPeriod, 7},
        {"half rounds to even down", "2.5", kPeriod, 2},
        {"half rounds to even up", "3.5", kPeriod, 4},
        {"zero passes", "0", kPeriod, 0},
        {"small negative rounds to zero", "-0.4", kPeriod, 0},
        {"blanks around", " 15 ", kPeriod, 15},
        {"top", "255", kPeriod, 255},
        {"rounds beyond the top", "255.5", kPeriod, std::nullopt},
        {"too large", "300", kPeriod, std::nullopt},
        {"negative", "-1", kPeriod, std::nullopt},
        {"letters", "abc", kPeriod, std::nullopt},
        {"number then letters", "7x", kPeriod, std::nullopt},
        {"empty", "", kPeriod, std::nullopt},
        {"comma locale", "2,5", kComma, 2},
        {"period under a comma locale", "2.5", kComma, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SettingFromText(c.text, c.settings), c.expected) << c.name;
}

TEST(OptionsFunctions, ABoxIsNamedByItsLabelWithoutTheColon) {
    const struct {
        const char* label;
        const char* name;
    } cases[] = {
        {"Value:", "Value"},         {"Wert:", "Wert"},
        {"Valeur\u202f:", "Valeur"}, // French puts a narrow space before the colon
        {"Facteur :", "Facteur"},    {"Offset", "Offset"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BoxNameOfLabel(QString::fromUtf8(c.label)), QString::fromUtf8(c.name)) << c.label;
}

TEST(OptionsFunctions, RefusalNamesTheBoxAndAsksForAWholeNumber) {
    const struct {
        const char* name;
        const char* box;
        const char* text;
        fwl::RegionalNumberSettings settings;
        const char* expected;
    } cases[] = {
        {"period under a comma locale", "Value", "2.5", kComma,
         "The decimal places for Value must be a whole number, such as 3."},
        {"comma under a period locale", "Result", "2,5", kPeriod,
         "The decimal places for Result must be a whole number, such as 3."},
        {"letters", "Factor", "abc", kPeriod,
         "The decimal places for Factor must be a whole number, such as 3."},
        {"empty", "Offset", "", kComma, "The decimal places for Offset must be a whole number, such as 3."},
        {"beyond the top", "Value", "300", kPeriod,
         "The decimal places for Value must be a number from 0 to 255."},
        {"negative", "Result", "-1", kComma, "The decimal places for Result must be a number from 0 to 255."},
        {"grouped, beyond the top", "Offset", "1.000", kComma,
         "The decimal places for Offset must be a number from 0 to 255."},
    };
    for (const auto& c : cases) {
        ASSERT_FALSE(SettingFromText(c.text, c.settings)) << c.name;
        EXPECT_EQ(PrecisionRefusalText(QString::fromLatin1(c.box), c.text, c.settings),
                  QString::fromLatin1(c.expected))
            << c.name;
    }
}

} // namespace
} // namespace brisko::ui
