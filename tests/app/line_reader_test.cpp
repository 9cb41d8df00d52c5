// A file that keeps a read waiting: the line reader gives up after its read
// timeout with ETIMEDOUT, where a plain read would wait for ever (a pipe
// with a silent writer stands in for /proc/kmsg, a regular file that blocks).

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <unistd.h>

#include "app/line_reader.h"

namespace brisko::testing {
namespace {

TEST(LineReaderTest, AReadThatWaitsTooLongFails) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ASSERT_EQ(::write(ends[1], "first\nsecond", 12), 12);
    LineReader lines(ends[0], LineReader::kNoLimit, std::chrono::milliseconds(50));
    const auto first = lines.Next();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(*first, "first");
    // "second" has no end yet, and the writer says nothing more.
    EXPECT_FALSE(lines.Next().has_value());
    EXPECT_EQ(lines.Error(), ETIMEDOUT);
    ::close(ends[0]);
    ::close(ends[1]);
}

} // namespace
} // namespace brisko::testing
