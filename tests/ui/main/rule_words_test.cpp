// The rule in words the panel shows: under English it must be byte for byte
// what the converter's ConvertDesc writes. Both read the record that
// FindConversion gives; what is theirs twice is the wording, so every
// sentence form, and every case without a record, is held equal here.

#include <gtest/gtest.h>

#include <QLocale>

#include <fwl/number_text.h>
#include <fwl/unit_converter.h>

#include "ui/main/rule_words.h"
#include "ui/platform/local_text.h"
#include "ui/start/interface_language.h"

namespace brisko::ui {
namespace {

class RuleWordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(UseInterfaceLanguage(QLocale::c()).isEmpty());
        fwl::SetRegionalNumberSettings({".", ","});
    }
    void TearDown() override { UseInterfaceLanguage(QLocale::c()); }

    static void ExpectSameAsConverter(const fwl::UnitConverter& converter, const std::string& unit1,
                                      const std::string& unit2, const std::string& category,
                                      const RuleNumbers& numbers) {
        EXPECT_EQ(RuleInWords(converter, unit1, unit2, category, numbers),
                  FromLocal8Bit(converter.ConvertDesc(unit1, unit2, category, numbers.bytDecPlacesFactor,
                                                      numbers.bytDecPlacesOffset, numbers.bytUseSciBig,
                                                      numbers.bytUseSciSmall)))
            << category << ": " << unit1 << " -> " << unit2;
    }
};

// The five sentences, missing names, unknown pairs, letter case, a unit named
// like a key of two others, each under settings that write the numbers apart.
TEST_F(RuleWordsTest, EnglishIsTheConvertersText) {
    fwl::UnitConverter converter;
    converter.Add("Celsius", "Fahrenheit", "Temperature", 1.8, 32);
    converter.Add("meter", "foot", "Length", 3.2808399);
    converter.Add("tiny", "small", "Offsets", 2, 1e-5, true);
    converter.Add("a", "b|c", "Pipes", 3);
    converter.Add("a|b", "c", "Pipes", 5, -1);
    const struct {
        const char* unit1;
        const char* unit2;
        const char* category;
    } cases[] = {
        {"Celsius", "Fahrenheit", "Temperature"},
        {"Fahrenheit", "Celsius", "Temperature"},
        {"METER", "FOOT", "LENGTH"},
        {"meter", "meter", "Nowhere"},
        {"", "foot", "Length"},
        {"meter", "", "Length"},
        {"meter", "foot", ""},
        {"meter", "yard", "Length"},
        {"meter", "foot", "Nowhere"},
        {"tiny", "small", "Offsets"},
        {"small", "tiny", "Offsets"},
        {"a", "b|c", "Pipes"},
        {"a|b", "c", "Pipes"},
        {"c", "a|b", "Pipes"},
    };
    const RuleNumbers settings[] = {{5, 3, 6, 4}, {0, 0, 0, 0}, {10, 1, 2, 9}};
    for (const auto& c : cases) {
        for (const RuleNumbers& numbers : settings)
            ExpectSameAsConverter(converter, c.unit1, c.unit2, c.category, numbers);
    }
}

TEST_F(RuleWordsTest, GermanWordsKeepTheNumbersAsFormatted) {
    ASSERT_EQ(UseInterfaceLanguage(QLocale(QLocale::German, QLocale::Germany)), QStringLiteral("de"));
    fwl::SetRegionalNumberSettings({",", "."});
    fwl::UnitConverter converter;
    converter.Add("Celsius", "Fahrenheit", "Temperature", 1.8, 32);
    const RuleNumbers numbers{5, 3, 6, 4};
    EXPECT_EQ(RuleInWords(converter, "Celsius", "Fahrenheit", "Temperature", numbers),
              QStringLiteral("mit 1,80000 multiplizieren, dann 32,000 addieren"));
    EXPECT_EQ(RuleInWords(converter, "Fahrenheit", "Celsius", "Temperature", numbers),
              QStringLiteral("32,000 subtrahieren, dann mit 0,55556 multiplizieren"));
    EXPECT_EQ(RuleInWords(converter, "Celsius", "Celsius", "Temperature", numbers),
              QStringLiteral("mit 1 multiplizieren"));
    EXPECT_EQ(RuleInWords(converter, "Celsius", "Kelvin", "Temperature", numbers), QString());
}

} // namespace
} // namespace brisko::ui
