// Rows of a list file as the results list holds them: the sort key rebuilt
// from each row's number, texts decoded and encoded, and repeated texts shared.

#include <gtest/gtest.h>

#include "tests/ui/list/list_test_support.h"
#include "ui/list/list_file_rows.h"

namespace brisko::ui::testing {
namespace {

TEST(ListFileRowsTest, RebuildsTheSortKeyFromTheNumber) {
    struct Case {
        const char* name;
        const char* number;
        const char* sortKey;
    };
    const Case cases[] = {
        {"plain", "3", "000003"},           {"empty", "", "000000"},
        {"blanks kept", " 2 ", "000 2 "},   {"long number", "1234567", "234567"},
        {"six digits", "123456", "123456"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rows = ToModelRows({{c.number, "a", "b", "c", "d", "e"}});
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0][ResultsModel::NumberColumn], QString::fromUtf8(c.number));
        EXPECT_EQ(rows[0][ResultsModel::SortColumn], QString::fromUtf8(c.sortKey));
    }
}

TEST(ListFileRowsTest, RowsGoToTheFileAndBackUnchanged) {
    const std::vector<ListRow> fileRows = ToListRows(ThreeRows());
    EXPECT_EQ(fileRows[2][CategoryField], "L\xC3\xA4nge");
    EXPECT_EQ(fileRows[2][UnitToField], "\xC2\xB5m");
    EXPECT_EQ(ToModelRows(fileRows), ThreeRows());
}

// Each field is a text of its own: a U+FEFF at its start is kept both ways.
TEST(ListFileRowsTest, AFieldsLeadingZeroWidthNoBreakSpaceIsKept) {
    const std::string mark = "\xEF\xBB\xBF";
    const ListRow fileRow = {"1", mark + mark + "Length", mark, "foot", "2", mark + "\xC2\xB5m"};
    const auto rows = ToModelRows({fileRow});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][ResultsModel::CategoryColumn], QStringLiteral("\uFEFF\uFEFFLength"));
    EXPECT_EQ(rows[0][ResultsModel::ValueColumn], QStringLiteral("\uFEFF"));
    EXPECT_EQ(rows[0][ResultsModel::UnitToColumn], QStringLiteral("\uFEFFµm"));
    EXPECT_EQ(ToListRows(rows), std::vector<ListRow>{fileRow});
}

TEST(ListFileRowsTest, ARepeatedTextIsSharedWithTheRowAbove) {
    const auto rows = ToModelRows({{"1", "Temperature", "1", "Celsius", "33.8", "Fahrenheit"},
                                   {"2", "Temperature", "2", "Celsius", "35.6", "Fahrenheit"}});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1][ResultsModel::CategoryColumn].constData(),
              rows[0][ResultsModel::CategoryColumn].constData());
    EXPECT_EQ(rows[1][ResultsModel::UnitToColumn].constData(),
              rows[0][ResultsModel::UnitToColumn].constData());
    EXPECT_NE(rows[1][ResultsModel::ValueColumn], rows[0][ResultsModel::ValueColumn]);
}

} // namespace
} // namespace brisko::ui::testing
