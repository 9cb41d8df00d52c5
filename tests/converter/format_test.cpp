// Numbers and rules written for the user.

#include <fwl/unit_converter.h>

#include <gtest/gtest.h>

#include <limits>

namespace {

using fwl::UnitConverter;

struct FormatCase {
    double value;
    int decimals;
    int sciBig;
    int sciSmall;
    const char* period; // "." decimal separator, "," grouping
    const char* comma;  // "," decimal separator, "." grouping
};

const FormatCase kFormatCases[] = {
    {1234.5678, 3, 6, 4, "1,234.568", "1.234,568"},
    {0.5, 3, 6, 4, "0.500", "0,500"},
    {0.00009, 3, 6, 4, "9.000E-5", "9,000E-5"},
    {1000000, 3, 6, 4, "1.000E+6", "1,000E+6"},
    {999999.9996, 3, 6, 4, "1,000,000.000", "1.000.000,000"},
    {0, 3, 6, 4, "0.000E+0", "0,000E+0"},
    {-0.0, 3, 6, 4, "0.000E+0", "0,000E+0"},
    {-40, 3, 6, 4, "-4.000E+1", "-4,000E+1"},
    {12.7, 0, 6, 4, "13", "13"},
    {2500000, 0, 6, 4, "2.5E+6", "2,5E+6"},
    {-0.5, 2, 6, 4, "-5.00E-1", "-5,00E-1"},
    {0, 3, 0, 0, "0.000E+0", "0,000E+0"},
    {1, 2, 0, 4, "1.00E+0", "1,00E+0"},
    {0.9999, 2, 0, 4, "1.00", "1,00"},              // below the bound, rounds up to it
    {0.0001, 3, 6, 4, "0.000", "0,000"},            // equal to the lower bound: fixed
    {0.000099999, 3, 6, 4, "1.000E-4", "1,000E-4"}, // just below: scientific, carry
    {9.9996, 3, 6, 4, "10.000", "10,000"},
    {9.99996e7, 3, 6, 4, "1.000E+8", "1,000E+8"}, // mantissa carries to 10
    {123456789, 2, 12, 4, "123,456,789.00", "123.456.789,00"},
    {100, 0, 6, 4, "100", "100"},
    {1e22, 1, 30, 4, "10,000,000,000,000,000,000,000.0", "10.000.000.000.000.000.000.000,0"},
    {0.1, 20, 6, 4, "0.10000000000000000000", "0,10000000000000000000"},
    // Halves of the decimal text round away from zero.
    {0.125, 2, 6, 4, "0.13", "0,13"},
    {2.5, 0, 6, 4, "3", "3"},
    {1.005, 2, 6, 4, "1.01", "1,01"},
    {-2.5, 0, 6, 4, "-2.5E+0", "-2,5E+0"},
    {1.25e-7, 1, 6, 4, "1.3E-7", "1,3E-7"},
};

TEST(FormatValue, UnderPeriodAndCommaSettings) {
    for (const auto& c : kFormatCases) {
        const auto text = [&](const fwl::RegionalNumberSettings& settings) {
            fwl::SetRegionalNumberSettings(settings);
            return UnitConverter::FormatValue(c.value, static_cast<uint8_t>(c.decimals),
                                              static_cast<uint8_t>(c.sciBig),
                                              static_cast<uint8_t>(c.sciSmall));
        };
        EXPECT_EQ(text({".", ","}), c.period) << c.value << " with " << c.decimals;
        EXPECT_EQ(text({",", "."}), c.comma) << c.value << " with " << c.decimals;
    }
}

TEST(FormatValue, ExtremesStayReadable) {
    fwl::SetRegionalNumberSettings({".", "\xE2\x80\x99"});
    EXPECT_EQ(UnitConverter::FormatValue(1234567.891, 2, 9, 4), "1\xE2\x80\x99"
                                                                "234\xE2\x80\x99"
                                                                "567.89");
    EXPECT_EQ(UnitConverter::FormatValue(std::numeric_limits<double>::max(), 0, 255, 4), "1.8E+308");
    const std::string huge = UnitConverter::FormatValue(1.5e250, 0, 255, 4);
    EXPECT_EQ(huge.substr(0, 12), "15\xE2\x80\x99"
                                  "000\xE2\x80\x99"
                                  "0");
    EXPECT_EQ(huge.size(), 251u + 83u * 3u);
    // The shortest text of the smallest double has one significant digit.
    EXPECT_EQ(UnitConverter::FormatValue(std::numeric_limits<double>::denorm_min(), 2, 6, 4), "5.00E-324");
    EXPECT_EQ(UnitConverter::FormatValue(std::numeric_limits<double>::infinity(), 2, 6, 4), "Infinity");
    EXPECT_EQ(UnitConverter::FormatValue(std::numeric_limits<double>::quiet_NaN(), 2, 6, 4), "NaN");
    fwl::SetRegionalNumberSettings({".", ""});
    EXPECT_EQ(UnitConverter::FormatValue(1234567.5, 1, 9, 4), "1234567.5");
}

class ConvertDescTest : public ::testing::Test {
protected:
    void SetUp() override {
        fwl::SetRegionalNumberSettings({".", ","});
        converter.Add("Celsius", "Fahrenheit", "Temperature", 1.8, 32);
        converter.Add("Kelvin", "Celsius", "Temperature", 1, -273.15);
        converter.Add("tiny", "Kelvin", "Temperature", 1, 0.00001);
        converter.Add("meter", "foot", "Length", 3.2808399);
    }
    std::string Desc(const char* u1, const char* u2, const char* category) const {
        return converter.ConvertDesc(u1, u2, category, 5, 3, 6, 4);
    }
    UnitConverter converter;
};

TEST_F(ConvertDescTest, RulesInWords) {
    EXPECT_EQ(Desc("Celsius", "Fahrenheit", "Temperature"), "multiply by 1.80000 then add 32.000");
    EXPECT_EQ(Desc("Fahrenheit", "Celsius", "Temperature"), "subtract 32.000 then multiply by 0.55556");
    EXPECT_EQ(Desc("Kelvin", "Celsius", "Temperature"), "multiply by 1.00000 then subtract 273.150");
    EXPECT_EQ(Desc("Celsius", "Kelvin", "Temperature"), "add 273.150 then multiply by 1.00000");
    EXPECT_EQ(Desc("tiny", "Kelvin", "Temperature"), "multiply by 1.00000 then add 1.000E-5");
    EXPECT_EQ(Desc("meter", "foot", "Length"), "multiply by 3.28084");
    EXPECT_EQ(Desc("METER", "FOOT", "length"), "multiply by 3.28084");
}

TEST_F(ConvertDescTest, SameUnitMissingAndEmpty) {
    EXPECT_EQ(Desc("parsec", "parsec", "Nothing"), "multiply by 1");
    EXPECT_EQ(Desc("meter", "meter", ""), "");
    EXPECT_EQ(Desc("", "", "Length"), "");
    EXPECT_EQ(Desc("meter", "inch", "Length"), "");
    EXPECT_EQ(Desc("meter", "foot", "Mass"), "");
    EXPECT_EQ(Desc("meter", "Meter", "Length"), "");
}

TEST_F(ConvertDescTest, FactorDescUsesGeneralNumbers) {
    const auto set = converter.Item("Temperature");
    EXPECT_EQ(set->Item("Celsius|Fahrenheit")->FactorDesc(), "multiply by 1.8 then add 32");
    EXPECT_EQ(set->Item("Fahrenheit|Celsius")->FactorDesc(),
              "subtract 32 then multiply by 0.555555555555556");
    EXPECT_EQ(set->Item("Kelvin|Celsius")->FactorDesc(), "multiply by 1 then subtract 273.15");
    EXPECT_EQ(set->Item("tiny|Kelvin")->FactorDesc(), "multiply by 1 then add 1E-05");

    fwl::UnitConversion record;
    const struct {
        double factor;
        const char* text;
    } numbers[] = {{1.5e15, "multiply by 1.5E+15"},
                   {123456789012345.0, "multiply by 123456789012345"},
                   {0.0001, "multiply by 0.0001"},
                   {-2.25, "multiply by -2.25"},
                   {1.0 / 3, "multiply by 0.333333333333333"},
                   {2.0 / 3 * 1e-7, "multiply by 6.66666666666667E-08"}};
    for (const auto& n : numbers) {
        record.SetConversionFactor(n.factor);
        EXPECT_EQ(record.FactorDesc(), n.text);
    }
    fwl::SetRegionalNumberSettings({",", "."});
    record.SetConversionFactor(1234.5);
    EXPECT_EQ(record.FactorDesc(), "multiply by 1234,5");
}

} // namespace
