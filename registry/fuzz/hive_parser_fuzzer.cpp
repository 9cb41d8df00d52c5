// Fuzzes the REGEDIT4 hive parser. Besides not crashing, whatever the parser
// reads from any text must survive a round trip: written out, it parses again
// without a skipped line to the same content, and writing that gives the same
// text. The parsed content must also keep the hive's own rules (keys within
// the limits, keys and values filed under their folded names), and the written text may not be much larger
// than the text read, so that nothing grows out of proportion.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "hive.h"

namespace {

constexpr std::string_view kRoot = "HKEY_CURRENT_USER";

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "hive_parser_fuzzer: %s\n", what);
    std::abort();
}

void CheckKey(const fwl::hive::Key& key, std::size_t depth) {
    if (depth > fwl::hive::kMaxKeyDepth) {
        Fail("a key is deeper than the limit");
    }
    for (const auto& [name, value] : key.values) {
        if (fwl::hive::FoldCase(value.name) != name || !fwl::hive::IsValidValueName(value.name)) {
            Fail("a value is filed under another name or has a name the text form cannot hold");
        }
    }
    for (const auto& [folded, subkey] : key.subkeys) {
        if (subkey == nullptr || fwl::hive::FoldCase(subkey->name) != folded ||
            !fwl::hive::IsValidKeyName(subkey->name)) {
            Fail("a key is filed under another name or has a name beyond the limits");
        }
        CheckKey(*subkey, depth + 1);
    }
}

void CheckRules(const fwl::hive::Hive& hive) {
    if (!hive.Root().name.empty()) {
        Fail("the root key has a name");
    }
    CheckKey(hive.Root(), 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = fwl::hive::ParseHive(text, kRoot);
    const fwl::hive::Hive& hive = parsed.hive;
    CheckRules(hive);
    const std::string written = fwl::hive::WriteHive(hive, kRoot);
    // A written value may take about three times its bytes (hex), plus the
    // header and a section per key named in the text.
    if (written.size() > 64 + 4 * text.size()) {
        Fail("the written hive is out of proportion to the text read");
    }
    const auto again = fwl::hive::ParseHive(written, kRoot);
    if (again.skippedLines != 0) {
        Fail("a written hive has lines that cannot be read");
    }
    if (!(again.hive == hive)) {
        Fail("a written hive parses to other content");
    }
    if (fwl::hive::WriteHive(again.hive, kRoot) != written) {
        Fail("writing the same content twice gives two texts");
    }
    return 0;
}
