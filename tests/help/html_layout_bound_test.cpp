// The layout bound of help topics: small topics as a table of what comes
// out, and deep generated topics, whose every text must come out in markup
// no deeper than the bounds.

#include "help/reader/html_layout_bound.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brisko::help::testing {
namespace {

std::string Repeat(const std::string& text, int count) {
    std::string out;
    for (int i = 0; i < count; ++i)
        out += text;
    return out;
}

TEST(HtmlLayoutBound, SmallTopics) {
    struct Case {
        const char* name;
        std::string html;
        std::string bounded;
    };
    const Case cases[] = {
        {"a plain topic stays as it is",
         "<html><body><h2>Title</h2><p>Text &amp; <b>bold</b>.</p></body></html>",
         "<html><body><h2>Title</h2><p>Text &amp; <b>bold</b>.</p></body></html>"},
        {"attributes stay", "<a href=\"x.htm#a\" class='k'>link</a>",
         "<a href=\"x.htm#a\" class='k'>link</a>"},
        {"markup inside quotes cannot open a tag", "<a title=\"<table>\" alt='a\"b'>x</a>",
         "<a title=\"&lt;table&gt;\" alt='a&quot;b'>x</a>"},
        {"a stray < is text", "1 < 2 <3 </ 4", "1 &lt; 2 &lt;3 &lt;/ 4"},
        {"a tag without its > is text", "a <b class=\"x>", "a &lt;b class=\"x>"},
        {"a name holds no markup", "<b<i>>x</b>", "<b i>>x</b>"},
        {"comments and document types go", "<!DOCTYPE html><!-- <table> -->x<!-- open", "x"},
        {"a close tag with nothing open goes", "</table></div>x", "x"},
        {"a close tag closes what opened after its element", "<div><b><i>x</div>y",
         "<div><b><i>x</i></b></div>y"},
        {"self-closed elements get their close tag", "<div/><p />x", "<div></div><p ></p>x"},
        {"empty elements are closed at once", "<meta charset=utf-8><input>",
         "<meta charset=utf-8></meta><input></input>"},
        {"line breaks and pictures stay as they are", "a<br>b<img src=\"x.png\"><hr/>",
         "a<br>b<img src=\"x.png\"><hr>"},
        {"a picture keeps both dimensions", "<img src=\"x.png\" width=\"48\" height=\"48\">",
         "<img src=\"x.png\" width=\"48\" height=\"48\">"},
        {"a picture's lone width goes", "<img src=\"x.png\" WIDTH = '48' alt=\"\">",
         "<img src=\"x.png\"  alt=\"\">"},
        {"a picture's lone height goes", "<img height=48 width-x=1>", "<img  width-x=1>"},
        {"other elements keep a lone width", "<table width=\"100%\"><tr><td>x</td></tr></table>",
         "<table width=\"100%\"><tr><td>x</td></tr></table>"},
        {"style text holds no tags", "<style>p{}</div><table></style>x",
         "<style>p{}&lt;/div>&lt;table></style>x"},
        {"tag names in any case", "<TABLE><Tr><TD>x</td></TR></table>", "<table><tr><td>x</td></tr></table>"},
        {"a fifth table and its rows and cells go, their text set apart",
         Repeat("<table><tr><td>", 5) + "x" + Repeat("</td></tr></table>", 5),
         Repeat("<table><tr><td>", 4) + "   x   " + Repeat("</td></tr></table>", 4)},
        {"a ninth list and its items go", Repeat("<ul><li>", 9) + "x", Repeat("<ul><li>", 8) + "  x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BoundHtmlLayout(c.html), c.bounded);
    }
}

// The deepest nesting of the markup, counted by a plain reading of well-formed
// tags, and its text.
struct Shape {
    int depth = 0;
    int tables = 0;
    int lists = 0;
    std::string text;
};

Shape ShapeOf(const std::string& html) {
    Shape shape;
    std::vector<std::string> open;
    int tables = 0;
    int lists = 0;
    for (std::size_t i = 0; i < html.size();) {
        if (html[i] != '<') {
            if (html[i] != ' ')
                shape.text += html[i];
            ++i;
            continue;
        }
        const std::size_t end = html.find('>', i);
        std::string name = html.substr(i + 1, end - i - 1);
        name = name.substr(0, name.find(' '));
        i = end + 1;
        if (name.starts_with('/')) {
            name.erase(0, 1);
            EXPECT_FALSE(open.empty());
            EXPECT_EQ(open.back(), name);
            open.pop_back();
            tables -= name == "table";
            lists -= name == "ul" || name == "ol";
            continue;
        }
        if (name == "br")
            continue;
        open.push_back(name);
        tables += name == "table";
        lists += name == "ul" || name == "ol";
        shape.depth = std::max(shape.depth, static_cast<int>(open.size()));
        shape.tables = std::max(shape.tables, tables);
        shape.lists = std::max(shape.lists, lists);
    }
    return shape;
}

TEST(HtmlLayoutBound, DeepTopicsKeepTheirTextWithinTheBounds) {
    struct Case {
        const char* name;
        std::string open;
        std::string close;
        int levels;
    };
    const Case cases[] = {
        {"nested tables", "<table border=\"1\"><tr><td>", "</td></tr></table>", 30},
        {"very deep tables", "<table><tr><td>", "</td></tr></table>", 20000},
        {"nested lists", "<ol><li>", "</li></ol>", 1000},
        {"blocks", "<div>", "</div>", 40000},
        {"inline elements", "<span><b>", "</b></span>", 20000},
        {"a mixture", "<table><tr><td><ul><li><div><p><i>", "</i></p></div></li></ul></td></tr></table>",
         5000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string html;
        std::string text;
        for (int i = 0; i < c.levels; ++i) {
            const std::string word = "w" + std::to_string(i);
            html += c.open + word;
            text += word;
        }
        for (int i = 0; i < c.levels; ++i)
            html += c.close;
        const Shape shape = ShapeOf(BoundHtmlLayout(html));
        EXPECT_EQ(shape.text, text);
        EXPECT_LE(shape.depth, kMaxElementDepth);
        EXPECT_LE(shape.tables, kMaxTableDepth);
        EXPECT_LE(shape.lists, kMaxListDepth);
    }
}

} // namespace
} // namespace brisko::help::testing
