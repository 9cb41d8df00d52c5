#pragma once

// List files (extension "bsk"): the results list as plain text, one row a
// line, in list order, nothing before or after the rows.
//
//   <No>;<Category>;<Value>;<Unit from>;<Result>;<Unit to> CR LF
//
// Six fields, one ";" between them, no blanks, quoting or escaping. Texts
// are written in UTF-8, the program's 8-bit encoding. The list's hidden sort
// key is not written; the window rebuilds it from the number.
//
// Reading is lenient with what a person may have done to a file: lines with
// fewer than six fields are skipped, fields after the sixth dropped, lines
// may end in CR LF, CR or LF, a UTF-8 byte-order mark at the very start of
// the file is ignored, and numbers that are not 1 to N in file order are
// replaced by 1 to N so that the list's numbering holds. A line that is not
// UTF-8 was written in the Western 8-bit code page (as older systems wrote
// list files) and is brought to UTF-8 on its own, so that one stray byte
// does not change how the other lines read; a UTF-16 file, with or without
// its byte-order mark, is read as UTF-16. The rows read are always UTF-8.
// Any other file with a zero byte is no list file and is refused.
//
// Reading is bounded whatever the file holds: at most kMaxListRows rows,
// no line longer than kMaxListLineBytes (a longer one is cut at a
// character boundary, the rest of it read past without being kept), and no
// more than kMaxListFileBytes of the file. Whatever reading left out or
// guessed at, other than blank lines and the last line's missing end, makes
// the file read only in part, and the result counts it; saving the rows back
// to it would lose the rest, so the window does not take it as its list file.
//
// Only regular files are read or replaced: a named pipe, a device or a
// socket is refused before anything could wait on it or read it for ever.
//
// Writing never leaves a half-written list where the previous one was: the
// rows go to a new file beside the target, which is flushed to the disk and
// only then renamed over the target. A failure leaves the target as it was.
//
// No function here throws or shows anything: every failure comes back as
// its problem, for the window to put into the user's words.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/file_problem.h"

namespace brisko {

// The most rows the list holds: its numbers are 16-bit signed integers.
inline constexpr int kMaxListRows = 32767;

// The longest line read, in UTF-8 bytes. The program writes lines of at most
// about 2,000 bytes (a value and a result of 309 grouped digits and 255
// decimals each, the most the precision settings allow, with two unit names
// and a category), so only a damaged or foreign file reaches this.
inline constexpr std::size_t kMaxListLineBytes = 4096;

// The most bytes of a list file read: kMaxListRows lines of the longest
// length kept, each with its CR LF.
inline constexpr std::uint64_t kMaxListFileBytes = std::uint64_t{kMaxListRows} * (kMaxListLineBytes + 2);

// The fields of a line, in the order of the list's visible columns.
enum ListField {
    NumberField,
    CategoryField,
    ValueField,
    UnitFromField,
    ResultField,
    UnitToField,
    ListFieldCount
};
using ListRow = std::array<std::string, ListFieldCount>;

// One line (without its terminator) as a row. False for a line with fewer
// than six fields.
bool ParseListLine(std::string_view line, ListRow& row);

// One row as its line, without the terminator.
std::string FormatListLine(const ListRow& row);

// The whole file as written: every row's line followed by CR LF.
std::string FormatListFile(const std::vector<ListRow>& rows);

// Gives the rows the numbers 1 to N in their order unless they already
// carry exactly those numbers. True when any number changed.
bool RenumberRows(std::vector<ListRow>& rows);

struct ListReadResult {
    bool blnOk = false;
    std::vector<ListRow> rows;  // in file order, numbered 1 to N, UTF-8
    bool blnRenumbered = false; // the file's numbers were not 1 to N
    bool blnTruncated = false;  // the file held more than kMaxListRows rows
    bool blnTooLarge = false;   // the file held more than kMaxListFileBytes
    // Counts of lines as they were in the file:
    int intLinesCut = 0;         // longer than kMaxListLineBytes, cut
    int intLinesSkipped = 0;     // with text but fewer than six fields, left out
    int intLinesExtraFields = 0; // with fields after the sixth, which were left out
    int intLinesEightBit = 0;    // not UTF-8, read in the Western 8-bit code page
    // Lines within kMaxListLineBytes in the file that renumbering or the
    // 8-bit code page made longer, and that were cut.
    int intLinesGrown = 0;
    int intBadUtf16Units = 0; // of a UTF-16 file, read as U+FFFD
    FileProblem problem;      // why reading failed; none on success

    // Saving the rows over the file would lose or change what was read.
    bool ReadInPart() const {
        return blnTruncated || blnTooLarge || intLinesCut > 0 || intLinesSkipped > 0 ||
               intLinesExtraFields > 0 || intLinesEightBit > 0 || intLinesGrown > 0 || intBadUtf16Units > 0;
    }
};

// Reads a whole list file. On failure no rows come back, so a caller that
// replaces its list only with a successful result keeps it intact.
ListReadResult ReadListFile(const std::string& strFile);

struct ListWriteResult {
    bool blnOk = false;
    FileProblem problem; // why writing failed; none on success
};

// Replaces strFile with the rows (creating it when missing). A symbolic link
// is followed, through a chain of links too: the file it points to is
// replaced, or created when missing and its folder exists; the link stays. A
// new file gets the folder's usual permissions; a replaced one keeps its own.
// A folder, named pipe, device or socket is refused.
ListWriteResult WriteListFile(const std::string& strFile, const std::vector<ListRow>& rows);

// Replaces strFile with bytes that hold the list in another form (an
// export), in the same way and with the same messages as WriteListFile.
ListWriteResult SaveListBytes(const std::string& strFile, std::string_view bytes);

} // namespace brisko
