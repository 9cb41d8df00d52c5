#pragma once

// The sitemap files of a compiled help file: the table of contents (.hhc)
// and the index (.hhk). Both are HTML with nested <UL> lists whose <LI>
// items hold an <OBJECT type="text/sitemap"> with <param> elements; "Name"
// is the entry's text and "Local" the topic it opens. A <UL> right after an
// entry holds that entry's children.
//
// The reader is forgiving, as help viewers are: tags and attribute names in
// any case, quoted or bare values, unclosed <LI>, stray </UL>. Entries
// without a name are dropped. Nesting is bounded: entries below
// kDeepestSitemapLevel join the children of the deepest entry, so nothing
// is lost and whatever walks the tree recursively stays within its stack. Values are decoded from HTML
// entities and kept as UTF-8.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace brisko::help {

struct SitemapEntry {
    std::string name;
    std::string local; // "" for an entry that only groups others
    std::vector<SitemapEntry> children;
};

inline constexpr std::size_t kDeepestSitemapLevel = 64;

std::vector<SitemapEntry> ParseSitemap(std::string_view html);

// Decodes &amp; &lt; &gt; &quot; &apos; &#NNN; and &#xHH; into UTF-8; any
// other & stays as it is.
std::string DecodeHtmlEntities(std::string_view text);

} // namespace brisko::help
