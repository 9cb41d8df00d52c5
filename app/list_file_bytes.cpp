// The encoding front of the list-file reader.

#include "app/list_file_bytes.h"

#include <algorithm>
#include <cstring>

#include "app/line_reader.h"
#include "app/text_encoding.h"

namespace brisko {
namespace {

// The bytes looked at to tell UTF-16 without a byte-order mark.
constexpr std::size_t kSniffBytes = 4096;

constexpr char32_t kReplacement = 0xFFFD;

} // namespace

long ListFileBytes::ReadRaw(std::size_t size) {
    if (m_left == 0) {
        // One byte more tells whether the file goes on past the bound.
        char probe = 0;
        const long n = ReadWithTimeout(m_fd, &probe, 1, LineReader::kReadTimeout);
        if (n < 0)
            return n;
        m_tooLarge = n > 0;
        m_rawAtEnd = true;
        return 0;
    }
    const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(size, m_left));
    const std::size_t kept = m_raw.size();
    m_raw.resize(kept + want);
    const long n = ReadWithTimeout(m_fd, m_raw.data() + kept, want, LineReader::kReadTimeout);
    m_raw.resize(kept + static_cast<std::size_t>(std::max(n, 0L)));
    if (n < 0)
        return n;
    m_left -= static_cast<std::uint64_t>(n);
    if (n == 0)
        m_rawAtEnd = true;
    return n;
}

long ListFileBytes::DecideForm() {
    while (m_raw.size() < kSniffBytes && !m_rawAtEnd)
        if (const long n = ReadRaw(kSniffBytes - m_raw.size()); n < 0)
            return n;
    const auto byte = [this](std::size_t i) {
        return static_cast<unsigned char>(m_raw[i]);
    };
    if (m_raw.size() >= 2 && byte(0) == 0xFF && byte(1) == 0xFE) {
        m_form = Form::Utf16LittleEndian;
        m_raw.erase(0, 2);
        return 0;
    }
    if (m_raw.size() >= 2 && byte(0) == 0xFE && byte(1) == 0xFF) {
        m_form = Form::Utf16BigEndian;
        m_raw.erase(0, 2);
        return 0;
    }
    // Without a mark: a list line holds ASCII digits and separators, so in
    // UTF-16 one byte in eight or more of one side of the pairs is zero, and
    // few of the other side's are. A stray zero byte is no UTF-16.
    std::size_t even = 0;
    std::size_t odd = 0;
    const std::size_t pairs = m_raw.size() / 2;
    for (std::size_t i = 0; i + 1 < m_raw.size(); i += 2) {
        even += m_raw[i] == '\0';
        odd += m_raw[i + 1] == '\0';
    }
    if (odd > 0 && odd * 8 >= pairs && odd > 4 * even)
        m_form = Form::Utf16LittleEndian;
    else if (even > 0 && even * 8 >= pairs && even > 4 * odd)
        m_form = Form::Utf16BigEndian;
    else
        m_form = Form::Bytes;
    return 0;
}

void ListFileBytes::DecodeUtf16(bool atEnd) {
    const bool little = m_form == Form::Utf16LittleEndian;
    std::size_t i = 0;
    for (; i + 1 < m_raw.size(); i += 2) {
        const auto first = static_cast<unsigned char>(m_raw[i]);
        const auto second = static_cast<unsigned char>(m_raw[i + 1]);
        const auto unit = static_cast<char16_t>(little ? first | (second << 8) : (first << 8) | second);
        if (m_highSurrogate != 0) {
            if (unit >= 0xDC00 && unit <= 0xDFFF) {
                AppendUtf8(m_decoded, 0x10000 + ((m_highSurrogate - 0xD800) << 10) + (unit - 0xDC00));
                m_highSurrogate = 0;
                continue;
            }
            AppendUtf8(m_decoded, kReplacement);
            ++m_badUnits;
            m_highSurrogate = 0;
        }
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            m_highSurrogate = unit;
        } else if ((unit >= 0xDC00 && unit <= 0xDFFF) || unit == 0) {
            // A zero character would end a line's text in a saved file.
            AppendUtf8(m_decoded, kReplacement);
            ++m_badUnits;
        } else {
            AppendUtf8(m_decoded, unit);
        }
    }
    m_raw.erase(0, i);
    if (atEnd && (m_highSurrogate != 0 || !m_raw.empty())) {
        AppendUtf8(m_decoded, kReplacement);
        ++m_badUnits;
        m_highSurrogate = 0;
        m_raw.clear();
    }
}

long ListFileBytes::Read(char* buffer, std::size_t size) {
    if (m_notText)
        return 0;
    if (m_form == Form::Unknown)
        if (const long n = DecideForm(); n < 0)
            return n;
    if (m_form == Form::Bytes) {
        if (m_raw.empty() && !m_rawAtEnd)
            if (const long n = ReadRaw(size); n < 0)
                return n;
        const std::size_t count = std::min(size, m_raw.size());
        if (std::memchr(m_raw.data(), '\0', count) != nullptr) {
            m_notText = true;
            return 0;
        }
        std::memcpy(buffer, m_raw.data(), count);
        m_raw.erase(0, count);
        return static_cast<long>(count);
    }
    while (m_decodedPos == m_decoded.size()) {
        m_decoded.clear();
        m_decodedPos = 0;
        if (m_rawAtEnd && m_raw.empty() && m_highSurrogate == 0)
            return 0;
        if (!m_rawAtEnd)
            if (const long n = ReadRaw(size); n < 0)
                return n;
        DecodeUtf16(m_rawAtEnd);
    }
    const std::size_t count = std::min(size, m_decoded.size() - m_decodedPos);
    std::memcpy(buffer, m_decoded.data() + m_decodedPos, count);
    m_decodedPos += count;
    return static_cast<long>(count);
}

} // namespace brisko
