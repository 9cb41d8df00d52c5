// List files over plain POSIX calls rather than FWLTextStream: saving needs
// a uniquely named file beside the target, a flush to the disk and a rename,
// and the messages need the system's own reason for a failure.

#include "app/list_file.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "app/line_reader.h"
#include "app/path_functions.h"
#include "app/text_encoding.h"

namespace brisko {
namespace {

constexpr int kFieldCount = ListFieldCount;

std::string Reason(int error) { return std::string(std::strerror(error)) + '.'; }

std::string ReadFailure(const std::string& strFile, int error) {
    return "Unable to read the list file " + strFile + ".\r" + Reason(error);
}

std::string WriteFailure(const std::string& strFile, int error) {
    return "Unable to save the list to " + strFile + ".\r" + Reason(error);
}

std::string TruncatedNotice(const std::string& strFile) {
    const std::string most = std::to_string(kMaxListRows);
    return strFile + " holds more than " + most + " rows.\rOnly the first " + most + " were read.";
}

// A number as decimal text, without making a string of it.
std::string_view DecimalText(std::size_t number) {
    thread_local char digits[24];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    return std::string_view(digits, static_cast<std::size_t>(end - digits));
}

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

// Collects the rows of a list file line by line, up to the most the list
// holds.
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
        ListRow& row = m_result.rows.emplace_back();
        for (std::size_t i = 0; i < fields.size(); ++i)
            row[i].assign(fields[i]);
        return true;
    }
    ListReadResult& Result() { return m_result; }

private:
    ListReadResult m_result;
    bool m_firstLine = true;
};

// Reads the file through the collector; 0, or the errno of the failure.
int CollectRows(int fd, RowCollector& collector) {
    LineReader lines(fd);
    while (const std::optional<std::string_view> line = lines.Next())
        if (!collector.AddLine(*line))
            return 0;
    return lines.Error();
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

bool ParseListLine(std::string_view line, ListRow& row) {
    ListFields fields;
    if (!SplitListLine(line, fields))
        return false;
    for (std::size_t i = 0; i < fields.size(); ++i)
        row[i].assign(fields[i]);
    return true;
}

std::string FormatListLine(const ListRow& row) {
    std::string line;
    for (int i = 0; i < kFieldCount; ++i) {
        if (i > 0)
            line += ';';
        line += row[static_cast<std::size_t>(i)];
    }
    return line;
}

std::string FormatListFile(const std::vector<ListRow>& rows) {
    std::string bytes;
    std::size_t size = 0;
    for (const auto& row : rows)
        for (const auto& field : row)
            size += field.size() + 1;
    bytes.reserve(size + rows.size());
    for (const auto& row : rows) {
        for (int i = 0; i < kFieldCount; ++i) {
            if (i > 0)
                bytes += ';';
            bytes += row[static_cast<std::size_t>(i)];
        }
        bytes += "\r\n";
    }
    return bytes;
}

bool RenumberRows(std::vector<ListRow>& rows) {
    bool inOrder = true;
    for (std::size_t i = 0; i < rows.size() && inOrder; ++i)
        inOrder = rows[i][NumberField] == DecimalText(i + 1);
    if (inOrder)
        return false;
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i][NumberField] = DecimalText(i + 1);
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

ListWriteResult WriteListFile(const std::string& strFile, const std::vector<ListRow>& rows) {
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

} // namespace brisko
