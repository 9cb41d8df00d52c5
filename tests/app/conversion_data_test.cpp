// LoadConversionData: version lines, the field rules, what is skipped, the
// result flag, and files that cannot be read.

#include "app/conversion_data.h"

#include "app_test_support.h"
#include "file_test_support.h"

#include <fwl/unit_converter.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace brisko {
namespace {

// One conversion to look at after loading: the value converted, or nullopt
// when the pair must not be stored.
struct Probe {
    std::string category;
    std::string unit1;
    std::string unit2;
    double value;
    std::optional<double> expected;
};

class ConversionDataTest : public testing::AppTest {
protected:
    static void Check(const fwl::UnitConverter& converter, const Probe& probe) {
        SCOPED_TRACE(probe.category + ": " + probe.unit1 + " -> " + probe.unit2);
        const bool stored = converter.Exists(probe.category) &&
                            converter.Item(probe.category)->Exists(probe.unit1, probe.unit2);
        ASSERT_EQ(stored, probe.expected.has_value());
        if (probe.expected) {
            const double result =
                converter.ConvertValue(probe.value, probe.unit1, probe.unit2, probe.category);
            EXPECT_NEAR(result, *probe.expected, 1e-12 * std::max(1.0, std::fabs(*probe.expected)));
        }
    }
};

TEST_F(ConversionDataTest, FieldsVersionLinesAndSkippedLines) {
    struct Row {
        const char* what;
        std::string content;
        bool result;
        std::string version; // DataVersion afterwards
        std::vector<Probe> probes;
    };
    const Row rows[] = {
        {"an empty file", "", false, "(unknown)", {}},
        {"only a version line", "Version=2026.1\r\n", false, "2026.1", {}},
        {"version lines anywhere, the last wins, commas and all",
         "Version=1\r\nLength,meter,foot,3.2808399\r\nVersion=2, with,commas,5\r\n",
         true,
         "2, with,commas,5",
         {{"Length", "meter", "foot", 1, 3.2808399}, {"Version=2", " with", "commas", 1, std::nullopt}}},
        {"an empty version text", "Version=\r\nL,a,b,2\r\n", true, "(unknown)", {{"L", "a", "b", 1, 2}}},
        {"a lower-case version line is data, skipped with few fields",
         "version=1.0\r\n",
         false,
         "(unknown)",
         {}},
        {"a lower-case version line with four fields is a record",
         "version=1,a,b,2\r\n",
         true,
         "(unknown)",
         {{"version=1", "a", "b", 3, 6}}},
        {"five fields lose the offset",
         "Temperature,Celsius,Fahrenheit,1.8,32\r\n",
         true,
         "(unknown)",
         {{"Temperature", "Celsius", "Fahrenheit", 100, 180}}},
        {"six fields keep offset and flag",
         "Temperature,Celsius,Fahrenheit,1.8,32,0\r\nTemperature,Fahrenheit,Rankine,1,459.67,1\r\n",
         true,
         "(unknown)",
         {{"Temperature", "Celsius", "Fahrenheit", 100, 212},
          {"Temperature", "Fahrenheit", "Celsius", 212, 100},
          {"Temperature", "Fahrenheit", "Rankine", 32, 491.67},
          {"Temperature", "Celsius", "Rankine", 0, std::nullopt}}},
        {"offset-first flag: the word True is false, 1, -1 and 0.5 true",
         "F,a,b,2,10,True\r\nF,c,d,2,10,1\r\nF,e,f,2,10,-1\r\nF,g,h,2,10,0.5\r\nF,i,j,2,10,\r\n",
         true,
         "(unknown)",
         {{"F", "a", "b", 1, 12},
          {"F", "c", "d", 1, 22},
          {"F", "e", "f", 1, 22},
          {"F", "g", "h", 1, 22},
          {"F", "i", "j", 1, 12}}},
        {"an offset that is not a number is 0",
         "O,a,b,2,ten,0\r\n",
         true,
         "(unknown)",
         {{"O", "a", "b", 3, 6}}},
        {"fields beyond the sixth are ignored",
         "S,a,b,2,1,0,junk,more\r\n",
         true,
         "(unknown)",
         {{"S", "a", "b", 1, 3}}},
        {"a factor of 0, negative, empty or not a number skips the line",
         "K,a,b,0\r\nK,c,d,-2\r\nK,e,f,\r\nK,g,h,two\r\nK,i,j,1/2\r\nK,k,l,0x10\r\n",
         false,
         "(unknown)",
         {{"K", "a", "b", 1, std::nullopt}, {"K", "c", "d", 1, std::nullopt}}},
        {"an empty category or unit skips the line",
         ",a,b,1\r\nE,,b,1\r\nE,a,,1\r\n",
         false,
         "(unknown)",
         {{"", "a", "b", 1, std::nullopt}, {"E", "a", "b", 1, std::nullopt}}},
        {"fewer than four fields and empty lines are skipped",
         "Length,meter,foot\r\n\r\n,,,\r\nLength\r\n",
         false,
         "(unknown)",
         {}},
        {"blanks belong to the names",
         "Length, meter,foot ,2\r\n",
         true,
         "(unknown)",
         {{"Length", " meter", "foot ", 1, 2}, {"Length", "meter", "foot", 1, std::nullopt}}},
        {"a blank name is not empty",
         " , , ,2\r\n",
         true,
         "(unknown)",
         {{" ", " ", " ", 1, std::nullopt}, {" ", " ", "  ", 1, std::nullopt}}},
        {"blanks around numbers, signs and exponents",
         "N,a,b, 2.5 \r\nN,c,d,+1E-05\r\nN,e,f,4,-3,0\r\n",
         true,
         "(unknown)",
         {{"N", "a", "b", 2, 5}, {"N", "c", "d", 1, 1e-5}, {"N", "e", "f", 1, 1}}},
        {"a grouping comma splits the number", "G,a,b,1,000\r\n", true, "(unknown)", {{"G", "a", "b", 7, 7}}},
        {"equal units: handed over, nothing stored",
         "Length,meter,meter,1\r\n",
         true,
         "(unknown)",
         {{"Length", "meter", "meter", 1, std::nullopt}}},
        {"the last line needs no line break",
         "L,a,b,2\r\nL,c,b,4",
         true,
         "(unknown)",
         {{"L", "c", "a", 1, 2}}},
        {"LF and CR line ends",
         "L,a,b,2\nL,c,b,4\rL,d,b,8\n",
         true,
         "(unknown)",
         {{"L", "d", "a", 1, 4}, {"L", "d", "c", 1, 2}}},
        {"a line feed is not part of a name", "L,a,b\n,2\r\n", false, "(unknown)", {}},
        {"a \";\" in a unit or category name skips the line",
         "L,a;b,c,2\r\nL,c,a;b,2\r\nL;M,a,b,2\r\nL,d,e,3\r\n",
         true,
         "(unknown)",
         {{"L", "a;b", "c", 1, std::nullopt},
          {"L", "c", "a;b", 1, std::nullopt},
          {"L;M", "a", "b", 1, std::nullopt},
          {"L", "d", "e", 1, 3}}},
        {"names holding \"|\" do not collide",
         "L,a|b,c,2\r\nL,a,b|c,3\r\n",
         true,
         "(unknown)",
         {{"L", "a|b", "c", 1, 2}, {"L", "a", "b|c", 1, 3}, {"L", "c", "a|b", 1, 0.5}}},
        {"a byte-order mark before the version line is dropped",
         "\xEF\xBB\xBFVersion=3\r\nL,a,b,2\r\n",
         true,
         "3",
         {{"L", "a", "b", 1, 2}}},
        {"a byte-order mark before the first record is dropped",
         "\xEF\xBB\xBFLength,foot,meter,0.3048\r\nLength,inch,meter,0.0254\r\n",
         true,
         "(unknown)",
         {{"Length", "foot", "inch", 1, 12}, {"\xEF\xBB\xBFLength", "foot", "meter", 1, std::nullopt}}},
        {"a UTF-8 file is taken as it is",
         "Version=caf\xC3\xA9\r\nLength,\xC2\xB5m,m,0.000001\r\n",
         true,
         "caf\xC3\xA9",
         {{"Length", "\xC2\xB5m", "m", 1e6, 1}}},
        {"a file that is not UTF-8 is read as Latin-1",
         "Version=caf\xE9\r\nLength,\xB5m,m,0.000001\r\n",
         true,
         "caf\xC3\xA9",
         {{"Length", "\xC2\xB5m", "m", 1e6, 1}, {"Length", "\xB5m", "m", 1, std::nullopt}}},
        {"one line that is not UTF-8 makes the whole file Latin-1",
         "Length,\xC2\xB5m,m,0.000001\r\nLength,\xC5ngstr\xF6m,m,1e-10\r\n",
         true,
         "(unknown)",
         {{"Length", "\xC3\x85ngstr\xC3\xB6m", "\xC3\x82\xC2\xB5m", 1e4, 1}}},
        {"bytes 0x80 to 0x9F read as the Western code page",
         "Money,\x80,cent,100\r\nRatio,\x89,%,0.1\r\n",
         true,
         "(unknown)",
         {{"Money", "\xE2\x82\xAC", "cent", 1, 100}, {"Ratio", "\xE2\x80\xB0", "%", 5, 0.5}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        fwl::UnitConverter converter;
        Preferences preferences;
        EXPECT_EQ(LoadConversionData(WriteFile("BriskoData.txt", row.content), converter, preferences),
                  row.result);
        EXPECT_EQ(preferences.DataVersion(), row.version);
        for (const Probe& probe : row.probes)
            Check(converter, probe);
    }
}

TEST_F(ConversionDataTest, ANameHoldingASemicolonNeverReachesTheUnitLists) {
    fwl::UnitConverter converter;
    Preferences preferences;
    ASSERT_TRUE(
        LoadConversionData(WriteFile("semicolon.txt", "L,a;b,c,2\r\nL,d,c,3\r\n"), converter, preferences));
    EXPECT_EQ(converter.SupportedUnits("L"), "d;c");
}

// A category of 3,000 units listed against one common unit derives 9 million
// records, far more than the address-space limit below allows. Loading must
// end with false (the warning), not with an abort, and leave an empty converter
// that still works. The child process takes the limit, not the test runner.
TEST_F(ConversionDataTest, RunningOutOfMemoryGivesFalseInsteadOfAnAbort) {
#ifdef BRISKO_SANITIZE
    GTEST_SKIP() << "an address-space limit does not mix with the sanitizers' shadow memory";
#else
    std::string content = "Version=big\r\n";
    for (int i = 1; i <= 3000; ++i)
        content += "Big,u" + std::to_string(i) + ",base," + std::to_string(i + 1) + "\r\n";
    const std::string path = WriteFile("big.txt", content);

    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // Room for about 64 MiB more than the process maps now.
        if (!testing::LimitAddressSpaceAbove(rlim_t{64} << 20))
            ::_exit(10);
        fwl::UnitConverter converter;
        Preferences preferences;
        preferences.SetDataVersion("before");
        if (LoadConversionData(path, converter, preferences))
            ::_exit(1);
        if (converter.Count() != 0)
            ::_exit(2);
        if (preferences.DataVersion() != "before")
            ::_exit(3);
        converter.Add("meter", "foot", "Length", 3.2808399);
        if (converter.ConvertValue(2, "foot", "meter", "Length") != 2 / 3.2808399)
            ::_exit(4);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the loader died of signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "1: true, 2: not emptied, 3: version kept, 4: unusable, 10: no limit";
#endif
}

// A file past the size bound (a sparse one of 2 GB) gets the warning
// without being read into memory, in a child with room for only 64 MiB more
// than it holds.
TEST_F(ConversionDataTest, FilesOverTheSizeBoundGiveFalseInBoundedMemory) {
#ifdef BRISKO_SANITIZE
    GTEST_SKIP() << "an address-space limit does not mix with the sanitizers' shadow memory";
#else
    const std::string sparse = WriteFile("sparse.txt", "Length,meter,foot,3.2808399\r\n");
    ASSERT_EQ(::truncate(sparse.c_str(), off_t{2} << 30), 0);
    const std::string outcome = testing::RunWithDeadline([&] {
        if (!testing::LimitAddressSpaceAbove(rlim_t{64} << 20))
            return std::string("no limit");
        fwl::UnitConverter converter;
        Preferences preferences;
        return std::string(LoadConversionData(sparse, converter, preferences) ? "loaded" : "warning");
    });
    EXPECT_EQ(outcome, "warning");
#endif
}

// A file just over the bound gets the warning although it starts with a
// good record: what follows it (blank lines here) is never read.
TEST_F(ConversionDataTest, AFileJustOverTheSizeBoundGivesFalse) {
    const std::string path = Scratch("padded.txt");
    {
        std::ofstream out(path, std::ios::binary);
        out << "Length,meter,foot,3.2808399\r\n";
        const std::string blank(4000, ' ');
        for (std::uint64_t written = 0; written <= kMaxDataFileBytes; written += blank.size() + 2)
            out << blank << "\r\n";
    }
    fwl::UnitConverter converter;
    Preferences preferences;
    EXPECT_FALSE(LoadConversionData(path, converter, preferences));
    std::filesystem::remove(path);
}

// A line longer than kMaxDataLineBytes is no record: it is left out, and
// the records around it are read.
TEST_F(ConversionDataTest, AnOverlongLineIsLeftOut) {
    const std::string path = WriteFile("long.txt", "Length,meter,foot,3.2808399\r\nLength,inch," +
                                                       std::string(kMaxDataLineBytes, 'x') +
                                                       ",1\r\nMass,kilogram,pound,2.2046\r\n");
    fwl::UnitConverter converter;
    Preferences preferences;
    ASSERT_TRUE(LoadConversionData(path, converter, preferences));
    EXPECT_EQ(converter.Count(), 2);
    EXPECT_EQ(converter.SupportedUnits("Length"), "meter;foot");
}

TEST_F(ConversionDataTest, EqualUnitsStillCreateTheCategory) {
    fwl::UnitConverter converter;
    Preferences preferences;
    ASSERT_TRUE(
        LoadConversionData(WriteFile("same.txt", "Length,meter,meter,1\r\n"), converter, preferences));
    ASSERT_EQ(converter.Count(), 1);
    EXPECT_EQ(converter.Item(1)->Count(), 0);
}

// A byte-order mark glued to the first name made a second "Length" whose
// units were not linked to the first one's.
TEST_F(ConversionDataTest, AByteOrderMarkMakesNoSecondCategory) {
    fwl::UnitConverter converter;
    Preferences preferences;
    ASSERT_TRUE(LoadConversionData(WriteFile("bom.txt", "\xEF\xBB\xBFLength,foot,meter,0.3048\r\n"
                                                        "Length,inch,meter,0.0254\r\n"),
                                   converter, preferences));
    EXPECT_EQ(converter.Count(), 1);
    EXPECT_EQ(converter.SupportedUnits("Length"), "foot;meter;inch");
}

TEST_F(ConversionDataTest, FilesThatCannotBeReadGiveFalse) {
    std::filesystem::create_directories(Scratch("folder.txt"));
    const std::string hidden = WriteFile(".BriskoData.txt", "L,a,b,2\r\n");
    const std::string fifo = Scratch("pipe.txt");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Row {
        const char* what;
        std::string path;
    };
    const Row rows[] = {
        {"a missing file", Scratch("missing.txt")},
        {"a missing folder", Scratch("no/BriskoData.txt")},
        {"a folder", Scratch("folder.txt")},
        {"a hidden file", hidden},
        {"the empty path", ""},
        {"a named pipe, which has no writer", fifo},
        {"an endless device", "/dev/zero"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        fwl::UnitConverter converter;
        Preferences preferences;
        preferences.SetDataVersion("before");
        EXPECT_FALSE(LoadConversionData(row.path, converter, preferences));
        EXPECT_EQ(converter.Count(), 0);
        EXPECT_EQ(preferences.DataVersion(), "before");
    }
}

TEST_F(ConversionDataTest, AFileWithoutReadPermissionGivesFalseInsteadOfAnError) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may read any file";
    const std::string path = WriteFile("locked.txt", "L,a,b,2\r\n");
    ::chmod(path.c_str(), 0);
    fwl::UnitConverter converter;
    Preferences preferences;
    EXPECT_FALSE(LoadConversionData(path, converter, preferences));
}

TEST_F(ConversionDataTest, AWildcardPathThatMatchesIsNotOpenedLiterally) {
    WriteFile("data/BriskoData.txt", "L,a,b,2\r\n");
    fwl::UnitConverter converter;
    Preferences preferences;
    EXPECT_FALSE(LoadConversionData(Scratch("data/*.txt"), converter, preferences));
}

// The data file writes its numbers with a period whatever the user's regional
// settings; under a decimal comma with a period for grouping, "4.184" must
// not become 4184, nor "0.001" 1.
TEST_F(ConversionDataTest, NumbersAreReadInTheFilesOwnFormUnderAnyRegionalSettings) {
    const std::string path =
        WriteFile("numbers.txt", "Energy,calorie (cal),joule (J),4.184\r\n"
                                 "Length,millimeter (mm),meter (m),0.001\r\n"
                                 "Length,kilometer (km),meter (m),1000\r\n"
                                 "Temperature,degree Celsius (C),kelvin (K),1,273.15,0\r\n");
    const fwl::RegionalNumberSettings settings[] = {
        {".", ","}, {",", "."}, {",", "\xE2\x80\xAF"}, {".", "'"}};
    for (const auto& setting : settings) {
        SCOPED_TRACE("decimal \"" + setting.decimalSeparator + "\" grouping \"" + setting.groupingSymbol +
                     "\"");
        fwl::SetRegionalNumberSettings(setting);
        fwl::UnitConverter converter;
        Preferences preferences;
        ASSERT_TRUE(LoadConversionData(path, converter, preferences));
        Check(converter, {"Energy", "calorie (cal)", "joule (J)", 1, 4.184});
        Check(converter, {"Length", "millimeter (mm)", "meter (m)", 1, 0.001});
        Check(converter, {"Length", "kilometer (km)", "millimeter (mm)", 1, 1e6});
        Check(converter, {"Temperature", "degree Celsius (C)", "kelvin (K)", 0, 273.15});
    }
}

} // namespace
} // namespace brisko
