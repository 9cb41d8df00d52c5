#pragma once

// Start-up of the program. Main() runs once, before the event loop:
//  1. the settings object, with every stored setting read;
//  2. the converter, empty;
//  3. the conversion data file read into it (beside the executable, or in
//     share/brisko/ of an installed program; a warning when that fails; the
//     program goes on with what it has);
//  4. the splash window shown and prepared;
//  5. the main window loaded, hidden, and its caption set.
// The main window appears when the splash window closes, and then opens the
// list file given on the command line, as File > Open would. The two objects live
// until the program ends; every window reaches them through its owner.

#include <memory>
#include <string>

namespace fwl {
class UnitConverter;
}

namespace brisko {
class Preferences;

extern std::shared_ptr<Preferences> objPreferences;
extern std::shared_ptr<fwl::UnitConverter> objConverter;
} // namespace brisko

namespace brisko::ui {

class frmMain;
class frmSplash;

void Main(const std::string& strListFile = std::string());

// Main's steps with the data file given (tests and benchmarks use their own).
void StartUp(const std::string& strDataFile, const std::string& strListFile = std::string());

// Where the data file is looked for (ProgramFilePath): beside the
// executable, else in share/brisko/ of the prefix the executable's bin/
// folder belongs to.
std::string DataFilePath();

// The windows Main created; null before Main and after ReleaseMain.
frmMain* MainWindow();
frmSplash* SplashWindow();

// Deletes the windows and releases the two objects (tests and benchmarks
// that run Main more than once).
void ReleaseMain();

} // namespace brisko::ui
