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

std::string VersionText() { return std::string(kAppTitle) + " " + kAppVersionText + "\n"; }

} // namespace brisko
