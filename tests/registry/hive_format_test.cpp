// The hive file: its REGEDIT4 text, exact bytes through a rewrite, what a
// person editing the hive may write, and lines that cannot be read.

#include <fwl/registry.h>
#include <fwl/registry_api.h>

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scratch_settings.h"

namespace {

using fwl::testing::QueryValue;
using fwl::testing::ReadFile;
using fwl::testing::StoredValue;
using fwl::testing::StoreValue;
using fwl::testing::WriteFile;

const std::string kPreferencesKey = "Software\\Fenwood Labs\\Brisko\\Preferences";

fwl::Registry BriskoRegistry() {
    fwl::Registry registry;
    registry.SetCompanyName("Fenwood Labs");
    registry.SetConfigName("Brisko");
    return registry;
}

class HiveFormatTest : public ::testing::Test {
protected:
    fwl::testing::ScratchSettings m_settings;
};

TEST_F(HiveFormatTest, IsTheRegeditTextOfItsKeysAndValues) {
    auto registry = BriskoRegistry();
    ASSERT_TRUE(registry.SaveKey("/home/ana/Lists/metric.bsk", "Preferences", "MRU1"));
    ASSERT_TRUE(registry.SaveKey("", "NA", "MRU2"));
    ASSERT_TRUE(registry.SaveKey("say \"C:\\\"", "NA", "Quote"));
    ASSERT_TRUE(registry.SaveKey("line\nbreak", "NA", "Break"));
    ASSERT_TRUE(registry.SaveKey("again", "preferences", "mru1")) << "keeps the first spelling";
    // The parents of a key need no section of their own: the key's creates them.
    EXPECT_EQ(ReadFile(m_settings.HivePath()), R"(REGEDIT4

[HKEY_CURRENT_USER\Software\Fenwood Labs\Brisko\Preferences]
"Break"=hex(1):6c,69,6e,65,0a,62,72,65,61,6b,00
"MRU1"="again"
"MRU2"=hex(1):
"Quote"="say \"C:\\\""

)");
}

struct BytesCase {
    const char* name;
    fwl::DWORD type;
    std::string data;
    std::string line; // as written in the hive
};

std::ostream& operator<<(std::ostream& out, const BytesCase& row) { return out << row.name; }

class ExactBytesTest : public HiveFormatTest, public ::testing::WithParamInterface<BytesCase> {};

TEST_P(ExactBytesTest, SurviveARewrite) {
    const auto& row = GetParam();
    ASSERT_EQ(StoreValue(kPreferencesKey, "V", row.type, row.data), fwl::ERROR_SUCCESS);
    EXPECT_NE(ReadFile(m_settings.HivePath()).find("\n" + row.line + "\n"), std::string::npos)
        << ReadFile(m_settings.HivePath());
    ASSERT_EQ(StoreValue(kPreferencesKey, "Other", fwl::REG_SZ, std::string("x", 2)), fwl::ERROR_SUCCESS);
    EXPECT_EQ(QueryValue(fwl::HKEY_CURRENT_USER, kPreferencesKey, "V"), (StoredValue{row.type, row.data}));
}

INSTANTIATE_TEST_SUITE_P(
    Values, ExactBytesTest,
    ::testing::Values(
        BytesCase{"Text", fwl::REG_SZ, std::string("Größe") + '\0', "\"V\"=\"Größe\""},
        BytesCase{"NoTerminator", fwl::REG_SZ, "abc", "\"V\"=hex(1):61,62,63"},
        BytesCase{"NoData", fwl::REG_SZ, "", "\"V\"=hex(1):"},
        BytesCase{"EmbeddedZero", fwl::REG_SZ, std::string("a\0b\0", 4), "\"V\"=hex(1):61,00,62,00"},
        BytesCase{"NotUtf8", fwl::REG_SZ, std::string("\xE9t\xE9\0", 4), "\"V\"=hex(1):e9,74,e9,00"},
        BytesCase{"ControlCharacter", fwl::REG_SZ, std::string("a\tb\0", 4), "\"V\"=hex(1):61,09,62,00"},
        BytesCase{"Dword", fwl::REG_DWORD, std::string("\x2a\x01\0\0", 4), "\"V\"=dword:0000012a"},
        BytesCase{"ShortDword", fwl::REG_DWORD, "\x2a", "\"V\"=hex(4):2a"},
        BytesCase{"Binary", fwl::REG_BINARY, "\xDE\xAD", "\"V\"=hex:de,ad"},
        BytesCase{"MultiText", fwl::REG_MULTI_SZ, std::string("a\0\0", 3), "\"V\"=hex(7):61,00,00"},
        BytesCase{"LongWrapsOverLines", fwl::REG_SZ, std::string(30, '\x01'),
                  "\"V\"=hex(1):01,01,01,01,01,01,01,01,01,01,01,01,01,01,01,01,01,01,01,01,01,\\\n"
                  "  01,01,01,01,01,01,01,01,01"}),
    [](const auto& info) { return std::string(info.param.name); });

// What a person or regedit may put in a hive, CR LF line ends included.
const char kHandWritten[] = "\xEF\xBB\xBFREGEDIT4\r\n"
                            "\r\n"
                            "; settings of another program\r\n"
                            "[hkey_current_user\\Software\\Other Vendor\\Tool]\r\n"
                            "@=\"default text\"\r\n"
                            "\"Path\" = \"C:\\\\Tool\\\\tool.exe\"\r\n"
                            "\"Count\"=DWORD:2A\r\n"
                            "\"Expand\"=hex(2):25,00,55,00,\\\r\n"
                            "    53,00,00,00\r\n"
                            "\"Blob\"=hex:de,ad,be,ef\r\n"
                            "\"Blob\"=hex:01\r\n"
                            "\r\n"
                            "[HKEY_CURRENT_USER\\Software\\Other Vendor\\Empty Key]\r\n"
                            "[HKEY_CURRENT_USER\\Software\\Fenwood Labs\\Brisko\\Preferences]\r\n"
                            "\"MRU1\"=\"/home/ana/a.bsk\"\r\n"
                            "[HKEY_CURRENT_USER\\SOFTWARE\\other vendor\\TOOL]\r\n"
                            "\"Later\"=\"merged\"\r\n";

TEST_F(HiveFormatTest, AHandWrittenHiveIsReadAndKeptWhole) {
    WriteFile(m_settings.HivePath(), kHandWritten);
    const std::string tool = "Software\\Other Vendor\\Tool";
    const std::vector<std::pair<std::string, StoredValue>> expected = {
        {"", {fwl::REG_SZ, std::string("default text") + '\0'}},
        {"Path", {fwl::REG_SZ, std::string("C:\\Tool\\tool.exe") + '\0'}},
        {"Count", {fwl::REG_DWORD, std::string("\x2a\0\0\0", 4)}},
        {"Expand", {2, std::string("%\0U\0S\0\0\0", 8)}},
        {"Blob", {fwl::REG_BINARY, "\x01"}},
        {"Later", {fwl::REG_SZ, std::string("merged") + '\0'}},
    };
    auto checkAll = [&](const char* when) {
        for (const auto& [name, value] : expected) {
            EXPECT_EQ(QueryValue(fwl::HKEY_CURRENT_USER, tool, name), value) << when << ": " << name;
        }
        EXPECT_TRUE(fwl::testing::KeyExists(fwl::HKEY_CURRENT_USER, "Software\\Other Vendor\\Empty Key"))
            << when;
    };
    checkAll("as written by hand");
    EXPECT_EQ(BriskoRegistry().GetKey("Preferences", "MRU1"), "/home/ana/a.bsk");

    ASSERT_TRUE(BriskoRegistry().SaveKey("/home/ana/b.bsk", "Preferences", "MRU1"));
    checkAll("after a rewrite");
    const std::string rewritten = ReadFile(m_settings.HivePath());
    EXPECT_NE(rewritten.find("[HKEY_CURRENT_USER\\Software\\Other Vendor\\Tool]\n@=\"default text\"\n"),
              std::string::npos)
        << rewritten;
    EXPECT_NE(rewritten.find("[HKEY_CURRENT_USER\\Software\\Other Vendor\\Empty Key]\n"), std::string::npos);
    EXPECT_TRUE(m_settings.FilesStartingWith("HKEY_CURRENT_USER.reg.corrupt").empty());
}

struct EditCase {
    const char* name;
    std::string text;
    std::string mru1; // what GetKey gives for MRU1, "default" when it is missing
};

std::ostream& operator<<(std::ostream& out, const EditCase& row) { return out << row.name; }

class HandEditTest : public HiveFormatTest, public ::testing::WithParamInterface<EditCase> {};

// What a person editing the hive writes is read in full: nothing is skipped,
// kept aside or reported, and a rewrite keeps the value.
TEST_P(HandEditTest, IsReadWithoutLoss) {
    const auto& row = GetParam();
    WriteFile(m_settings.HivePath(), row.text);
    EXPECT_EQ(BriskoRegistry().GetKey("Preferences", "MRU1", "default"), row.mru1);
    EXPECT_FALSE(fwl::LastSettingsRead().blnSkippedLines);

    ASSERT_TRUE(BriskoRegistry().SaveKey("new", "Preferences", "MRU2"));
    EXPECT_EQ(BriskoRegistry().GetKey("Preferences", "MRU1", "default"), row.mru1) << "after a rewrite";
    EXPECT_TRUE(m_settings.FilesStartingWith("HKEY_CURRENT_USER.reg.corrupt").empty());
}

const std::string kSection = "[HKEY_CURRENT_USER\\Software\\Fenwood Labs\\Brisko\\Preferences]";

std::string Edited(const std::string& header, const std::string& section, const std::string& value,
                   const std::string& lineEnd = "\n") {
    return header + lineEnd + lineEnd + section + lineEnd + value + lineEnd;
}

INSTANTIATE_TEST_SUITE_P(
    Variants, HandEditTest,
    ::testing::Values(
        EditCase{"LowerCaseHeader", Edited("regedit4", kSection, "\"MRU1\"=\"/home/u/a.bsk\""),
                 "/home/u/a.bsk"},
        EditCase{
            "Version5Header",
            Edited("Windows Registry Editor Version 5.00", kSection, "\"MRU1\"=\"/home/u/a.bsk\"", "\r\n"),
            "/home/u/a.bsk"},
        EditCase{"Version5HeaderInCapitals",
                 Edited("WINDOWS REGISTRY EDITOR VERSION 5.00", kSection, "\"MRU1\"=\"/home/u/a.bsk\""),
                 "/home/u/a.bsk"},
        EditCase{"CommentAfterAValue", Edited("REGEDIT4", kSection, "\"MRU1\"=\"/home/u/a.bsk\" ; last list"),
                 "/home/u/a.bsk"},
        EditCase{"CommentRightAfterAValue", Edited("REGEDIT4", kSection, "\"MRU1\"=\"/home/u/a.bsk\";x\"y"),
                 "/home/u/a.bsk"},
        EditCase{"CommentAfterASection", Edited("REGEDIT4", kSection + " ; Brisko's own", "\"MRU1\"=\"a\""),
                 "a"},
        EditCase{"SemicolonInsideTheText", Edited("REGEDIT4", kSection, "\"MRU1\"=\"/home/u/a;b.bsk\" ;"),
                 "/home/u/a;b.bsk"},
        EditCase{"CrOnlyLineEnds", Edited("REGEDIT4", kSection, "\"MRU1\"=\"/home/u/a.bsk\"", "\r"),
                 "/home/u/a.bsk"},
        EditCase{"LoneBackslash", Edited("REGEDIT4", kSection, "\"MRU1\"=\"/home/u/My\\Lists\""),
                 "/home/u/My\\Lists"},
        EditCase{"LoneBackslashBeforeTheClosingQuote",
                 Edited("REGEDIT4", kSection, "\"MRU1\"=\"C:\\Lists\\\""), "C:\\Lists\\"},
        EditCase{"LoneBackslashInTheName", Edited("REGEDIT4", kSection, "\"MRU\\1\"=\"x\"\n\"MRU1\"=\"y\""),
                 "y"},
        EditCase{"EscapesStillEscape", Edited("REGEDIT4", kSection, "\"MRU1\"=\"say \\\"C:\\\\\\\" ;\""),
                 "say \"C:\\\" ;"},
        EditCase{"BlankLinesAndCommentsFirst",
                 "\n\n" + Edited("REGEDIT4", "; mine\n" + kSection, "\"MRU1\"=\"a\""), "a"},
        EditCase{"EmptyFile", "", "default"}),
    [](const auto& info) { return std::string(info.param.name); });

struct DamagedCase {
    const char* name;
    std::string text;
};

std::ostream& operator<<(std::ostream& out, const DamagedCase& row) { return out << row.name; }

class DamagedHiveTest : public HiveFormatTest, public ::testing::WithParamInterface<DamagedCase> {};

const std::string kGoodStart =
    "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Fenwood Labs\\Brisko\\Preferences]\n"
    "\"MRU1\"=\"old\"\n";
const std::string kGoodEnd = "[HKEY_CURRENT_USER\\Software\\Other Vendor\\Tool]\n\"After\"=\"kept\"\n";

std::string Damaged(const std::string& lines) { return kGoodStart + lines + kGoodEnd; }

// Each text holds MRU1 = "old" before the damage and another program's value
// after it: both are read, the damaged line alone is left out, the text as it
// was is kept beside the hive at once, and the next write keeps all three.
TEST_P(DamagedHiveTest, LosesOnlyTheLineThatCannotBeRead) {
    const std::string& text = GetParam().text;
    const std::string tool = "Software\\Other Vendor\\Tool";
    WriteFile(m_settings.HivePath(), text);
    EXPECT_EQ(BriskoRegistry().GetKey("Preferences", "MRU1", "default"), "old");
    EXPECT_EQ(QueryValue(fwl::HKEY_CURRENT_USER, tool, "After"),
              (StoredValue{fwl::REG_SZ, std::string("kept", 5)}));
    EXPECT_EQ(ReadFile(m_settings.HivePath()), text) << "a read leaves it alone";
    const auto report = fwl::LastSettingsRead();
    EXPECT_TRUE(report.blnSkippedLines);
    const auto aside = m_settings.FilesStartingWith("HKEY_CURRENT_USER.reg.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(report.strCopyPath, aside.front().string());
    EXPECT_EQ(ReadFile(aside.front()), text);

    ASSERT_TRUE(BriskoRegistry().SaveKey("new", "Preferences", "MRU2"));
    EXPECT_EQ(m_settings.FilesStartingWith("HKEY_CURRENT_USER.reg.corrupt-"), aside);
    EXPECT_EQ(ReadFile(aside.front()), text);
    EXPECT_EQ(BriskoRegistry().GetKey("Preferences", "MRU2", "default"), "new");
    EXPECT_EQ(BriskoRegistry().GetKey("Preferences", "MRU1", "default"), "old");
    EXPECT_EQ(QueryValue(fwl::HKEY_CURRENT_USER, tool, "After"),
              (StoredValue{fwl::REG_SZ, std::string("kept", 5)}));
    EXPECT_FALSE(fwl::LastSettingsRead().blnSkippedLines) << "the rewritten hive reads whole";
}

std::string DeepSection(int levels) {
    std::string section = "[HKEY_CURRENT_USER";
    for (int i = 0; i < levels; ++i) {
        section += "\\k";
    }
    return section + "]\n";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DamagedHiveTest,
    ::testing::Values(
        DamagedCase{"NoHeader", kGoodStart.substr(10) + kGoodEnd},
        DamagedCase{"CutInsideAText", Damaged("\"MRU2\"=\"unfini\n")},
        DamagedCase{"CutInsideASection", Damaged("[HKEY_CURRENT_USER\\Soft\n\"MRU1\"=\"not this\"\n")},
        DamagedCase{"CutAfterAContinuation", Damaged("\"B\"=hex(1):61,\\\n")},
        DamagedCase{"QuoteInsideAText", Damaged("\"MRU2\"=\"say \"hi\"\"\n")},
        DamagedCase{"BadHexByte", Damaged("\"B\"=hex(1):6g\n")},
        DamagedCase{"BadDword", Damaged("\"B\"=dword:123456789\n")},
        DamagedCase{"ValueBeforeAnySection",
                    "REGEDIT4\n\"MRU1\"=\"wrong\"\n" + kGoodStart.substr(10) + kGoodEnd},
        DamagedCase{"OtherRoot", Damaged("[HKEY_LOCAL_MACHINE\\Software]\n\"MRU1\"=\"wrong\"\n")},
        DamagedCase{"EmptyKeyName", Damaged("[HKEY_CURRENT_USER\\Software\\\\X]\n")},
        DamagedCase{"KeyNameTooLong",
                    Damaged("[HKEY_CURRENT_USER\\Software\\" + std::string(256, 'n') + "]\n")},
        DamagedCase{"KeyTooDeep", Damaged(DeepSection(513) + "\"MRU1\"=\"wrong\"\n")},
        DamagedCase{"StrayLine", Damaged("MRU3=old\n")},
        DamagedCase{"ZeroByte", Damaged(std::string("\"B\"=\"a\0b\"\n", 10))}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HiveFormatTest, KeysUpToTheLimitsAreKept) {
    WriteFile(m_settings.HivePath(), "REGEDIT4\n\n" + DeepSection(512) + "[HKEY_CURRENT_USER\\Software\\" +
                                         std::string(255, 'n') + "]\n" + kGoodStart.substr(10));
    ASSERT_TRUE(BriskoRegistry().SaveKey("new", "Preferences", "MRU2"));
    std::string deepest = "k";
    for (int i = 1; i < 512; ++i) {
        deepest += "\\k";
    }
    EXPECT_TRUE(fwl::testing::KeyExists(fwl::HKEY_CURRENT_USER, deepest));
    EXPECT_TRUE(fwl::testing::KeyExists(fwl::HKEY_CURRENT_USER, "Software\\" + std::string(255, 'n')));
    EXPECT_FALSE(fwl::LastSettingsRead().blnSkippedLines);
    EXPECT_TRUE(m_settings.FilesStartingWith("HKEY_CURRENT_USER.reg.corrupt").empty());
}

TEST_F(HiveFormatTest, TheSameDamageIsKeptOnce) {
    const std::string damaged = Damaged("MRU3=old\n");
    for (const std::string& text : {damaged, kGoodStart, damaged}) {
        WriteFile(m_settings.HivePath(), text);
        EXPECT_EQ(BriskoRegistry().GetKey("Preferences", "MRU1", "default"), "old");
    }
    const auto aside = m_settings.FilesStartingWith("HKEY_CURRENT_USER.reg.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(fwl::LastSettingsRead().strCopyPath, aside.front().string());

    std::filesystem::remove(aside.front());
    ASSERT_TRUE(BriskoRegistry().SaveKey("new", "Preferences", "MRU2"));
    const auto again = m_settings.FilesStartingWith("HKEY_CURRENT_USER.reg.corrupt-");
    ASSERT_EQ(again.size(), 1u) << "a copy removed since the read is made again before the rewrite";
    EXPECT_EQ(ReadFile(again.front()), damaged);
}

TEST_F(HiveFormatTest, ASecondDamagedHiveDoesNotReplaceTheFirst) {
    WriteFile(m_settings.HivePath(), "first damage");
    ASSERT_TRUE(BriskoRegistry().SaveKey("x", "Preferences", "A"));
    WriteFile(m_settings.HivePath(), "second damage");
    ASSERT_TRUE(BriskoRegistry().SaveKey("y", "Preferences", "A"));

    std::vector<std::string> texts;
    for (const auto& path : m_settings.FilesStartingWith("HKEY_CURRENT_USER.reg.corrupt-")) {
        texts.push_back(ReadFile(path));
    }
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"first damage", "second damage"}));
}

} // namespace
