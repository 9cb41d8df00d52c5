// List files over plain POSIX calls rather than FWLTextStream: reading needs
// an open that cannot wait and a look at the file's type (regular_file.h),
// and a failure must come back as the system's own reason; saving replaces
// the file in one step (atomic_file.h).

#include "app/list_file.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <iterator>
#include <optional>

#include "app/atomic_file.h"
#include "app/file_descriptor.h"
#include "app/line_reader.h"
#include "app/list_file_bytes.h"
#include "app/regular_file.h"
#include "app/text_encoding.h"

namespace brisko {
namespace {

constexpr int kFieldCount = ListFieldCount;

// A file that keeps a read waiting (a device file posing as a regular one)
// is given up on.
FileProblem ReadProblem(int error) {
    if (error == ETIMEDOUT)
        return {FileProblemKind::NoDataInTime};
    return SystemProblem(error);
}

// A number as decimal text, without making a string of it.
std::string_view DecimalText(std::size_t number) {
    thread_local char digits[24];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    return std::string_view(digits, static_cast<std::size_t>(end - digits));
}

using ListFields = std::array<std::string_view, kFieldCount>;

// The six fields of a line; false when it has fewer. rest is what follows
// the sixth field: its separator and the fields after it.
bool SplitListLine(std::string_view line, ListFields& fields, std::string_view* rest = nullptr) {
    std::size_t start = 0;
    for (auto& field : fields) {
        if (start > line.size())
            return false;
        const std::size_t end = std::min(line.find(';', start), line.size());
        field = line.substr(start, end - start);
        start = end + 1;
    }
    if (rest != nullptr)
        *rest = line.substr(std::min(start - 1, line.size()));
    return true;
}

// Nothing but blanks and separators: leaving it out loses nothing.
bool HoldsNoText(std::string_view text) { return text.find_first_not_of(" \t;") == std::string_view::npos; }

// How many bytes of text cut off at its end form whole UTF-8 characters: an
// incomplete last character is left out.
std::size_t CompleteUtf8Length(std::string_view bytes) {
    std::size_t lead = bytes.size();
    std::size_t continuations = 0;
    while (lead > 0 && continuations < 3 && (static_cast<unsigned char>(bytes[lead - 1]) & 0xC0) == 0x80) {
        --lead;
        ++continuations;
    }
    if (lead == 0)
        return bytes.size();
    const auto first = static_cast<unsigned char>(bytes[lead - 1]);
    const std::size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
    return continuations + 1 < length ? lead - 1 : bytes.size();
}

// Shortens UTF-8 text to at most size bytes without splitting a character.
void CutUtf8(std::string& text, std::size_t size) {
    if (text.size() <= size)
        return;
    while (size > 0 && (static_cast<unsigned char>(text[size]) & 0xC0) == 0x80)
        --size;
    text.resize(size);
}

// Collects the rows of a list file line by line, up to the most the list
// holds, each brought to UTF-8 on its own, and counts what it leaves out.
class RowCollector {
public:
    // False once a row beyond kMaxListRows was found; nothing more is needed.
    bool AddLine(std::string_view line, bool blnCut) {
        if (m_firstLine && line.starts_with(kUtf8ByteOrderMark))
            line.remove_prefix(kUtf8ByteOrderMark.size());
        m_firstLine = false;
        if (blnCut)
            ++m_result.intLinesCut;
        ListFields fields;
        std::string_view rest;
        if (!SplitListLine(line, fields, &rest)) {
            if (!blnCut && !HoldsNoText(line))
                ++m_result.intLinesSkipped;
            return true;
        }
        if (static_cast<int>(m_result.rows.size()) == kMaxListRows) {
            m_result.blnTruncated = true;
            return false;
        }
        if (!blnCut && !HoldsNoText(rest))
            ++m_result.intLinesExtraFields;
        // A cut line may end inside a character; that does not make it 8-bit.
        const bool utf8 = IsValidUtf8(line.substr(0, blnCut ? CompleteUtf8Length(line) : line.size()));
        if (!utf8)
            ++m_result.intLinesEightBit;
        ListRow& row = m_result.rows.emplace_back();
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (!utf8)
                row[i] = Latin1ToUtf8(fields[i]);
            else if (blnCut && i + 1 == fields.size())
                row[i].assign(fields[i].substr(0, CompleteUtf8Length(fields[i])));
            else
                row[i].assign(fields[i]);
        }
        m_cutRows.push_back(blnCut);
        return true;
    }

    ListReadResult& Finish() {
        std::vector<ListRow>& rows = m_result.rows;
        m_result.blnRenumbered = RenumberRows(rows);
        // Text brought to UTF-8 and new numbers may make a line longer than
        // it was in the file.
        for (std::size_t r = 0; r < rows.size(); ++r) {
            if (FitLine(rows[r]) && !m_cutRows[r])
                ++m_result.intLinesGrown;
        }
        return m_result;
    }

private:
    // Cuts the fields from the last one backwards until the row's line fits
    // kMaxListLineBytes; true when anything was cut.
    static bool FitLine(ListRow& row) {
        std::size_t size = ListFieldCount - 1;
        for (const std::string& field : row)
            size += field.size();
        if (size <= kMaxListLineBytes)
            return false;
        for (std::size_t i = ListFieldCount - 1; i > NumberField && size > kMaxListLineBytes; --i) {
            std::string& field = row[i];
            const std::size_t before = field.size();
            CutUtf8(field, before - std::min(before, size - kMaxListLineBytes));
            size -= before - field.size();
        }
        return true;
    }

    ListReadResult m_result;
    std::vector<bool> m_cutRows;
    bool m_firstLine = true;
};

// Reads the file through the collector; 0, or the errno of the failure.
int CollectRows(ListFileBytes& bytes, RowCollector& collector) {
    LineReader lines([&bytes](char* buffer, std::size_t size) { return bytes.Read(buffer, size); },
                     kMaxListLineBytes);
    while (const std::optional<std::string_view> line = lines.Next())
        if (!collector.AddLine(*line, lines.LineCut()))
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
    const int fd = OpenRegularFile(strFile, failed.problem);
    if (fd < 0) {
        if (failed.problem.kind == FileProblemKind::System)
            failed.problem = ReadProblem(failed.problem.error);
        return failed;
    }
    Descriptor file(fd);

    RowCollector collector;
    ListFileBytes bytes(file.Get(), kMaxListFileBytes);
    if (const int error = CollectRows(bytes, collector); error != 0) {
        failed.problem = ReadProblem(error);
        return failed;
    }
    if (bytes.NotText()) {
        failed.problem = {FileProblemKind::NotAListFile};
        return failed;
    }
    ListReadResult& result = collector.Finish();
    result.blnOk = true;
    result.blnTooLarge = bytes.TooLarge() && !result.blnTruncated;
    result.intBadUtf16Units = bytes.BadUtf16Units();
    return std::move(result);
}

ListWriteResult SaveListBytes(const std::string& strFile, std::string_view bytes) {
    ListWriteResult result;
    result.problem = ReplaceFileContents(strFile, bytes);
    result.blnOk = !result.problem;
    return result;
}

ListWriteResult WriteListFile(const std::string& strFile, const std::vector<ListRow>& rows) {
    return SaveListBytes(strFile, FormatListFile(rows));
}

} // namespace brisko
