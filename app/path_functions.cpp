// PathFunctions on POSIX: stat, a directory walk for wildcard searches,
// an access check for the folder check, and the XDG user-dirs file for the
// documents folder.

#include "app/path_functions.h"

#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <optional>
#include <pwd.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace brisko {
namespace {

bool IsHidden(std::string_view name) { return !name.empty() && name.front() == '.'; }

bool IsOrdinaryFile(const std::string& strPath) {
    struct stat info {};
    return ::stat(strPath.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool HasWildcards(std::string_view name) { return name.find_first_of("*?") != std::string_view::npos; }

// * matches any run of characters (also none), ? exactly one; everything
// else matches itself. Backtracks only to the last *, which is enough for
// patterns without character classes.
bool MatchesPattern(std::string_view pattern, std::string_view name) {
    std::size_t p = 0;
    std::size_t n = 0;
    std::size_t starP = std::string_view::npos;
    std::size_t starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

std::string WithTrailingSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

std::string NonEmptyEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

// XDG_DOCUMENTS_DIR from a user-dirs.dirs file, read the way xdg-user-dirs
// reads it: XDG_DOCUMENTS_DIR="$HOME/..." or ="/absolute/...", backslash
// escapes inside the quotes, the last such line winning. Anything else on a
// line makes the line not count.
std::optional<std::string> ReadXdgDocumentsDir(const std::string& strFile, const std::string& strHome) {
    std::ifstream file(strFile, std::ios::binary);
    if (!file)
        return std::nullopt;
    constexpr std::string_view kName = "XDG_DOCUMENTS_DIR";
    std::optional<std::string> found;
    std::string line;
    while (std::getline(file, line)) {
        std::string_view rest = line;
        auto skipBlanks = [&rest] {
            while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
                rest.remove_prefix(1);
        };
        skipBlanks();
        if (rest.substr(0, kName.size()) != kName)
            continue;
        rest.remove_prefix(kName.size());
        skipBlanks();
        if (rest.empty() || rest.front() != '=')
            continue;
        rest.remove_prefix(1);
        skipBlanks();
        if (rest.empty() || rest.front() != '"')
            continue;
        rest.remove_prefix(1);

        std::string folder;
        if (rest.substr(0, 5) == "$HOME") {
            rest.remove_prefix(5);
            folder = strHome;
            if (!rest.empty() && rest.front() != '/' && rest.front() != '"')
                folder += '/';
        } else if (rest.empty() || rest.front() != '/') {
            continue;
        }
        while (!rest.empty() && rest.front() != '"') {
            if (rest.front() == '\\' && rest.size() > 1)
                rest.remove_prefix(1);
            folder += rest.front();
            rest.remove_prefix(1);
        }
        found = folder.empty() ? std::string("/") : folder;
    }
    return found;
}

} // namespace

std::string JoinPath(const std::string& folder, std::string_view name) {
    return WithTrailingSlash(folder).append(name);
}

bool FileExists(const std::string& strPath) {
    if (strPath.empty() || strPath.back() == '/' || strPath.find('\0') != std::string::npos)
        return false;
    const auto slash = strPath.find_last_of('/');
    const std::string_view name =
        slash == std::string::npos ? std::string_view(strPath) : std::string_view(strPath).substr(slash + 1);
    if (!HasWildcards(name))
        return !IsHidden(name) && IsOrdinaryFile(strPath);

    std::string folder = slash == std::string::npos ? std::string(".") : strPath.substr(0, slash);
    if (folder.empty())
        folder = "/";
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), &::closedir);
    if (!dir)
        return false;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string_view entryName = entry->d_name;
        if (!IsHidden(entryName) && MatchesPattern(name, entryName) &&
            IsOrdinaryFile(JoinPath(folder, entryName)))
            return true;
    }
    return false;
}

bool FolderExists(const std::string& strPath) {
    if (strPath.empty() || strPath.find('\0') != std::string::npos)
        return false;
    // Asks what chdir would check (a folder, which this process may enter)
    // without entering it: the current folder is never touched, so a current
    // folder that cannot be opened or has been removed changes nothing.
    return IsFolder(strPath) && ::faccessat(AT_FDCWD, strPath.c_str(), X_OK, AT_EACCESS) == 0;
}

bool EntryExists(const std::string& strPath) {
    struct stat info {};
    return ::lstat(strPath.c_str(), &info) == 0;
}

std::string HomeFolder() {
    std::string home = NonEmptyEnvironment("HOME");
    if (home.empty()) {
        std::vector<char> buffer(16384);
        passwd account{};
        passwd* result = nullptr;
        if (::getpwuid_r(::getuid(), &account, buffer.data(), buffer.size(), &result) == 0 &&
            result != nullptr && result->pw_dir != nullptr)
            home = result->pw_dir;
    }
    while (home.size() > 1 && home.back() == '/')
        home.pop_back();
    return home.empty() ? std::string("/") : home;
}

std::string DocumentsFolder() {
    const std::string home = HomeFolder();
    std::string configHome = NonEmptyEnvironment("XDG_CONFIG_HOME");
    if (configHome.empty())
        configHome = JoinPath(home, ".config");
    const std::string documents = ReadXdgDocumentsDir(JoinPath(configHome, "user-dirs.dirs"), home)
                                      .value_or(JoinPath(home, "Documents"));
    return WithTrailingSlash(IsFolder(documents) ? documents : home);
}

std::string ProgramFolder() {
    std::string target(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", target.data(), target.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= target.size())
        return ".";
    target.resize(static_cast<std::size_t>(n));
    const auto slash = target.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : target.substr(0, slash);
}

std::string ProgramFilePath(const std::string& strProgramFolder, const std::string& strName) {
    const std::string beside = JoinPath(strProgramFolder, strName);
    if (IsOrdinaryFile(beside))
        return beside;
    std::string folder = strProgramFolder;
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    constexpr std::string_view kBin = "/bin";
    const bool inBin =
        folder == "bin" || (folder.size() >= kBin.size() &&
                            std::string_view(folder).substr(folder.size() - kBin.size()) == kBin);
    if (!inBin)
        return beside;
    // "<prefix>/bin" and "bin" (relative to the current folder) alike.
    const std::string prefix = folder.substr(0, folder.size() - 3);
    return prefix + "share/brisko/" + strName;
}

std::string ProgramFilePath(const std::string& strName) { return ProgramFilePath(ProgramFolder(), strName); }

bool IsFolder(const std::string& strPath) {
    struct stat info {};
    return ::stat(strPath.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string ParentFolder(const std::string& strPath) {
    const auto slash = strPath.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return strPath.substr(0, slash);
}

std::string BaseName(const std::string& strPath) {
    const auto slash = strPath.find_last_of('/');
    return slash == std::string::npos ? strPath : strPath.substr(slash + 1);
}

} // namespace brisko
