// The list-file format as tables of lines and files, round trips, and every
// way a read or a save can fail, with the previous file checked afterwards.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>

#include "app/list_file.h"
#include "tests/app/app_test_support.h"
#include "tests/app/file_test_support.h"
#include "tests/app/list_file_fixture.h"

namespace brisko::testing {
namespace {

using list_file_testing::ListFileTest;
using list_file_testing::MakeRow;
using list_file_testing::ManyRows;
using list_file_testing::Numbers;
using list_file_testing::ParsedRow;
using list_file_testing::Reason;
using list_file_testing::Row;
using list_file_testing::ThreeRows;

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

TEST_F(ListFileTest, FilesThatAreNotRegularAreRefusedWithoutWaiting) {
    const std::string fifo = Path("pipe.bsk");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        const char* name;
        std::string file;
        const char* reason;
    };
    for (const Case& c : {Case{"named pipe without a writer", fifo, "Is a named pipe."},
                          Case{"endless device", "/dev/zero", "Is a device."}}) {
        SCOPED_TRACE(c.name);
        const std::string outcome = RunWithDeadline([&] {
            const ListReadResult result = ReadListFile(c.file);
            return std::string(result.blnOk ? "read " : "failed ") + result.strMessage;
        });
        EXPECT_EQ(outcome, "failed Unable to read the list file " + c.file + ".\r" + c.reason);
    }
}

// A file that is not UTF-8 throughout is in the Western 8-bit code page; the
// rows come back as UTF-8, and saving them writes UTF-8.
TEST_F(ListFileTest, EightBitFilesAreReadAsTheWesternCodePage) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<Row> rows;
    };
    const Case cases[] = {
        {"degree, micro and ring signs",
         "1;Temperature;20;\xB0"
         "C;68;\xB0"
         "F\r\n2;Length;1;\xB5m;0.0001;\xC5\r\n",
         {MakeRow(1, "Temperature", "20",
                  "\xC2\xB0"
                  "C",
                  "68",
                  "\xC2\xB0"
                  "F"),
          MakeRow(2, "Length", "1", "\xC2\xB5m", "0.0001", "\xC3\x85")}},
        {"one 8-bit line decides for the whole file",
         "1;L\xC3\xA4nge;1;a;2;b\r\n2;x;1;\xB0"
         "C;2;\x80\r\n",
         {MakeRow(1, "L\xC3\x83\xC2\xA4nge", "1", "a", "2", "b"), MakeRow(2, "x", "1",
                                                                          "\xC2\xB0"
                                                                          "C",
                                                                          "2", "\xE2\x82\xAC")}},
        {"an 8-bit line that is skipped counts too",
         "1;\xC3\xA4;1;a;2;b\r\n\xB0\r\n",
         {MakeRow(1, "\xC3\x83\xC2\xA4", "1", "a", "2", "b")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = Path("ansi.bsk");
        WriteBytes(file, c.bytes);
        const ListReadResult read = ReadListFile(file);
        ASSERT_TRUE(read.blnOk);
        EXPECT_EQ(read.rows, c.rows);
        EXPECT_FALSE(read.ReadInPart());
        ASSERT_TRUE(WriteListFile(file, read.rows).blnOk);
        EXPECT_EQ(ReadBytes(file), FormatListFile(c.rows));
        EXPECT_EQ(ReadListFile(file).rows, c.rows);
    }
}

// Only the file's first bytes may be a byte-order mark; a field that starts
// with U+FEFF keeps it through a save and a reopening.
TEST_F(ListFileTest, OnlyTheFilesOwnByteOrderMarkIsDropped) {
    const std::string bom = "\xEF\xBB\xBF";
    const std::string file = Path("marks.bsk");
    WriteBytes(file,
               bom + "1;" + bom + bom + "Length;1;" + bom + "a;2;b\r\n2;x;" + bom + ";y;z;" + bom + "\r\n");
    const std::vector<Row> expected = {
        MakeRow(1, (bom + bom + "Length").c_str(), "1", (bom + "a").c_str(), "2", "b"),
        MakeRow(2, "x", bom.c_str(), "y", "z", bom.c_str())};
    ListReadResult read = ReadListFile(file);
    EXPECT_EQ(read.rows, expected);
    ASSERT_TRUE(WriteListFile(file, read.rows).blnOk);
    EXPECT_EQ(ReadListFile(file).rows, expected);
}

// A line longer than kMaxListLineBytes is cut at a character boundary and
// the result says the file was read in part; the lines after it are read.
TEST_F(ListFileTest, OverlongLinesAreCutAndTheFileCountsAsReadInPart) {
    const std::string eAcute = "\xC3\xA9";
    std::string manyE;
    for (int i = 0; i < 3000; ++i)
        manyE += eAcute;
    // 21 bytes before the long field: 4096 bytes would end inside an é.
    const std::string head = "1;Length;1;feet;0.31;";
    std::string cutE;
    while (head.size() + cutE.size() + eAcute.size() <= kMaxListLineBytes)
        cutE += eAcute;
    const std::string exact = "1;a;b;c;d;" + std::string(kMaxListLineBytes - 10, 'e');
    const std::string next = "2;Mass;1;lb;0.45;kg";
    const Row nextRow = MakeRow(2, "Mass", "1", "lb", "0.45", "kg");

    struct Case {
        const char* name;
        std::string bytes;
        std::vector<Row> rows;
        int linesCut;
    };
    const Case cases[] = {
        {"sixth field cut inside a character",
         head + manyE + "\r\n" + next + "\r\n",
         {MakeRow(1, "Length", "1", "feet", "0.31", cutE.c_str()), nextRow},
         1},
        {"a line of exactly the most bytes", exact + "\r\n" + next, {ParsedRow(exact), nextRow}, 0},
        {"a line cut before its sixth field is left out",
         "1;" + std::string(1000000, 'c') + ";1;a;2;b\r\n" + next + "\r\n",
         {MakeRow(1, "Mass", "1", "lb", "0.45", "kg")},
         1},
        {"8-bit text that grows past the limit in UTF-8",
         "1;a;b;c;d;" + std::string(3000, '\xB0') + "\n",
         {MakeRow(1, "a", "b", "c", "d",
                  [] {
                      std::string degrees;
                      for (int i = 0; i < 2043; ++i)
                          degrees += "\xC2\xB0";
                      return degrees;
                  }()
                      .c_str())},
         1},
        // The CR ends the first block, and the second one.
        {"CR LF split by the end of the line's first block",
         std::string(65535, 'x') + "\r\n" + next,
         {MakeRow(1, "Mass", "1", "lb", "0.45", "kg")},
         1},
        {"CR LF split by the end of a block read past",
         std::string(131071, 'x') + "\r\n" + next,
         {MakeRow(1, "Mass", "1", "lb", "0.45", "kg")},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = Path("long.bsk");
        WriteBytes(file, c.bytes);
        const ListReadResult read = ReadListFile(file);
        ASSERT_TRUE(read.blnOk);
        EXPECT_EQ(read.rows, c.rows);
        EXPECT_EQ(read.intLinesCut, c.linesCut);
        EXPECT_EQ(read.ReadInPart(), c.linesCut > 0);
        if (c.linesCut > 0) {
            EXPECT_EQ(read.strMessage,
                      file + " was only read in part.\r1 line was longer than 4096 bytes and cut to "
                             "that length.\rThe list is not saved over it: Save asks for a file name.");
        }
        for (const Row& row : read.rows)
            EXPECT_LE(FormatListLine(row).size(), kMaxListLineBytes);
    }
}

// A line of 256 MiB (a sparse file) is read with room for only 64 MiB more
// than the process holds: the rest of an overlong line is never kept.
TEST_F(ListFileTest, AnOverlongLineIsNotHeldInMemory) {
#ifdef BRISKO_SANITIZE
    GTEST_SKIP() << "an address-space limit does not mix with the sanitizers' shadow memory";
#else
    const std::string file = Path("huge.bsk");
    WriteBytes(file, "");
    ASSERT_EQ(::truncate(file.c_str(), off_t{256} << 20), 0);
    std::ofstream(file, std::ios::binary | std::ios::app) << "\n2;Mass;1;lb;0.45;kg\n";
    const std::string outcome = RunWithDeadline([&] {
        if (!LimitAddressSpaceAbove(rlim_t{64} << 20))
            return std::string("no limit");
        const ListReadResult read = ReadListFile(file);
        return std::to_string(read.rows.size()) + " rows, " + std::to_string(read.intLinesCut) + " cut";
    });
    EXPECT_EQ(outcome, "1 rows, 1 cut");
#endif
}

TEST_F(ListFileTest, ReadingInPartIsSaidForRowsAndLinesTogether) {
    std::string bytes = FormatListFile(ManyRows(kMaxListRows + 1));
    bytes.insert(0, "1;" + std::string(5000, 'x') + "\r\n");
    const std::string file = Path("both.bsk");
    WriteBytes(file, bytes);
    const ListReadResult read = ReadListFile(file);
    ASSERT_TRUE(read.blnOk);
    EXPECT_EQ(read.strMessage,
              file + " was only read in part.\rIt holds more than 32767 rows; only the first 32767 "
                     "were read.\r1 line was longer than 4096 bytes and cut to that length.\rThe "
                     "list is not saved over it: Save asks for a file name.");
}

// Saving follows a chain of links to the file at its end, creating it when
// only its folder exists; a named pipe or a device is never replaced.
} // namespace
} // namespace brisko::testing
