// The Quick List's rules as tables: the seven checks in their order, the
// reading of the four boxes, the generated values, and the checks of a box
// that is left.

#include <gtest/gtest.h>

#include <fwl/number_text.h>

#include "ui/quick_list/quick_list.h"

namespace brisko::ui {
namespace {

// Gives an input that passes all checks, which the tests then spoil or overwrite box by box.
// CheckQuickList returns the first refusal with the box it concerns, ReadQuickListParameters turns
// the texts into numbers and fills in a missing end or count, and QuickListValues makes the rows
// from those numbers. QuickListBoxRefusal and RoundedDownCount work on the text of a single box.
// The fixture sets the number format before each test, since the readings depend on it.
QuickListInput Filled() {
    return {.category = QStringLiteral("Length"),
            .unitFrom = QStringLiteral("foot"),
            .unitTo = QStringLiteral("meter"),
            .startValue = QStringLiteral("1"),
            .increment = QStringLiteral("1"),
            .endValue = QStringLiteral("10"),
            .count = QString()};
}

class QuickListTest : public ::testing::Test {
protected:
    // Fixes the point as decimal sign and the comma as thousands separator, so the results do not
    // hang on the regional settings of the machine.
    void SetUp() override { fwl::SetRegionalNumberSettings({".", ","}); }
};

TEST_F(QuickListTest, ChecksInOrder) {
    struct Case {
        const char* name;
        void (*change)(QuickListInput&);
        // Without a value the input passes. Otherwise both the message and the box have to match.
        std::optional<QuickListRefusal> expected;
    };
    const Case cases[] = {
        {"everything empty: the category first", [](QuickListInput& in) { in = {}; },
         QuickListRefusal{QStringLiteral("You must select a category."), QuickListBox::Category}},
        {"no unit from, nor anything after it",
         [](QuickListInput& in) {
             in = {};
             // The units and values are still empty here, so one refusal, for the unit from, shows
             // that checking stops at the first box that fails.
             in.category = QStringLiteral("Length");
         },
         QuickListRefusal{QStringLiteral("You must select a unit to convert from."), QuickListBox::UnitFrom}},
        {"no unit to", [](QuickListInput& in) { in.unitTo.clear(); },
         QuickListRefusal{QStringLiteral("You must select a unit to convert to."), QuickListBox::UnitTo}},
        {"no start, no increment", [](QuickListInput& in) { in.startValue.clear(), in.increment.clear(); },
         QuickListRefusal{QStringLiteral("You must enter a Start Value."), QuickListBox::StartValue}},
        {"no increment", [](QuickListInput& in) { in.increment.clear(); },
         QuickListRefusal{QStringLiteral("You must enter an Increment amount."), QuickListBox::Increment}},
        {"neither end nor count", [](QuickListInput& in) { in.endValue.clear(); },
         QuickListRefusal{QStringLiteral("You must enter either an End Value or a Maximum Count."),
                          QuickListBox::EndValue}},
        {"end below start",
         [](QuickListInput& in) { in.startValue = QStringLiteral("10"), in.endValue = QStringLiteral("9"); },
         QuickListRefusal{QStringLiteral("End Value must be greater than Start Value."),
                          QuickListBox::EndValue}},
        {"a decimal comma compares as its leading number",
         [](QuickListInput& in) {
             // "2,5" is compared as 2, which is below 2.2, so the input is refused. Read as two
             // and a half it would pass.
             in.startValue = QStringLiteral("2.2"), in.endValue = QStringLiteral("2,5");
         },
         QuickListRefusal{QStringLiteral("End Value must be greater than Start Value."),
                          QuickListBox::EndValue}},
        {"end equal to start passes", [](QuickListInput& in) { in.endValue = in.startValue; }, std::nullopt},
        {"a count alone passes",
         [](QuickListInput& in) { in.endValue.clear(), in.count = QStringLiteral("5"); }, std::nullopt},
        {"only emptiness counts, not sense",
         [](QuickListInput& in) {
             // Neither an unknown category nor an increment of "x" is refused here. Text that is
             // not numeric is read as 0 later, by ReadQuickListParameters.
             in.category = QStringLiteral("no such"), in.increment = QStringLiteral("x");
         },
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, so that one change does not carry over into the next.
        QuickListInput input = Filled();
        c.change(input);
        EXPECT_EQ(CheckQuickList(input), c.expected);
    }
}

TEST_F(QuickListTest, ParametersAndValues) {
    struct Case {
        const char* name;
        const char* start;
        const char* increment;
        const char* end;
        const char* count;
        // Given as start, end, increment, count. Without an end, or with an end of 0, the end is
        // start + count x increment: -5 + 255 x 1 = 250. A count that is blank, 0, not numeric or
        // above 255 becomes 255, and one below the 16-bit range becomes -32768.
        QuickListParameters parameters;
        // Rows stop at whichever comes first, the count or a value above the end. Count 5 from 1
        // has its end at 6 and still gives only 1 to 5. From 10 by -1 under an end of 20 the end
        // is never passed, so 255 rows run down to 10 - 254 = -244.
        std::size_t rows;
        // With no rows, first and last are 0 only to fill the table and are not compared.
        double first;
        double last;
    };
    // Added up in a loop on purpose: ten additions of 0.1 end just below 1, while 10 x 0.1 gives
    // exactly 1. That leaves room for an eleventh row under an end of 1. Three additions end just
    // above 0.3, so there the rows stop at 0.2.
    const double sumOfTenths = [] {
        double v = 0;
        for (int i = 0; i < 10; ++i)
            v += 0.1;
        return v;
    }();
    const Case cases[] = {
        {"1 to 10", "1", "1", "10", "", {1, 10, 1, 255}, 10, 1, 10},
        {"count 5, no end: end becomes 6", "1", "1", "", "5", {1, 6, 1, 5}, 5, 1, 5},
        {"0.1 steps: the running sum just below 1 is the last",
         "0",
         "0.1",
         "1",
         "",
         {0, 1, 0.1, 255},
         11,
         0,
         sumOfTenths},
        {"0.1 steps: the running sum just above 0.3 stops",
         "0",
         "0.1",
         "0.3",
         "",
         {0, 0.3, 0.1, 255},
         3,
         0,
         0.1 + 0.1},
        {"end 0 counts as none", "-5", "1", "0", "", {-5, 250, 1, 255}, 255, -5, 249},
        {"start 0, end 0", "0", "1", "0", "", {0, 255, 1, 255}, 255, 0, 254},
        {"end equal to start", "3", "1", "3", "", {3, 3, 1, 255}, 1, 3, 3},
        {"count above 255", "1", "1", "", "1000", {1, 256, 1, 255}, 255, 1, 255},
        {"count 0 is 255", "1", "1", "", "0", {1, 256, 1, 255}, 255, 1, 255},
        {"count not numeric is 255", "1", "1", "", "abc", {1, 256, 1, 255}, 255, 1, 255},
        {"count rounds halves to even", "1", "1", "", "2.5", {1, 3, 1, 2}, 2, 1, 2},
        {"count 3.5 rounds to 4", "1", "1", "", "3.5", {1, 5, 1, 4}, 4, 1, 4},
        {"negative count: no rows", "1", "1", "100", "-3", {1, 100, 1, -3}, 0, 0, 0},
        {"count below 16 bits: no rows", "1", "1", "100", "-100000", {1, 100, 1, -32768}, 0, 0, 0},
        {"increment 0 with a count", "7", "0", "", "4", {7, 7, 0, 4}, 4, 7, 7},
        {"increment 0 with an end", "7", "0", "9", "", {7, 9, 0, 255}, 255, 7, 7},
        {"negative increment, no end: end below start", "10", "-1", "", "5", {10, 5, -1, 5}, 0, 0, 0},
        {"negative increment under an end: the count decides",
         "10",
         "-1",
         "20",
         "",
         {10, 20, -1, 255},
         255,
         10,
         -244},
        {"text that is not numeric reads as 0", "x", "1", "", "3", {0, 3, 1, 3}, 3, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QuickListInput input = Filled();
        // All four value boxes are overwritten, so nothing from Filled but the category and units
        // is left in the input.
        input.startValue = QString::fromLatin1(c.start);
        input.increment = QString::fromLatin1(c.increment);
        input.endValue = QString::fromLatin1(c.end);
        input.count = QString::fromLatin1(c.count);
        const QuickListParameters parameters = ReadQuickListParameters(input);
        EXPECT_EQ(parameters.start, c.parameters.start);
        // The end may be worked out from the other three, so it is allowed a rounding difference.
        // The start and increment are read straight from text and have to match exactly.
        EXPECT_DOUBLE_EQ(parameters.end, c.parameters.end);
        EXPECT_EQ(parameters.increment, c.parameters.increment);
        EXPECT_EQ(parameters.count, c.parameters.count);
        const std::vector<double> values = QuickListValues(parameters);
        // Has to stop the case on a wrong size, as the checks below take the first and last value
        // of the rows.
        ASSERT_EQ(values.size(), c.rows);
        if (!values.empty()) {
            EXPECT_EQ(values.front(), c.first);
            EXPECT_EQ(values.back(), c.last) << "the running sum, not start + k x increment";
        }
    }
}

TEST_F(QuickListTest, LeavingABox) {
    // Compared as a whole, including the carriage return between the two sentences, so a change of
    // wording or line break has to be made here as well.
    const QString numeric = QStringLiteral("You must enter an numeric value.\r"
                                           "Fractions should be entered as their decimal equivalent.");
    const QString numericOrBlank =
        QStringLiteral("You must enter an numeric value, or leave this field blank.\r"
                       "Fractions should be entered as their decimal equivalent.");
    const QString integerOrBlank = QStringLiteral("You must enter an integer, or leave this field blank.");
    struct Case {
        QuickListBox box;
        const char* text;
        // Without a value the box may be left. An empty start value is let go here and is refused
        // only by CheckQuickList.
        std::optional<QString> expected;
    };
    // Surrounding spaces and an exponent are accepted, as in " 2.5E3 ", but not a fraction such as
    // "1/2". A count of "2.7" passes although it is no integer, and RoundedDownCount makes it "2".
    const Case cases[] = {
        {QuickListBox::StartValue, "1/2", numeric},      {QuickListBox::StartValue, " 2.5E3 ", std::nullopt},
        {QuickListBox::StartValue, "", std::nullopt},    {QuickListBox::Increment, "abc", numeric},
        {QuickListBox::EndValue, "1,5", numericOrBlank}, {QuickListBox::EndValue, "-4", std::nullopt},
        {QuickListBox::Count, "ten", integerOrBlank},    {QuickListBox::Count, "2.7", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(QuickListBoxRefusal(c.box, QString::fromLatin1(c.text)), c.expected);
    }
}

// Rounds towards minus infinity, not towards zero: -2.5 gives -3 and -0.4 gives -1. This differs
// from ReadQuickListParameters, which rounds to the nearest and takes halves to even, so that it
// reads 2.5 as 2 and 3.5 as 4.
TEST_F(QuickListTest, CountRoundedDown) {
    struct Case {
        const char* text;
        // No value means the text holds no number, be it blank or "abc". A result is plain digits:
        // "-0" loses its sign and "1,000" its separator.
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {"2.7", QStringLiteral("2")}, {"-2.5", QStringLiteral("-3")},
        {"5", QStringLiteral("5")},   {"-0.4", QStringLiteral("-1")},
        {"-0", QStringLiteral("0")},  {"1,000", QStringLiteral("1000")},
        {"", std::nullopt},           {"abc", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RoundedDownCount(QString::fromLatin1(c.text)), c.expected);
    }
}

} // namespace
} // namespace brisko::ui
