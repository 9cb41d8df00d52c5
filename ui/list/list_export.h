#pragma once

// File > "Export List...": the list written as a CSV file for spreadsheets
// and other programs (app/list_csv.h has the two forms), under a name and in
// a form the user chooses. The dialog offers first the form last chosen, or,
// before any choice, the one that suits the regional number settings; the
// choice is kept in Preferences for the next export. An export is not a
// save: the list's changed mark, the current list file and the recent files
// stay as they are. A failure is shown as a failed save is, and leaves any
// previous file of that name untouched.

#include "ui/list/results_model.h"

class QWidget;

namespace brisko {
class Preferences;
}

namespace brisko::ui {

// The export dialog's file types, in the order of CsvFileType's numbers, and
// the default suffix.
inline constexpr const char* kExportFileFilter =
    QT_TRANSLATE_NOOP("ListExport", "CSV, comma-separated (*.csv)|*.csv|"
                                    "CSV, semicolon-separated, decimal comma (*.csv)|*.csv");
inline constexpr const char* kExportFileExtension = "csv";

// Asks for the file and its form (starting in the default folder, asking
// before overwriting) and writes the rows, the numbers read under the
// regional number settings. False when nothing was written: cancelled, or
// failed with a message.
bool ExportList(QWidget* parent, Preferences& preferences, const ResultsModel& model);

} // namespace brisko::ui
