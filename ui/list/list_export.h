#pragma once

// File > "Export List...": the list written as a CSV file for spreadsheets
// and other programs (app/list_csv.h has the format), under a name the user
// chooses. An export is not a save: the list's changed mark, the current
// list file and the recent files stay as they are. A failure is shown as a
// failed save is, and leaves any previous file of that name untouched.

#include <string>
#include <vector>

#include "ui/list/results_model.h"

class QWidget;

namespace brisko::ui {

// The export dialog's filter and default suffix.
inline constexpr const char* kExportFileFilter = QT_TRANSLATE_NOOP("ListExport", "CSV files (*.csv)|*.csv");
inline constexpr const char* kExportFileExtension = "csv";

// Asks for the file (starting in strInitialDir, asking before overwriting)
// and writes the rows with the model's column captions as the heading, the
// numbers read under the regional number settings. False when nothing was
// written: cancelled, or failed with a message.
bool ExportList(QWidget* parent, const std::string& strInitialDir, const ResultsModel& model);

} // namespace brisko::ui
