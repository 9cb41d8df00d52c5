// Help files that must be refused, not read: damaged copies of the help file
// the build makes (cut short, sizes that divide by zero, a block offset out
// of range, content that does not decompress), special files in its place,
// and a table of contents nested far deeper than any real one.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/path_functions.h"
#include "help/reader/html_help_file.h"
#include "help/reader/html_help_sitemap.h"

namespace brisko::help {
namespace {

std::string BuiltHelpFile() {
    std::ifstream in(ProgramFilePath("brisko.chm"), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A folder of its own for each test, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brisko-help-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr)
            m_path = pattern;
    }
    ~ScratchFolder() {
        if (!m_path.empty())
            std::filesystem::remove_all(m_path);
    }
    std::string Path(const char* name) const { return m_path + "/" + name; }
    std::string Write(const char* name, const std::string& bytes) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
        return Path(name);
    }

private:
    std::string m_path;
};

void Put32(std::string& bytes, std::size_t at, uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Where the LZX control data ("LZXC", its version, reset interval, window
// size and windows per reset) and the reset table (version 2, entry count,
// entry size 8, header size 0x28, lengths, block size, then one 64-bit offset
// per block) lie in the file.
std::size_t ControlData(const std::string& bytes) { return bytes.find("LZXC"); }
std::size_t ResetTable(const std::string& bytes) {
    const std::size_t sizes = bytes.find(std::string("\x08\0\0\0\x28\0\0\0", 8));
    return sizes == std::string::npos ? sizes : sizes - 8;
}

// Each damage either leaves the file unreadable, and it is refused as
// damaged, or touches only what reading it from the start does not need
// (the count of windows per reset, the offsets used to jump into the
// compressed data), and it reads exactly as the undamaged file.
TEST(DamagedHelpFile, IsRefusedAsDamagedOrReadWhole) {
    const std::string built = BuiltHelpFile();
    ASSERT_GT(built.size(), 4096u);
    ASSERT_NE(ControlData(built), std::string::npos);
    ASSERT_NE(ResetTable(built), std::string::npos);
    enum Outcome { Damaged, ReadsAsBuilt };
    struct Case {
        const char* name;
        Outcome outcome;
        std::function<void(std::string&)> damage;
    };
    const Case cases[] = {
        {"cut after the header", Damaged,
         [](std::string& b) {
             b.resize(0x60);
         }},
        {"cut in half", Damaged,
         [](std::string& b) {
             b.resize(b.size() / 2);
         }},
        {"last byte missing", Damaged,
         [](std::string& b) {
             b.pop_back();
         }},
        {"window size zero", Damaged,
         [](std::string& b) {
             Put32(b, ControlData(b) + 12, 0);
         }},
        {"compressed data overwritten", Damaged,
         [](std::string& b) {
             const std::size_t middle = ResetTable(b) + (b.size() - ResetTable(b)) / 2;
             std::memset(b.data() + middle, 0xFF, 256);
         }},
        {"not a help file", Damaged,
         [](std::string& b) {
             b.assign(4096, 'x');
         }},
        {"empty", Damaged,
         [](std::string& b) {
             b.clear();
         }},
        {"windows per reset zero", ReadsAsBuilt,
         [](std::string& b) {
             Put32(b, ControlData(b) + 16, 0);
         }},
        // One changed byte: the second block's offset lies far past the data.
        {"block offset out of range", ReadsAsBuilt,
         [](std::string& b) {
             b[ResetTable(b) + 0x28 + 8 + 2] = '\x7F';
         }},
    };
    const ScratchFolder folder;
    HtmlHelpFile undamaged;
    ASSERT_TRUE(undamaged.Open(folder.Write("undamaged.chm", built)));
    for (const Case& c : cases) {
        std::string bytes = built;
        c.damage(bytes);
        HtmlHelpFile file;
        const bool opened = file.Open(folder.Write("brisko.chm", bytes));
        if (c.outcome == Damaged) {
            EXPECT_FALSE(opened) << c.name;
            EXPECT_EQ(file.Problem(), HelpFileProblem::Damaged) << c.name;
            EXPECT_EQ(file.TopicOfContext(1001), "") << c.name;
            continue;
        }
        ASSERT_TRUE(opened) << c.name;
        for (const std::string& object : {undamaged.ContentsFile(), undamaged.IndexFile(),
                                          undamaged.TopicOfContext(1001), std::string("/abbreviations.htm")})
            EXPECT_EQ(file.Read(object), undamaged.Read(object)) << c.name << " " << object;
    }
}

TEST(DamagedHelpFile, AnUndamagedCopyOpens) {
    const ScratchFolder folder;
    HtmlHelpFile file;
    ASSERT_TRUE(file.Open(folder.Write("brisko.chm", BuiltHelpFile())));
    EXPECT_EQ(file.Problem(), HelpFileProblem::None);
    EXPECT_EQ(file.TopicOfContext(1001), "/overview.htm");
    // Paths inside a help file are found whatever their case.
    EXPECT_TRUE(file.Contains("/OVERVIEW.HTM"));
}

TEST(DamagedHelpFile, SpecialFilesAreRefusedWithoutBlocking) {
    const ScratchFolder folder;
    ASSERT_EQ(::mkfifo(folder.Path("fifo.chm").c_str(), 0600), 0);
    std::filesystem::create_directory(folder.Path("folder.chm"));
    // A FIFO with no writer would block a plain open for good.
    for (const std::string& path :
         {folder.Path("fifo.chm"), folder.Path("folder.chm"), std::string("/dev/zero")}) {
        HtmlHelpFile file;
        EXPECT_FALSE(file.Open(path)) << path;
        EXPECT_EQ(file.Problem(), HelpFileProblem::Unreadable) << path;
    }
    HtmlHelpFile file;
    EXPECT_FALSE(file.Open(folder.Path("missing.chm")));
    EXPECT_EQ(file.Problem(), HelpFileProblem::Unreadable);
}

TEST(DeepSitemap, IsFlattenedBelowTheDeepestLevelAndLosesNothing) {
    constexpr int kLevels = 30000;
    std::string html = "<UL>";
    for (int i = 0; i < kLevels; ++i)
        html += "<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"e" + std::to_string(i) +
                "\"></OBJECT><UL>";
    for (int i = 0; i < kLevels; ++i)
        html += "</UL>";
    const std::vector<SitemapEntry> root = ParseSitemap(html);

    // Down the one branch, then the rest side by side at the deepest level.
    std::vector<std::string> names;
    const std::vector<SitemapEntry>* level = &root;
    std::size_t depth = 0;
    while (!level->empty()) {
        ++depth;
        ASSERT_LE(depth, kDeepestSitemapLevel);
        for (const SitemapEntry& entry : *level)
            names.push_back(entry.name);
        level = &level->back().children;
    }
    EXPECT_EQ(depth, kDeepestSitemapLevel);
    std::vector<std::string> expected;
    for (int i = 0; i < kLevels; ++i)
        expected.push_back("e" + std::to_string(i));
    EXPECT_EQ(names, expected);
}

} // namespace
} // namespace brisko::help
