#include "hive_read_cache.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fwl::hive {

namespace {

struct ParseCache {
    std::mutex mutex;
    ParsedText roots[2];
    ReadReport lastUserRead; // of the per-user hive
};

ParseCache& Cache() {
    static auto* cache = new ParseCache;
    return *cache;
}

ParsedText& EntryOf(ParseCache& cache, Root root) { return cache.roots[root == Root::LocalMachine ? 1 : 0]; }

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    char text[32] = "unknown-time";
    if (::gmtime_r(&now, &parts) != nullptr) {
        std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    }
    return text;
}

std::string FileNameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// A copy of a damaged hive already kept beside it with exactly this text.
std::string FindKeptCopy(const HivePaths& paths, const std::string& text) {
    const std::string prefix = FileNameOf(paths.file) + ".corrupt-";
    DIR* folder = ::opendir(paths.folder.c_str());
    if (folder == nullptr) {
        return {};
    }
    std::string found;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        const std::string candidate = paths.folder + "/" + name;
        struct stat status {};
        std::string kept;
        if (::lstat(candidate.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
            static_cast<std::size_t>(status.st_size) == text.size() && ReadWholeFile(candidate, kept) == 0 &&
            kept == text) {
            found = candidate;
            break;
        }
    }
    ::closedir(folder);
    return found;
}

} // namespace

void RememberWritten(Root root, std::string&& text, Hive&& hive) {
    auto& cache = Cache();
    auto shared = std::make_shared<const Hive>(std::move(hive));
    std::lock_guard lock(cache.mutex);
    ParsedText& entry = EntryOf(cache, root);
    entry.text = std::move(text);
    entry.hive = std::move(shared);
    entry.skippedLines = 0;
    entry.copyPath.clear();
}

void SetLastUserRead(Root root, ReadReport report) {
    if (root != Root::CurrentUser) {
        return;
    }
    auto& cache = Cache();
    std::lock_guard lock(cache.mutex);
    cache.lastUserRead = std::move(report);
}

ReadReport LastUserRead() {
    auto& cache = Cache();
    std::lock_guard lock(cache.mutex);
    return cache.lastUserRead;
}

std::string KeepCopy(const HivePaths& paths, const std::string& text) {
    if (std::string kept = FindKeptCopy(paths, text); !kept.empty()) {
        return kept;
    }
    const std::string base = paths.file + ".corrupt-" + UtcStamp();
    for (int attempt = 1; attempt < 1000; ++attempt) {
        const std::string candidate = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        UniqueFd fd(::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (!fd) {
            if (errno == EEXIST) {
                continue;
            }
            return {};
        }
        if (WriteAll(fd.Get(), text) != 0 || ::fsync(fd.Get()) != 0 || ::close(fd.Release()) != 0) {
            ::unlink(candidate.c_str());
            return {};
        }
        return candidate;
    }
    return {};
}

std::string SetAside(const HivePaths& paths) {
    const std::string base = paths.file + ".corrupt-" + UtcStamp();
    for (int attempt = 1; attempt < 1000; ++attempt) {
        const std::string candidate = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        if (::renameat2(AT_FDCWD, paths.file.c_str(), AT_FDCWD, candidate.c_str(), RENAME_NOREPLACE) == 0) {
            return candidate;
        }
        if (errno != EEXIST) {
            return {};
        }
    }
    return {};
}

ParsedText ParseCached(Root root, const HivePaths& paths, std::string&& text) {
    auto& cache = Cache();
    ParsedText& entry = EntryOf(cache, root);
    {
        std::lock_guard lock(cache.mutex);
        if (entry.hive != nullptr && entry.text == text) {
            return entry;
        }
    }
    auto parsed = ParseHive(text, RootName(root));
    ParsedText result{
        std::move(text), std::make_shared<const Hive>(std::move(parsed.hive)), parsed.skippedLines, {}};
    if (result.skippedLines > 0 && !IsReadOnly(root)) {
        result.copyPath = KeepCopy(paths, result.text);
    }
    std::lock_guard lock(cache.mutex);
    entry = result;
    return result;
}

} // namespace fwl::hive
