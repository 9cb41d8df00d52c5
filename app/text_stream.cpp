// FWLTextStream over POSIX file descriptors, with the process-wide table of
// file numbers. Reading goes through the block-wise LineReader; writing goes
// straight to the descriptor, one write per line.

#include "app/text_stream.h"

#include "app/path_functions.h"
#include "app/regular_file.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace brisko {
namespace {

constexpr int16_t kLowestFileNumber = 1;
constexpr int16_t kHighestFileNumber = 255;

// Which file numbers are held by an open file. Guarded by its mutex so that a
// stream on another thread cannot take a number between the check and the
// open.
struct FileNumberTable {
    std::mutex mutex;
    std::array<bool, kHighestFileNumber + 1> open{};
};

FileNumberTable& FileNumbers() {
    static FileNumberTable table;
    return table;
}

// A missing file and a missing folder are different errors to the user, but
// the system reports both as ENOENT.
int32_t MissingError(const std::string& strPath) {
    return IsFolder(ParentFolder(strPath)) ? FileError::FileNotFound : FileError::PathNotFound;
}

int32_t OpenError(int error, const std::string& strPath, bool blnReading) {
    switch (error) {
    case ENOENT:
        return blnReading ? MissingError(strPath) : int32_t{FileError::PathNotFound};
    case ENOTDIR:
        return FileError::PathNotFound;
    case EMFILE:
    case ENFILE:
        return FileError::TooManyFiles;
    case ENOSPC:
    case EDQUOT:
        return FileError::DiskFull;
    case ENAMETOOLONG:
        return FileError::BadFileNameOrNumber;
    case EIO:
        return FileError::DeviceIOError;
    default: // EACCES, EPERM, EISDIR, EROFS, ELOOP, ETXTBSY and the rest
        return FileError::PathFileAccessError;
    }
}

// Only a regular file is read: a folder cannot be, and a pipe or a device
// (/dev/zero) could keep ReadLine waiting or reading for ever.
int OpenForReading(const std::string& strFile) {
    FileProblem problem;
    const int fd = OpenRegularFile(strFile, problem);
    if (fd < 0)
        throw FileError(problem.kind == FileProblemKind::System ? OpenError(problem.error, strFile, true)
                                                                : int32_t{FileError::PathFileAccessError},
                        strFile);
    return fd;
}

int OpenForWriting(const std::string& strFile) {
    int fd = -1;
    do {
        fd = ::open(strFile.c_str(), O_CLOEXEC | O_WRONLY | O_CREAT | O_TRUNC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        throw FileError(OpenError(errno, strFile, false), strFile);
    return fd;
}

int32_t WriteError(int error) {
    return (error == ENOSPC || error == EDQUOT) ? FileError::DiskFull : FileError::DeviceIOError;
}

} // namespace

FileError::FileError(int32_t lngNumber, const std::string& strPath)
    : std::runtime_error(strPath.empty() ? std::string(Description(lngNumber))
                                         : std::string(Description(lngNumber)) + ": " + strPath)
    , m_number(lngNumber)
    , m_path(strPath) {}

const char* FileError::Description(int32_t lngNumber) {
    switch (lngNumber) {
    case BadFileNameOrNumber:
        return "Bad file name or number";
    case FileNotFound:
        return "File not found";
    case BadFileMode:
        return "Bad file mode";
    case FileAlreadyOpen:
        return "File already open";
    case DeviceIOError:
        return "Device I/O error";
    case DiskFull:
        return "Disk full";
    case TooManyFiles:
        return "Too many files";
    case PathFileAccessError:
        return "Path/File access error";
    case PathNotFound:
        return "Path not found";
    default:
        return "File error";
    }
}

FWLTextStream::FWLTextStream() {
    auto& table = FileNumbers();
    std::lock_guard lock(table.mutex);
    for (int16_t n = kLowestFileNumber; n <= kHighestFileNumber; ++n) {
        if (!table.open[static_cast<std::size_t>(n)]) {
            m_fileNumber = n;
            return;
        }
    }
    throw FileError(FileError::TooManyFiles, "");
}

FWLTextStream::~FWLTextStream() {
    try {
        CloseFile();
    } catch (const FileError&) {
        // A destructor cannot report; CloseFile is there for callers who care.
    }
}

bool FWLTextStream::OpenTextFile(const std::string& strFile, int32_t intOpenMode, int32_t intFormat) {
    if (strFile.empty())
        return false;
    m_fileName = strFile;
    m_atEndOfStream = false;
    m_openMode = intOpenMode;
    m_format = intFormat;

    // A closed stream keeps number 0 for good; a zero byte would cut the path
    // short and open some other file.
    if (m_fileNumber == 0 || strFile.find('\0') != std::string::npos)
        throw FileError(FileError::BadFileNameOrNumber, strFile);

    auto& table = FileNumbers();
    std::lock_guard lock(table.mutex);
    if (table.open[static_cast<std::size_t>(m_fileNumber)])
        throw FileError(FileError::FileAlreadyOpen, strFile);

    const bool reading = intOpenMode == 1;
    const int fd = reading ? OpenForReading(strFile) : OpenForWriting(strFile);

    table.open[static_cast<std::size_t>(m_fileNumber)] = true;
    m_fd = fd;
    m_reading = reading;
    if (reading)
        m_lines.emplace(fd, m_lineLimit);
    return true;
}

bool FWLTextStream::CloseFile() {
    if (m_fileNumber == 0)
        return false;
    int error = 0;
    if (IsOpen()) {
        // Lines are written unbuffered, but the file system may still report
        // a failed write-back only here. EINTR leaves the descriptor closed.
        if (::close(m_fd) != 0 && errno != EINTR && !m_reading)
            error = errno;
        m_fd = -1;
        auto& table = FileNumbers();
        std::lock_guard lock(table.mutex);
        table.open[static_cast<std::size_t>(m_fileNumber)] = false;
    }
    m_fileNumber = 0;
    m_lines.reset();
    if (error != 0)
        throw FileError(WriteError(error), m_fileName);
    return true;
}

void FWLTextStream::RequireOpen(bool blnForReading) const {
    if (!IsOpen())
        throw FileError(FileError::BadFileNameOrNumber, m_fileName);
    if (m_reading != blnForReading)
        throw FileError(FileError::BadFileMode, m_fileName);
}

std::string FWLTextStream::ReadLine() {
    if (m_fileNumber == 0) {
        m_atEndOfStream = true;
        return {};
    }
    RequireOpen(true);
    const std::optional<std::string_view> line = m_lines->Next();
    if (m_lines->Error() != 0)
        throw FileError(FileError::DeviceIOError, m_fileName);
    if (!line) {
        m_atEndOfStream = true;
        return {};
    }
    return std::string(*line);
}

bool FWLTextStream::FileTooBig() const {
    struct stat info {};
    if (::stat(m_fileName.c_str(), &info) != 0) {
        const int error = errno;
        throw FileError(error == ENOENT ? MissingError(m_fileName) : OpenError(error, m_fileName, true),
                        m_fileName);
    }
    if (S_ISDIR(info.st_mode))
        throw FileError(FileError::PathFileAccessError, m_fileName);
    return info.st_size > kMaxFileLength;
}

bool FWLTextStream::WriteLine(const std::string& strWrite) {
    if (m_fileNumber == 0)
        return false;
    RequireOpen(false);
    std::string data;
    data.reserve(strWrite.size() + 2);
    data.append(strWrite).append("\r\n");
    std::size_t written = 0;
    while (written < data.size()) {
        const ssize_t n = ::write(m_fd, data.data() + written, data.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw FileError(WriteError(errno), m_fileName);
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

std::optional<std::vector<std::string>>
ReadBoundedLines(const std::string& strFile, std::uint64_t maxFileBytes, std::size_t maxLineBytes) {
    struct stat info {};
    if (::stat(strFile.c_str(), &info) == 0 && static_cast<std::uint64_t>(info.st_size) > maxFileBytes)
        return std::nullopt;
    FWLTextStream objStream;
    objStream.SetLineLimit(maxLineBytes);
    objStream.OpenTextFile(strFile, 1, -1);
    std::vector<std::string> lines;
    std::uint64_t bytes = 0;
    while (!objStream.AtEndOfStream()) {
        std::string line = objStream.ReadLine();
        bytes += line.size() + 1;
        if (bytes > maxFileBytes)
            return std::nullopt;
        if (!objStream.LineCut())
            lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace brisko
