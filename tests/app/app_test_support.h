#pragma once

// A fixture for the application core's tests: every test gets its own
// scratch folder with a throwaway HOME and XDG_CONFIG_HOME (so the registry
// hive, the XDG user-dirs file and the documents folder are the test's own),
// a pinned regional number format, and helpers to write and read files as
// raw bytes. Everything is put back and removed afterwards.

#include <fwl/number_text.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <unistd.h>

namespace brisko::testing {

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "brisko-app-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
        m_home = m_root + "/home";
        m_config = m_root + "/config";
        std::filesystem::create_directories(m_home);
        std::filesystem::create_directories(m_config);
        m_savedHome = Saved("HOME");
        m_savedConfig = Saved("XDG_CONFIG_HOME");
        ::setenv("HOME", m_home.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", m_config.c_str(), 1);
        fwl::SetRegionalNumberSettings({".", ","});
    }

    void TearDown() override {
        Restore("HOME", m_savedHome);
        Restore("XDG_CONFIG_HOME", m_savedConfig);
        std::error_code error;
        std::filesystem::permissions(m_root, std::filesystem::perms::owner_all, error);
        std::filesystem::remove_all(m_root, error);
    }

    // A path inside the scratch folder.
    std::string Scratch(const std::string& name) const { return m_root + "/" + name; }

    std::string WriteFile(const std::string& name, const std::string& bytes) const {
        const std::string path = Scratch(name);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    static std::string ReadFile(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    std::string HivePath() const { return m_config + "/fwl-registry/HKEY_CURRENT_USER.reg"; }

    std::string m_root;
    std::string m_home;
    std::string m_config;

private:
    static std::optional<std::string> Saved(const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }

    static void Restore(const char* name, const std::optional<std::string>& value) {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }

    std::optional<std::string> m_savedHome;
    std::optional<std::string> m_savedConfig;
};

} // namespace brisko::testing
