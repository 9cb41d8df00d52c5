// Fuzzes the REGEDIT4 hive parser. Besides not crashing, every text the
// parser accepts must survive a round trip: written out and parsed again it
// gives the same content, and writing that gives the same text. The parsed
// content must also keep the hive's own rules (every key's ancestors exist,
// keys and values are filed under their folded names).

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

void CheckRules(const fwl::hive::Hive& hive) {
    if (hive.Find("") == nullptr) {
        Fail("the root key is missing");
    }
    for (const auto& [folded, key] : hive.Keys()) {
        if (fwl::hive::FoldCase(key.path) != folded) {
            Fail("a key is filed under another name than its path");
        }
        const std::size_t slash = key.path.rfind('\\');
        const std::string_view parent =
            slash == std::string::npos ? std::string_view() : std::string_view(key.path).substr(0, slash);
        if (!key.path.empty() && hive.Find(parent) == nullptr) {
            Fail("a key's parent is missing");
        }
        for (const auto& [name, value] : key.values) {
            if (fwl::hive::FoldCase(value.name) != name || !fwl::hive::IsValidValueName(value.name)) {
                Fail("a value is filed under another name or has a name the text form cannot hold");
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto hive = fwl::hive::ParseHive(text, kRoot);
    if (!hive) {
        return 0;
    }
    CheckRules(*hive);
    const std::string written = fwl::hive::WriteHive(*hive, kRoot);
    const auto again = fwl::hive::ParseHive(written, kRoot);
    if (!again) {
        Fail("a written hive does not parse");
    }
    if (!(*again == *hive)) {
        Fail("a written hive parses to other content");
    }
    if (fwl::hive::WriteHive(*again, kRoot) != written) {
        Fail("writing the same content twice gives two texts");
    }
    return 0;
}
