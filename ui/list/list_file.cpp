// List files over plain POSIX calls rather than FWLTextStream: saving needs
// a uniquely named file beside the target, a flush to the disk and a rename,
// and the messages need the system's own reason for a failure.

#include "ui/list/list_file.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

#include <QStringDecoder>

#include "ui/platform/local_text.h"

namespace brisko::ui {
namespace {

constexpr std::size_t kReadBlock = 64 * 1024;
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr int kFieldCount = 6;

QString Reason(int error) { return QString::fromLocal8Bit(std::strerror(error)) + QLatin1Char('.'); }

QString ReadFailure(const std::string& strFile, int error) {
    return QStringLiteral("Unable to read the list file ") + FromLocal8Bit(strFile) + QStringLiteral(".\r") +
           Reason(error);
}

QString WriteFailure(const std::string& strFile, int error) {
    return QStringLiteral("Unable to save the list to ") + FromLocal8Bit(strFile) + QStringLiteral(".\r") +
           Reason(error);
}

QString TruncatedNotice(const std::string& strFile) {
    return FromLocal8Bit(strFile) + QStringLiteral(" holds more than ") + QString::number(kMaxListRows) +
           QStringLiteral(" rows.\rOnly the first ") + QString::number(kMaxListRows) +
           QStringLiteral(" were read.");
}

// A number as decimal text, without making a string of it.
QLatin1StringView DecimalText(std::size_t number) {
    thread_local char digits[24];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    return QLatin1StringView(digits, end - digits);
}

QString Field(std::string_view text) { return QString::fromLocal8Bit(text.data(), qsizetype(text.size())); }

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return m_fd; }
    // Closes now: 0, or the errno of a failure the system reported.
    int Close() {
        const int result = ::close(m_fd);
        m_fd = -1;
        return (result != 0 && errno != EINTR) ? errno : 0;
    }

private:
    int m_fd;
};

using ListFields = std::array<std::string_view, kFieldCount>;

// Bytes below 0x80 are the same characters in every local 8-bit encoding, so
// plain ASCII texts (numbers, most names) skip the decoder and encoder.
bool IsAscii(std::string_view bytes) {
    unsigned char any = 0;
    for (const char byte : bytes)
        any |= static_cast<unsigned char>(byte);
    return any < 0x80;
}

bool IsAscii(const QString& text) {
    char16_t any = 0;
    for (const QChar c : text)
        any |= c.unicode();
    return any < 0x80;
}

// The six fields of a line; false when it has fewer.
bool SplitListLine(std::string_view line, ListFields& fields) {
    std::size_t start = 0;
    for (auto& field : fields) {
        if (start > line.size())
            return false;
        const std::size_t end = std::min(line.find(';', start), line.size());
        field = line.substr(start, end - start);
        start = end + 1;
    }
    return true;
}

// Splits the bytes of a list file into rows as they arrive block by block.
// A field that repeats the one above it (the category and the units of a
// run of conversions) shares that row's text instead of a copy of its own.
class RowCollector {
public:
    // False once a row beyond kMaxListRows was found; nothing more is needed.
    bool AddLine(std::string_view line) {
        if (m_firstLine && line.starts_with(kUtf8ByteOrderMark))
            line.remove_prefix(kUtf8ByteOrderMark.size());
        m_firstLine = false;
        ListFields fields;
        if (!SplitListLine(line, fields))
            return true;
        if (static_cast<int>(m_result.rows.size()) == kMaxListRows) {
            m_result.blnTruncated = true;
            return false;
        }
        ResultsModel::Row row;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (!m_result.rows.empty() && fields[i] == m_previous[i]) {
                row[i] = m_result.rows.back()[i];
            } else {
                row[i] = IsAscii(fields[i])
                             ? QString::fromLatin1(fields[i].data(), qsizetype(fields[i].size()))
                             : QString(m_decoder.decode(
                                   QByteArrayView(fields[i].data(), qsizetype(fields[i].size()))));
                m_previous[i].assign(fields[i]);
            }
        }
        row[ResultsModel::SortColumn] = SortKey(row[ResultsModel::NumberColumn]);
        m_result.rows.push_back(std::move(row));
        return true;
    }
    ListReadResult& Result() { return m_result; }

private:
    ListReadResult m_result;
    // One decoder for the file: making one for each field costs more than
    // decoding the field.
    QStringDecoder m_decoder{QStringDecoder::System, QStringDecoder::Flag::Stateless};
    std::array<std::string, kFieldCount> m_previous; // the bytes of the last row's fields
    bool m_firstLine = true;
};

// Where the line starting at pos ends (its CR or LF); npos when the bytes
// hold no line end. A plain loop: find_first_of looks each byte up in the
// set of two with a call of its own.
std::size_t FindLineEnd(const std::string& bytes, std::size_t pos) {
    for (std::size_t i = pos; i < bytes.size(); ++i)
        if (bytes[i] == '\r' || bytes[i] == '\n')
            return i;
    return std::string::npos;
}

// Reads the file through the collector; 0, or the errno of the failure.
int CollectRows(int fd, RowCollector& collector) {
    std::string buffer;
    std::size_t pos = 0;
    bool atEnd = false;
    for (;;) {
        const std::size_t end = FindLineEnd(buffer, pos);
        // A CR at the end of the bytes so far may be the first half of CR LF.
        const bool needMore = end == std::string::npos || (buffer[end] == '\r' && end + 1 == buffer.size());
        if (needMore && !atEnd) {
            buffer.erase(0, pos);
            pos = 0;
            const std::size_t kept = buffer.size();
            buffer.resize(kept + kReadBlock);
            ssize_t n = 0;
            do {
                n = ::read(fd, buffer.data() + kept, kReadBlock);
            } while (n < 0 && errno == EINTR);
            if (n < 0)
                return errno;
            buffer.resize(kept + static_cast<std::size_t>(n));
            atEnd = n == 0;
            continue;
        }
        if (end == std::string::npos) {
            if (pos < buffer.size()) // the last line, without a terminator
                collector.AddLine(std::string_view(buffer).substr(pos));
            return 0;
        }
        const bool more = collector.AddLine(std::string_view(buffer).substr(pos, end - pos));
        pos = end + 1;
        if (buffer[end] == '\r' && pos < buffer.size() && buffer[pos] == '\n')
            ++pos;
        if (!more)
            return 0;
    }
}

std::string ParentFolder(const std::string& strPath) {
    const auto slash = strPath.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return strPath.substr(0, slash);
}

std::string BaseName(const std::string& strPath) {
    const auto slash = strPath.find_last_of('/');
    return slash == std::string::npos ? strPath : strPath.substr(slash + 1);
}

// The file a save replaces: the target of a symbolic link, else the path.
std::string ResolveTarget(const std::string& strFile) {
    struct stat info {};
    if (::lstat(strFile.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return strFile;
    char resolved[PATH_MAX];
    return ::realpath(strFile.c_str(), resolved) ? std::string(resolved) : strFile;
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

int WriteAll(int fd, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        written += static_cast<std::size_t>(n);
    }
    return 0;
}

// Writes bytes to a new file in the target's folder and renames it over the
// target; 0, or the errno of the step that failed (the new file is removed).
int ReplaceFile(const std::string& target, const std::string& bytes) {
    struct stat info {};
    const bool exists = ::stat(target.c_str(), &info) == 0;
    // A file the user may not write to stays as it is, although the folder
    // would let a rename replace it.
    if (exists && ::access(target.c_str(), W_OK) != 0)
        return errno;
    const mode_t mode = (exists && S_ISREG(info.st_mode)) ? (info.st_mode & 07777) : NewFileMode();

    const std::string folder = ParentFolder(target);
    std::string temporary = folder + "/." + BaseName(target) + ".XXXXXX";
    Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.Get() < 0)
        return errno;

    int error = 0;
    if (::fchmod(file.Get(), mode) != 0)
        error = errno;
    if (error == 0)
        error = WriteAll(file.Get(), bytes);
    if (error == 0 && ::fsync(file.Get()) != 0)
        error = errno;
    if (error == 0)
        error = file.Close();
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return error;
    }

    // The rename itself reaches the disk with the folder; a failure here
    // leaves a complete file under one name or the other.
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return 0;
}

} // namespace

bool ParseListLine(std::string_view line, ResultsModel::Row& row) {
    ListFields fields;
    if (!SplitListLine(line, fields))
        return false;
    for (std::size_t i = 0; i < fields.size(); ++i)
        row[i] = Field(fields[i]);
    row[ResultsModel::SortColumn] = SortKey(row[ResultsModel::NumberColumn]);
    return true;
}

std::string FormatListLine(const ResultsModel::Row& row) {
    std::string line;
    for (int i = 0; i < kFieldCount; ++i) {
        if (i > 0)
            line += ';';
        line += row[static_cast<std::size_t>(i)].toLocal8Bit().toStdString();
    }
    return line;
}

std::string FormatListFile(const std::vector<ResultsModel::Row>& rows) {
    std::string bytes;
    std::size_t size = 0;
    for (const auto& row : rows)
        for (int i = 0; i < kFieldCount; ++i)
            size += static_cast<std::size_t>(row[static_cast<std::size_t>(i)].size()) + 1;
    bytes.reserve(size + rows.size());
    for (const auto& row : rows) {
        for (int i = 0; i < kFieldCount; ++i) {
            if (i > 0)
                bytes += ';';
            const QString& field = row[static_cast<std::size_t>(i)];
            if (IsAscii(field)) {
                for (const QChar c : field)
                    bytes += static_cast<char>(c.unicode());
            } else {
                const QByteArray encoded = field.toLocal8Bit();
                bytes.append(encoded.constData(), static_cast<std::size_t>(encoded.size()));
            }
        }
        bytes += "\r\n";
    }
    return bytes;
}

bool RenumberRows(std::vector<ResultsModel::Row>& rows) {
    bool inOrder = true;
    for (std::size_t i = 0; i < rows.size() && inOrder; ++i)
        inOrder = rows[i][ResultsModel::NumberColumn] == DecimalText(i + 1);
    if (inOrder)
        return false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i][ResultsModel::NumberColumn] = QString::number(i + 1);
        rows[i][ResultsModel::SortColumn] = SortKey(rows[i][ResultsModel::NumberColumn]);
    }
    return true;
}

ListReadResult ReadListFile(const std::string& strFile) {
    ListReadResult failed;
    int fd = -1;
    do {
        fd = ::open(strFile.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        failed.strMessage = ReadFailure(strFile, errno);
        return failed;
    }
    Descriptor file(fd);

    RowCollector collector;
    if (const int error = CollectRows(file.Get(), collector); error != 0) {
        failed.strMessage = ReadFailure(strFile, error);
        return failed;
    }
    ListReadResult& result = collector.Result();
    result.blnOk = true;
    result.blnRenumbered = RenumberRows(result.rows);
    if (result.blnTruncated)
        result.strMessage = TruncatedNotice(strFile);
    return std::move(result);
}

ListWriteResult WriteListFile(const std::string& strFile, const std::vector<ResultsModel::Row>& rows) {
    ListWriteResult result;
    if (strFile.empty()) {
        result.strMessage = WriteFailure(strFile, ENOENT);
        return result;
    }
    if (const int error = ReplaceFile(ResolveTarget(strFile), FormatListFile(rows)); error != 0) {
        result.strMessage = WriteFailure(strFile, error);
        return result;
    }
    result.blnOk = true;
    return result;
}

} // namespace brisko::ui
