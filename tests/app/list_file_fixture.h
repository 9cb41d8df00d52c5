/*
 * Supplies sample rows and a scratch folder for tests that read and write list files. The row
 * builders return values and share no state, while the fixture creates its "lists" folder before
 * each test. When the tests run as root, that folder is handed to the child's unprivileged user,
 * so a test can later run a save or read where permission bits count.
 */
#pragma once

// Rows and a scratch folder of lists, shared by the list-file tests of
// reading and of saving.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/list_file.h"
#include "tests/app/app_test_support.h"
#include "tests/app/file_test_support.h"

namespace brisko::testing::list_file_testing {

using Row = ListRow;

// The texts must not be nullptr, since each becomes a std::string.
inline Row MakeRow(int number, const char* category, const char* value, const char* unitFrom,
                   const char* result, const char* unitTo) {
    return {std::to_string(number), category, value, unitFrom, result, unitTo};
}

// The grouping comma, leading blank, non-ASCII bytes and empty result would expose a round trip
// that trims or re-encodes.
inline std::vector<Row> ThreeRows() {
    return {MakeRow(1, "Length", "1,000.5", "foot", "304.95", "meter"),
            MakeRow(2, "Temperature", " 1e3", "Celsius", "1.83E+03", "Fahrenheit"),
            MakeRow(3, "L\xC3\xA4nge", "2", "Fu\xC3\x9F", "", "\xC2\xB5m")};
}

// The count must not be negative, because it is cast to an unsigned size for reserve.
inline std::vector<Row> ManyRows(int count) {
    std::vector<Row> rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i)
        rows.push_back({std::to_string(i), "Length", std::to_string(i * 1.5), "foot",
                        std::to_string(i * 0.4572), "meter"});
    return rows;
}

inline Row ParsedRow(const std::string& line) {
    Row row;
    EXPECT_TRUE(ParseListLine(line, row));
    return row;
}

inline std::vector<std::string> Numbers(const std::vector<Row>& rows) {
    std::vector<std::string> numbers;
    for (const auto& row : rows)
        numbers.push_back(row[NumberField]);
    return numbers;
}

class ListFileTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        std::filesystem::create_directories(Folder());
        // The change of owner is not recursive: files a test creates later need their own
        // GiveToChild.
        GiveToChild(Scratch(""));
        GiveToChild(Folder());
    }
    std::string Path(const char* name) const { return Folder() + "/" + name; }
    std::string Folder() const { return Scratch("lists"); }
};

} // namespace brisko::testing::list_file_testing
