#pragma once

// The program's command line: `brisko [FILE]` opens FILE as the list once
// the main window shows; --help and --version answer on standard output and
// end the program before any window (or display) is needed. Anything else
// is a usage error.

#include <string>
#include <vector>

namespace brisko {

enum class CommandAction {
    Run,     // start the program, with strListFile when one was given
    Help,    // print the help text and exit 0
    Version, // print VersionText() and exit 0
    Usage,   // print the usage line to standard error and exit 2
};

struct CommandLine {
    CommandAction action = CommandAction::Run;
    std::string strListFile;
};

// The arguments after the program's name. "--" ends the options, so a file
// whose name starts with "-" can still be opened.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The version to print, with its line break; it reads the same in every
// language. The help and the usage line are the program's to word, in the
// interface's language.
std::string VersionText();

inline constexpr int kUsageExitCode = 2;

} // namespace brisko
