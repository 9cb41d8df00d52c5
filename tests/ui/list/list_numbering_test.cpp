// The numbering of the results list as tables: the sort keys, the number
// changes of a move and of a delete, and the moves the buttons and a drop
// ask for.

#include <QStringList>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "tests/ui/list/numbering_support.h"
#include "ui/list/list_numbering.h"

namespace brisko::ui {
namespace {

using testing::Numbers;
using testing::Renumbering;

TEST(ListNumberingTest, SortKeys) {
    EXPECT_EQ(SortKey(7), QStringLiteral("000007"));
    EXPECT_EQ(SortKey(32767), QStringLiteral("032767"));
    EXPECT_EQ(SortKey(QStringLiteral("1234567")), QStringLiteral("234567"));
    // Texts read from a list file: padded on the left, whatever they hold.
    EXPECT_EQ(SortKey(QStringLiteral("7")), QStringLiteral("000007"));
    EXPECT_EQ(SortKey(QString()), QStringLiteral("000000"));
    EXPECT_EQ(SortKey(QStringLiteral("123456")), QStringLiteral("123456"));
    EXPECT_EQ(SortKey(QStringLiteral("x2")), QStringLiteral("0000x2"));
}

TEST(ListNumberingTest, NumberChangesOfMovesAndDeletes) {
    struct Case {
        const char* name;
        QStringList numbers;
        int from;
        int to;
        std::vector<NumberChange> expected;
    };
    const Case cases[] = {
        {"row 2 onto row 4", Numbers(5), 2, 4, {{2, 2}, {3, 3}, {1, 4}}},
        {"row 4 onto row 2", Numbers(5), 4, 2, {{1, 3}, {2, 4}, {3, 2}}},
        {"onto the row itself", Numbers(5), 3, 3, {}},
        {"a position beyond the list", Numbers(5), 6, 1, {}},
        {"a position before the list", Numbers(5), 2, -1, {}},
        {"row 2 of 5 deleted",
         QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")},
         2,
         0,
         {{1, 2}, {2, 3}, {3, 4}}},
        {"the last row deleted", Numbers(4), 5, 0, {}},
        {"the only row deleted", QStringList{}, 1, 0, {}},
        {"delete reads numbers as numbers",
         QStringList{QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("x")},
         9,
         0,
         {{0, 9}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Renumbering(c.numbers, c.from, c.to), c.expected);
    }
}

TEST(ListNumberingTest, MovesAskedFor) {
    using Step = std::optional<std::pair<int, int>>;
    const std::optional<QString> none;
    const auto n = [](const char* text) {
        return std::optional<QString>(QString::fromLatin1(text));
    };
    struct Case {
        const char* name;
        Step actual;
        Step expected;
    };
    const Case cases[] = {
        {"up from row 3", MoveUpStep(n("3")), std::pair{3, 2}},
        {"up from row 1", MoveUpStep(n("1")), std::nullopt},
        {"up without a selection", MoveUpStep(none), std::nullopt},
        {"down from row 3 of 5", MoveDownStep(n("3"), 5), std::pair{3, 4}},
        {"down from the last row", MoveDownStep(n("5"), 5), std::nullopt},
        {"down without a selection", MoveDownStep(none, 5), std::nullopt},
        {"drop of row 2 on row 4", DropStep(n("2"), n("4")), std::pair{2, 4}},
        {"drop onto the row itself", DropStep(n("3"), n("3")), std::pair{3, 3}},
        {"drop below the last row", DropStep(n("3"), none), std::nullopt},
        {"drop without a selection", DropStep(none, n("2")), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual, c.expected);
    }
}

} // namespace
} // namespace brisko::ui
