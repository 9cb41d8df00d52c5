#include "help/generator/help_topics.h"

#include <algorithm>
#include <map>

namespace brisko::help {
namespace {

char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool LessIgnoringCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(FoldAscii(x)) < static_cast<unsigned char>(FoldAscii(y));
    });
}

// The valid UTF-8 sequence at a position: its length in bytes (0 when there
// is none) and the code point it encodes.
struct Utf8Sequence {
    std::size_t length = 0;
    unsigned code = 0;
};

Utf8Sequence Utf8SequenceAt(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) {
        return static_cast<unsigned char>(text[k]);
    };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned minimum = 0;
    unsigned code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
        minimum = 0x10000;
    } else {
        return {};
    }
    if (i + length > text.size())
        return {};
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0u) != 0x80u)
            return {};
        code = (code << 6) | (byte(i + k) & 0x3Fu);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return {};
    return {length, code};
}

// Help readers show a page in the code page the help file declares, whatever
// the page says, so a character beyond ASCII is written as a reference that
// reads the same in every code page.
void AppendCharacterReference(std::string& out, unsigned code) {
    out += "&#";
    out += std::to_string(code);
    out += ';';
}

std::string Anchor(std::size_t position) { return "c" + std::to_string(position + 1); }

void AppendIndexEntry(std::string& out, const std::string& name, const std::string& local) {
    out += "<LI> <OBJECT type=\"text/sitemap\">\n"
           "\t<param name=\"Name\" value=\"";
    out += HtmlEscape(name);
    out += "\">\n\t<param name=\"Local\" value=\"";
    out += HtmlEscape(local);
    out += "\">\n\t</OBJECT>\n";
}

} // namespace

std::string HtmlEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x80) {
                out += c;
            } else if (const Utf8Sequence sequence = Utf8SequenceAt(text, i); sequence.length > 0) {
                AppendCharacterReference(out, sequence.code);
                i += sequence.length;
                continue;
            } else {
                AppendCharacterReference(out, static_cast<unsigned char>(c));
            }
        }
        ++i;
    }
    return out;
}

void SortLikeLists(std::vector<CategoryUnits>& categories) {
    std::stable_sort(categories.begin(), categories.end(),
                     [](const CategoryUnits& a, const CategoryUnits& b) {
                         return LessIgnoringCase(a.category, b.category);
                     });
    for (CategoryUnits& category : categories)
        std::stable_sort(category.units.begin(), category.units.end(), LessIgnoringCase);
}

std::string AbbreviationsTopic(const std::vector<CategoryUnits>& categories, std::string_view dataVersion) {
    std::string out =
        "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"windows-1252\">\n"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">\n"
        "<title>Units and Abbreviations</title>\n"
        "<link rel=\"stylesheet\" type=\"text/css\" href=\"brisko.css\">\n</head>\n<body>\n"
        "<h1>Units and Abbreviations</h1>\n"
        "<p>These are the categories of measure Brisko knows and the units of each, written as they appear "
        "in "
        "the <b>Convert From</b> and <b>To</b> boxes. The abbreviation of a unit follows its name in "
        "parentheses. Any unit of a category converts to any other unit of the same category.</p>\n";
    if (!dataVersion.empty())
        out += "<p>Conversion data version " + HtmlEscape(dataVersion) + ".</p>\n";
    out += "<p class=\"categories\">";
    for (std::size_t i = 0; i < categories.size(); ++i) {
        if (i > 0)
            out += " | ";
        out += "<a href=\"#" + Anchor(i) + "\">" + HtmlEscape(categories[i].category) + "</a>";
    }
    out += "</p>\n";
    for (std::size_t i = 0; i < categories.size(); ++i) {
        const CategoryUnits& category = categories[i];
        out += "<h2><a name=\"" + Anchor(i) + "\" id=\"" + Anchor(i) + "\"></a>" +
               HtmlEscape(category.category) + "</h2>\n<ul class=\"units\">\n";
        for (const std::string& unit : category.units)
            out += "<li>" + HtmlEscape(unit) + "</li>\n";
        out += "</ul>\n";
    }
    out += "<p><a href=\"overview.htm\">Brisko Help</a> | <a href=\"quick_start.htm\">Quick Start</a></p>\n"
           "</body>\n</html>\n";
    return out;
}

std::string IndexSitemap(const std::vector<IndexKeyword>& keywords,
                         const std::vector<CategoryUnits>& categories) {
    // Name -> the topics it opens, each with the text of its sub-entry
    // (empty for a name that opens one topic only).
    std::multimap<std::string, std::pair<std::string, std::string>, decltype(&LessIgnoringCase)> entries(
        &LessIgnoringCase);
    for (const IndexKeyword& keyword : keywords)
        entries.emplace(keyword.keyword, std::make_pair(std::string(), keyword.local));
    for (std::size_t i = 0; i < categories.size(); ++i) {
        const std::string local = "abbreviations.htm#" + Anchor(i);
        entries.emplace(categories[i].category, std::make_pair(std::string(), local));
        for (const std::string& unit : categories[i].units)
            entries.emplace(unit, std::make_pair(categories[i].category, local));
    }

    std::string out = "<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML//EN\">\n<HTML>\n<HEAD>\n"
                      "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">\n"
                      "</HEAD>\n<BODY>\n<UL>\n";
    for (auto it = entries.begin(); it != entries.end();) {
        const auto [first, last] = entries.equal_range(it->first);
        if (std::next(first) == last) {
            AppendIndexEntry(out, first->first, first->second.second);
        } else {
            // One name, several topics: the name opens the first, and each
            // topic has a sub-entry named by its category (or the topic's
            // keyword itself for the static ones).
            AppendIndexEntry(out, first->first, first->second.second);
            out += "<UL>\n";
            for (auto sub = first; sub != last; ++sub)
                AppendIndexEntry(out, sub->second.first.empty() ? sub->first : sub->second.first,
                                 sub->second.second);
            out += "</UL>\n";
        }
        it = last;
    }
    out += "</UL>\n</BODY>\n</HTML>\n";
    return out;
}

std::vector<IndexKeyword> ParseKeywords(std::string_view text) {
    std::vector<IndexKeyword> keywords;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const auto bar = line.find('|');
        if (line.empty() || line.front() == '#' || bar == std::string_view::npos)
            continue;
        keywords.push_back({std::string(line.substr(0, bar)), std::string(line.substr(bar + 1))});
    }
    return keywords;
}

} // namespace brisko::help
