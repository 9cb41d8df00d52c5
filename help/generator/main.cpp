// brisko_help_topics: writes the generated help topics at build time.
//
//   brisko_help_topics <data file> <keywords file> <units topic> <index>
//
// The data file is read by the program's own loader into a converter, and
// the categories and units are taken from it exactly as the program's lists
// take them, so the topic lists what the user will find in the boxes.

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include <fwl/unit_converter.h>

#include "app/conversion_data.h"
#include "app/preferences.h"
#include "help/generator/help_topics.h"

namespace {

bool ReadWhole(const char* path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool WriteWhole(const char* path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    return static_cast<bool>(out);
}

std::vector<std::string> SplitUnits(const std::string& joined) {
    std::vector<std::string> units;
    if (joined.empty())
        return units;
    std::string unit;
    std::istringstream in(joined);
    while (std::getline(in, unit, ';'))
        units.push_back(unit);
    return units;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: brisko_help_topics <data file> <keywords file> <units topic> <index>\n";
        return 2;
    }
    fwl::UnitConverter converter;
    brisko::Preferences preferences;
    if (!brisko::LoadConversionData(argv[1], converter, preferences)) {
        std::cerr << "brisko_help_topics: no conversions could be read from " << argv[1] << "\n";
        return 1;
    }
    std::string keywordsText;
    if (!ReadWhole(argv[2], keywordsText)) {
        std::cerr << "brisko_help_topics: cannot read " << argv[2] << "\n";
        return 1;
    }

    std::vector<brisko::help::CategoryUnits> categories;
    for (const auto& set : converter)
        categories.push_back({set->Category(), SplitUnits(converter.SupportedUnits(set->Category()))});
    brisko::help::SortLikeLists(categories);

    // The loader reads "(unknown)" for a file without a version line; the
    // topic then says nothing about the version.
    std::string version = preferences.DataVersion();
    if (version == "(unknown)")
        version.clear();

    if (!WriteWhole(argv[3], brisko::help::AbbreviationsTopic(categories, version)) ||
        !WriteWhole(argv[4],
                    brisko::help::IndexSitemap(brisko::help::ParseKeywords(keywordsText), categories))) {
        std::cerr << "brisko_help_topics: cannot write the generated topics\n";
        return 1;
    }
    return 0;
}
