// Preferences: first start, reading stored texts into numbers, the setters'
// rules, the recent-files list and writing back.

#include "app/preferences.h"

#include "app_test_support.h"

#include <fwl/registry.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <climits>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace brisko {
namespace {

using Getter = std::function<long long(const Preferences&)>;
using Setter = std::function<void(Preferences&, uint8_t)>;

// The tests work through the registry's settings file: Store puts a raw text there, ReadBack loads
// it into a fresh Preferences, and Stored fetches the raw text that UpdateApplicationPreferences
// left behind. Checking both directions separately keeps a reading mistake from being hidden by a
// matching writing mistake.
class PreferencesTest : public testing::AppTest {
protected:
    // Company and config name must lead to the same key that Preferences uses, Software\Fenwood
    // Labs\Brisko. With other names Store would write where ReadBack never looks, and the tests
    // would see defaults.
    static fwl::Registry BriskoRegistry() {
        fwl::Registry registry;
        registry.SetCompanyName("Fenwood Labs");
        registry.SetConfigName("Brisko");
        return registry;
    }

    // SaveKey takes the text first, then the section and the name. The assertion ends only this
    // helper when saving fails, so the calling test goes on and may report further mismatches.
    static void Store(const std::string& name, const std::string& text) {
        ASSERT_TRUE(BriskoRegistry().SaveKey(text, "Preferences", name)) << name;
    }

    // The stored text, or "<missing>" (an empty value reads as missing too).
    static std::string Stored(const std::string& name) {
        return BriskoRegistry().GetKey("Preferences", name, "<missing>");
    }

    // A new object for each read makes sure the values come from the settings file and not from
    // what an earlier object still had in memory.
    static Preferences ReadBack() {
        Preferences preferences;
        preferences.ReadApplicationPreferences();
        return preferences;
    }

    // Recent files are numbered from 1, so array element 0 here is MRU(1).
    static std::array<std::string, 4> Recent(const Preferences& preferences) {
        return {preferences.MRU(1), preferences.MRU(2), preferences.MRU(3), preferences.MRU(4)};
    }
};

TEST_F(PreferencesTest, FirstStartReadsDefaultsAndCreatesNothing) {
    const Preferences preferences = ReadBack();

    EXPECT_EQ(preferences.WindowState(), 0);
    EXPECT_EQ(preferences.WindowHeight(), 6510);
    EXPECT_EQ(preferences.WindowWidth(), 10290);
    EXPECT_EQ(preferences.HorizSizeBarLeft(), 4395);
    // These first-start widths return in the column tests below, wherever a stored list is too
    // short.
    const int32_t widths[] = {480, 1320, 840, 1800, 960, 1800};
    for (uint8_t i = 0; i < 6; ++i)
        EXPECT_EQ(preferences.ColWidth(i), widths[i]) << "column " << int{i};
    EXPECT_EQ(preferences.UseSciBig(), 6);
    EXPECT_EQ(preferences.UseSciSmall(), 4);
    EXPECT_EQ(preferences.DecPlacesValue(), 3);
    EXPECT_EQ(preferences.DecPlacesResult(), 3);
    EXPECT_EQ(preferences.DecPlacesFactor(), 5);
    EXPECT_EQ(preferences.DecPlacesOffset(), 3);
    // The loop goes one step past both ends of the list: entries 0 and 5 do not exist and must
    // read as empty text, just like the unused entries 1 to 4.
    for (uint8_t i = 0; i <= 5; ++i)
        EXPECT_EQ(preferences.MRU(i), "") << "entry " << int{i};
    EXPECT_EQ(preferences.LastCategory(), "");
    EXPECT_EQ(preferences.LastFromUnit(), "");
    EXPECT_EQ(preferences.LastToUnit(), "");
    EXPECT_EQ(preferences.DataFile(), "");
    EXPECT_EQ(preferences.DataVersion(), "(unknown)");
    // The default directory is checked through the list of values to store, where it has position
    // 8; the column widths follow at position 9. Inserting a value before them shifts the
    // positions used in several tests here.
    EXPECT_EQ(preferences.ValuesToStore()[8], (std::pair<std::string, std::string>{"DefaultDirectory", ""}));

    EXPECT_FALSE(std::filesystem::exists(HivePath())) << "reading must not create the hive";
}

// An object that has not been read has zeros for its numbers but an empty width list, and a column
// missing from the list falls back to its first-start width. That is why ColWidth(1) gives 1320
// while WindowHeight gives 0.
TEST_F(PreferencesTest, BeforeReadingNumbersAreZeroAndWidthsTheFirstStartOnes) {
    const Preferences preferences;
    EXPECT_EQ(preferences.WindowHeight(), 0);
    EXPECT_EQ(preferences.DecPlacesFactor(), 0);
    EXPECT_EQ(preferences.ColWidth(1), 1320);
    EXPECT_EQ(preferences.MRU(1), "");
}

// Stored numbers are the leading number of their text, rounded half to even,
// taken as they are (no setter rule) but held within the property's type.
TEST_F(PreferencesTest, StoredNumbersAreReadIntoTheirTypes) {
    // Each getter widens its result to long long, so that one table can hold properties of 8, 16
    // and 32 bits and compare limits such as 255 and INT32_MIN without narrowing.
    const Getter windowState = [](const Preferences& p) {
        return p.WindowState();
    };
    const Getter windowHeight = [](const Preferences& p) {
        return p.WindowHeight();
    };
    const Getter windowWidth = [](const Preferences& p) {
        return p.WindowWidth();
    };
    const Getter sizeBar = [](const Preferences& p) {
        return p.HorizSizeBarLeft();
    };
    const Getter sciBig = [](const Preferences& p) {
        return p.UseSciBig();
    };
    const Getter sciSmall = [](const Preferences& p) {
        return p.UseSciSmall();
    };
    const Getter value = [](const Preferences& p) {
        return p.DecPlacesValue();
    };
    const Getter result = [](const Preferences& p) {
        return p.DecPlacesResult();
    };
    const Getter factor = [](const Preferences& p) {
        return p.DecPlacesFactor();
    };
    const Getter offset = [](const Preferences& p) {
        return p.DecPlacesOffset();
    };
    struct Row {
        const char* what;
        const char* name;
        const char* text;
        Getter get;
        long long expected;
    };
    // Several rows rule out a plain strtod followed by a cast: strtod accepts "nan" and reads
    // "0x10" as 16, yet both must give 0 here. Out-of-range numbers must stop at the nearest limit
    // instead of wrapping, so "300" gives 255 and not 44, and "1e400", too large for a double,
    // gives INT32_MAX.
    const Row rows[] = {
        {"a precision of 1 stays 1", "DecPlacesFactor", "1", factor, 1},
        {"a precision of 0 stays 0", "DecPlacesValue", "0", value, 0},
        {"half rounds down to even", "DecPlacesResult", "2.5", result, 2},
        {"half rounds up to even", "DecPlacesOffset", "3.5", offset, 4},
        {"not a half rounds to nearest", "UseSciBig", "6.51", sciBig, 7},
        {"trailing text is ignored", "UseSciSmall", "7 digits", sciSmall, 7},
        {"no leading number is 0", "UseSciBig", "six", sciBig, 0},
        {"a byte above 255 is held at 255", "DecPlacesFactor", "300", factor, 255},
        {"a negative byte is held at 0", "DecPlacesValue", "-1", value, 0},
        {"NaN-like garbage is 0", "DecPlacesResult", "nan", result, 0},
        {"16 bits hold up to 32767", "WindowState", "40000", windowState, 32767},
        {"16 bits hold down to -32768", "WindowState", "-40000", windowState, -32768},
        {"a stored window state", "WindowState", "2", windowState, 2},
        {"32 bits hold up to 2147483647", "WindowHeight", "1e10", windowHeight, INT32_MAX},
        {"32 bits hold down to -2147483648", "WindowWidth", "-1e300", windowWidth, INT32_MIN},
        {"beyond a double is held too", "HorizSizeBarLeft", "1e400", sizeBar, INT32_MAX},
        {"leading blanks are skipped", "WindowHeight", "  7200", windowHeight, 7200},
        {"a grouping comma ends the number", "WindowWidth", "12,000", windowWidth, 12},
        {"hexadecimal is not read", "HorizSizeBarLeft", "0x10", sizeBar, 0},
        {"negative half rounds to even", "HorizSizeBarLeft", "-4.5", sizeBar, -4},
        {"an exponent is read", "WindowHeight", "6.5E3", windowHeight, 6500},
    };
    // Rows share one settings file, and some names occur more than once, so a later row replaces
    // the earlier text. Values left by other rows do no harm, since each row looks only at its own
    // property.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Store(row.name, row.text);
        EXPECT_EQ(row.get(ReadBack()), row.expected);
    }
}

TEST_F(PreferencesTest, ColumnWidthsReadFromTheStoredList) {
    struct Row {
        const char* what;
        const char* stored;
        // The vector may be longer than the stored list, to check what missing columns read as, or
        // shorter, when the remaining columns add nothing.
        std::vector<int32_t> widths; // ColWidth(0), ColWidth(1), ...
    };
    // An entry that is present but unreadable or empty counts as 0, while an entry that is absent
    // takes the first-start width. So "100;;300" gives 100, 0, 300 and then 1800 for column 3.
    // Past the six known columns there is no first-start width, and an absent column 6 reads as 0.
    const Row rows[] = {
        {"six widths", "500;1400;900;700;1000;650", {500, 1400, 900, 700, 1000, 650, 0}},
        {"halves to even, garbage as 0", "1;2.5;3.5;x;-0.5;7twips", {1, 2, 4, 0, 0, 7}},
        {"held within 32 bits", "1e12;-1e12", {INT32_MAX, INT32_MIN, 840}},
        {"a short list reads missing columns as first-start widths",
         "100;200",
         {100, 200, 840, 1800, 960, 1800, 0}},
        {"an empty entry is 0, not a default", "100;;300", {100, 0, 300, 1800}},
        {"a seventh entry is read", "1;2;3;4;5;6;77", {1, 2, 3, 4, 5, 6, 77, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Store("ColWidths", row.stored);
        const Preferences preferences = ReadBack();
        for (std::size_t i = 0; i < row.widths.size(); ++i)
            EXPECT_EQ(preferences.ColWidth(static_cast<uint8_t>(i)), row.widths[i]) << "column " << i;
    }
}

// Entries keep their text until a setter replaces them; an index beyond the
// list's end extends it with first-start widths.
TEST_F(PreferencesTest, ColumnWidthListIsWrittenBackAsItsTexts) {
    struct Row {
        const char* what;
        const char* stored; // nullptr: nothing stored
        // Each pair is a column index and its new width, applied in order between reading and
        // writing.
        std::vector<std::pair<uint8_t, int32_t>> sets;
        const char* written;
    };
    // Only a column that is set gets a freshly formatted number. In "480.0;1320 twips;x", setting
    // column 1 to 1500 leaves "480.0" and "x" alone. Setting column 4 of "100;200" first fills
    // columns 2 and 3 with 840 and 1800, then adds 999. Setting column 8 with nothing stored fills
    // columns 6 and 7 with 0.
    const Row rows[] = {
        {"a seventh entry survives",
         "480;1320;840;600;960;600;seventh",
         {},
         "480;1320;840;600;960;600;seventh"},
        {"texts stay as read", "480.0;1320 twips;x", {{1, 1500}}, "480.0;1500;x"},
        {"a short list grows with defaults", "100;200", {{4, 999}}, "100;200;840;1800;999"},
        {"beyond six the gaps are 0", nullptr, {{8, 5}}, "480;1320;840;1800;960;1800;0;0;5"},
        {"negative widths are written with a minus", nullptr, {{0, -15}}, "-15;1320;840;1800;960;1800"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Without this, the rows with nothing stored would read the widths written by the row
        // before. Removing a file that does not exist yet is no error.
        std::filesystem::remove(HivePath());
        if (row.stored)
            Store("ColWidths", row.stored);
        Preferences preferences = ReadBack();
        for (const auto& [index, width] : row.sets)
            preferences.SetColWidth(index, width);
        preferences.UpdateApplicationPreferences();
        EXPECT_EQ(Stored("ColWidths"), row.written);
    }
}

// Setting column 2 fills the list only as far as that column, so the text to store ends after
// three entries. Column 3 still reads 1800, because the fallback applies on reading.
TEST_F(PreferencesTest, ColumnWidthSetOnAnEmptyListKeepsTheOtherDefaults) {
    Preferences preferences; // not read: the list is empty
    preferences.SetColWidth(2, 700);
    EXPECT_EQ(preferences.ColWidth(0), 480);
    EXPECT_EQ(preferences.ColWidth(2), 700);
    EXPECT_EQ(preferences.ColWidth(3), 1800);
    EXPECT_EQ(preferences.ValuesToStore()[9].second, "480;1320;700");
}

// The minimum of 2 belongs to the setters alone: a stored precision of 1 or 0 is read as it is, as
// the table of stored numbers shows. There is no upper limit below the byte's own 255.
TEST_F(PreferencesTest, DisplaySettersRaiseValuesBelowTwo) {
    // Pointers to member functions convert to Setter and Getter, with the object becoming the
    // first argument.
    const std::pair<const char*, std::pair<Setter, Getter>> properties[] = {
        {"DecPlacesValue", {&Preferences::SetDecPlacesValue, &Preferences::DecPlacesValue}},
        {"DecPlacesResult", {&Preferences::SetDecPlacesResult, &Preferences::DecPlacesResult}},
        {"DecPlacesFactor", {&Preferences::SetDecPlacesFactor, &Preferences::DecPlacesFactor}},
        {"DecPlacesOffset", {&Preferences::SetDecPlacesOffset, &Preferences::DecPlacesOffset}},
        {"UseSciBig", {&Preferences::SetUseSciBig, &Preferences::UseSciBig}},
        {"UseSciSmall", {&Preferences::SetUseSciSmall, &Preferences::UseSciSmall}},
    };
    const std::pair<uint8_t, long long> values[] = {{0, 2}, {1, 2}, {2, 2}, {3, 3}, {15, 15}, {255, 255}};
    for (const auto& [name, property] : properties) {
        for (const auto& [set, expected] : values) {
            // A fresh object starts at 0, so a setter that ignored a low value instead of raising
            // it to 2 would be noticed.
            Preferences preferences;
            property.first(preferences, set);
            EXPECT_EQ(property.second(preferences), expected) << name << " set to " << int{set};
        }
    }
}

TEST_F(PreferencesTest, DataFileLeadsTheRecentFiles) {
    using Four = std::array<std::string, 4>;
    struct Row {
        const char* what;
        Four stored;
        std::string dataFile;
        Four expected;
    };
    // The new path goes to the front, every older copy of it and every empty place drops out, and
    // the list is cut to four. With B, A, B, C stored, choosing B leaves A and C behind it and the
    // fourth place empty. Paths are compared with letter case.
    const Row rows[] = {
        {"an entry moves to the top", {"A", "B", "C", "D"}, "C", {"C", "A", "B", "D"}},
        {"a new path pushes the last out", {"A", "B", "C", "D"}, "E", {"E", "A", "B", "C"}},
        {"empty places close up", {"A", "", "B", ""}, "C", {"C", "A", "B", ""}},
        {"the empty path changes nothing", {"A", "B", "C", "D"}, "", {"A", "B", "C", "D"}},
        {"letter case makes two entries",
         {"/l/a.bsk", "B", "", ""},
         "/l/A.bsk",
         {"/l/A.bsk", "/l/a.bsk", "B", ""}},
        {"every copy of the path goes", {"B", "A", "B", "C"}, "B", {"B", "A", "C", ""}},
        {"the first entry on first start", {"", "", "", ""}, "/home/u/x.bsk", {"/home/u/x.bsk", "", "", ""}},
        {"the top entry again", {"A", "B", "", ""}, "A", {"A", "B", "", ""}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // All four places are stored for each row, the empty ones too, so that no entry from the
        // previous row remains.
        for (std::size_t i = 0; i < 4; ++i)
            Store("MRU" + std::to_string(i + 1), row.stored[i]);
        Preferences preferences = ReadBack();
        preferences.SetDataFile(row.dataFile);
        // The empty path still becomes the current data file, although it leaves the recent list
        // alone.
        EXPECT_EQ(preferences.DataFile(), row.dataFile);
        EXPECT_EQ(Recent(preferences), row.expected);
    }
}

// The text "(unknown)" stands in only while the version is empty, so setting an empty version
// brings it back.
TEST_F(PreferencesTest, DataVersionReadsUnknownWhileEmpty) {
    Preferences preferences;
    EXPECT_EQ(preferences.DataVersion(), "(unknown)");
    preferences.SetDataVersion("2026.12.16");
    EXPECT_EQ(preferences.DataVersion(), "2026.12.16");
    preferences.SetDataVersion("");
    EXPECT_EQ(preferences.DataVersion(), "(unknown)");
}

TEST_F(PreferencesTest, UpdateWritesEveryValueInOrderUnderTheBriskoKey) {
    Preferences preferences = ReadBack();
    // The later call ends up on top, which puts a.bsk in MRU1 and b.bsk in MRU2.
    preferences.SetDataFile("/lists/b.bsk");
    preferences.SetDataFile("/lists/a.bsk");
    preferences.SetWindowState(-2);
    preferences.SetWindowHeight(7000);
    preferences.SetWindowWidth(-11000);
    preferences.SetHorizSizeBarLeft(5000);
    preferences.SetDefaultDirectory("/lists/");
    preferences.SetColWidth(5, 650);
    preferences.SetLastCategory("Length");
    preferences.SetLastFromUnit("mile (mi)");
    preferences.SetLastToUnit("meter (m)");
    preferences.SetUseSciBig(9);
    preferences.SetUseSciSmall(8);
    preferences.SetDecPlacesValue(4);
    preferences.SetDecPlacesResult(6);
    preferences.SetDecPlacesFactor(7);
    preferences.SetDecPlacesOffset(2);
    preferences.SetExportFileType(2);
    // The data version is set to show that it stays in memory only; no key for it may appear in
    // the file.
    preferences.SetDataVersion("not stored");
    preferences.UpdateApplicationPreferences();

    // Both names and order are fixed here. The unit given to SetLastToUnit is kept under the name
    // LastFromTo; under another name, settings already saved by users would no longer be found.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"MRU1", "/lists/a.bsk"},
        {"MRU2", "/lists/b.bsk"},
        {"MRU3", ""},
        {"MRU4", ""},
        {"WindowState", "-2"},
        {"WindowHeight", "7000"},
        {"WindowWidth", "-11000"},
        {"HorizSizeBarLeft", "5000"},
        {"DefaultDirectory", "/lists/"},
        {"ColWidths", "480;1320;840;1800;960;650"},
        {"LastCategory", "Length"},
        {"LastFromUnit", "mile (mi)"},
        {"LastFromTo", "meter (m)"},
        {"UseSciBig", "9"},
        {"UseSciSmall", "8"},
        {"DecPlacesValue", "4"},
        {"DecPlacesResult", "6"},
        {"DecPlacesFactor", "7"},
        {"DecPlacesOffset", "2"},
        {"ExportFileType", "2"},
    };
    EXPECT_EQ(preferences.ValuesToStore(), expected);
    for (const auto& [name, text] : expected)
        EXPECT_EQ(Stored(name), text.empty() ? "<missing>" : text) << name;
    // The data file has no key of its own; its path is kept as the first recent file.
    EXPECT_EQ(Stored("DataFile"), "<missing>");
    EXPECT_EQ(Stored("DataVersion"), "<missing>");
    // The raw file is searched because Stored uses the names set in this fixture, and so could not
    // by itself show the full key path on disk.
    EXPECT_NE(ReadFile(HivePath()).find("[HKEY_CURRENT_USER\\Software\\Fenwood Labs\\Brisko\\Preferences]"),
              std::string::npos);
}

TEST_F(PreferencesTest, UnreadableLinesOfTheSettingsFileAreReportedAfterTheRead) {
    // The file is written by hand, since SaveKey would not produce a damaged line. The middle line
    // lacks the quotes around name and value; the good line after it shows that reading goes on
    // past the damage.
    const std::string section = "[HKEY_CURRENT_USER\\Software\\Fenwood Labs\\Brisko\\Preferences]\n";
    WriteFile("config/fwl-registry/HKEY_CURRENT_USER.reg",
              "REGEDIT4\n\n" + section +
                  "\"DecPlacesResult\"=\"7\"\nDecPlacesValue=6\n\"UseSciBig\"=\"9\"\n");
    Preferences damaged = ReadBack();
    EXPECT_TRUE(damaged.SettingsSkipped());
    EXPECT_EQ(damaged.DecPlacesResult(), 7);
    EXPECT_EQ(damaged.DecPlacesValue(), 3) << "the unreadable line's default";
    EXPECT_EQ(damaged.UseSciBig(), 9);
    EXPECT_TRUE(std::filesystem::exists(damaged.SettingsCopyPath())) << damaged.SettingsCopyPath();

    // A sound file read by a new object must report nothing, even after an earlier read had found
    // damage.
    WriteFile("config/fwl-registry/HKEY_CURRENT_USER.reg",
              "REGEDIT4\n\n" + section + "\"DecPlacesResult\"=\"7\"\n");
    Preferences clean = ReadBack();
    EXPECT_FALSE(clean.SettingsSkipped());
    EXPECT_EQ(clean.SettingsCopyPath(), "");
}

// Closing writes every setting; a stopped program holding the settings lock
// must not keep it from ending. The writes fail silently and the file stays.
TEST_F(PreferencesTest, WritingGoesOnWhileAnotherProcessHoldsTheSettingsLock) {
    // A value is stored first so that the settings file exists and has contents to compare with
    // later.
    Store("DecPlacesResult", "7");
    const std::string before = ReadFile(HivePath());
    // Through the first pipe the child reports that it has the lock. The second carries no data:
    // closing the test's end of it tells the child to finish.
    int ready[2];
    int release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const std::string lockPath = HivePath() + ".lock";
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        ::close(ready[0]);
        ::close(release[1]); // else the read below never sees the test's end close
        const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT, 0600);
        // The child reports failure as '0' instead of staying silent, so the test stops at once
        // and does not run without a held lock.
        char byte = (fd >= 0 && ::flock(fd, LOCK_EX) == 0) ? '1' : '0';
        if (::write(ready[1], &byte, 1) == 1)
            static_cast<void>(::read(release[0], &byte, 1)); // until the test closes its end
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    char byte = '0';
    // This waits until the lock is really held; otherwise the writes below might get through
    // first. The test has closed its own copy of the writing end, so a child that dies early gives
    // end of file here and not an endless wait.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ASSERT_EQ(byte, '1');

    Preferences preferences = ReadBack();
    preferences.SetDecPlacesResult(9);
    // The limit covers the whole update, which writes twenty values, so any waiting for the lock
    // has to stay short in total and not just for a single value.
    const auto start = std::chrono::steady_clock::now();
    preferences.UpdateApplicationPreferences();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
    EXPECT_EQ(ReadFile(HivePath()), before);

    ::close(release[1]);
    ::close(ready[0]);
    // The lock goes when the child ends, so the child must be waited for before writing again. The
    // second update uses the same object and shows that the failed one did not lose the 9 held in
    // memory.
    int status = 0;
    ::waitpid(holder, &status, 0);
    preferences.UpdateApplicationPreferences();
    EXPECT_EQ(Stored("DecPlacesResult"), "9");
}

// Everything written reads back the same, including the text "NA", which
// SaveKey takes as its marker for "write the last value again".
TEST_F(PreferencesTest, WrittenSettingsReadBackUnchanged) {
    Preferences written;
    written.ReadApplicationPreferences();
    // The last path set comes first, so "NA" lands in MRU3. The single bytes E9 are not valid
    // UTF-8 and must survive unchanged.
    for (const char* path : {"/d/NA", "NA", "/d/two words.bsk", "/d/\xE9t\xE9.bsk"})
        written.SetDataFile(path);
    written.SetWindowState(1);
    written.SetWindowHeight(INT32_MAX);
    written.SetWindowWidth(INT32_MIN);
    written.SetHorizSizeBarLeft(-1);
    written.SetDefaultDirectory("NA");
    written.SetLastCategory("NA");
    // The literal is split because a hexadecimal escape takes in every hex digit that follows, and
    // the C would otherwise become part of it.
    written.SetLastFromUnit("degree Celsius (\xB0"
                            "C)");
    // Quotes and backslashes have a meaning of their own in the settings file, so they must be
    // escaped on writing and restored on reading.
    written.SetLastToUnit("\"quoted\\unit\"");
    written.SetDecPlacesFactor(255);
    written.UpdateApplicationPreferences();

    const Preferences read = ReadBack();
    EXPECT_EQ(Recent(read), Recent(written));
    // Comparing the two objects would not notice a path that was already wrong before writing, so
    // this entry is also checked against its literal text. Passed on as the marker, "NA" would
    // come back as some earlier value.
    EXPECT_EQ(read.MRU(3), "NA");
    EXPECT_EQ(read.WindowState(), 1);
    EXPECT_EQ(read.WindowHeight(), INT32_MAX);
    EXPECT_EQ(read.WindowWidth(), INT32_MIN);
    EXPECT_EQ(read.HorizSizeBarLeft(), -1);
    EXPECT_EQ(read.ValuesToStore()[8].second, "NA");
    EXPECT_EQ(read.LastCategory(), "NA");
    EXPECT_EQ(read.LastFromUnit(), written.LastFromUnit());
    EXPECT_EQ(read.LastToUnit(), written.LastToUnit());
    EXPECT_EQ(read.DecPlacesFactor(), 255);
    // The full list also covers values that have no check of their own above, such as the column
    // widths and the export file type.
    EXPECT_EQ(read.ValuesToStore(), written.ValuesToStore());
}

} // namespace
} // namespace brisko
