// Finding a file by the name a window showed for it: names that are not
// UTF-8, shown with U+FFFD, found again among their folder's entries.

#include "app/shown_file_name.h"

#include "app/text_encoding.h"
#include "app_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace brisko {
namespace {

// A lossy decoder as a window has one: a name that is not UTF-8 shows each
// byte above ASCII as U+FFFD.
std::string ShowName(const std::string& raw) {
    if (IsValidUtf8(raw))
        return raw;
    std::string shown;
    for (const char byte : raw) {
        if (static_cast<unsigned char>(byte) < 0x80)
            shown += byte;
        else
            shown += "\xEF\xBF\xBD";
    }
    return shown;
}

#define FFFD "\xEF\xBF\xBD"

class ShownFileNameTest : public testing::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        WriteFile("caf\xE9.bsk", "x");
        WriteFile("plain.bsk", "x");
        WriteFile("x\xE9.bsk", "x");
        WriteFile("x\xE8.bsk", "x");
        WriteFile("lit" FFFD ".bsk", "x");
        WriteFile("lit\xE9.bsk", "x");
        WriteFile("d\xE9j\xE0/inner.bsk", "x");
        WriteFile("d\xE9j\xE0/caf\xE9.bsk", "x");
        WriteFile("dup\xE9/a.bsk", "x");
        WriteFile("dup\xE8/a.bsk", "x");
        WriteFile("ok/sub\xE9/deep.bsk", "x");
    }
};

TEST_F(ShownFileNameTest, FindsTheOneEntryShownByTheChosenName) {
    struct Row {
        const char* name;
        const char* shown; // below the scratch folder
        ShownNameMatch match;
        const char* real; // below the scratch folder; "" when the path stays as given
    };
    const Row rows[] = {
        {"a plain name exists as written", "plain.bsk", ShownNameMatch::AsWritten, "plain.bsk"},
        {"one match", "caf" FFFD ".bsk", ShownNameMatch::Found, "caf\xE9.bsk"},
        {"no match", "nothing" FFFD ".bsk", ShownNameMatch::None, ""},
        {"two names shown alike", "x" FFFD ".bsk", ShownNameMatch::Several, ""},
        {"the name as written wins", "lit" FFFD ".bsk", ShownNameMatch::AsWritten, "lit" FFFD ".bsk"},
        {"a folder in the middle", "d" FFFD "j" FFFD "/inner.bsk", ShownNameMatch::Found,
         "d\xE9j\xE0/inner.bsk"},
        {"folder and file", "d" FFFD "j" FFFD "/caf" FFFD ".bsk", ShownNameMatch::Found,
         "d\xE9j\xE0/caf\xE9.bsk"},
        {"the folder alone", "d" FFFD "j" FFFD, ShownNameMatch::Found, "d\xE9j\xE0"},
        {"below a folder named as written", "ok/sub" FFFD "/deep.bsk", ShownNameMatch::Found,
         "ok/sub\xE9/deep.bsk"},
        {"two folders shown alike", "dup" FFFD "/a.bsk", ShownNameMatch::Several, ""},
        {"a missing file in a found folder", "d" FFFD "j" FFFD "/gone.bsk", ShownNameMatch::None, ""},
        {"a missing name without U+FFFD is not searched", "missing.bsk", ShownNameMatch::None, ""},
        {"a file is no folder", "caf" FFFD ".bsk/inner.bsk", ShownNameMatch::None, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string shown = Scratch(row.shown);
        const ShownPath found = FindPathByShownName(shown, ShowName);
        EXPECT_EQ(found.match, row.match);
        EXPECT_EQ(found.strPath, *row.real != '\0' ? Scratch(row.real) : shown);
    }
}

TEST_F(ShownFileNameTest, RelativePathsStartInTheCurrentFolder) {
    const std::filesystem::path saved = std::filesystem::current_path();
    std::filesystem::current_path(m_root);
    const ShownPath found = FindPathByShownName("d" FFFD "j" FFFD "/caf" FFFD ".bsk", ShowName);
    std::filesystem::current_path(saved);
    EXPECT_EQ(found.match, ShownNameMatch::Found);
    EXPECT_EQ(found.strPath, "d\xE9j\xE0/caf\xE9.bsk");
}

TEST_F(ShownFileNameTest, AFolderWithMoreEntriesThanAllowedIsNotSearched) {
    for (int i = 0; i < 5; ++i)
        WriteFile("big/entry" + std::to_string(i), "x");
    WriteFile("big/caf\xE9.bsk", "x");
    const std::string shown = Scratch("big/caf" FFFD ".bsk");
    EXPECT_EQ(FindPathByShownName(shown, ShowName, 6).match, ShownNameMatch::Found);
    const ShownPath tooMany = FindPathByShownName(shown, ShowName, 5);
    EXPECT_EQ(tooMany.match, ShownNameMatch::None);
    EXPECT_EQ(tooMany.strPath, shown);
}

// The files a window cannot list: regular files whose names are not UTF-8,
// not folders, not plain names; none from a folder too large to search.
TEST_F(ShownFileNameTest, ListsTheFilesNamedInAnotherEncoding) {
    std::vector<std::string> names = FilesNamedInAnotherEncoding(Scratch(""));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"caf\xE9.bsk", "lit\xE9.bsk", "x\xE8.bsk", "x\xE9.bsk"}));
    EXPECT_EQ(FilesNamedInAnotherEncoding(Scratch("d\xE9j\xE0"), 2), std::vector<std::string>{"caf\xE9.bsk"});
    EXPECT_TRUE(FilesNamedInAnotherEncoding(Scratch("d\xE9j\xE0"), 1).empty());
    EXPECT_TRUE(FilesNamedInAnotherEncoding(Scratch("missing")).empty());
}

TEST_F(ShownFileNameTest, AMissingFolderOrAnEmptyPathGivesNoMatch) {
    const std::string shown = Scratch("no-such-folder/caf" FFFD ".bsk");
    EXPECT_EQ(FindPathByShownName(shown, ShowName).match, ShownNameMatch::None);
    EXPECT_EQ(FindPathByShownName("", ShowName).match, ShownNameMatch::None);
}

#undef FFFD

} // namespace
} // namespace brisko
