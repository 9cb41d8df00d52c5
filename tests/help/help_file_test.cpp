// The compiled help file as the build makes it, read the way the help window
// reads it, and the pieces of the reader as tables.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/path_functions.h"
#include "help/brisko_help_ids.h"
#include "help/generator/help_topics.h"
#include "help/reader/html_help_file.h"
#include "help/reader/html_help_sitemap.h"

namespace brisko::help {
namespace {

// Category -> units of every record the program keeps from the data file:
// at least four fields, a category and two units, a factor above 0.
std::map<std::string, std::set<std::string>> ShippedUnits() {
    // Opened in binary mode, so a line ending in CR LF keeps its CR, which is removed below. If
    // the file cannot be opened the map comes back empty, and the caller's check on its size
    // catches that.
    std::ifstream in(ProgramFolder() + "/BriskoData.txt", std::ios::binary);
    std::map<std::string, std::set<std::string>> units;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.rfind("Version=", 0) == 0)
            continue;
        std::vector<std::string> fields;
        std::istringstream split(line);
        // Splitting on commas this way drops an empty field at the end of a line: "a,b,c," gives
        // three fields and is skipped below for having fewer than four.
        for (std::string field; std::getline(split, field, ',');)
            fields.push_back(field);
        if (fields.size() < 4 || fields[0].empty() || fields[1].empty() || fields[2].empty())
            continue;
        char* end = nullptr;
        const double factor = std::strtod(fields[3].c_str(), &end);
        // When strtod reads no number it leaves end at the start of the field. Writing the test as
        // !(factor > 0) also skips a NaN, which factor <= 0 would let through.
        if (end == fields[3].c_str() || !(factor > 0))
            continue;
        // Both units go into the category's set, so a unit used in many records is checked once.
        units[fields[0]].insert(fields[1]);
        units[fields[0]].insert(fields[2]);
    }
    return units;
}

class HelpFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests below can rely
        // on an open file.
        ASSERT_TRUE(file.Open(ProgramFilePath("brisko.chm"))) << ProgramFilePath("brisko.chm");
    }
    HtmlHelpFile file;
};

TEST_F(HelpFileTest, MapsTheContextNumbersToTheirTopics) {
    struct Case {
        int32_t context;
        const char* topic;
        const char* title;
    };
    const Case cases[] = {
        {IDH_BRISKO_HELP, "/overview.htm", "<title>Brisko Help</title>"},
        {IDH_QUICK_START, "/quick_start.htm", "<title>Quick Start</title>"},
        {IDH_ABBREVIATIONS, "/abbreviations.htm", "<title>Units and Abbreviations</title>"},
        {IDH_OPTIONS, "/options.htm", "<title>Options</title>"},
        {IDH_ABOUT, "/about.htm", "<title>About Brisko</title>"},
    };
    // The help compiler drops a context number it cannot read without a word.
    EXPECT_EQ(file.ContextMap().size(), std::size(cases));
    // Together with the size check above, finding each of these numbers shows that the map holds
    // them and no others.
    for (const Case& c : cases) {
        EXPECT_EQ(file.TopicOfContext(static_cast<uint32_t>(c.context)), c.topic) << c.context;
        const auto topic = file.Read(c.topic);
        // Read returns an empty optional for a missing topic, so the test has to stop here before
        // topic is used as a pointer.
        ASSERT_TRUE(topic.has_value()) << c.topic;
        EXPECT_NE(topic->find(c.title), std::string::npos) << c.topic;
    }
    // A number without a topic gives an empty path, not the default topic.
    EXPECT_EQ(file.TopicOfContext(1003), "");
    EXPECT_EQ(file.DefaultTopic(), "/overview.htm");
    EXPECT_EQ(file.Title(), "Brisko Help");
}

TEST_F(HelpFileTest, AbbreviationsTopicListsEveryUnitOfTheShippedData) {
    const auto topic = file.Read("/abbreviations.htm");
    ASSERT_TRUE(topic.has_value());
    EXPECT_NE(topic->find("<meta charset=\"windows-1252\">"), std::string::npos);
    const auto shipped = ShippedUnits();
    // Without a lower limit here, and on the number of units checked at the end, an unreadable
    // data file would leave the loops with nothing to do and the test would pass.
    ASSERT_GT(shipped.size(), 10u);
    std::size_t checked = 0;
    for (const auto& [category, units] : shipped) {
        // Names are escaped before the search, because the page holds them as HTML: a "<" in a
        // name stands there as an entity.
        EXPECT_NE(topic->find("</a>" + help::HtmlEscape(category) + "</h2>"), std::string::npos) << category;
        for (const std::string& unit : units) {
            // The tags are part of the search text, so a short unit name is not found inside a
            // longer one.
            EXPECT_NE(topic->find("<li>" + help::HtmlEscape(unit) + "</li>"), std::string::npos)
                << category << ": " << unit;
            ++checked;
        }
    }
    EXPECT_GT(checked, 100u);
}

TEST_F(HelpFileTest, ContentsAndIndexNameTopicsOfTheFile) {
    const auto contents = file.Read(file.ContentsFile());
    const auto index = file.Read(file.IndexFile());
    // Both reads must have succeeded before either optional is dereferenced.
    ASSERT_TRUE(contents && index);
    const std::vector<SitemapEntry> toc = ParseSitemap(*contents);
    const std::vector<SitemapEntry> keywords = ParseSitemap(*index);
    ASSERT_GE(toc.size(), 3u);
    EXPECT_EQ(toc[0].name, "Brisko Help");
    ASSERT_GT(keywords.size(), 100u);
    // Every entry opens a topic that is in the file.
    std::vector<const SitemapEntry*> pending;
    // The list holds pointers into toc and keywords, and into their children. Both vectors must
    // stay unchanged until the loop below is done.
    for (const auto* list : {&toc, &keywords})
        for (const SitemapEntry& entry : *list)
            pending.push_back(&entry);
    // Entries are taken from the back and their children added, so every level is reached without
    // recursion. The order of the visits does not matter.
    while (!pending.empty()) {
        const SitemapEntry* entry = pending.back();
        pending.pop_back();
        const std::string path = ObjectPathOfLink(entry->local);
        // Contains needs a path without the part after "#". When a link has none, find returns
        // npos and substr keeps the whole path.
        EXPECT_TRUE(file.Contains(path.substr(0, path.find('#')))) << entry->name << " -> " << entry->local;
        for (const SitemapEntry& child : entry->children)
            pending.push_back(&child);
    }
}

TEST(HtmlHelpSitemap, ReadsWhatHelpEditorsWrite) {
    struct Case {
        const char* name;
        const char* html;
        const char* expected; // name=local, children in brackets
    };
    // The rows cover markup that is not well formed as well: the last one closes lists that were
    // never opened and leaves its own list open, yet its entry is kept. An entry without a name is
    // dropped even if it has a link. Entities become UTF-8, so &#176; gives the bytes C2 B0.
    const Case cases[] = {
        {"nested lists",
         "<UL><LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"A\"><param name=\"Local\" "
         "value=\"a.htm\"></OBJECT><UL><LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"A1\">"
         "<param name=\"Local\" value=\"a1.htm\"></OBJECT></UL><LI><OBJECT type=\"text/sitemap\">"
         "<param name=\"Name\" value=\"B\"></OBJECT></UL>",
         "A=a.htm[A1=a1.htm]B="},
        {"lower case, bare and single-quoted values",
         "<ul><li><object type=text/sitemap><param name=name value='x y'><param name=local value=x.htm>"
         "</object></ul>",
         "x y=x.htm"},
        {"entities decoded to UTF-8",
         "<UL><LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" "
         "value=\"&lt;&#176;C&#x2126;&amp;&quot;\">"
         "<param name=\"Local\" value=\"t.htm#c2\"></OBJECT></UL>",
         "<\xC2\xB0"
         "C\xE2\x84\xA6&\"=t.htm#c2"},
        {"site properties, unnamed entries and comments skipped",
         "<OBJECT type=\"text/site properties\"><param name=\"Name\" value=\"P\"></OBJECT><!-- <UL> -->"
         "<UL><LI><OBJECT type=\"text/sitemap\"><param name=\"Local\" value=\"n.htm\"></OBJECT></UL>",
         ""},
        {"stray closing list",
         "</UL></UL><UL><LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"Z\"></OBJECT>", "Z="},
    };
    // Flattens a tree into one line for comparison, such as A=a.htm[A1=a1.htm]B=. It is a
    // std::function captured by reference because the lambda has to call itself by name.
    const std::function<std::string(const std::vector<SitemapEntry>&)> flat =
        [&flat](const std::vector<SitemapEntry>& entries) {
            std::string out;
            for (const SitemapEntry& entry : entries) {
                out += entry.name + "=" + entry.local;
                // Brackets appear only around real children, so an entry that wrongly gained or
                // lost a level changes the text.
                if (!entry.children.empty())
                    out += "[" + flat(entry.children) + "]";
            }
            return out;
        };
    for (const Case& c : cases)
        EXPECT_EQ(flat(ParseSitemap(c.html)), c.expected) << c.name;
}

TEST(HtmlHelpFile, LinksBecomePathsInsideTheFile) {
    // A link gets a leading slash if it has none, everything up to "::" is dropped and backslashes
    // become slashes. The part after "#" stays, so a caller that wants the object alone has to cut
    // it off.
    const std::pair<const char*, const char*> cases[] = {
        {"overview.htm", "/overview.htm"},
        {"/overview.htm", "/overview.htm"},
        {"abbreviations.htm#c2", "/abbreviations.htm#c2"},
        {"ms-its:brisko.chm::/quick_start.htm", "/quick_start.htm"},
        {"sub\\page.htm", "/sub/page.htm"},
    };
    for (const auto& [link, path] : cases)
        EXPECT_EQ(ObjectPathOfLink(link), path) << link;
}

TEST(HtmlHelpFile, AFileThatIsNotThereDoesNotOpen) {
    HtmlHelpFile file;
    // After a failed Open the object can still be asked: reads give an empty optional and context
    // numbers an empty path, with no exception.
    EXPECT_FALSE(file.Open("/nonexistent/brisko.chm"));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(file.Read("/overview.htm").has_value());
    EXPECT_EQ(file.TopicOfContext(1001), "");
}

} // namespace
} // namespace brisko::help
