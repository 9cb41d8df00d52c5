// The model of the results list: the order its rows end up in after moves
// and deletes, and its changes of values and results, with
// QAbstractItemModelTester watching every signal the model sends.

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "tests/ui/list/numbering_support.h"
#include "ui/list/list_numbering.h"
#include "ui/list/results_model.h"

namespace brisko::ui {
namespace {

using testing::Numbers;
using testing::Renumbering;

// Fills a model with numbered rows, changes it, and reads whole columns back to see what happened.
// Each row keeps its first number in the Category column, which is left alone by renumbering, so
// Category shows where a row went while Number shows what it is called now. Move and the delete
// tests pass the model's current numbers to Renumbering and give the outcome to Renumber. The
// tester is attached to the model for the whole test and aborts the run on an inconsistent signal,
// so even steps without an expectation of their own are checked.
class ResultsModelTest : public ::testing::Test {
protected:
    // Rows numbered as given, each remembering its first number in the
    // Category column.
    void Fill(const QStringList& numbers) {
        std::vector<ResultsModel::Row> rows;
        for (const QString& number : numbers) {
            ResultsModel::Row row;
            row[ResultsModel::NumberColumn] = number;
            row[ResultsModel::CategoryColumn] = QStringLiteral("was ") + number;
            row[ResultsModel::SortColumn] = SortKey(number);
            rows.push_back(row);
        }
        model.AppendRows(std::move(rows));
    }
    // Both arguments are the numbers shown in the list, counted from 1, not row indexes. The
    // numbers are read from the model at each call, so a second Move works on the result of the
    // first.
    void Move(int from, int to) {
        QStringList numbers;
        for (const auto& row : model.Rows())
            numbers.append(row[ResultsModel::NumberColumn]);
        model.Renumber(Renumbering(numbers, from, to));
    }
    QStringList Column(int column) const {
        QStringList texts;
        for (const auto& row : model.Rows())
            texts.append(row[static_cast<std::size_t>(column)]);
        return texts;
    }
    QStringList Was(std::initializer_list<int> numbers) const {
        QStringList texts;
        for (int n : numbers)
            texts.append(QStringLiteral("was ") + QString::number(n));
        return texts;
    }

    ResultsModel model;
    // Declared after the model because it is built on the model's address, and members are
    // destroyed in reverse order, so it goes first.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(ResultsModelTest, OrderAfterMoves) {
    struct Case {
        const char* name;
        int from;
        int to;
        std::initializer_list<int> order;
    };
    // The moved row takes the target's place and the rows between close up. With 2 onto 4, rows 3
    // and 4 go up one place and 2 lands fourth, which gives 1, 3, 4, 2, 5.
    const Case cases[] = {
        {"row 2 onto row 4", 2, 4, {1, 3, 4, 2, 5}},
        {"row 4 onto row 2", 4, 2, {1, 4, 2, 3, 5}},
        {"onto the row itself", 3, 3, {1, 2, 3, 4, 5}},
        {"the last onto the first", 5, 1, {5, 1, 2, 3, 4}},
        {"the first onto the last", 1, 5, {2, 3, 4, 5, 1}},
        {"one down", 2, 3, {1, 3, 2, 4, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model.Clear();
        Fill(Numbers(5));
        // Taken after Fill, because clearing the model invalidates persistent indexes to its old
        // rows. Number 2 sits at row 1, hence the minus one.
        const QPersistentModelIndex moved = model.index(c.from - 1, 0);
        Move(c.from, c.to);
        EXPECT_EQ(Column(ResultsModel::CategoryColumn), Was(c.order));
        EXPECT_EQ(Column(ResultsModel::NumberColumn), Numbers(5));
        for (const auto& row : model.Rows())
            EXPECT_EQ(row[ResultsModel::SortColumn], SortKey(row[ResultsModel::NumberColumn]));
        EXPECT_EQ(moved.row(), c.to - 1) << "a persistent index follows the moved row";
    }
}

TEST_F(ResultsModelTest, MoveThenBackRestoresTheList) {
    Fill(Numbers(5));
    Move(2, 4);
    Move(4, 2);
    EXPECT_EQ(Column(ResultsModel::CategoryColumn), Was({1, 2, 3, 4, 5}));
}

TEST_F(ResultsModelTest, DeleteRenumbersInPlace) {
    Fill(Numbers(5));
    QSignalSpy layouts(&model, &QAbstractItemModel::layoutChanged);
    QSignalSpy moves(&model, &QAbstractItemModel::rowsMoved);
    // Row index 1 holds number 2, so the numbers left are 1, 3, 4, 5. Renumber then closes the
    // gap, with 0 as the target in place of a number to move to.
    model.RemoveRow(1);
    model.Renumber(Renumbering(Column(ResultsModel::NumberColumn), 2, 0));
    EXPECT_EQ(Column(ResultsModel::CategoryColumn), Was({1, 3, 4, 5}));
    EXPECT_EQ(Column(ResultsModel::NumberColumn), Numbers(4));
    EXPECT_EQ(layouts.count() + moves.count(), 0) << "a delete moves no row";

    model.Clear();
    // Deleting the only row leaves Renumbering an empty list of numbers to work on.
    Fill(Numbers(1));
    model.RemoveRow(0);
    model.Renumber(Renumbering(Column(ResultsModel::NumberColumn), 1, 0));
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(ResultsModelTest, ListOutOfOrderIsSortedWhole) {
    // Rows read from a list file edited by hand arrive in any order; the
    // first renumbering sorts the whole list.
    Fill({QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("2")});
    // Moving 2 onto itself asks for no change of place, so the new order comes from the sorting
    // alone.
    Move(2, 2);
    EXPECT_EQ(Column(ResultsModel::NumberColumn), Numbers(3));
    EXPECT_EQ(Column(ResultsModel::CategoryColumn), Was({1, 2, 3}));
}

TEST_F(ResultsModelTest, ValuesAndResultsChangeTogether) {
    Fill(Numbers(3));
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    // Two pairs starting at row 1 fill rows 1 and 2; row 0 keeps its empty texts.
    model.SetValuesAndResults(
        1, {{QStringLiteral("v2"), QStringLiteral("r2")}, {QStringLiteral("v3"), QStringLiteral("r3")}});
    EXPECT_EQ(Column(ResultsModel::ValueColumn),
              (QStringList{QString(), QStringLiteral("v2"), QStringLiteral("v3")}));
    EXPECT_EQ(Column(ResultsModel::ResultColumn),
              (QStringList{QString(), QStringLiteral("r2"), QStringLiteral("r3")}));
    // Two rows and two columns are reported in a single signal.
    EXPECT_EQ(changes.count(), 1);
}

} // namespace
} // namespace brisko::ui
