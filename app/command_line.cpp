#include "app/command_line.h"

#include "app/app_info.h"

namespace brisko {

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    bool blnOptionsEnded = false;
    bool blnFileSeen = false;
    for (const std::string& argument : arguments) {
        if (!blnOptionsEnded && argument == "--") {
            blnOptionsEnded = true;
            continue;
        }
        // A lone "-" would mean standard input, which a list cannot come from.
        if (!blnOptionsEnded && !argument.empty() && argument[0] == '-') {
            if (arguments.size() == 1 && (argument == "--help" || argument == "-h"))
                return {CommandAction::Help, {}};
            if (arguments.size() == 1 && argument == "--version")
                return {CommandAction::Version, {}};
            return {CommandAction::Usage, {}};
        }
        if (blnFileSeen || argument.empty())
            return {CommandAction::Usage, {}};
        blnFileSeen = true;
        line.strListFile = argument;
    }
    return line;
}

std::string HelpText() {
    return std::string("Usage: brisko [FILE]\n"
                       "Convert values between units of measure and collect the results in a list.\n"
                       "\n"
                       "  FILE       a list file (.bsk) to open when the window shows\n"
                       "  --help     show this text and exit\n"
                       "  --version  show the version and exit\n");
}

std::string VersionText() { return std::string(kAppTitle) + " " + kAppVersionText + "\n"; }

std::string UsageText() { return "Usage: brisko [--help | --version | FILE]\n"; }

} // namespace brisko
