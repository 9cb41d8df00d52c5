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
using list_file_testing::Row;
using list_file_testing::ThreeRows;

// Tests the list format from single lines up to whole files. The line tests call the parser,
// formatter and renumbering directly, while the file tests write raw bytes to the scratch folder,
// read them with ReadListFile and compare both the rows and the counters that say what was lost.
// ReadInPart is the sum of those losses; a file can be read successfully and still in part. Many
// cases save the rows and read them again, because a saved file must come back the same.
TEST(ListLineTest, ParsesSixFields) {
    struct Case {
        const char* name;
        std::string line;
        bool read;
        std::array<const char*, 6> expected;
    };
    // A line needs five semicolons: ";;;;;" is a row of six empty fields, while "1;a;b;c;d" is
    // refused. Blanks belong to the field, even around the number.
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
        // Nothing is promised about the row after a failed parse, so it is not looked at.
        if (!c.read)
            continue;
        for (std::size_t i = 0; i < row.size(); ++i)
            EXPECT_EQ(row[i], c.expected[i]) << "column " << i;
    }
}

TEST(ListLineTest, WritesSixFieldsWithCrLfAndNothingElse) {
    // An empty list is an empty file, with neither a heading nor a byte-order mark.
    EXPECT_EQ(FormatListFile({}), "");
    EXPECT_EQ(FormatListFile(ThreeRows()), "1;Length;1,000.5;foot;304.95;meter\r\n"
                                           "2;Temperature; 1e3;Celsius;1.83E+03;Fahrenheit\r\n"
                                           "3;L\xC3\xA4nge;2;Fu\xC3\x9F;;\xC2\xB5m\r\n");
    // A single line comes without CR LF; the file formatter adds it.
    EXPECT_EQ(FormatListLine(ThreeRows()[0]), "1;Length;1,000.5;foot;304.95;meter");
}

TEST(ListLineTest, RenumbersOnlyRowsThatAreNotOneToN) {
    struct Case {
        const char* name;
        std::vector<const char*> numbers;
        bool renumbered;
    };
    // Numbers are compared as text, so "01" is not "1" and counts as a change. A repeated "1", "1"
    // becomes "1", "2".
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
        // Holds whether or not anything was changed: afterwards the row at index i carries the
        // number i + 1.
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i][NumberField], std::to_string(i + 1));
    }
}

TEST_F(ListFileTest, SavedRowsReadBackTheSame) {
    const std::string file = Path("three.bsk");
    ASSERT_TRUE(WriteListFile(file, ThreeRows()).blnOk);
    const ListReadResult read = ReadListFile(file);
    ASSERT_TRUE(read.blnOk) << ProblemName(read.problem);
    EXPECT_EQ(read.rows, ThreeRows());
    // The saved numbers are already 1 to 3, so reading them must not report a change.
    EXPECT_FALSE(read.blnRenumbered);
    EXPECT_FALSE(read.blnTruncated);
    EXPECT_FALSE(read.problem);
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
    // Skipped lines take no number: in the case with short lines the one good row is already "1",
    // so nothing is renumbered. Rows keep the order of the file and are not sorted: 5, 3 become 1,
    // 2 in place.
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
    // The literal is split because a hex escape takes in all hex digits that follow, and "1" would
    // become part of "\xBF".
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
        // The rows kept are the first kMaxListRows of the file, unchanged; those after them are
        // dropped.
        EXPECT_EQ(read.rows, ManyRows(kMaxListRows));
        EXPECT_EQ(read.blnTruncated, c.truncated);
        EXPECT_EQ(read.ReadInPart(), c.truncated);
        // Reaching the row limit is reported by flags and not as a problem, so blnOk stays true.
        EXPECT_FALSE(read.problem);
    }
}

TEST_F(ListFileTest, ReadFailuresComeBackWithTheirReason) {
    const std::string missing = Path("gone.bsk");
    const std::string folder = Path("folder.bsk");
    std::filesystem::create_directory(folder);
    const std::string locked = Path("locked.bsk");
    WriteBytes(locked, "1;a;b;c;d;e\r\n");
    ::chmod(locked.c_str(), 0);
    // Owned by the child's user, the file is closed to it by mode 0 alone. The test itself, when
    // run as root, could still read it.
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
        // The row count is part of the text, which shows that a failed read returns no rows; the
        // unreadable file gives "failed 0 EACCES".
        const auto read = [&] {
            const ListReadResult result = ReadListFile(c.file);
            return std::string(result.blnOk ? "read " : "failed ") + std::to_string(result.rows.size()) +
                   " " + ProblemName(result.problem);
        };
        const std::string outcome = c.inChild ? RunInChild(read) : read();
        EXPECT_EQ(outcome, "failed 0 " + ProblemName(SystemProblem(c.error)));
    }
}

TEST_F(ListFileTest, FilesThatAreNotRegularAreRefusedWithoutWaiting) {
    const std::string fifo = Path("pipe.bsk");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        const char* name;
        std::string file;
        FileProblemKind kind;
    };
    // Opening a pipe for reading normally waits for a writer, and /dev/zero has no end, so both
    // must be refused by their kind before any such wait or read.
    for (const Case& c : {Case{"named pipe without a writer", fifo, FileProblemKind::NamedPipe},
                          Case{"endless device", "/dev/zero", FileProblemKind::Device}}) {
        SCOPED_TRACE(c.name);
        // If the read did hang, the alarm would end the child and the outcome would be "child
        // failed" instead of a stuck test run.
        const std::string outcome = RunWithDeadline([&] {
            const ListReadResult result = ReadListFile(c.file);
            return result.blnOk ? std::string("read ") : "failed " + ProblemName(result.problem);
        });
        EXPECT_EQ(outcome, "failed " + ProblemName(FileProblem{c.kind}));
    }
}

// A line that is not UTF-8 is in the Western 8-bit code page, on its own:
// the UTF-8 lines around it stay UTF-8. The rows come back as UTF-8, and
// saving them writes UTF-8; a line read that way makes the file read in part.
TEST_F(ListFileTest, EightBitLinesAreReadAsTheWesternCodePage) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<Row> rows;
        int eightBitLines;
    };
    // Expected conversions: byte B0 becomes C2 B0, C5 becomes C3 85, FF becomes C3 BF, and 80
    // becomes E2 82 AC. Literals are split where the next letter, such as C or F, is a hex digit.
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
          MakeRow(2, "Length", "1", "\xC2\xB5m", "0.0001", "\xC3\x85")},
         2},
        {"one bad byte leaves the UTF-8 lines as they are",
         "1;L\xC3\xA4nge;1;metre;3.28;foot\r\n2;x\xFFy;1;a;b;c\r\n",
         {MakeRow(1, "L\xC3\xA4nge", "1", "metre", "3.28", "foot"),
          MakeRow(2, "x\xC3\xBFy", "1", "a", "b", "c")},
         1},
        {"the euro sign of the code page",
         "1;x;1;a;2;\x80\r\n",
         {MakeRow(1, "x", "1", "a", "2", "\xE2\x82\xAC")},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = Path("ansi.bsk");
        WriteBytes(file, c.bytes);
        const ListReadResult read = ReadListFile(file);
        ASSERT_TRUE(read.blnOk);
        EXPECT_EQ(read.rows, c.rows);
        // Lines are counted and not bytes: the first case has four 8-bit characters on two lines
        // and gives 2.
        EXPECT_EQ(read.intLinesEightBit, c.eightBitLines);
        EXPECT_TRUE(read.ReadInPart());
        // The save replaces the 8-bit bytes with UTF-8, so the second read has nothing to convert
        // and no longer counts as in part.
        ASSERT_TRUE(WriteListFile(file, read.rows).blnOk);
        EXPECT_EQ(ReadBytes(file), FormatListFile(c.rows));
        const ListReadResult again = ReadListFile(file);
        EXPECT_EQ(again.rows, c.rows);
        EXPECT_FALSE(again.ReadInPart());
    }
}

// Writes each 16-bit unit as two bytes in the chosen order. U+20AC becomes AC 20 in little-endian
// and 20 AC in big-endian. Characters above U+FFFF are already two units in a u16string and need
// no special care, and the mark goes through the same path, so its bytes show the order.
std::string Utf16(const std::u16string& text, bool littleEndian, bool byteOrderMark) {
    std::string bytes;
    const auto add = [&](char16_t unit) {
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        bytes += littleEndian ? low : high;
        bytes += littleEndian ? high : low;
    };
    if (byteOrderMark)
        add(0xFEFF);
    for (const char16_t unit : text)
        add(unit);
    return bytes;
}

// UTF-16 is read as such, with or without its byte-order mark; any other
// file with a zero byte is no list file.
TEST_F(ListFileTest, Utf16FilesAreReadAndOtherZeroBytesRefused) {
    // U+1D4C2 lies above U+FFFF, so it is a surrogate pair in the file and must be joined into the
    // four bytes F0 9D 93 82.
    const std::u16string text = u"1;L\u00E4nge;1;metre;3.28;foot\r\n2;Mass;1;\U0001D4C2;2;\u20AC\r\n";
    const std::vector<Row> rows = {MakeRow(1, "L\xC3\xA4nge", "1", "metre", "3.28", "foot"),
                                   MakeRow(2, "Mass", "1", "\xF0\x9D\x93\x82", "2", "\xE2\x82\xAC")};
    struct Case {
        const char* name;
        std::string bytes;
    };
    for (const Case& c : {Case{"little-endian with its mark", Utf16(text, true, true)},
                          Case{"big-endian with its mark", Utf16(text, false, true)},
                          Case{"little-endian without a mark", Utf16(text, true, false)},
                          Case{"big-endian without a mark", Utf16(text, false, false)}}) {
        SCOPED_TRACE(c.name);
        const std::string file = Path("wide.bsk");
        WriteBytes(file, c.bytes);
        const ListReadResult read = ReadListFile(file);
        ASSERT_TRUE(read.blnOk) << ProblemName(read.problem);
        EXPECT_EQ(read.rows, rows);
        EXPECT_FALSE(read.ReadInPart());
    }
    const std::string lone = Path("lone.bsk");
    // D800 is the first half of a surrogate pair, but "e" follows and not a second half. The unit
    // is replaced by U+FFFD, the bytes EF BF BD, and the "e" after it is kept.
    WriteBytes(lone, Utf16(u"1;a;b;c;d;\xD800"
                           u"e\r\n",
                           true, true));
    const ListReadResult replaced = ReadListFile(lone);
    ASSERT_TRUE(replaced.blnOk);
    EXPECT_EQ(replaced.rows, std::vector<Row>{MakeRow(1, "a", "b", "c", "d",
                                                      "\xEF\xBF\xBD"
                                                      "e")});
    EXPECT_EQ(replaced.intBadUtf16Units, 1);
    EXPECT_TRUE(replaced.ReadInPart());

    // The length 28 is passed because the text holds a zero byte, at which the constructor without
    // a length would stop. One such byte is enough to refuse the file, even after a good first
    // row.
    for (const std::string& bytes :
         {std::string("1;a;b;c;d;e\r\n2;x;y\0z;1;2;3\r\n", 28), std::string(5000, '\0')}) {
        const std::string file = Path("binary.bsk");
        WriteBytes(file, bytes);
        const ListReadResult read = ReadListFile(file);
        EXPECT_FALSE(read.blnOk);
        EXPECT_TRUE(read.rows.empty());
        EXPECT_EQ(read.problem, FileProblem{FileProblemKind::NotAListFile});
    }
}

// Lines left out, and fields after the sixth, make the file read in part;
// blank lines and a last line without its end do not.
TEST_F(ListFileTest, LinesLeftOutAreCounted) {
    struct Case {
        const char* name;
        std::string bytes;
        std::size_t rows;
        int skipped;
        int extraFields;
    };
    // In the first case the note and the four-separator line are the two skipped, and the blank
    // line is not counted. The surplus "EXTRA;MORE" counts once, for its line. Surplus fields that
    // are empty, and a line of separators only, hold no text and so count as no loss.
    const Case cases[] = {
        {"a note, a short line, a blank line and extra fields",
         "1;Length;1;metre;3.28;foot\r\nimportant note line\r\n2;a;b;c;d\r\n\r\n"
         "3;Length;1;metre;3.28;foot;EXTRA;MORE\r\n",
         2, 2, 1},
        {"blank lines and no end on the last line", "\r\n1;a;b;c;d;e\r\n  \r\n\t\n\n2;a;b;c;d;e", 2, 0, 0},
        {"separators alone lose nothing", "1;a;b;c;d;e;\r\n;;\r\n2;a;b;c;d;e;;\r\n", 2, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = Path("notes.bsk");
        WriteBytes(file, c.bytes);
        const ListReadResult read = ReadListFile(file);
        ASSERT_TRUE(read.blnOk);
        EXPECT_EQ(read.rows.size(), c.rows);
        EXPECT_EQ(read.intLinesSkipped, c.skipped);
        EXPECT_EQ(read.intLinesExtraFields, c.extraFields);
        EXPECT_EQ(read.ReadInPart(), c.skipped + c.extraFields > 0);
    }
}

// Only the file's first bytes may be a byte-order mark; a field that starts
// with U+FEFF keeps it through a save and a reopening.
TEST_F(ListFileTest, OnlyTheFilesOwnByteOrderMarkIsDropped) {
    const std::string bom = "\xEF\xBB\xBF";
    const std::string file = Path("marks.bsk");
    // The first mark belongs to the file and is dropped. The two before "Length" and the ones in
    // later fields are data and have to stay, including fields that hold nothing else.
    WriteBytes(file,
               bom + "1;" + bom + bom + "Length;1;" + bom + "a;2;b\r\n2;x;" + bom + ";y;z;" + bom + "\r\n");
    const std::vector<Row> expected = {
        MakeRow(1, (bom + bom + "Length").c_str(), "1", (bom + "a").c_str(), "2", "b"),
        MakeRow(2, "x", bom.c_str(), "y", "z", bom.c_str())};
    ListReadResult read = ReadListFile(file);
    EXPECT_EQ(read.rows, expected);
    ASSERT_TRUE(WriteListFile(file, read.rows).blnOk);
    // The second read starts from a file saved without a mark of its own, and the marks inside the
    // fields must still be there.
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
    // Adds whole characters while they fit: 21 bytes plus 2037 times 2 are 4095, and one more
    // would make 4097. The expected line therefore ends one byte short of the limit.
    std::string cutE;
    while (head.size() + cutE.size() + eAcute.size() <= kMaxListLineBytes)
        cutE += eAcute;
    // The ten bytes before the last field bring this line to exactly kMaxListLineBytes, so it must
    // not be cut.
    const std::string exact = "1;a;b;c;d;" + std::string(kMaxListLineBytes - 10, 'e');
    const std::string next = "2;Mass;1;lb;0.45;kg";
    const Row nextRow = MakeRow(2, "Mass", "1", "lb", "0.45", "kg");

    struct Case {
        const char* name;
        std::string bytes;
        std::vector<Row> rows;
        int linesCut;
        int linesGrown = 0; // within the bound in the file, past it once read
    };
    std::string tenthRow;
    for (int i = 1; i <= 9; ++i)
        tenthRow += std::to_string(i) + ";a;b;c;d;e\r\n";
    // As it stands in the file, this line is exactly at the limit. It becomes the tenth row, and
    // "10" in place of "1" makes it one byte too long.
    const std::string grownLine = "1;a;b;c;d;" + std::string(kMaxListLineBytes - 10, 'e');
    std::vector<Row> tenRows;
    for (int i = 1; i <= 9; ++i)
        tenRows.push_back(MakeRow(i, "a", "b", "c", "d", "e"));
    // The longer number costs the last field one byte: 11 bytes come before it now, so one "e" is
    // dropped.
    tenRows.push_back(MakeRow(10, "a", "b", "c", "d", std::string(kMaxListLineBytes - 11, 'e').c_str()));
    // linesCut counts lines too long in the file, linesGrown those that pass the limit only after
    // conversion or renumbering. A cut before the sixth field leaves too few fields, so the row is
    // dropped, the next one becomes number 1, and the cut still counts. In the last two cases
    // 65,535 and 131,071 characters plus the CR fill 65,536 bytes once and twice, which leaves the
    // LF to the following block.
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
                      // In the file this line has 3010 bytes, but each degree sign takes two in
                      // UTF-8. After the ten bytes in front, 2043 signs fill the line to 4096. The
                      // temporary string lives until MakeRow has copied it into the row.
                      std::string degrees;
                      for (int i = 0; i < 2043; ++i)
                          degrees += "\xC2\xB0";
                      return degrees;
                  }()
                      .c_str())},
         0,
         1},
        {"a number that grows when renumbered", tenthRow + grownLine + "\r\n", tenRows, 0, 1},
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
        EXPECT_EQ(read.intLinesGrown, c.linesGrown);
        EXPECT_EQ(read.ReadInPart(), c.linesCut + c.linesGrown > 0);
        // Rows that were kept fit the limit when formatted again, so saving them does not produce
        // lines that the next read would cut.
        for (const Row& row : read.rows)
            EXPECT_LE(FormatListLine(row).size(), kMaxListLineBytes);
    }
}

// Files far over the most read, each in a child with room for only 64 MiB
// more than it holds: a sparse file is refused at its first zero bytes, and
// a file of long blank lines is read up to kMaxListFileBytes and no further.
TEST_F(ListFileTest, FilesOverTheBoundAreReadInBoundedMemory) {
#ifdef BRISKO_SANITIZE
    GTEST_SKIP() << "an address-space limit does not mix with the sanitizers' shadow memory";
#else
    const std::string sparse = Path("sparse.bsk");
    WriteBytes(sparse, "1;Length;1;metre;3.28;foot\r\n");
    // Extends the file to 4 GiB with a hole that reads as zeros and takes up hardly any disk
    // space. The row appended behind it shows that the end of the file plays no part in the
    // result.
    ASSERT_EQ(::truncate(sparse.c_str(), off_t{4} << 30), 0);
    std::ofstream(sparse, std::ios::binary | std::ios::app) << "\n2;Mass;1;lb;0.45;kg\n";

    const std::string padded = Path("padded.bsk");
    {
        // The stream lives in its own block so that it is flushed and closed before the child
        // reads the file.
        std::ofstream out(padded, std::ios::binary);
        out << "1;Length;1;metre;3.28;foot\r\n";
        const std::string blank(4000, ' ');
        // Counts the bytes of each line with its CR LF, 4002 in all, until they pass
        // kMaxListFileBytes. The "Mass" row written afterwards therefore lies beyond the bound.
        for (std::uint64_t written = 0; written <= kMaxListFileBytes; written += blank.size() + 2)
            out << blank << "\r\n";
        out << "2;Mass;1;lb;0.45;kg\r\n";
    }
    for (const std::string& file : {sparse, padded}) {
        SCOPED_TRACE(file);
        const std::string outcome = RunWithDeadline([&] {
            // The limit holds for the child only. If it cannot be set, the text "no limit" matches
            // neither expected outcome, so the test fails instead of passing without a bound.
            if (!LimitAddressSpaceAbove(rlim_t{64} << 20))
                return std::string("no limit");
            const ListReadResult read = ReadListFile(file);
            return std::string(read.blnOk ? "read " : "failed ") + std::to_string(read.rows.size()) +
                   " rows" + (read.blnTooLarge ? ", too large" : "");
        });
        // The sparse file loses even its good first row because it is refused as a whole. The
        // padded one keeps the row before the bound and says that it was too large.
        EXPECT_EQ(outcome, file == sparse ? "failed 0 rows" : "read 1 rows, too large");
    }
    std::filesystem::remove(padded);
#endif
}

TEST_F(ListFileTest, ReadingInPartIsSaidForRowsAndLinesTogether) {
    std::string bytes = FormatListFile(ManyRows(kMaxListRows + 1));
    // The inserted line has 5002 bytes and only two fields, so it is cut and then left out. It
    // takes no place among the rows: kMaxListRows + 1 good ones remain, and both kinds of loss are
    // reported by one read.
    bytes.insert(0, "1;" + std::string(5000, 'x') + "\r\n");
    const std::string file = Path("both.bsk");
    WriteBytes(file, bytes);
    const ListReadResult read = ReadListFile(file);
    ASSERT_TRUE(read.blnOk);
    EXPECT_TRUE(read.blnTruncated);
    EXPECT_EQ(read.intLinesCut, 1);
    EXPECT_FALSE(read.problem);
}

// Saving follows a chain of links to the file at its end, creating it when
// only its folder exists; a named pipe or a device is never replaced.
} // namespace
} // namespace brisko::testing
