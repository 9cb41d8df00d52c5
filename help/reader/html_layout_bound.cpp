// The layout bound of help topics: one pass over the HTML, tag by tag,
// with a stack of the elements open in the topic as written.

#include "help/reader/html_layout_bound.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace brisko::help {
namespace {

// Elements that the HTML parser never gives children: written as they are.
constexpr std::string_view kChildless[] = {"br", "hr", "img"};

// Elements that HTML leaves unclosed but a parser might keep open: each is
// written with its close tag right after it, so that it never nests.
constexpr std::string_view kEmpty[] = {"area", "base",  "col",    "embed", "input", "link",
                                       "meta", "param", "source", "track", "wbr"};

// The parts of a table and of a list, dropped with a table or list past the
// bound so that they do not end up in the cells or items around it.
constexpr std::string_view kTableParts[] = {"caption", "col", "colgroup", "tbody", "td",
                                            "tfoot",   "th",  "thead",    "tr"};
constexpr std::string_view kListParts[] = {"dd", "dt", "li"};
constexpr std::string_view kLists[] = {"dl", "ol", "ul", "menu"};

// Elements whose text would run into the next block's when their tags go.
constexpr std::string_view kBlocks[] = {
    "address", "blockquote", "center", "dd", "div", "dl",    "dt", "h1", "h2", "h3", "h4",   "h5",
    "h6",      "li",         "ol",     "p",  "pre", "table", "td", "th", "tr", "ul", "menu", "caption"};

// Elements whose content is not markup: read up to their close tag.
constexpr std::string_view kRawText[] = {"script", "style"};

template <std::size_t N> bool OneOf(const std::string_view (&names)[N], std::string_view name) {
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

bool IsAsciiAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// A tag as read: its name in lower case, its attributes as written (between
// the name and the closing ">"), and whether it closed itself ("/>").
struct Tag {
    std::string name;
    std::string_view attributes;
    bool selfClosing = false;
    bool closing = false;
};

// Reads the tag whose "<" is at html[pos]; the position after its ">", or
// npos when there is no tag (a stray "<", or no ">" before the end).
std::size_t ReadTag(std::string_view html, std::size_t pos, Tag& tag) {
    std::size_t i = pos + 1;
    tag.closing = i < html.size() && html[i] == '/';
    if (tag.closing)
        ++i;
    if (i >= html.size() || !IsAsciiAlpha(html[i]))
        return std::string_view::npos;
    tag.name.clear();
    // A name of letters, digits and "-_:."; anything else after it counts
    // with the attributes, where a "<" is left out.
    while (i < html.size() && (IsAsciiAlpha(html[i]) || (html[i] >= '0' && html[i] <= '9') ||
                               html[i] == '-' || html[i] == '_' || html[i] == ':' || html[i] == '.'))
        tag.name += ToLower(html[i++]);
    const std::size_t attributesStart = i;
    char quote = 0;
    for (; i < html.size(); ++i) {
        const char c = html[i];
        if (quote != 0) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            tag.attributes = html.substr(attributesStart, i - attributesStart);
            tag.selfClosing = false;
            std::size_t last = tag.attributes.size();
            while (last > 0 && IsSpace(tag.attributes[last - 1]))
                --last;
            if (last > 0 && tag.attributes[last - 1] == '/') {
                tag.selfClosing = true;
                tag.attributes = tag.attributes.substr(0, last - 1);
            }
            return i + 1;
        }
    }
    return std::string_view::npos;
}

// Attributes as written, with nothing in them that another reading of
// quotes could take for the end of the tag or the start of another.
void AppendAttributes(std::string& out, std::string_view attributes) {
    char quote = 0;
    for (const char c : attributes) {
        if (quote != 0) {
            if (c == quote) {
                quote = 0;
                out += c;
            } else if (c == '<') {
                out += "&lt;";
            } else if (c == '>') {
                out += "&gt;";
            } else if (c == '"' || c == '\'') {
                out += c == '"' ? "&quot;" : "&#39;";
            } else {
                out += c;
            }
        } else if (c == '"' || c == '\'') {
            quote = c;
            out += c;
        } else if (c != '<') {
            out += c;
        }
    }
    if (quote != 0)
        out += quote;
}

// One attribute as written, from its name to the end of its value.
struct Attribute {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string name; // in lower case
};

std::vector<Attribute> ReadAttributes(std::string_view attributes) {
    std::vector<Attribute> read;
    std::size_t i = 0;
    while (i < attributes.size()) {
        while (i < attributes.size() && IsSpace(attributes[i]))
            ++i;
        if (i == attributes.size())
            break;
        Attribute attribute;
        attribute.begin = i;
        while (i < attributes.size() && !IsSpace(attributes[i]) && attributes[i] != '=')
            attribute.name += ToLower(attributes[i++]);
        std::size_t j = i;
        while (j < attributes.size() && IsSpace(attributes[j]))
            ++j;
        if (j < attributes.size() && attributes[j] == '=') {
            i = j + 1;
            while (i < attributes.size() && IsSpace(attributes[i]))
                ++i;
            if (i < attributes.size() && (attributes[i] == '"' || attributes[i] == '\'')) {
                const std::size_t close = attributes.find(attributes[i], i + 1);
                i = close == std::string_view::npos ? attributes.size() : close + 1;
            } else {
                while (i < attributes.size() && !IsSpace(attributes[i]))
                    ++i;
            }
        }
        attribute.end = i;
        read.push_back(std::move(attribute));
    }
    return read;
}

// An image's attributes without a width given alone or a height given
// alone. Qt's layout scales a lone dimension by the picture's proportions,
// and for a picture that cannot be loaded (missing, or not a picture) that
// scaling can keep the layout of the whole topic from ever finishing. Both
// dimensions, or neither, are laid out as written.
std::string ImageAttributes(std::string_view attributes) {
    const std::vector<Attribute> read = ReadAttributes(attributes);
    const auto given = [&read](std::string_view name) {
        return std::ranges::any_of(read, [name](const Attribute& a) { return a.name == name; });
    };
    const bool width = given("width");
    const bool height = given("height");
    if (width == height)
        return std::string(attributes);
    std::string kept;
    std::size_t from = 0;
    for (const Attribute& attribute : read) {
        if (attribute.name == "width" || attribute.name == "height") {
            kept.append(attributes.substr(from, attribute.begin - from));
            from = attribute.end;
        }
    }
    kept.append(attributes.substr(from));
    return kept;
}

void AppendOpenTag(std::string& out, const Tag& tag) {
    out += '<';
    out += tag.name;
    const std::string image = tag.name == "img" ? ImageAttributes(tag.attributes) : std::string();
    const std::string_view attributes = tag.name == "img" ? std::string_view(image) : tag.attributes;
    if (!attributes.empty() && !IsSpace(attributes.front()))
        out += ' ';
    AppendAttributes(out, attributes);
    out += '>';
}

void AppendCloseTag(std::string& out, std::string_view name) {
    out += "</";
    out += name;
    out += '>';
}

// Where the text of a raw-text element ends: the "<" of its close tag, or
// the end of the topic.
std::size_t RawTextEnd(std::string_view html, std::size_t pos, std::string_view name) {
    for (std::size_t i = html.find("</", pos); i != std::string_view::npos; i = html.find("</", i + 2)) {
        const std::string_view rest = html.substr(i + 2);
        if (rest.size() < name.size())
            break;
        bool same = true;
        for (std::size_t k = 0; k < name.size() && same; ++k)
            same = ToLower(rest[k]) == name[k];
        if (same)
            return i;
    }
    return html.size();
}

class NestingBound {
public:
    explicit NestingBound(std::string& out)
        : m_out(out) {}

    // True when the tag was written.
    bool Open(const Tag& tag) {
        if (OneOf(kChildless, tag.name)) {
            AppendOpenTag(m_out, tag);
            return true;
        }
        const bool table = tag.name == "table";
        const bool list = OneOf(kLists, tag.name);
        const bool keep = m_depth < kMaxElementDepth && !(table && m_tables >= kMaxTableDepth) &&
                          !(list && m_lists >= kMaxListDepth) &&
                          !(m_droppedTables > 0 && OneOf(kTableParts, tag.name)) &&
                          !(m_droppedLists > 0 && OneOf(kListParts, tag.name));
        if (!keep) {
            SetApart(tag.name);
        } else if (tag.selfClosing || OneOf(kEmpty, tag.name)) {
            AppendOpenTag(m_out, tag);
            AppendCloseTag(m_out, tag.name);
            return true;
        } else {
            AppendOpenTag(m_out, tag);
        }
        if (!tag.selfClosing && !OneOf(kEmpty, tag.name)) {
            m_open.push_back({tag.name, keep});
            ++m_openByName[tag.name];
            Count(m_open.back(), +1);
        }
        return keep;
    }

    // Closes the nearest open element of the name and those opened after
    // it, each kept one with a close tag of its own.
    void Close(const std::string& name) {
        const auto found = m_openByName.find(name);
        if (found == m_openByName.end() || found->second == 0)
            return;
        for (;;) {
            const Element element = std::move(m_open.back());
            m_open.pop_back();
            --m_openByName[element.name];
            Count(element, -1);
            if (element.kept)
                AppendCloseTag(m_out, element.name);
            else
                SetApart(element.name);
            if (element.name == name)
                break;
        }
    }

private:
    struct Element {
        std::string name;
        bool kept;
    };

    void Count(const Element& element, int step) {
        const bool table = element.name == "table";
        const bool list = OneOf(kLists, element.name);
        if (element.kept) {
            m_depth += step;
            m_tables += table ? step : 0;
            m_lists += list ? step : 0;
        } else {
            m_droppedTables += table ? step : 0;
            m_droppedLists += list ? step : 0;
        }
    }

    void SetApart(std::string_view name) {
        if (OneOf(kBlocks, name))
            m_out += ' ';
    }

    std::string& m_out;
    std::vector<Element> m_open;
    std::unordered_map<std::string, int> m_openByName;
    int m_depth = 0;
    int m_tables = 0;
    int m_lists = 0;
    int m_droppedTables = 0;
    int m_droppedLists = 0;
};

} // namespace

std::string BoundHtmlLayout(std::string_view html) {
    std::string out;
    out.reserve(html.size() + html.size() / 8);
    NestingBound bound(out);
    Tag tag;
    std::size_t pos = 0;
    while (pos < html.size()) {
        const std::size_t lt = html.find('<', pos);
        out.append(html.substr(pos, lt == std::string_view::npos ? std::string_view::npos : lt - pos));
        if (lt == std::string_view::npos)
            break;
        pos = lt;
        const std::string_view rest = html.substr(pos);
        if (rest.starts_with("<!--")) {
            // A comment shows nothing: left out, up to its end.
            const std::size_t end = html.find("-->", pos + 4);
            pos = end == std::string_view::npos ? html.size() : end + 3;
            continue;
        }
        if (rest.starts_with("<!") || rest.starts_with("<?")) {
            // A document type or processing instruction shows nothing either.
            const std::size_t end = html.find('>', pos);
            if (end != std::string_view::npos) {
                pos = end + 1;
                continue;
            }
        }
        const std::size_t next = ReadTag(html, pos, tag);
        if (next == std::string_view::npos) {
            out += "&lt;";
            ++pos;
            continue;
        }
        pos = next;
        if (tag.closing) {
            bound.Close(tag.name);
            continue;
        }
        const bool kept = bound.Open(tag);
        if (!tag.selfClosing && OneOf(kRawText, tag.name)) {
            const std::size_t end = RawTextEnd(html, pos, tag.name);
            if (kept) { // its text too, with no tag in it
                for (const char c : html.substr(pos, end - pos)) {
                    if (c == '<')
                        out += "&lt;";
                    else
                        out += c;
                }
            }
            pos = end;
        }
    }
    return out;
}

} // namespace brisko::help
