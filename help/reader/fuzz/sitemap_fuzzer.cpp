// Fuzzes the table of contents and index parser with any bytes as the
// sitemap. Besides not crashing, no entry may lie deeper than the parser's
// bound, and every entry has a name, since nameless ones are dropped.

#include "help/reader/html_help_sitemap.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view html(reinterpret_cast<const char*>(data), size);
    const std::vector<brisko::help::SitemapEntry> root = brisko::help::ParseSitemap(html);
    std::vector<std::pair<const brisko::help::SitemapEntry*, std::size_t>> pending;
    for (const auto& entry : root)
        pending.emplace_back(&entry, 1);
    while (!pending.empty()) {
        const auto [entry, level] = pending.back();
        pending.pop_back();
        if (level > brisko::help::kDeepestSitemapLevel || entry->name.empty())
            std::abort();
        for (const auto& child : entry->children)
            pending.emplace_back(&child, level + 1);
    }
    (void)brisko::help::DecodeHtmlEntities(html);
    return 0;
}
