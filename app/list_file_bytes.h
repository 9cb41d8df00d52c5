#pragma once

// The bytes of a list file as the line reader takes them: UTF-8 or 8-bit
// text as it is, UTF-16 (told by its byte-order mark, or without one by the
// zero bytes of its ASCII characters) brought to UTF-8. Anything else with a
// zero byte is no text file at all, and reading stops there. No more than
// the most bytes given are read, so a file of any size costs bounded time.

#include <cstddef>
#include <cstdint>
#include <string>

namespace brisko {

class ListFileBytes {
public:
    ListFileBytes(int fd, std::uint64_t maxBytes)
        : m_fd(fd)
        , m_left(maxBytes) {}

    // For LineReader: at most size bytes of text; 0 at the end, -errno.
    long Read(char* buffer, std::size_t size);

    // The file held a zero byte and is not UTF-16.
    bool NotText() const { return m_notText; }
    // The file holds more bytes than the most read.
    bool TooLarge() const { return m_tooLarge; }
    // Code units of a UTF-16 file that formed no character (a lone
    // surrogate, an odd last byte) or a zero one, each read as U+FFFD.
    int BadUtf16Units() const { return m_badUnits; }

private:
    enum class Form { Unknown, Bytes, Utf16LittleEndian, Utf16BigEndian };

    // Raw bytes of the file into m_raw, within the bound; false on a failed read.
    long ReadRaw(std::size_t size);
    long DecideForm();
    void DecodeUtf16(bool atEnd);

    int m_fd;
    std::uint64_t m_left;
    Form m_form = Form::Unknown;
    std::string m_raw;     // read and not yet handed out (bytes) or decoded (UTF-16)
    std::string m_decoded; // UTF-16 brought to UTF-8, not yet handed out
    std::size_t m_decodedPos = 0;
    char16_t m_highSurrogate = 0;
    bool m_rawAtEnd = false;
    bool m_notText = false;
    bool m_tooLarge = false;
    int m_badUnits = 0;
};

} // namespace brisko
