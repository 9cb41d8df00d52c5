#include "app/line_reader.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <unistd.h>
#include <utility>

namespace brisko {

std::size_t FindLineEnd(std::string_view bytes, std::size_t pos) {
    // A plain loop: find_first_of looks each byte up in the set of two with
    // a call of its own.
    for (std::size_t i = pos; i < bytes.size(); ++i)
        if (bytes[i] == '\r' || bytes[i] == '\n')
            return i;
    return std::string_view::npos;
}

long ReadWithTimeout(int fd, char* buffer, std::size_t size, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() < 0)
            return -ETIMEDOUT;
        pollfd ready{fd, POLLIN, 0};
        const int polled = ::poll(&ready, 1, static_cast<int>(left.count()));
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled < 0)
            return -errno;
        if (polled == 0)
            return -ETIMEDOUT;
        const ssize_t n = ::read(fd, buffer, size);
        if (n >= 0)
            return static_cast<long>(n);
        // A descriptor may report data that another reader took first.
        if (errno != EINTR && errno != EAGAIN)
            return -errno;
    }
}

LineReader::LineReader(int fd, std::size_t maxLineBytes, std::chrono::milliseconds readTimeout)
    : m_read([fd, readTimeout](char* buffer, std::size_t size) {
        return ReadWithTimeout(fd, buffer, size, readTimeout);
    })
    , m_maxLine(maxLineBytes) {}

bool LineReader::ReadBlock() {
    // Only the start of a new line moves bytes; a long line grows in place.
    if (m_pos > 0) {
        m_buffer.erase(0, m_pos);
        m_scanned -= m_pos;
        m_pos = 0;
    }
    const std::size_t kept = m_buffer.size();
    m_buffer.resize(kept + kBlockSize);
    const long n = m_read(m_buffer.data() + kept, kBlockSize);
    if (n < 0) {
        m_error = static_cast<int>(-n);
        m_buffer.resize(kept);
        return false;
    }
    m_buffer.resize(kept + static_cast<std::size_t>(n));
    m_atEnd = n == 0;
    return true;
}

bool LineReader::SkipRestOfLine() {
    const std::size_t kept = m_buffer.size();
    for (;;) {
        if (!ReadBlock())
            return false;
        const std::size_t end = FindLineEnd(m_buffer, kept);
        if (end == std::string::npos) {
            m_buffer.resize(kept); // the block was all inside the line
            if (m_atEnd)
                break;
            continue;
        }
        std::size_t next = end + 1;
        if (m_buffer[end] == '\r') {
            if (next < m_buffer.size()) {
                if (m_buffer[next] == '\n')
                    ++next;
            } else {
                m_dropLeadingLf = true;
            }
        }
        m_buffer.erase(kept, next - kept);
        break;
    }
    m_pos = m_scanned = kept;
    return true;
}

std::optional<std::string_view> LineReader::Next() {
    m_lineCut = false;
    if (m_error != 0)
        return std::nullopt;
    if (m_dropLeadingLf) {
        if (m_pos >= m_buffer.size() && !m_atEnd && !ReadBlock())
            return std::nullopt;
        m_dropLeadingLf = false;
        if (m_pos < m_buffer.size() && m_buffer[m_pos] == '\n')
            m_scanned = ++m_pos;
    }
    for (;;) {
        const std::size_t end = FindLineEnd(m_buffer, std::max(m_pos, m_scanned));
        // A CR at the end of the bytes so far may be the first half of CR LF.
        const bool needMore =
            end == std::string::npos || (m_buffer[end] == '\r' && end + 1 == m_buffer.size());
        if (needMore && !m_atEnd) {
            const std::size_t lineBytes = (end == std::string::npos ? m_buffer.size() : end) - m_pos;
            if (lineBytes > m_maxLine) {
                // Only the beginning is kept, at the front of the buffer.
                m_buffer.erase(0, m_pos);
                m_buffer.resize(m_maxLine);
                m_pos = 0;
                if (end == std::string::npos) {
                    if (!SkipRestOfLine())
                        return std::nullopt;
                } else {
                    m_pos = m_scanned = m_maxLine;
                    m_dropLeadingLf = true;
                }
                m_lineCut = true;
                return std::string_view(m_buffer).substr(0, m_maxLine);
            }
            m_scanned = end == std::string::npos ? m_buffer.size() : end;
            if (!ReadBlock())
                return std::nullopt;
            continue;
        }
        const std::string_view bytes(m_buffer);
        std::string_view line;
        if (end == std::string::npos) {
            if (m_pos >= m_buffer.size())
                return std::nullopt;
            line = bytes.substr(m_pos); // the last line, without a terminator
            m_pos = m_scanned = m_buffer.size();
        } else {
            line = bytes.substr(m_pos, end - m_pos);
            m_pos = end + 1;
            if (m_buffer[end] == '\r' && m_pos < m_buffer.size() && m_buffer[m_pos] == '\n')
                ++m_pos;
            m_scanned = m_pos;
        }
        if (line.size() > m_maxLine) {
            m_lineCut = true;
            line = line.substr(0, m_maxLine);
        }
        return line;
    }
}

} // namespace brisko
