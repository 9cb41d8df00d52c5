#pragma once

// HtmlHelp: the help commands of the program. ShowHelpTopic opens the help
// file "brisko.chm" at the topic of a context number in the help window of
// an owner window: one help window per owner, made on first use and reused,
// deleted with its owner. The context numbers come from the help project's
// own map, so the program and the compiled file cannot disagree on them.

#include <QString>

#include <cstdint>

#include "help/brisko_help_ids.h"

class QWidget;

namespace brisko::ui {

class HelpWindow;

// "Brisko Help..." (F1), "&Quick Start..." and "A&bbreviations...".
inline constexpr int32_t kHelpContextBrisko = IDH_BRISKO_HELP;
inline constexpr int32_t kHelpContextQuickStart = IDH_QUICK_START;
inline constexpr int32_t kHelpContextAbbreviations = IDH_ABBREVIATIONS;
// F1 in the Options dialog and in the About box.
inline constexpr int32_t kHelpContextOptions = IDH_OPTIONS;
inline constexpr int32_t kHelpContextAbout = IDH_ABOUT;

// Where the help file is: the same rule as for the data file
// (ProgramFilePath): beside the executable; for an installed program without
// it there (executable in <prefix>/bin/), <prefix>/share/brisko/.
QString HelpFilePath();
bool HelpFileExists();

// The help window of owner (null: the one help window without an owner),
// or null when none was made yet.
HelpWindow* FindHelpWindow(QWidget* owner);

// Opens the help file at the topic of lngContextID in owner's help window
// and brings the window to the front, back from the task bar when it was
// minimized. A missing file or topic is reported in that window.
void ShowHelpTopic(QWidget* owner, int32_t lngContextID);

// Makes F1 anywhere in window open the topic of lngContextID in window's own
// help window. A modal dialog blocks every window but its own, so its help
// window belongs to it and closes with it.
void AddHelpKey(QWidget* window, int32_t lngContextID);

// Deletes the help window without an owner, if there is one (start-up run
// more than once in one process).
void ReleaseHelp();

} // namespace brisko::ui
