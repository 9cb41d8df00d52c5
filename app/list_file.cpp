// List files over plain POSIX calls rather than FWLTextStream: the messages
// need the system's own reason for a failure, and saving replaces the file
// in one step (atomic_file.h).

#include "app/list_file.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <optional>

#include "app/atomic_file.h"
#include "app/file_descriptor.h"
#include "app/line_reader.h"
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

ListWriteResult SaveListBytes(const std::string& strFile, std::string_view bytes) {
    ListWriteResult result;
    if (const int error = ReplaceFileContents(strFile, bytes); error != 0) {
        result.strMessage = WriteFailure(strFile, error);
        return result;
    }
    result.blnOk = true;
    return result;
}

ListWriteResult WriteListFile(const std::string& strFile, const std::vector<ListRow>& rows) {
    return SaveListBytes(strFile, FormatListFile(rows));
}

} // namespace brisko
