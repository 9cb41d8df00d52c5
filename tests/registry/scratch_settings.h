#pragma once

// A throwaway settings home for one test: XDG_CONFIG_HOME and HOME point into
// a fresh temporary folder, and the machine hive into a file of its own, for
// as long as the object lives; on Windows a fresh key stands in for
// HKEY_CURRENT_USER instead. Also small helpers that read and write the hive
// files and values directly.

#include <fwl/registry_api.h>
#include <fwl/registry_testing.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#ifdef _WIN32
#include "scratch_user_key.h"
#endif

namespace fwl::testing {

#ifdef _WIN32
using ScratchSettings = ScratchUserKey;
#else
class ScratchSettings {
public:
    ScratchSettings() {
        std::string pattern = ::testing::TempDir() + "fwl-registry-test-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "cannot create a temporary folder from " << pattern;
        }
        m_root = pattern;
        Remember("XDG_CONFIG_HOME");
        Remember("HOME");
        setenv("XDG_CONFIG_HOME", ConfigHome().c_str(), 1);
        setenv("HOME", (m_root / "home").c_str(), 1);
        SetLocalMachineHivePathForTesting(MachineHivePath().string());
    }

    ScratchSettings(const ScratchSettings&) = delete;
    ScratchSettings& operator=(const ScratchSettings&) = delete;

    ~ScratchSettings() {
        SetLocalMachineHivePathForTesting("");
        for (const auto& [name, value] : m_saved) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
        std::error_code ignored;
        std::filesystem::permissions(m_root, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(m_root, ignored);
    }

    const std::filesystem::path& Root() const { return m_root; }
    std::filesystem::path ConfigHome() const { return m_root / "config"; }
    std::filesystem::path HiveFolder() const { return ConfigHome() / "fwl-registry"; }
    std::filesystem::path HivePath() const { return HiveFolder() / "HKEY_CURRENT_USER.reg"; }
    std::filesystem::path MachineHivePath() const { return m_root / "machine" / "HKEY_LOCAL_MACHINE.reg"; }

    // The files in the hive folder whose names begin with prefix.
    std::vector<std::filesystem::path> FilesStartingWith(const std::string& prefix) const {
        std::vector<std::filesystem::path> found;
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(HiveFolder(), ignored)) {
            if (entry.path().filename().string().rfind(prefix, 0) == 0) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

private:
    void Remember(const std::string& name) {
        const char* value = std::getenv(name.c_str());
        m_saved.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
    }

    std::filesystem::path m_root;
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

#endif

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

struct StoredValue {
    DWORD type = 0;
    std::string data;

    bool operator==(const StoredValue&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const StoredValue& value) {
    out << "type " << value.type << ", " << value.data.size() << " bytes:";
    for (unsigned char c : value.data) {
        out << ' ' << static_cast<int>(c);
    }
    return out;
}

// The value's type and exact bytes, or nothing when the key or value is missing.
inline std::optional<StoredValue> QueryValue(HKEY root, const std::string& path, const std::string& name) {
    HKEY key = nullptr;
    if (RegOpenKeyEx(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    StoredValue value;
    DWORD size = 0;
    LONG result = RegQueryValueEx(key, name.c_str(), nullptr, &value.type, nullptr, &size);
    if (result == ERROR_SUCCESS) {
        value.data.resize(size);
        result = RegQueryValueEx(key, name.c_str(), nullptr, &value.type,
                                 reinterpret_cast<BYTE*>(value.data.data()), &size);
    }
    RegCloseKey(key);
    return result == ERROR_SUCCESS ? std::optional<StoredValue>(value) : std::nullopt;
}

// Stores exact bytes below HKEY_CURRENT_USER, creating the key. after is the
// byte that follows them in the caller's memory, which Windows may take into
// a REG_SZ value (see LastByteIsDroppedEvenWithoutTerminator).
inline LONG StoreValue(const std::string& path, const std::string& name, DWORD type, const std::string& data,
                       char after = '\0') {
    const std::string buffer = data + after;
    HKEY key = nullptr;
    LONG result = RegCreateKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                 KEY_ALL_ACCESS, nullptr, &key, nullptr);
    if (result != ERROR_SUCCESS) {
        return result;
    }
    result = RegSetValueEx(key, name.c_str(), 0, type, reinterpret_cast<const BYTE*>(buffer.data()),
                           static_cast<DWORD>(data.size()));
    RegCloseKey(key);
    return result;
}

inline bool KeyExists(HKEY root, const std::string& path) {
    HKEY key = nullptr;
    if (RegOpenKeyEx(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return false;
    }
    RegCloseKey(key);
    return true;
}

} // namespace fwl::testing
