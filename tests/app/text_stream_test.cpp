// FWLTextStream: line ends, the read loop's extra empty line, writing and
// emptying files, the closed state, file numbers and file errors.

#include "app/text_stream.h"

#include "app_test_support.h"
#include "file_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

namespace brisko {
namespace {

class TextStreamTest : public testing::AppTest {
protected:
    // Every ReadLine result of the usual read loop.
    static std::vector<std::string> ReadAll(const std::string& path) {
        FWLTextStream stream;
        EXPECT_TRUE(stream.OpenTextFile(path, 1, -1));
        std::vector<std::string> lines;
        while (!stream.AtEndOfStream())
            lines.push_back(stream.ReadLine());
        return lines;
    }

    template <typename Action> static int32_t ErrorNumber(Action action) {
        try {
            action();
        } catch (const FileError& error) {
            return error.Number();
        }
        return 0;
    }
};

TEST_F(TextStreamTest, ReadLoopSplitsLinesAndEndsWithOneEmptyRead) {
    using std::string_literals::operator""s;
    struct Row {
        const char* what;
        std::string bytes;
        std::vector<std::string> reads;
    };
    const Row rows[] = {
        {"an empty file", "", {""}},
        {"CR LF lines", "a\r\nb\r\n", {"a", "b", ""}},
        {"no terminator on the last line", "a\r\nb", {"a", "b", ""}},
        {"a CR alone ends a line", "a\rb\r", {"a", "b", ""}},
        {"a LF alone ends a line", "a\nb\n", {"a", "b", ""}},
        {"LF CR is two line ends", "a\n\rb", {"a", "", "b", ""}},
        {"empty lines", "\r\n\r\nx", {"", "", "x", ""}},
        {"mixed", "one\r\ntwo\rthree\nfour", {"one", "two", "three", "four", ""}},
        {"bytes stay as they are", "\xE9t\xE9\0z\t \r\n"s, {"\xE9t\xE9\0z\t "s, ""}},
        {"a line longer than the read-ahead",
         std::string(200000, 'x') + "\r\ny",
         {std::string(200000, 'x'), "y", ""}},
        {"CR LF split across read-ahead blocks",
         std::string(65535, 'x') + "\r\ny",
         {std::string(65535, 'x'), "y", ""}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(ReadAll(WriteFile("lines.txt", row.bytes)), row.reads);
    }
}

TEST_F(TextStreamTest, ReadingPastTheEndKeepsReturningEmptyLines) {
    FWLTextStream stream;
    stream.OpenTextFile(WriteFile("one.txt", "only\r\n"), 1, -1);
    EXPECT_EQ(stream.ReadLine(), "only");
    EXPECT_FALSE(stream.AtEndOfStream());
    EXPECT_EQ(stream.ReadLine(), "");
    EXPECT_TRUE(stream.AtEndOfStream());
    stream.SetAtEndOfStream(false); // only the flag changes
    EXPECT_EQ(stream.ReadLine(), "");
    EXPECT_TRUE(stream.AtEndOfStream());
}

TEST_F(TextStreamTest, WritingCreatesOrEmptiesTheFileAndEndsLinesWithCrLf) {
    struct Row {
        const char* what;
        bool existing;
        int32_t mode;
    };
    const Row rows[] = {
        {"mode 8 creates", false, 8},
        {"mode 8 empties, it does not append", true, 8},
        {"mode 2 writes too", true, 2},
        {"mode 0 writes too", true, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const std::string path = Scratch("out.bsk");
        std::filesystem::remove(path);
        if (row.existing)
            WriteFile("out.bsk", "old content that is longer than the new one\r\n");
        {
            FWLTextStream stream;
            EXPECT_TRUE(stream.OpenTextFile(path, row.mode, -1));
            EXPECT_EQ(stream.OpenMode(), row.mode);
            EXPECT_TRUE(stream.WriteLine("1,Length"));
            EXPECT_TRUE(stream.WriteLine(""));
            EXPECT_TRUE(stream.WriteLine("\xB0"
                                         "C"));
        } // released without CloseFile
        EXPECT_EQ(ReadFile(path), "1,Length\r\n\r\n\xB0"
                                  "C\r\n");
    }
}

TEST_F(TextStreamTest, OpeningTheEmptyNameChangesNothing) {
    FWLTextStream stream;
    stream.SetFileName("/kept/name");
    stream.SetAtEndOfStream(true);
    EXPECT_FALSE(stream.OpenTextFile("", 1, 7));
    EXPECT_EQ(stream.FileName(), "/kept/name");
    EXPECT_TRUE(stream.AtEndOfStream());
    EXPECT_EQ(stream.Format(), 0);
    EXPECT_EQ(ErrorNumber([&] { stream.ReadLine(); }), FileError::BadFileNameOrNumber)
        << "still not open, the file name opened nothing";
}

TEST_F(TextStreamTest, ClosedStreamReadsEmptyWritesNothingAndCannotReopen) {
    const std::string path = WriteFile("data.txt", "line\r\n");
    FWLTextStream stream;
    stream.OpenTextFile(path, 1, -1);
    EXPECT_TRUE(stream.CloseFile());
    EXPECT_FALSE(stream.CloseFile());
    EXPECT_EQ(stream.FileNumber(), 0);
    EXPECT_EQ(stream.ReadLine(), "");
    EXPECT_TRUE(stream.AtEndOfStream());
    EXPECT_FALSE(stream.WriteLine("x"));
    EXPECT_EQ(ErrorNumber([&] { stream.OpenTextFile(path, 1, -1); }), FileError::BadFileNameOrNumber);
    EXPECT_EQ(stream.FileName(), path);
    EXPECT_FALSE(stream.AtEndOfStream()) << "the fields are updated before the open fails";
}

TEST_F(TextStreamTest, NeverOpenedStreamCloses) {
    FWLTextStream stream;
    EXPECT_NE(stream.FileNumber(), 0);
    EXPECT_TRUE(stream.CloseFile());
    EXPECT_FALSE(stream.CloseFile());
}

TEST_F(TextStreamTest, FileTooBigAbove32768Bytes) {
    const std::pair<std::size_t, bool> rows[] = {{0, false}, {32767, false}, {32768, false}, {32769, true}};
    for (const auto& [size, tooBig] : rows) {
        FWLTextStream stream;
        stream.SetFileName(WriteFile("sized.txt", std::string(size, 'a')));
        EXPECT_EQ(stream.FileTooBig(), tooBig) << size << " bytes";
    }
    FWLTextStream stream;
    stream.SetFileName(Scratch("missing.txt"));
    EXPECT_EQ(ErrorNumber([&] { (void)stream.FileTooBig(); }), FileError::FileNotFound);
}

TEST_F(TextStreamTest, FileErrorsCarryTheRuntimeNumbers) {
    const std::string file = WriteFile("present.txt", "x\r\n");
    std::filesystem::create_directories(Scratch("folder"));
    struct Row {
        const char* what;
        std::function<void()> action;
        int32_t number;
    };
    const Row rows[] = {
        {"reading a missing file", [&] { FWLTextStream().OpenTextFile(Scratch("missing.txt"), 1, -1); },
         FileError::FileNotFound},
        {"reading in a missing folder", [&] { FWLTextStream().OpenTextFile(Scratch("no/such.txt"), 1, -1); },
         FileError::PathNotFound},
        {"writing in a missing folder", [&] { FWLTextStream().OpenTextFile(Scratch("no/such.txt"), 8, -1); },
         FileError::PathNotFound},
        {"a file used as a folder", [&] { FWLTextStream().OpenTextFile(file + "/x", 8, -1); },
         FileError::PathNotFound},
        {"reading a folder", [&] { FWLTextStream().OpenTextFile(Scratch("folder"), 1, -1); },
         FileError::PathFileAccessError},
        {"writing a folder", [&] { FWLTextStream().OpenTextFile(Scratch("folder"), 8, -1); },
         FileError::PathFileAccessError},
        {"reading a stream never opened", [] { FWLTextStream().ReadLine(); }, FileError::BadFileNameOrNumber},
        {"writing a stream never opened", [] { FWLTextStream().WriteLine("x"); },
         FileError::BadFileNameOrNumber},
        {"reading a stream opened for writing",
         [&] {
             FWLTextStream stream;
             stream.OpenTextFile(Scratch("w.txt"), 8, -1);
             stream.ReadLine();
         },
         FileError::BadFileMode},
        {"writing a stream opened for reading",
         [&] {
             FWLTextStream stream;
             stream.OpenTextFile(file, 1, -1);
             stream.WriteLine("x");
         },
         FileError::BadFileMode},
        {"opening a stream twice",
         [&] {
             FWLTextStream stream;
             stream.OpenTextFile(file, 1, -1);
             stream.OpenTextFile(file, 1, -1);
         },
         FileError::FileAlreadyOpen},
        {"a zero byte in the name",
         [&] { FWLTextStream().OpenTextFile(file + std::string(1, '\0') + "x", 1, -1); },
         FileError::BadFileNameOrNumber},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ErrorNumber(row.action), row.number) << row.what;

    const FileError error(FileError::FileNotFound, "/x/y.txt");
    EXPECT_STREQ(error.what(), "File not found: /x/y.txt");
}

// A named pipe without a writer would block the open, and /dev/zero would
// give one endless line: both are refused at once. Each runs in a child that
// is ended when it hangs.
TEST_F(TextStreamTest, ReadingRefusesFilesThatAreNotRegularWithoutWaiting) {
    const std::string fifo = Scratch("pipe.txt");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {fifo, std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        const std::string outcome = testing::RunWithDeadline([&] {
            const int32_t number = ErrorNumber([&] {
                FWLTextStream stream;
                stream.OpenTextFile(path, 1, -1);
                stream.ReadLine();
            });
            return std::to_string(number);
        });
        EXPECT_EQ(outcome, std::to_string(FileError::PathFileAccessError));
    }
}

TEST_F(TextStreamTest, NoPermissionIsAnAccessError) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may read any file";
    const std::string path = WriteFile("locked.txt", "x");
    ::chmod(path.c_str(), 0);
    EXPECT_EQ(ErrorNumber([&] { FWLTextStream().OpenTextFile(path, 1, -1); }),
              FileError::PathFileAccessError);
    EXPECT_EQ(ErrorNumber([&] { FWLTextStream().OpenTextFile(path, 8, -1); }),
              FileError::PathFileAccessError);
}

TEST_F(TextStreamTest, WritingToAFullDeviceFailsVisibly) {
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    FWLTextStream stream;
    stream.OpenTextFile("/dev/full", 8, -1);
    EXPECT_EQ(ErrorNumber([&] { stream.WriteLine("x"); }), FileError::DiskFull);
}

// File numbers come from one table for the whole process: the lowest number
// not held by an open file when the stream is created.
TEST_F(TextStreamTest, FileNumbersAreTheLowestNotHeldByAnOpenFile) {
    const std::string path = WriteFile("shared.txt", "first\r\nsecond\r\n");

    FWLTextStream reader;
    const int16_t number = reader.FileNumber();
    {
        FWLTextStream early; // created before reader opens: the same number
        EXPECT_EQ(early.FileNumber(), number);
        reader.OpenTextFile(path, 1, -1);
        FWLTextStream late; // created after: the next one
        EXPECT_EQ(late.FileNumber(), number + 1);
        EXPECT_EQ(ErrorNumber([&] { early.OpenTextFile(path, 1, -1); }), FileError::FileAlreadyOpen);
        EXPECT_EQ(ErrorNumber([&] { early.ReadLine(); }), FileError::BadFileNameOrNumber)
            << "a stream never reads another stream's file";
        EXPECT_EQ(reader.ReadLine(), "first");
    } // releasing early must not close reader's file
    EXPECT_EQ(reader.ReadLine(), "second");

    reader.CloseFile();
    FWLTextStream next;
    EXPECT_EQ(next.FileNumber(), number) << "closing frees the number";
}

TEST_F(TextStreamTest, AllNumbersHeldIsTooManyFiles) {
    const std::string path = WriteFile("many.txt", "x");
    std::vector<std::unique_ptr<FWLTextStream>> streams;
    for (;;) {
        auto stream = std::make_unique<FWLTextStream>();
        stream->OpenTextFile(path, 1, -1);
        const bool last = stream->FileNumber() == 255;
        streams.push_back(std::move(stream));
        if (last)
            break;
        ASSERT_LT(streams.size(), 255u);
    }
    EXPECT_EQ(ErrorNumber([] { FWLTextStream stream; }), FileError::TooManyFiles);

    const int16_t freed = streams[6]->FileNumber();
    streams[6].reset();
    EXPECT_EQ(FWLTextStream().FileNumber(), freed);
}

} // namespace
} // namespace brisko
