// Finding a file by its shown name on POSIX: lstat for the parts that exist
// as written, a readdir walk over the folder for those that do not.

#include "app/shown_file_name.h"

#include <algorithm>
#include <dirent.h>
#include <memory>
#include <string_view>
#include <sys/stat.h>
#include <vector>

#include "app/path_functions.h"
#include "app/text_encoding.h"

namespace brisko {
namespace {

// What a lossy UTF-8 decoder puts in place of bytes it cannot decode.
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

std::string Join(const std::string& folder, std::string_view name) {
    std::string path = folder;
    if (!path.empty() && path.back() != '/')
        path += '/';
    return path.append(name);
}

std::vector<std::string_view> Parts(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (end > start)
            parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

struct EntryMatch {
    ShownNameMatch match = ShownNameMatch::None;
    std::string strName;
};

EntryMatch FindEntry(const std::string& strFolder, std::string_view shownName, const FileNameDecoder& decode,
                     std::size_t maxEntries) {
    const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(strFolder.c_str()), ::closedir);
    if (!folder)
        return {};
    EntryMatch found;
    std::size_t entries = 0;
    while (const dirent* entry = ::readdir(folder.get())) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        if (++entries > maxEntries)
            return {};
        const std::string raw(name);
        if (decode(raw) != shownName)
            continue;
        if (found.match == ShownNameMatch::Found)
            return {ShownNameMatch::Several, {}};
        found = {ShownNameMatch::Found, raw};
    }
    return found;
}

} // namespace

std::vector<std::string> FilesNamedInAnotherEncoding(const std::string& strFolder, std::size_t maxEntries) {
    const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(strFolder.c_str()), ::closedir);
    if (!folder)
        return {};
    std::vector<std::string> names;
    std::size_t entries = 0;
    while (const dirent* entry = ::readdir(folder.get())) {
        if (++entries > maxEntries + 2) // "." and ".." count too
            return {};
        const std::string_view name = entry->d_name;
        if (IsValidUtf8(name))
            continue;
        struct stat info {};
        if (::fstatat(::dirfd(folder.get()), entry->d_name, &info, 0) == 0 && S_ISREG(info.st_mode))
            names.emplace_back(name);
    }
    return names;
}

ShownPath FindPathByShownName(const std::string& strShownPath, const FileNameDecoder& decode,
                              std::size_t maxEntries) {
    if (strShownPath.empty())
        return {ShownNameMatch::None, strShownPath};
    if (EntryExists(strShownPath))
        return {ShownNameMatch::AsWritten, strShownPath};

    std::string resolved = strShownPath.front() == '/' ? "/" : "";
    for (const std::string_view part : Parts(strShownPath)) {
        const std::string asWritten = Join(resolved, part);
        if (EntryExists(asWritten)) {
            resolved = asWritten;
            continue;
        }
        if (part.find(kReplacementCharacter) == std::string_view::npos)
            return {ShownNameMatch::None, strShownPath};
        const EntryMatch entry = FindEntry(resolved.empty() ? "." : resolved, part, decode, maxEntries);
        if (entry.match != ShownNameMatch::Found)
            return {entry.match, strShownPath};
        resolved = Join(resolved, entry.strName);
    }
    return {ShownNameMatch::Found, resolved};
}

} // namespace brisko
