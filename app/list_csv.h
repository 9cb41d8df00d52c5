#pragma once

// The results list as CSV, for spreadsheets and other programs, in one of two
// forms:
//
// - comma-separated: a comma between fields and a period as the decimal
//   separator, the form programs read;
// - semicolon-separated with a decimal comma: the form a spreadsheet in a
//   decimal-comma region reads, where a comma already means a decimal.
//
// Both are RFC 4180 records with the form's separator (CR LF after every
// record; a field holding the separator, a quote, CR or LF put in quotes with
// its quotes doubled), texts in UTF-8, a heading record first. The heading
// names every column once, so that readers keying cells by heading keep them
// all.
//
// The Value and Result columns hold numbers as the user reads them, with the
// regional decimal separator and digit grouping. A spreadsheet in another
// locale would read "1.234,5" as text or as the wrong number, so a cell that
// is numeric text under the regional settings is written plain: the form's
// decimal separator, no grouping, no blanks around it. Only those symbols
// change: the digits, the sign and the exponent stay as shown, so the number
// is neither rounded nor reformatted. Every other cell is written as shown.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fwl/number_text.h>

#include "app/list_file.h"

namespace brisko {

// The two forms; their numbers are the places of their entries in the export
// dialog's filter, starting at 1, and are what the settings store.
enum class CsvFileType : int {
    CommaSeparated = 1,
    SemicolonDecimalComma = 2,
};

struct CsvConvention {
    char chrSeparator;
    char chrDecimalSeparator;
};

CsvConvention ConventionOf(CsvFileType type);

// The form that suits the regional settings: semicolons and a decimal comma
// where the decimal separator is a comma, else commas.
CsvFileType RegionalCsvFileType(const fwl::RegionalNumberSettings& settings);

// A stored file type (its number); nothing for any other number.
std::optional<CsvFileType> CsvFileTypeFromNumber(int intNumber);

// One field as it stands in a record: quoted when it must be.
std::string CsvField(std::string_view text, char chrSeparator = ',');

// The fields joined by the separator, followed by CR LF.
std::string CsvRecord(const std::vector<std::string>& fields, char chrSeparator = ',');

// Numeric text under settings in its plain form ("1.234,5" under a decimal
// comma gives "1234.5", or "1234,5" with a decimal comma asked for); nothing
// when the text is not numeric text.
std::optional<std::string> PlainNumberText(std::string_view text, const fwl::RegionalNumberSettings& settings,
                                           char chrDecimalSeparator = '.');

// The heading record and one record per row, in list order; the Value and
// Result cells in plain form where they are numeric text under settings.
// The heading's names are the caller's, in the user's language, one for
// each column in list order.
std::string FormatListCsv(const std::vector<ListRow>& rows, const fwl::RegionalNumberSettings& settings,
                          CsvFileType type, const ListRow& heading);

} // namespace brisko
