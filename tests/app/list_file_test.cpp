// The list-file format as tables of lines and files, round trips, and every
// way a read or a save can fail, with the previous file checked afterwards.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "app/list_file.h"
#include "tests/app/app_test_support.h"
#include "tests/app/file_test_support.h"

namespace brisko::testing {
namespace {

using Row = ListRow;

std::string Reason(int error) { return std::strerror(error); }

Row MakeRow(int number, const char* category, const char* value, const char* unitFrom, const char* result,
            const char* unitTo) {
    return {std::to_string(number), category, value, unitFrom, result, unitTo};
}

std::vector<Row> ThreeRows() {
    return {MakeRow(1, "Length", "1,000.5", "foot", "304.95", "meter"),
            MakeRow(2, "Temperature", " 1e3", "Celsius", "1.83E+03", "Fahrenheit"),
            MakeRow(3, "L\xC3\xA4nge", "2", "Fu\xC3\x9F", "", "\xC2\xB5m")};
}

std::vector<Row> ManyRows(int count) {
    std::vector<Row> rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i)
        rows.push_back({std::to_string(i), "Length", std::to_string(i * 1.5), "foot",
                        std::to_string(i * 0.4572), "meter"});
    return rows;
}

std::vector<std::string> Numbers(const std::vector<Row>& rows) {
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
        GiveToChild(Scratch(""));
        GiveToChild(Folder());
    }
    std::string Path(const char* name) const { return Folder() + "/" + name; }
    std::string Folder() const { return Scratch("lists"); }
};

TEST(ListLineTest, ParsesSixFields) {
    struct Case {
        const char* name;
        std::string line;
        bool read;
        std::array<const char*, 6> expected;
    };
    const Case cases[] = {
        {"six fields", "3;Length;1.5;foot;0.46;meter", true, {"3", "Length", "1.5", "foot", "0.46", "meter"}},
        {"seventh field dropped", "1;a;b;c;d;e;f", true, {"1", "a", "b", "c", "d", "e"}},
        {"empty fields", ";;;;;", true, {"", "", "", "", "", ""}},
        {"blanks kept", " 2 ; a;b ;c;d;e", true, {" 2 ", " a", "b ", "c", "d", "e"}},
        {"long number", "1234567;a;b;c;d;e", true, {"1234567", "a", "b", "c", "d", "e"}},
        {"five fields", "1;a;b;c;d", false, {}},
        {"five fields, trailing text", "1;a;b;c;d e", false, {}},
        {"empty line", "", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Row row;
        ASSERT_EQ(ParseListLine(c.line, row), c.read);
        if (!c.read)
            continue;
        for (std::size_t i = 0; i < row.size(); ++i)
            EXPECT_EQ(row[i], c.expected[i]) << "column " << i;
    }
}

TEST(ListLineTest, WritesSixFieldsWithCrLfAndNothingElse) {
    EXPECT_EQ(FormatListFile({}), "");
    EXPECT_EQ(FormatListFile(ThreeRows()), "1;Length;1,000.5;foot;304.95;meter\r\n"
                                           "2;Temperature; 1e3;Celsius;1.83E+03;Fahrenheit\r\n"
                                           "3;L\xC3\xA4nge;2;Fu\xC3\x9F;;\xC2\xB5m\r\n");
    EXPECT_EQ(FormatListLine(ThreeRows()[0]), "1;Length;1,000.5;foot;304.95;meter");
}

TEST(ListLineTest, RenumbersOnlyRowsThatAreNotOneToN) {
    struct Case {
        const char* name;
        std::vector<const char*> numbers;
        bool renumbered;
    };
    const Case cases[] = {
        {"in order", {"1", "2", "3"}, false},   {"empty", {}, false},
        {"starts at 2", {"2", "3", "4"}, true}, {"swapped", {"1", "3", "2"}, true},
        {"leading zero", {"01", "2"}, true},    {"gap", {"1", "2", "4"}, true},
        {"not a number", {"x", "2"}, true},     {"repeated", {"1", "1"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Row> rows;
        for (const char* number : c.numbers) {
            Row row;
            ASSERT_TRUE(ParseListLine(std::string(number) + ";a;b;c;d;e", row));
            rows.push_back(row);
        }
        EXPECT_EQ(RenumberRows(rows), c.renumbered);
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i][NumberField], std::to_string(i + 1));
    }
}

TEST_F(ListFileTest, SavedRowsReadBackTheSame) {
    const std::string file = Path("three.bsk");
    ASSERT_TRUE(WriteListFile(file, ThreeRows()).blnOk);
    const ListReadResult read = ReadListFile(file);
    ASSERT_TRUE(read.blnOk) << read.strMessage;
    EXPECT_EQ(read.rows, ThreeRows());
    EXPECT_FALSE(read.blnRenumbered);
    EXPECT_FALSE(read.blnTruncated);
    EXPECT_TRUE(read.strMessage.empty());
    // Only the list file is left in the folder.
    EXPECT_EQ(FolderEntries(Folder()), std::vector<std::string>{"three.bsk"});
}

TEST_F(ListFileTest, ReadsWhatPeopleAndOtherSystemsWrite) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<const char*> numbers; // "number/sort" of each row read
        bool renumbered;
    };
    const Case cases[] = {
        {"empty file", "", {}, false},
        {"CR LF", "1;a;b;c;d;e\r\n2;a;b;c;d;e\r\n", {"1", "2"}, false},
        {"LF only", "1;a;b;c;d;e\n2;a;b;c;d;e\n", {"1", "2"}, false},
        {"CR only", "1;a;b;c;d;e\r2;a;b;c;d;e\r", {"1", "2"}, false},
        {"no last terminator", "1;a;b;c;d;e\r\n2;a;b;c;d;e", {"1", "2"}, false},
        {"short and empty lines skipped", "\r\n1;a;b;c;d\r\n\r\n1;a;b;c;d;e\r\n", {"1"}, false},
        {"byte-order mark",
         "\xEF\xBB\xBF"
         "1;a;b;c;d;e\r\n",
         {"1"},
         false},
        {"byte-order mark only", "\xEF\xBB\xBF", {}, false},
        {"numbers out of order", "5;a;b;c;d;e\r\n3;a;b;c;d;e\r\n", {"1", "2"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = Path("case.bsk");
        WriteBytes(file, c.bytes);
        const ListReadResult read = ReadListFile(file);
        ASSERT_TRUE(read.blnOk);
        EXPECT_EQ(Numbers(read.rows), std::vector<std::string>(c.numbers.begin(), c.numbers.end()));
        EXPECT_EQ(read.blnRenumbered, c.renumbered);
    }
}

TEST_F(ListFileTest, ByteOrderMarkIsNotPartOfTheFirstField) {
    const std::string file = Path("bom.bsk");
    WriteBytes(file, "\xEF\xBB\xBF"
                     "1;Length;2;foot;0.61;meter\r\n");
    const ListReadResult read = ReadListFile(file);
    ASSERT_EQ(read.rows.size(), 1u);
    EXPECT_EQ(read.rows[0], MakeRow(1, "Length", "2", "foot", "0.61", "meter"));
}

TEST_F(ListFileTest, ReadsAtMostTheHighestRowNumberAndSaysSo) {
    struct Case {
        const char* name;
        int rowsInFile;
        bool truncated;
    };
    for (const Case& c :
         {Case{"exactly the most", kMaxListRows, false}, Case{"one more", kMaxListRows + 1, true},
          Case{"far more", kMaxListRows + 5000, true}}) {
        SCOPED_TRACE(c.name);
        const std::string file = Path("big.bsk");
        WriteBytes(file, FormatListFile(ManyRows(c.rowsInFile)));
        const ListReadResult read = ReadListFile(file);
        ASSERT_TRUE(read.blnOk);
        EXPECT_EQ(read.rows, ManyRows(kMaxListRows));
        EXPECT_EQ(read.blnTruncated, c.truncated);
        if (c.truncated) {
            EXPECT_NE(read.strMessage.find(file), std::string::npos);
            EXPECT_NE(read.strMessage.find("32767"), std::string::npos);
        } else {
            EXPECT_TRUE(read.strMessage.empty());
        }
    }
}

TEST_F(ListFileTest, ReadFailuresNameTheFileAndTheReason) {
    const std::string missing = Path("gone.bsk");
    const std::string folder = Path("folder.bsk");
    std::filesystem::create_directory(folder);
    const std::string locked = Path("locked.bsk");
    WriteBytes(locked, "1;a;b;c;d;e\r\n");
    ::chmod(locked.c_str(), 0);
    GiveToChild(locked);

    struct Case {
        const char* name;
        std::string file;
        int error;
        bool inChild; // as an ordinary user, whom permissions bind
    };
    for (const Case& c :
         {Case{"vanished file", missing, ENOENT, false}, Case{"a folder", folder, EISDIR, false},
          Case{"unreadable file", locked, EACCES, true}}) {
        SCOPED_TRACE(c.name);
        const auto read = [&] {
            const ListReadResult result = ReadListFile(c.file);
            return std::string(result.blnOk ? "read " : "failed ") + std::to_string(result.rows.size()) +
                   " " + result.strMessage;
        };
        const std::string outcome = c.inChild ? RunInChild(read) : read();
        EXPECT_EQ(outcome, "failed 0 Unable to read the list file " + c.file + ".\r" + Reason(c.error) + ".");
    }
}

TEST_F(ListFileTest, FailedSavesKeepThePreviousFile) {
    const std::string previous = "1;Old;1;a;2;b\r\n";
    const std::vector<Row> rows = ManyRows(2000); // well past the size limit below

    const std::string lockedFolder = Path("locked");
    std::filesystem::create_directory(lockedFolder);
    const std::string inLockedFolder = lockedFolder + "/list.bsk";
    WriteBytes(inLockedFolder, previous);
    GiveToChild(inLockedFolder);
    GiveToChild(lockedFolder);
    ::chmod(lockedFolder.c_str(), 0555);

    const std::string readOnlyFile = Path("readonly.bsk");
    WriteBytes(readOnlyFile, previous);
    ::chmod(readOnlyFile.c_str(), 0444);
    GiveToChild(readOnlyFile);

    const std::string fullDisk = Path("full.bsk");
    WriteBytes(fullDisk, previous);
    GiveToChild(fullDisk);

    const std::string aFolder = Path("folder.bsk");
    std::filesystem::create_directory(aFolder);

    struct Case {
        const char* name;
        std::string file;
        int error;
        rlim_t sizeLimit; // 0: none
        bool inChild;
        std::string before; // "" when the path is no file
    };
    const Case cases[] = {
        {"read-only folder", inLockedFolder, EACCES, 0, true, previous},
        {"read-only file", readOnlyFile, EACCES, 0, true, previous},
        {"full disk", fullDisk, EFBIG, 4096, true, previous},
        {"missing folder", Path("nowhere/list.bsk"), ENOENT, 0, false, ""},
        {"target is a folder", aFolder, EISDIR, 0, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto save = [&] {
            if (c.sizeLimit != 0)
                LimitFileSize(c.sizeLimit);
            const ListWriteResult result = WriteListFile(c.file, rows);
            return std::string(result.blnOk ? "saved " : "failed ") + result.strMessage;
        };
        const std::string outcome = c.inChild ? RunInChild(save) : save();
        EXPECT_EQ(outcome, "failed Unable to save the list to " + c.file + ".\r" + Reason(c.error) + ".");
        if (!c.before.empty()) {
            EXPECT_EQ(ReadBytes(c.file), c.before);
        }
        const std::string folder = std::filesystem::path(c.file).parent_path().string();
        if (std::filesystem::exists(folder)) {
            for (const auto& name : FolderEntries(folder))
                EXPECT_NE(name.front(), '.') << "left behind: " << name;
        }
    }
    ::chmod(lockedFolder.c_str(), 0755);
}

TEST_F(ListFileTest, SaveKeepsPermissionsAndFollowsLinks) {
    const std::string file = Path("shared.bsk");
    WriteBytes(file, "old\r\n");
    ::chmod(file.c_str(), 0640);
    const std::string link = Path("link.bsk");
    std::filesystem::create_symlink(file, link);

    ASSERT_TRUE(WriteListFile(link, ThreeRows()).blnOk);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadBytes(file), FormatListFile(ThreeRows()));
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

} // namespace
} // namespace brisko::testing
