#include "help/reader/html_help_sitemap.h"

#include <cctype>
#include <optional>
#include <utility>

#include "app/text_encoding.h"

namespace brisko::help {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

struct Tag {
    std::string name;                                            // lower case, "/ul" for a closing tag
    std::vector<std::pair<std::string, std::string>> attributes; // names in lower case, values decoded
    std::string Attribute(std::string_view attribute) const {
        for (const auto& [key, value] : attributes) {
            if (key == attribute)
                return value;
        }
        return {};
    }
};

// Reads the tag that starts at html[at] == '<' and moves at past it.
std::optional<Tag> ReadTag(std::string_view html, std::size_t& at) {
    if (html.substr(at, 4) == "<!--") {
        const auto end = html.find("-->", at + 4);
        at = end == std::string_view::npos ? html.size() : end + 3;
        return std::nullopt;
    }
    std::size_t i = at + 1;
    const std::size_t nameStart = i;
    while (i < html.size() && !IsSpace(html[i]) && html[i] != '>' && !(html[i] == '/' && i > nameStart))
        ++i;
    Tag tag{Lower(html.substr(nameStart, i - nameStart)), {}};
    while (i < html.size() && html[i] != '>') {
        if (IsSpace(html[i]) || html[i] == '/') {
            ++i;
            continue;
        }
        const std::size_t keyStart = i;
        while (i < html.size() && !IsSpace(html[i]) && html[i] != '=' && html[i] != '>')
            ++i;
        std::string key = Lower(html.substr(keyStart, i - keyStart));
        while (i < html.size() && IsSpace(html[i]))
            ++i;
        std::string value;
        if (i < html.size() && html[i] == '=') {
            ++i;
            while (i < html.size() && IsSpace(html[i]))
                ++i;
            if (i < html.size() && (html[i] == '"' || html[i] == '\'')) {
                const char quote = html[i++];
                const auto end = html.find(quote, i);
                const std::size_t stop = end == std::string_view::npos ? html.size() : end;
                value = DecodeHtmlEntities(html.substr(i, stop - i));
                i = stop == html.size() ? stop : stop + 1;
            } else {
                const std::size_t valueStart = i;
                while (i < html.size() && !IsSpace(html[i]) && html[i] != '>')
                    ++i;
                value = DecodeHtmlEntities(html.substr(valueStart, i - valueStart));
            }
        }
        tag.attributes.emplace_back(std::move(key), std::move(value));
    }
    at = i < html.size() ? i + 1 : html.size();
    return tag;
}

} // namespace

std::string DecodeHtmlEntities(std::string_view text) {
    static const std::pair<std::string_view, unsigned long> kNamed[] = {
        {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xA0}};
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An entity is short; looking further for its ';' would cost time
        // for every '&' of a long text without one.
        const auto near = text[i] == '&' ? text.substr(i, 11).find(';') : std::string_view::npos;
        const auto semicolon = near == std::string_view::npos ? near : i + near;
        if (semicolon == std::string_view::npos) {
            out += text[i];
            continue;
        }
        const std::string_view entity = text.substr(i + 1, semicolon - i - 1);
        std::optional<unsigned long> code;
        if (entity.size() > 1 && entity[0] == '#') {
            const bool hex = entity[1] == 'x' || entity[1] == 'X';
            const std::string_view digits = entity.substr(hex ? 2 : 1);
            unsigned long value = 0;
            bool valid = !digits.empty();
            for (char c : digits) {
                const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                                  : hex && std::isxdigit(static_cast<unsigned char>(c))
                                      ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                                      : -1;
                if (digit < 0 || value > 0x10FFFF) {
                    valid = false;
                    break;
                }
                value = value * (hex ? 16 : 10) + static_cast<unsigned long>(digit);
            }
            if (valid)
                code = value;
        } else {
            for (const auto& [name, value] : kNamed) {
                if (entity == name)
                    code = value;
            }
        }
        if (!code) {
            out += text[i];
            continue;
        }
        // A zero character would end the text where it is used.
        AppendUtf8(out, *code == 0 ? char32_t{0xFFFD} : static_cast<char32_t>(*code));
        i = semicolon;
    }
    return out;
}

std::vector<SitemapEntry> ParseSitemap(std::string_view html) {
    std::vector<SitemapEntry> root;
    // The lists entries are added to, innermost last, each with its level
    // (1 for the outermost). A <UL> opens the children of the entry before
    // it; a <UL> with no entry before it (the outermost one), or one below
    // the deepest level, goes on adding to the same list.
    struct OpenList {
        std::vector<SitemapEntry>* entries;
        std::size_t level;
    };
    std::vector<OpenList> lists{{&root, 1}};
    std::optional<SitemapEntry> open; // inside <OBJECT type="text/sitemap">

    for (std::size_t at = html.find('<'); at != std::string_view::npos && at < html.size();
         at = html.find('<', at)) {
        const std::optional<Tag> tag = ReadTag(html, at);
        if (!tag)
            continue;
        if (tag->name == "ul") {
            const OpenList current = lists.back();
            if (current.entries->empty() || lists.size() == 1 || current.level >= kDeepestSitemapLevel)
                lists.push_back(current);
            else
                lists.push_back({&current.entries->back().children, current.level + 1});
        } else if (tag->name == "/ul") {
            if (lists.size() > 1)
                lists.pop_back();
        } else if (tag->name == "object") {
            if (Lower(tag->Attribute("type")) == "text/sitemap")
                open.emplace();
        } else if (tag->name == "param" && open) {
            const std::string name = Lower(tag->Attribute("name"));
            // An index entry may name itself twice ("Name" and a "See Also"
            // text); the first name is the one shown.
            if (name == "name" && open->name.empty())
                open->name = tag->Attribute("value");
            else if (name == "local" && open->local.empty())
                open->local = tag->Attribute("value");
        } else if (tag->name == "/object" && open) {
            if (!open->name.empty())
                lists.back().entries->push_back(std::move(*open));
            open.reset();
        }
    }
    return root;
}

} // namespace brisko::help
