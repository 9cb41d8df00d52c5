#pragma once

// List files (extension "bsk"): the results list as plain text, one row a
// line, in list order, nothing before or after the rows.
//
//   <No>;<Category>;<Value>;<Unit from>;<Result>;<Unit to> CR LF
//
// Six fields, one ";" between them, no blanks, quoting or escaping; texts in
// the local 8-bit encoding. The hidden sort key is not written; it is rebuilt
// from the number when the file is read.
//
// Reading is lenient with what a person may have done to a file: lines with
// fewer than six fields are skipped, fields after the sixth dropped, lines
// may end in CR LF, CR or LF, a UTF-8 byte-order mark before the first line
// is ignored, and numbers that are not 1 to N in file order are replaced by
// 1 to N so that the list's numbering holds. At most kMaxListRows rows are
// read.
//
// Writing never leaves a half-written list where the previous one was: the
// rows go to a new file beside the target, which is flushed to the disk and
// only then renamed over the target. A failure leaves the target as it was.
//
// No function here throws or shows anything: every failure comes back as a
// message naming the file and the reason, for the window to show.

#include <QString>

#include <string>
#include <string_view>
#include <vector>

#include "ui/list/list_numbering.h"
#include "ui/list/results_model.h"

namespace brisko::ui {

// One line (without its terminator) as a row: fields 1 to 6 in the six
// visible columns, the sort key from field 1. False for a line with fewer
// than six fields.
bool ParseListLine(std::string_view line, ResultsModel::Row& row);

// One row as its line, without the terminator.
std::string FormatListLine(const ResultsModel::Row& row);

// The whole file as written: every row's line followed by CR LF.
std::string FormatListFile(const std::vector<ResultsModel::Row>& rows);

// Gives the rows the numbers 1 to N in their order (and the matching sort
// keys) unless they already carry exactly those numbers. True when any
// number changed.
bool RenumberRows(std::vector<ResultsModel::Row>& rows);

struct ListReadResult {
    bool blnOk = false;
    std::vector<ResultsModel::Row> rows; // in file order, numbered 1 to N
    bool blnRenumbered = false;          // the file's numbers were not 1 to N
    bool blnTruncated = false;           // the file held more than kMaxListRows rows
    // Why reading failed, or, when it succeeded but was truncated, what was
    // left out; empty otherwise. Names the file.
    QString strMessage;
};

// Reads a whole list file. On failure no rows come back, so a caller that
// replaces its list only with a successful result keeps it intact.
ListReadResult ReadListFile(const std::string& strFile);

struct ListWriteResult {
    bool blnOk = false;
    QString strMessage; // why writing failed, naming the file; empty on success
};

// Replaces strFile with the rows (creating it when missing). A symbolic link
// is followed: the file it points to is replaced, the link stays. A new file
// keeps the folder's usual permissions; a replaced one keeps its own.
ListWriteResult WriteListFile(const std::string& strFile, const std::vector<ResultsModel::Row>& rows);

} // namespace brisko::ui
