// The command line as a table: what each argument list asks the program to do.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"

namespace brisko {
namespace {

struct CommandLineCase {
    std::vector<std::string> arguments;
    CommandAction action;
    std::string strListFile;
};

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, ArgumentsGiveTheAction) {
    const CommandLineCase& c = GetParam();
    const CommandLine line = ParseCommandLine(c.arguments);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.strListFile, c.strListFile);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineTest,
    ::testing::Values(CommandLineCase{{}, CommandAction::Run, ""},
                      CommandLineCase{{"trip.bsk"}, CommandAction::Run, "trip.bsk"},
                      CommandLineCase{{"/home/a b/caf\xE9.bsk"}, CommandAction::Run, "/home/a b/caf\xE9.bsk"},
                      CommandLineCase{{"--", "-odd.bsk"}, CommandAction::Run, "-odd.bsk"},
                      CommandLineCase{{"--help"}, CommandAction::Help, ""},
                      CommandLineCase{{"-h"}, CommandAction::Help, ""},
                      CommandLineCase{{"--version"}, CommandAction::Version, ""},
                      CommandLineCase{{"--verbose"}, CommandAction::Usage, ""},
                      CommandLineCase{{"-"}, CommandAction::Usage, ""},
                      CommandLineCase{{""}, CommandAction::Usage, ""},
                      CommandLineCase{{"a.bsk", "b.bsk"}, CommandAction::Usage, ""},
                      CommandLineCase{{"--version", "a.bsk"}, CommandAction::Usage, ""},
                      CommandLineCase{{"a.bsk", "--help"}, CommandAction::Usage, ""},
                      CommandLineCase{{"--help", "--version"}, CommandAction::Usage, ""}));

TEST(CommandLineTexts, VersionNamesTheProgram) { EXPECT_EQ(VersionText(), "Brisko 1.0.0\n"); }

} // namespace
} // namespace brisko
