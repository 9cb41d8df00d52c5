#pragma once

// LineReader: the lines of an open file, read block by block. A line ends at
// CR LF, at a CR alone or at a LF alone; the last line needs no terminator.
// Both the text line stream and the list files read their lines through it.
//
// The search for a line's end resumes where the previous block's search
// stopped, so a line of any length costs time in proportion to its bytes.
//
// Bytes come from a file descriptor, or from a function that reads them
// (a decoder in front of the file). A descriptor's read never waits longer
// than the read timeout for data: a file that blocks (/proc/kmsg is a
// regular file that does) fails with ETIMEDOUT instead of hanging the
// program.
//
// A reader may be given the longest line it hands out. A longer line comes
// back as its first bytes, marked as cut, and the rest of it is read past
// without being kept, so memory stays bounded whatever the file holds.

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace brisko {

class LineReader {
public:
    static constexpr std::size_t kNoLimit = std::string::npos;

    static constexpr std::chrono::milliseconds kReadTimeout{5000};

    // Reads into the buffer, at most the size given; the bytes read, 0 at the
    // end, or -errno.
    using ReadFunction = std::function<long(char*, std::size_t)>;

    // Reads from fd, which stays the caller's to close; lines longer than
    // maxLineBytes are cut to that many bytes.
    explicit LineReader(int fd, std::size_t maxLineBytes = kNoLimit,
                        std::chrono::milliseconds readTimeout = kReadTimeout);
    explicit LineReader(ReadFunction read, std::size_t maxLineBytes = kNoLimit)
        : m_read(std::move(read))
        , m_maxLine(maxLineBytes) {}

    // The next line without its terminator, valid until the next call;
    // nothing at the end of the file or after a failed read (Error() tells).
    std::optional<std::string_view> Next();

    // True when the line Next() gave last was longer than the limit and is
    // only its beginning.
    bool LineCut() const { return m_lineCut; }

    // 0, or the errno of the read that failed.
    int Error() const { return m_error; }

    static constexpr std::size_t kBlockSize = 64 * 1024;

private:
    bool ReadBlock();
    // Reads past the rest of an overlong line whose first m_maxLine bytes
    // start the buffer; false when a read failed.
    bool SkipRestOfLine();

    ReadFunction m_read;
    std::size_t m_maxLine;
    std::string m_buffer;      // bytes read and not yet handed out, from m_pos on
    std::size_t m_pos = 0;     // start of the next line
    std::size_t m_scanned = 0; // bytes before this hold no line end after m_pos
    bool m_atEnd = false;
    bool m_lineCut = false;
    bool m_dropLeadingLf = false; // a skipped line ended in a CR that may be half of CR LF
    int m_error = 0;
};

// Reads from fd as read(2) does, but waits at most timeout for data to
// come; the bytes read, 0 at the end, or -errno (-ETIMEDOUT when it waited
// too long).
long ReadWithTimeout(int fd, char* buffer, std::size_t size, std::chrono::milliseconds timeout);

// Where the line starting at pos ends (its CR or LF); npos when the bytes
// from pos on hold no line end.
std::size_t FindLineEnd(std::string_view bytes, std::size_t pos);

} // namespace brisko
