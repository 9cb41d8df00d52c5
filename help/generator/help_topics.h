#pragma once

// The generated parts of the help file: the units topic and the index. Both
// come from the same list of categories and units that the program shows, so
// the help can never disagree with the data it ships with.

#include <string>
#include <string_view>
#include <vector>

namespace brisko::help {

struct CategoryUnits {
    std::string category;
    std::vector<std::string> units;
};

// One static keyword of the index and the topic it opens ("overview.htm",
// "results_list.htm#reorder").
struct IndexKeyword {
    std::string keyword;
    std::string local;
};

// Text for an HTML document in plain ASCII: & < > " and ' escaped, every
// character beyond ASCII as a numeric character reference ("&#176;"), so
// the page reads the same under any code page a help reader assumes. Bytes
// that are not valid UTF-8 are taken as Latin-1, whatever the data file was
// saved as.
std::string HtmlEscape(std::string_view text);

// Categories and their units in the order of the program's lists: ignoring
// the letter case of A-Z.
void SortLikeLists(std::vector<CategoryUnits>& categories);

// The topic "abbreviations.htm": every category with every unit of it.
std::string AbbreviationsTopic(const std::vector<CategoryUnits>& categories, std::string_view dataVersion);

// The index (.hhk sitemap): the static keywords, every category and every
// unit, sorted; a unit found in several categories has one entry per
// category under its name.
std::string IndexSitemap(const std::vector<IndexKeyword>& keywords,
                         const std::vector<CategoryUnits>& categories);

// Reads "keyword|topic" lines; blank lines and lines starting with # are skipped.
std::vector<IndexKeyword> ParseKeywords(std::string_view text);

} // namespace brisko::help
