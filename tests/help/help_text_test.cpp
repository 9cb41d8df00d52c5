// What the help topics quote of the program is what the program shows: each
// conversion rule a topic quotes, and the table of how results look, checked
// against the converter with the settings of a first start, in the topics as
// the built help file holds them.

#include <gtest/gtest.h>

#include <fwl/unit_converter.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/conversion_data.h"
#include "app/path_functions.h"
#include "app/preferences.h"
#include "help/reader/html_help_file.h"
#include "help/reader/html_help_sitemap.h"
#include "tests/app/app_test_support.h"

namespace brisko::help {
namespace {

// The text a reader sees: tags dropped, entities and character references
// decoded (a no-break space as a space), every run of white space one space.
std::string PlainText(const std::string& html) {
    const std::string noTags = std::regex_replace(html, std::regex("<[^>]*>"), " ");
    const std::string text = std::regex_replace(DecodeHtmlEntities(noTags), std::regex("\xC2\xA0"), " ");
    return std::regex_replace(text, std::regex("\\s+"), " ");
}

class HelpTextTest : public testing::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // A first start: nothing stored, every setting its default.
        preferences.ReadApplicationPreferences();
        ASSERT_TRUE(LoadConversionData(ProgramFolder() + "/BriskoData.txt", converter, preferences));
        ASSERT_TRUE(file.Open(ProgramFilePath("brisko.chm")));
    }

    // Every topic of the table of contents, once.
    std::set<std::string> Topics() const {
        std::set<std::string> topics;
        const auto contents = file.Read(file.ContentsFile());
        std::vector<SitemapEntry> pending = contents ? ParseSitemap(*contents) : std::vector<SitemapEntry>{};
        while (!pending.empty()) {
            const SitemapEntry entry = pending.back();
            pending.pop_back();
            const std::string path = ObjectPathOfLink(entry.local);
            topics.insert(path.substr(0, path.find('#')));
            pending.insert(pending.end(), entry.children.begin(), entry.children.end());
        }
        return topics;
    }

    std::string TopicText(const std::string& topic) const {
        const auto html = file.Read(topic);
        return html ? PlainText(*html) : std::string();
    }

    // The category that converts strUnit1 to strUnit2, "" when none does.
    std::string CategoryOf(const std::string& strUnit1, const std::string& strUnit2) const {
        for (const auto& set : converter)
            if (set->Exists(strUnit1, strUnit2))
                return set->Category();
        return {};
    }

    Preferences preferences;
    fwl::UnitConverter converter;
    HtmlHelpFile file;
};

TEST_F(HelpTextTest, EveryQuotedRuleIsTheRuleTheProgramShows) {
    // A quoted rule names its two units right after it: "multiply by 0.30480"
    // for foot (ft) to meter (m).
    const std::regex quotedRule("\"((?:multiply by|add|subtract) [^\"]*)\"( for (.+?\\)) to (.+?\\)))?");
    std::set<std::string> topicsWithRules;
    for (const std::string& topic : Topics()) {
        const std::string text = TopicText(topic);
        for (std::sregex_iterator it(text.begin(), text.end(), quotedRule), end; it != end; ++it) {
            const std::smatch& match = *it;
            const std::string rule = match[1];
            ASSERT_TRUE(match[2].matched) << topic << ": \"" << rule << "\" does not name its units";
            const std::string unit1 = match[3];
            const std::string unit2 = match[4];
            const std::string category = CategoryOf(unit1, unit2);
            ASSERT_FALSE(category.empty()) << topic << ": no conversion from " << unit1 << " to " << unit2;
            EXPECT_EQ(rule, converter.ConvertDesc(unit1, unit2, category, preferences.DecPlacesFactor(),
                                                  preferences.DecPlacesOffset(), preferences.UseSciBig(),
                                                  preferences.UseSciSmall()))
                << topic << ": " << unit1 << " to " << unit2;
            topicsWithRules.insert(topic);
        }
    }
    // The two topics that show what the rule line says.
    EXPECT_TRUE(topicsWithRules.count("/quick_start.htm"));
    EXPECT_TRUE(topicsWithRules.count("/conversion_panel.htm"));
}

TEST_F(HelpTextTest, TheTableOfResultsIsWhatTheProgramShowsAtFirstStart) {
    const auto html = file.Read("/options.htm");
    ASSERT_TRUE(html.has_value());
    const std::string text = PlainText(*html);

    // The settings the topic names are the first-start settings.
    std::smatch settings;
    ASSERT_TRUE(
        std::regex_search(text, settings,
                          std::regex("At first start the thresholds are (\\d+) and (\\d+) and results "
                                     "have (\\d+) decimal places")))
        << text;
    EXPECT_EQ(std::stoi(settings[1]), preferences.UseSciBig());
    EXPECT_EQ(std::stoi(settings[2]), preferences.UseSciSmall());
    EXPECT_EQ(std::stoi(settings[3]), preferences.DecPlacesResult());

    // The topic's table and its worked examples in the text, in the number
    // format it names (period and comma, the fixture's).
    const std::regex row("<tr><td>([^<]*)</td><td>([^<]*)</td></tr>");
    const std::string table = html->substr(html->find("class=\"keys formats\""));
    std::vector<std::pair<std::string, std::string>> shown;
    for (std::sregex_iterator it(table.begin(), table.end(), row), end; it != end; ++it)
        shown.emplace_back((*it)[1], (*it)[2]);
    const std::regex example("(-?[0-9.]+) as (-?[0-9.]+E[-+][0-9]+)");
    for (std::sregex_iterator it(text.begin(), text.end(), example), end; it != end; ++it)
        shown.emplace_back((*it)[1], (*it)[2]);
    // The cases the topic explains: zero and negative values, both bounds.
    for (const char* value : {"0", "-40", "-0.5", "1000000", "0.0001", "0.00009"})
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [value](const auto& c) {
            return c.first == value;
        })) << value;

    for (const auto& [value, expected] : shown)
        EXPECT_EQ(fwl::UnitConverter::FormatValue(std::strtod(value.c_str(), nullptr),
                                                  preferences.DecPlacesResult(), preferences.UseSciBig(),
                                                  preferences.UseSciSmall()),
                  expected)
            << value;
}

} // namespace
} // namespace brisko::help
