// The Registry class: its "NA" marker, key path, read limit, empty values and
// deletion rules, as a table of call sequences on one object each, with
// CompanyName "Fenwood Labs" and ConfigName "Brisko".

#include <fwl/registry.h>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scratch_settings.h"

namespace {

using fwl::Registry;
using fwl::testing::QueryValue;
using fwl::testing::StoredValue;

// Runs lists of calls against a Registry object and compares each result, turned into text, with
// the text expected. Builder functions make the steps, kCases groups them under names, and one
// parameterised test runs each group in order on a single object, so a later step sees the
// section, name and value that an earlier one left there. Some steps go past the object and read
// or write the registry directly, to show what is really stored. Separate tests cover reads that
// must create nothing and a value of a non-text type.
const std::string kApplicationKey = "Software\\Fenwood Labs\\Brisko";
const std::string kPreferencesKey = kApplicationKey + "\\Preferences";

// One call on the object and the result it must give, as text.
struct Step {
    std::string call;
    std::function<std::string(Registry&)> run;
    std::string expected;
};

std::string Text(bool value) { return value ? "True" : "False"; }

// The label takes at most 20 characters of the value, so the 5000-character text of
// ReadLimitIs254Characters does not flood a failure message. The call itself gets the whole text.
Step Save(const std::string& value, const std::string& section, const std::string& name,
          bool expected = true) {
    return {"SaveKey(\"" + value.substr(0, 20) + "\", \"" + section + "\", \"" + name + "\")",
            [=](Registry& r) { return Text(r.SaveKey(value, section, name)); }, Text(expected)};
}

// Calls SaveKey with its declared defaults. On a fresh object the table expects this to write an
// empty text to the unnamed value of the application key itself.
Step SaveWithoutArguments(bool expected) {
    return {"SaveKey()", [](Registry& r) { return Text(r.SaveKey()); }, Text(expected)};
}

Step Get(const std::string& section, const std::string& name, const std::string& fallback,
         const std::string& expected) {
    return {"GetKey(\"" + section + "\", \"" + name + "\", \"" + fallback + "\")",
            [=](Registry& r) { return r.GetKey(section, name, fallback); }, expected};
}

// The name does not pick out a value: a successful call removes the section's whole key. For the
// name, the empty text means "keep the old one" and "NA" is taken literally; for the section, "NA"
// still means the previous one.
Step Delete(const std::string& section, const std::string& name, bool expected) {
    return {"DeleteKey(\"" + section + "\", \"" + name + "\")",
            [=](Registry& r) { return Text(r.DeleteKey(section, name)); }, Text(expected)};
}

Step DeleteWithoutArguments(bool expected) {
    return {"DeleteKey()", [](Registry& r) { return Text(r.DeleteKey()); }, Text(expected)};
}

Step Property(const std::string& name, const std::string& (Registry::*getter)() const,
              const std::string& expected) {
    return {name, [=](Registry& r) { return (r.*getter)(); }, expected};
}

// Bytes stored directly as REG_SZ, as another program might have stored
// them, from memory where the byte after them is after.
Step StoreBytes(const std::string& name, const std::string& bytes, char after = '#') {
    return {"store " + std::to_string(bytes.size()) + " bytes as " + name,
            [=](Registry&) {
                // The status code becomes the step's text, so the expected "0" is ERROR_SUCCESS.
                // The Registry object is not touched, so its remembered section and name stay as
                // they were.
                return std::to_string(
                    fwl::testing::StoreValue(kPreferencesKey, name, fwl::REG_SZ, bytes, after));
            },
            "0"};
}

// What the registry holds for a value, read directly.
Step Stored(const std::string& path, const std::string& name, const std::string& expected) {
    return {"stored " + path + " : " + name,
            [=](Registry&) {
                const auto value = QueryValue(fwl::HKEY_CURRENT_USER, path, name);
                if (!value) {
                    return std::string("missing");
                }
                // Type number, a colon, then the bytes: "1:x\0" is a REG_SZ holding x and its
                // terminating zero, while "1:" is a REG_SZ with no data at all.
                std::string shown = std::to_string(value->type) + ":";
                for (char c : value->data) {
                    shown += c == '\0' ? std::string("\\0") : std::string(1, c);
                }
                return shown;
            },
            expected};
}

Step Exists(const std::string& path, bool expected) {
    return {"key " + path,
            [=](Registry&) { return Text(fwl::testing::KeyExists(fwl::HKEY_CURRENT_USER, path)); },
            Text(expected)};
}

struct RegistryCase {
    const char* name;
    std::vector<Step> steps;
};

std::ostream& operator<<(std::ostream& out, const RegistryCase& row) { return out << row.name; }

// The two sides of the read limit. SaveKey stores the terminating zero too, so 254 characters take
// 255 bytes and read back, while 255 take 256 and give the default. The limit therefore counts
// bytes: k255 stored directly without a zero is 255 bytes, is still read, and comes back as k254
// because the last byte is dropped.
const std::string k254(254, 'x');
const std::string k255(255, 'x');

// A text stored without its terminating zero where a zero follows it in the
// caller's memory. Windows takes that zero into the value, as NT always has
// for callers that forget to count it, so GetKey drops the zero; the hive
// stores exactly the bytes given, so GetKey drops the last character. With
// any other byte after the text both keep the bytes as given.
#ifdef _WIN32
const std::string kReadOfATextBeforeAZero = "abc";
#else
const std::string kReadOfATextBeforeAZero = "ab";
#endif

// On Windows the narrow calls convert texts through the ANSI code page; in a
// single-byte one such as 1252, Wine's for en_US and de_DE, every byte comes
// back as it was.
const std::string kTexts[] = {
    "C:\\Lists\\metric \"A\".bsk", "line one\r\nline two", "tab\there", " padded ", "Größe µm",
    std::string("\xE9t\xE9", 3),   std::string("a\0b", 3), "NA ",       "=;[]@",
};

// Each text overwrites the same value, and the read with "NA" for both section and name goes back
// to it. This runs while kCases is being initialised, so kTexts must stay defined above kCases.
std::vector<Step> TextRoundTrips() {
    std::vector<Step> steps;
    for (const auto& text : kTexts) {
        steps.push_back(Save(text, "Preferences", "Text"));
        steps.push_back(Get("NA", "NA", "default", text));
    }
    return steps;
}

// The order of steps within a row matters, because "NA" refers to what the step before left
// behind. In ExactNAValueWritesThePreviousKeyValue, saving "first" under A and then "NA" under B
// stores "first" in B as well, in the same section. A row starts with a fresh object and fresh
// settings, so rows do not depend on each other.
const RegistryCase kCases[] = {
    {"SavedTextReadsBack",
     {Save("/home/ana/metric.bsk", "Preferences", "MRU1"),
      Get("Preferences", "MRU1", "default", "/home/ana/metric.bsk"),
      Stored(kPreferencesKey, "MRU1", "1:/home/ana/metric.bsk\\0")}},
    {"MissingKeyOrValueGivesDefault",
     {Get("Preferences", "MRU1", "default", "default"), Save("x", "Preferences", "Other"),
      Get("Preferences", "MRU1", "default", "default"), Get("Elsewhere", "Other", "", "")}},
    {"EmptyTextIsStoredWithoutDataAndReadsAsDefault",
     {Save("", "Preferences", "MRU2"), Stored(kPreferencesKey, "MRU2", "1:"),
      Get("Preferences", "MRU2", "default", "default")}},
    {"ReadLimitIs254Characters",
     {Save(k254, "Preferences", "Long"), Get("NA", "NA", "default", k254), Save(k255, "NA", "NA"),
      Get("NA", "NA", "default", "default"), Save(std::string(5000, 'y'), "NA", "NA"),
      Get("NA", "NA", "default", "default")}},
    {"LastByteIsDroppedEvenWithoutTerminator",
     {StoreBytes("NoZero", "abc"), Get("Preferences", "NoZero", "default", "ab"), StoreBytes("One", "x"),
      Get("NA", "One", "default", ""), StoreBytes("Full", k255), Get("NA", "Full", "default", k254),
      StoreBytes("BeforeAZero", "abc", '\0'), Get("NA", "BeforeAZero", "default", kReadOfATextBeforeAZero)}},
    {"ExactNAValueWritesThePreviousKeyValue",
     {Save("first", "Preferences", "A"), Save("NA", "NA", "B"), Get("NA", "B", "default", "first"),
      Property("KeyValue", &Registry::KeyValue, "first")}},
    {"NAValueOnAFreshObjectWritesTheEmptyText",
     {SaveWithoutArguments(true), Stored(kApplicationKey, "", "1:"), Get("NA", "NA", "default", "default")}},
    {"OnlyTheExactMarkerIsKept",
     {Save("na", "na", "NA "), Get("na", "NA ", "default", "na"),
      Property("Section", &Registry::Section, "na"), Stored(kApplicationKey + "\\na", "NA ", "1:na\\0")}},
    {"NASectionAndNameReuseThePreviousOnes",
     {Save("x", "Preferences", "A"), Get("NA", "A", "default", "x"), Get("NA", "NA", "default", "x"),
      Save("y", "NA", "NA"), Get("Preferences", "A", "default", "y")}},
    {"EmptySectionEndsThePathInABackslash",
     {Save("x", "", "A"), Stored(kApplicationKey, "A", "1:x\\0"), Get("", "A", "default", "x"),
      Get("Preferences", "A", "default", "default")}},
    {"NamesIgnoreLetterCase",
     {Save("x", "Preferences", "WindowState"), Get("PREFERENCES", "windowstate", "default", "x"),
      Save("y", "preferences", "WINDOWSTATE"), Get("Preferences", "WindowState", "default", "y")}},
    {"TextsRoundTripByteForByte", TextRoundTrips()},
    {"DeleteRemovesTheSectionWithItsValues",
     {Save("x", "Preferences", "A"), Save("y", "NA", "B"), DeleteWithoutArguments(true),
      Get("NA", "A", "default", "default"), Get("NA", "B", "default", "default"),
      Exists(kPreferencesKey, false), Exists(kApplicationKey, true), DeleteWithoutArguments(false)}},
    {"DeleteRefusesAKeyWithSubkeys",
     {Save("x", "Preferences\\Sub", "A"), Delete("Preferences", "", false),
      Get("Preferences\\Sub", "A", "default", "x"), Delete("", "", false),
      Delete("Preferences\\Sub", "", true), Delete("Preferences", "", true)}},
    {"DeleteOfAMissingKeyFails", {Delete("Nothing", "", false)}},
    {"DeleteKeepsKeyNameOnlyForTheEmptyText",
     {Save("x", "Preferences", "A"), Delete("NA", "", true), Property("KeyName", &Registry::KeyName, "A"),
      Delete("Preferences", "NA", false), Property("KeyName", &Registry::KeyName, "NA")}},
    {"PropertiesKeepTheirNewTextsAfterAFailure",
     {Get("Missing", "Name", "default", "default"), Property("Section", &Registry::Section, "Missing"),
      Property("KeyName", &Registry::KeyName, "Name"), Delete("Gone", "Other", false),
      Property("Section", &Registry::Section, "Gone"), Property("KeyName", &Registry::KeyName, "Other")}},
};

class RegistryCaseTest : public ::testing::TestWithParam<RegistryCase> {
protected:
    fwl::testing::ScratchSettings m_settings;
};

TEST_P(RegistryCaseTest, GivesTheExpectedResults) {
    Registry registry;
    // Company and config name form the path below Software. They must match kApplicationKey, or
    // the steps that look directly into the registry would search another key.
    registry.SetCompanyName("Fenwood Labs");
    registry.SetConfigName("Brisko");
    for (const auto& step : GetParam().steps) {
        // Goes on after a mismatch, so one run shows every wrong step; as the steps share the
        // object, later failures may only follow from the first.
        EXPECT_EQ(step.run(registry), step.expected) << step.call;
    }
}

INSTANTIATE_TEST_SUITE_P(PartOfTheRules, RegistryCaseTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class RegistryTest : public ::testing::Test {
protected:
    fwl::testing::ScratchSettings m_settings;
};

// Checks twice that a read which finds nothing leaves no trace: first with no settings at all,
// then after another object has stored something, when there is a hive that could be rewritten.
TEST_F(RegistryTest, ReadsCreateNothing) {
    Registry reader;
    reader.SetCompanyName("Fenwood Labs");
    reader.SetConfigName("Brisko");
    EXPECT_EQ(reader.GetKey("Preferences", "MRU1", "default"), "default");
    EXPECT_FALSE(fwl::testing::KeyExists(fwl::HKEY_CURRENT_USER, "Software"));
#ifndef _WIN32
    EXPECT_FALSE(std::filesystem::exists(m_settings.ConfigHome()));
#endif

    Registry writer;
    writer.SetCompanyName("Fenwood Labs");
    // The writer has no config name, so its key is not kApplicationKey, and the check below that
    // this key is missing can still hold.
    ASSERT_TRUE(writer.SaveKey("x", "Other", "A"));
#ifndef _WIN32
    const auto before = fwl::testing::ReadFile(m_settings.HivePath());
    // The empty prefix matches every file in the folder, so an extra file left beside the hive by
    // the read would show as well.
    const auto filesBefore = m_settings.FilesStartingWith("");
#endif
    EXPECT_EQ(reader.GetKey("Preferences", "MRU1", "default"), "default");
    EXPECT_FALSE(fwl::testing::KeyExists(fwl::HKEY_CURRENT_USER, kApplicationKey));
#ifndef _WIN32
    EXPECT_EQ(fwl::testing::ReadFile(m_settings.HivePath()), before);
    EXPECT_EQ(m_settings.FilesStartingWith(""), filesBefore);
#endif
}

TEST_F(RegistryTest, TheStoredTypePlaysNoPart) {
    ASSERT_EQ(fwl::testing::StoreValue(kPreferencesKey, "Blob", fwl::REG_BINARY, "xyz"), fwl::ERROR_SUCCESS);
    Registry registry;
    registry.SetCompanyName("Fenwood Labs");
    registry.SetConfigName("Brisko");
    // The binary bytes xyz are read like a text without its zero: the last byte goes and xy
    // remains.
    EXPECT_EQ(registry.GetKey("Preferences", "Blob"), "xy");
}

} // namespace
