// The list as CSV: fields quoted by RFC 4180, numbers in the plain form any
// spreadsheet reads under each regional convention, and a whole list.

#include <gtest/gtest.h>

#include <fwl/number_text.h>

#include "app/list_csv.h"

namespace brisko::testing {
namespace {

// Checks the CSV export from the smallest piece upwards: one field, one record, one number, then
// whole lists in both file types and the choice between those types. The settings below are shared
// by the tests and give the decimal separator first and the grouping separator second. A value
// passes through two steps that are tested apart: its text is brought to a plain form under the
// list's regional settings, then written with the decimal sign of the file type and quoted for
// that type's separator.
const fwl::RegionalNumberSettings kPoint{".", ","};
const fwl::RegionalNumberSettings kComma{",", "."};
// The grouping bytes are U+202F, the narrow no-break space, in UTF-8.
const fwl::RegionalNumberSettings kNoBreakSpace{",", "\xE2\x80\xAF"};
// The grouping bytes are U+2019, the typographic apostrophe, in UTF-8.
const fwl::RegionalNumberSettings kSwiss{".", "\xE2\x80\x99"};
// With no grouping separator, this reads back what PlainNumberText returns.
const fwl::RegionalNumberSettings kPlain{".", ""};

// The heading is the caller's, in the user's language; these are the English names.
const ListRow kHeading{"No", "Category", "Value", "From unit", "Result", "To unit"};

TEST(ListCsvTest, FieldsAreQuotedOnlyWhenTheyMustBe) {
    struct Case {
        const char* name;
        std::string_view text;
        std::string_view field;
    };
    // Quoting is expected for the separator, a quote, CR and LF only. Quotes inside are doubled
    // and the field is then wrapped, so a lone quote becomes four.
    const Case cases[] = {
        {"plain text", "meter", "meter"},
        {"empty", "", ""},
        {"blanks kept", " 2 ", " 2 "},
        {"comma", "1,000.5", "\"1,000.5\""},
        {"quote doubled", "12\" pipe", "\"12\"\" pipe\""},
        {"only a quote", "\"", "\"\"\"\""},
        {"line feed", "a\nb", "\"a\nb\""},
        {"carriage return", "a\rb", "\"a\rb\""},
        {"semicolon and tab need nothing", "a;b\tc", "a;b\tc"},
        {"non-ASCII bytes as they are", "\xC2\xB5m", "\xC2\xB5m"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CsvField(c.text), c.field) << c.name;
    // An empty last field still gets its separator, hence the comma right before CR LF.
    EXPECT_EQ(CsvRecord({"a", "b,c", ""}), "a,\"b,c\",\r\n");
    // The separator decides what is quoted: with ';' the field "a;b" needs quotes and "b,c" does
    // not.
    EXPECT_EQ(CsvRecord({"a;b", "b,c", "\"", ""}, ';'), "\"a;b\";b,c;\"\"\"\";\r\n");
}

TEST(ListCsvTest, NumericTextLosesOnlyItsSeparators) {
    struct Case {
        const char* name;
        fwl::RegionalNumberSettings settings;
        std::string_view text;
        std::optional<std::string> plain;
    };
    // The text is edited and not recomputed, so long fractions, trailing zeros and exponents
    // survive. A separator in the wrong place makes the text no number: "0,5" under a decimal
    // point gives nullopt and is not taken for 05, and "1.5" under a decimal comma is not taken
    // for 15.
    const Case cases[] = {
        {"grouped, decimal point", kPoint, "1,234.5", "1234.5"},
        {"grouped, decimal comma", kComma, "1.234,5", "1234.5"},
        {"digits kept, no rounding", kComma, "-0,000123456789012345", "-0.000123456789012345"},
        {"trailing zeros kept", kComma, "304,800", "304.800"},
        {"exponent kept", kComma, "1,83E+03", "1.83E+03"},
        {"plus sign kept", kPoint, "+5", "+5"},
        {"blanks around dropped", kPoint, " \t2 ", "2"},
        {"no-break space grouping", kNoBreakSpace,
         "1\xE2\x80\xAF"
         "234\xE2\x80\xAF"
         "567,25",
         "1234567.25"},
        {"space typed for a no-break space", kNoBreakSpace, "1 234,5", "1234.5"},
        {"typographic apostrophe grouping", kSwiss,
         "1\xE2\x80\x99"
         "234.5",
         "1234.5"},
        {"apostrophe typed for it", kSwiss, "1'234.5", "1234.5"},
        {"decimal comma under a decimal point", kPoint, "0,5", std::nullopt},
        {"decimal point under a decimal comma", kComma, "1.5", std::nullopt},
        {"a word", kComma, "meter", std::nullopt},
        {"empty", kComma, "", std::nullopt},
        {"a number and a unit", kPoint, "5 m", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::string> plain = PlainNumberText(c.text, c.settings);
        EXPECT_EQ(plain, c.plain);
        // The plain form reads as the same number anywhere.
        if (plain) {
            // Compares values and not spellings: "1.234,5" under kComma and "1234.5" under kPlain
            // must parse to the same number.
            EXPECT_EQ(fwl::ParseNumericText(*plain, kPlain), fwl::ParseNumericText(c.text, c.settings));
        }
    }
}

TEST(ListCsvTest, AListInEachFormUnderADecimalComma) {
    // The third row holds the traps: a category with a comma, quotes and a semicolon, a value that
    // is no number, a line break in a unit, an empty result, and a unit that looks like a number.
    const std::vector<ListRow> rows{
        {"1", "Length", "1.234,5", "foot", "376,276", "meter"},
        {"2", "Length", " 2", "\xC2\xB5m", "2,000E-06", "meter"},
        {"3", "Odd, \"quoted\"; too", "not a number", "a\r\nb", "", "1.234,5"},
    };
    // "1.234,5" loses its grouping point and gets a decimal point. The same text as a unit stays
    // as it is and is quoted because of its comma.
    EXPECT_EQ(FormatListCsv(rows, kComma, CsvFileType::CommaSeparated, kHeading),
              "No,Category,Value,From unit,Result,To unit\r\n"
              "1,Length,1234.5,foot,376.276,meter\r\n"
              "2,Length,2,\xC2\xB5m,2.000E-06,meter\r\n"
              "3,\"Odd, \"\"quoted\"\"; too\",not a number,\"a\r\nb\",,\"1.234,5\"\r\n")
        << "only Value and Result are read as numbers";
    // Here the value becomes "1234,5": the grouping still goes, but the decimal comma stays and
    // needs no quotes.
    EXPECT_EQ(FormatListCsv(rows, kComma, CsvFileType::SemicolonDecimalComma, kHeading),
              "No;Category;Value;From unit;Result;To unit\r\n"
              "1;Length;1234,5;foot;376,276;meter\r\n"
              "2;Length;2;\xC2\xB5m;2,000E-06;meter\r\n"
              "3;\"Odd, \"\"quoted\"\"; too\";not a number;\"a\r\nb\";;1.234,5\r\n")
        << "quoted for the semicolon, not for a comma";
    // A list without rows still gets its heading line.
    EXPECT_EQ(FormatListCsv({}, kComma, CsvFileType::CommaSeparated, kHeading),
              "No,Category,Value,From unit,Result,To unit\r\n");
}

TEST(ListCsvTest, APointListWithADecimalComma) {
    const std::vector<ListRow> rows{{"1", "Temperature", "-40", "Celsius", "-4.000E+1", "Fahrenheit"},
                                    {"2", "Length", "1,234.5", "foot", "32.900", "meter"}};
    // The decimal sign follows the file type and not the region the list was written in: "1,234.5"
    // is read under kPoint as 1234.5 and written as "1234,5", and an exponent such as E+1 is left
    // alone.
    EXPECT_EQ(FormatListCsv(rows, kPoint, CsvFileType::SemicolonDecimalComma, kHeading),
              "No;Category;Value;From unit;Result;To unit\r\n"
              "1;Temperature;-40;Celsius;-4,000E+1;Fahrenheit\r\n"
              "2;Length;1234,5;foot;32,900;meter\r\n");
}

TEST(ListCsvTest, TheRegionPicksTheForm) {
    // The decimal separator decides and the grouping does not: kSwiss goes with kPoint, and
    // kNoBreakSpace with kComma.
    EXPECT_EQ(RegionalCsvFileType(kPoint), CsvFileType::CommaSeparated);
    EXPECT_EQ(RegionalCsvFileType(kSwiss), CsvFileType::CommaSeparated);
    EXPECT_EQ(RegionalCsvFileType(kComma), CsvFileType::SemicolonDecimalComma);
    EXPECT_EQ(RegionalCsvFileType(kNoBreakSpace), CsvFileType::SemicolonDecimalComma);
    EXPECT_EQ(CsvFileTypeFromNumber(1), CsvFileType::CommaSeparated);
    EXPECT_EQ(CsvFileTypeFromNumber(2), CsvFileType::SemicolonDecimalComma);
    // Numbers that stand for no type give nullopt and not a default, so the caller has to choose
    // one.
    for (const int stored : {0, 3, -1, 32767})
        EXPECT_EQ(CsvFileTypeFromNumber(stored), std::nullopt) << stored;
}

} // namespace
} // namespace brisko::testing
