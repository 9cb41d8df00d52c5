#pragma once

// The results list as CSV, for spreadsheets and other programs: RFC 4180
// records (comma between fields, CR LF after every record, a field holding a
// comma, a quote, CR or LF put in quotes with its quotes doubled), texts in
// UTF-8, a heading record first.
//
// The Value and Result columns hold numbers as the user reads them, with the
// regional decimal separator and digit grouping. A spreadsheet in another
// locale would read "1.234,5" as text or as the wrong number, so a cell that
// is numeric text under the regional settings is written in the plain form
// every spreadsheet reads: a period as decimal separator, no grouping, no
// blanks around it. Only those symbols change: the digits, the sign and the
// exponent stay as shown, so the number is neither rounded nor reformatted.
// Every other cell is written as shown.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fwl/number_text.h>

#include "app/list_file.h"

namespace brisko {

// One field as it stands in a record: quoted when it must be.
std::string CsvField(std::string_view text);

// The fields joined by commas, followed by CR LF.
std::string CsvRecord(const std::vector<std::string>& fields);

// Numeric text under settings in its plain form ("1.234,5" under a decimal
// comma gives "1234.5"); nothing when the text is not numeric text.
std::optional<std::string> PlainNumberText(std::string_view text,
                                           const fwl::RegionalNumberSettings& settings);

// The heading record and one record per row, in list order; the Value and
// Result cells in plain form where they are numeric text under settings.
std::string FormatListCsv(const ListRow& heading, const std::vector<ListRow>& rows,
                          const fwl::RegionalNumberSettings& settings);

} // namespace brisko
