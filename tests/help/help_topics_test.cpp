#include <gtest/gtest.h>

#include "help/generator/help_topics.h"

namespace brisko::help {
namespace {

TEST(HelpTopics, EscapesNamesIntoPlainAscii) {
    const std::pair<std::string, std::string> cases[] = {
        {"meter (m)", "meter (m)"},
        {"a<b & \"c\" x'y>", "a&lt;b &amp; &quot;c&quot; x&#39;y&gt;"},
        {"Celsius (\xC2\xB0"
         "C)",
         "Celsius (&#176;C)"},
        {"angstrom (\xC3\x85)", "angstrom (&#197;)"},
        {"microinch (\xC2\xB5in)", "microinch (&#181;in)"},
        // No form in Windows-1252 at all.
        {"ohm (\xE2\x84\xA6)", "ohm (&#8486;)"},
        {"four bytes \xF0\x9D\x9C\x87", "four bytes &#120583;"},
        // A byte that does not start valid UTF-8 is Latin-1: the degree sign.
        {"Latin \xB0", "Latin &#176;"},
        {"cut \xE2\x84", "cut &#226;&#132;"},
    };
    for (const auto& [text, escaped] : cases)
        EXPECT_EQ(HtmlEscape(text), escaped) << text;
}

TEST(HelpTopics, ListsEveryCategoryAndUnitInTheOrderOfTheLists) {
    std::vector<CategoryUnits> categories = {
        {"temperature",
         {"kelvin (K)",
          "Celsius (\xC2\xB0"
          "C)",
          "<odd>"}},
        {"Length", {"mile (mi)", "Foot (ft)", "inch (in)"}},
    };
    SortLikeLists(categories);
    ASSERT_EQ(categories[0].category, "Length");
    EXPECT_EQ(categories[0].units, (std::vector<std::string>{"Foot (ft)", "inch (in)", "mile (mi)"}));

    const std::string topic = AbbreviationsTopic(categories, "2026.1");
    EXPECT_NE(topic.find("<meta charset=\"windows-1252\">"), std::string::npos);
    EXPECT_NE(topic.find("version 2026.1"), std::string::npos);
    const std::string inOrder[] = {"<h2><a name=\"c1\" id=\"c1\"></a>Length</h2>",
                                   "<li>Foot (ft)</li>",
                                   "<li>inch (in)</li>",
                                   "<li>mile (mi)</li>",
                                   "<h2><a name=\"c2\" id=\"c2\"></a>temperature</h2>",
                                   "<li>&lt;odd&gt;</li>",
                                   "<li>Celsius (&#176;C)</li>",
                                   "<li>kelvin (K)</li>"};
    std::size_t at = 0;
    for (const std::string& piece : inOrder) {
        const std::size_t found = topic.find(piece, at);
        ASSERT_NE(found, std::string::npos) << piece;
        at = found + piece.size();
    }
}

TEST(HelpTopics, IndexHoldsKeywordsCategoriesAndUnitsSorted) {
    const std::vector<CategoryUnits> categories = {
        {"Length", {"foot (ft)", "meter (m)"}},
        {"Speed", {"knot (kn)", "meter (m)"}},
    };
    const std::vector<IndexKeyword> keywords =
        ParseKeywords("# comment\nQuick List|quick_list.htm\r\n\nbad line\n");
    ASSERT_EQ(keywords.size(), 1u);
    const std::string index = IndexSitemap(keywords, categories);
    const std::string inOrder[] = {
        "value=\"foot (ft)\">", "value=\"abbreviations.htm#c1\">", "value=\"knot (kn)\">",
        "value=\"abbreviations.htm#c2\">", "value=\"Length\">",
        // A unit of two categories: one entry, a sub-entry for each.
        "value=\"meter (m)\">", "<UL>", "value=\"Length\">", "value=\"abbreviations.htm#c1\">",
        "value=\"Speed\">", "value=\"abbreviations.htm#c2\">", "</UL>", "value=\"Quick List\">",
        "value=\"quick_list.htm\">", "value=\"Speed\">"};
    std::size_t at = 0;
    for (const std::string& piece : inOrder) {
        const std::size_t found = index.find(piece, at);
        ASSERT_NE(found, std::string::npos) << piece;
        at = found + piece.size();
    }
}

} // namespace
} // namespace brisko::help
