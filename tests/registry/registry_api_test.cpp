// The registry operations of fwl/registry_api.h: result codes, buffers,
// handles, paths and access rights, and the read-only machine hive.

#include <fwl/registry_api.h>

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "scratch_settings.h"

namespace {

using namespace fwl;
using fwl::testing::QueryValue;
using fwl::testing::StoredValue;
using fwl::testing::StoreValue;

class RegistryApiTest : public ::testing::Test {
protected:
    // Opens an existing key below HKEY_CURRENT_USER; the test fails when it cannot.
    HKEY Open(const char* path, REGSAM access = KEY_ALL_ACCESS) {
        HKEY key = nullptr;
        EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, path, 0, access, &key), ERROR_SUCCESS) << path;
        return key;
    }

    fwl::testing::ScratchSettings m_settings;
};

TEST_F(RegistryApiTest, QueryFillsTheCallersBufferOnlyWhenTheValueFits) {
    ASSERT_EQ(StoreValue("Software\\Test", "Name", REG_SZ, std::string("hello", 6)), ERROR_SUCCESS);
    HKEY key = Open("Software\\Test", KEY_READ);

    DWORD type = 0;
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueEx(key, "Name", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(size, 6u);

    BYTE buffer[8];
    std::memset(buffer, '#', sizeof buffer);
    size = 5;
    EXPECT_EQ(RegQueryValueEx(key, "Name", nullptr, nullptr, buffer, &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 6u);
    EXPECT_EQ(buffer[0], '#') << "a failed query leaves the buffer as it was";

    size = 6;
    EXPECT_EQ(RegQueryValueEx(key, "NAME", nullptr, nullptr, buffer, &size), ERROR_SUCCESS);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 8), std::string("hello\0##", 8));

    DWORD reserved = 0;
    EXPECT_EQ(RegQueryValueEx(key, "Name", &reserved, nullptr, nullptr, &size), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegQueryValueEx(key, "Name", nullptr, nullptr, buffer, nullptr), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegQueryValueEx(key, "Other", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
}

TEST_F(RegistryApiTest, HandlesAreCheckedAndClosedOnce) {
    ASSERT_EQ(StoreValue("Software\\Test", "Name", REG_SZ, "x"), ERROR_SUCCESS);
    HKEY key = Open("Software\\Test");
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueEx(key, "Name", nullptr, nullptr, nullptr, &size), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegSetValueEx(key, "Name", 0, REG_SZ, nullptr, 0), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCloseKey(HKEY_CURRENT_USER), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(nullptr), ERROR_INVALID_HANDLE);
}

TEST_F(RegistryApiTest, AHandleSeesItsKeyDeleted) {
    ASSERT_EQ(StoreValue("Software\\Test", "Name", REG_SZ, "x"), ERROR_SUCCESS);
    HKEY key = Open("Software\\Test");
    ASSERT_EQ(RegDeleteKey(HKEY_CURRENT_USER, "Software\\Test"), ERROR_SUCCESS);
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueEx(key, "Name", nullptr, nullptr, nullptr, &size), ERROR_KEY_DELETED);
    EXPECT_EQ(RegSetValueEx(key, "Name", 0, REG_SZ, nullptr, 0), ERROR_KEY_DELETED);
    EXPECT_FALSE(fwl::testing::KeyExists(HKEY_CURRENT_USER, "Software\\Test"))
        << "a set must not recreate it";
    RegCloseKey(key);
}

TEST_F(RegistryApiTest, AReadHandleCannotWrite) {
    ASSERT_EQ(StoreValue("Software\\Test", "Name", REG_SZ, "x", '#'), ERROR_SUCCESS);
    HKEY key = Open("Software\\Test", KEY_READ);
    EXPECT_EQ(RegSetValueEx(key, "Name", 0, REG_SZ, reinterpret_cast<const BYTE*>("y"), 2),
              ERROR_ACCESS_DENIED);
    // Creating a subkey: the hive checks the rights of the handle it is named
    // below. Windows checks the parent key's own security instead (a handle
    // only says where the path starts), and that lets this user create.
    HKEY child = nullptr;
    const LONG created = RegCreateKeyEx(key, "Child", 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                                        nullptr, &child, nullptr);
#ifdef _WIN32
    EXPECT_EQ(created, ERROR_SUCCESS);
    RegCloseKey(child);
#else
    EXPECT_EQ(created, ERROR_ACCESS_DENIED);
#endif
    RegCloseKey(key);
    EXPECT_EQ(QueryValue(HKEY_CURRENT_USER, "Software\\Test", "Name"), (StoredValue{REG_SZ, "x"}));
}

TEST_F(RegistryApiTest, CreateMakesEveryLevelAndTellsWhetherItDid) {
    HKEY key = nullptr;
    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\A\\B\\C", 0, nullptr, REG_OPTION_NON_VOLATILE,
                             KEY_ALL_ACCESS, nullptr, &key, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    RegCloseKey(key);
    for (const char* path : {"Software", "Software\\A", "Software\\A\\B", "software\\a\\b\\c"}) {
        EXPECT_TRUE(fwl::testing::KeyExists(HKEY_CURRENT_USER, path)) << path;
    }
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "SOFTWARE\\a\\b\\c", 0, nullptr, REG_OPTION_NON_VOLATILE,
                             KEY_ALL_ACCESS, nullptr, &key, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);

    // A subkey of an open handle.
    HKEY child = nullptr;
    ASSERT_EQ(RegCreateKeyEx(key, "D", 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &child,
                             &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    RegCloseKey(child);
    RegCloseKey(key);
    EXPECT_TRUE(fwl::testing::KeyExists(HKEY_CURRENT_USER, "Software\\A\\B\\C\\D"));
}

struct PathCase {
    const char* name;
    const char* path;
    LONG expected;
};

std::ostream& operator<<(std::ostream& out, const PathCase& row) { return out << row.name; }

class RegistryApiPathTest : public RegistryApiTest, public ::testing::WithParamInterface<PathCase> {};

// "Software\A\B" exists; doubled and trailing backslashes are skipped names.
TEST_P(RegistryApiPathTest, OpensAsTheRegistryDoes) {
    ASSERT_EQ(StoreValue("Software\\A\\B", "Name", REG_SZ, "x"), ERROR_SUCCESS);
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, GetParam().path, 0, KEY_READ, &key), GetParam().expected);
    if (key != nullptr) {
        RegCloseKey(key);
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, RegistryApiPathTest,
                         ::testing::Values(PathCase{"Plain", "Software\\A\\B", ERROR_SUCCESS},
                                           PathCase{"OtherCase", "SOFTWARE\\a\\b", ERROR_SUCCESS},
                                           PathCase{"TrailingBackslash", "Software\\A\\B\\", ERROR_SUCCESS},
                                           PathCase{"DoubledBackslash", "Software\\\\A\\B", ERROR_SUCCESS},
                                           PathCase{"EmptyIsTheRootItself", "", ERROR_SUCCESS},
                                           PathCase{"LeadingBackslash", "\\Software\\A", ERROR_BAD_PATHNAME},
                                           PathCase{"Missing", "Software\\A\\C", ERROR_FILE_NOT_FOUND},
                                           PathCase{"NotAPrefix", "Software\\A\\BB", ERROR_FILE_NOT_FOUND}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RegistryApiTest, DeleteTakesOneKeyWithoutSubkeys) {
    ASSERT_EQ(StoreValue("Software\\A\\B", "Name", REG_SZ, "x"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, "Software\\A"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, "Software\\A\\X"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, ""), ERROR_ACCESS_DENIED) << "the root itself";
    EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, "software\\a\\b"), ERROR_SUCCESS);
    EXPECT_FALSE(fwl::testing::KeyExists(HKEY_CURRENT_USER, "Software\\A\\B"));
    EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, "Software\\A"), ERROR_SUCCESS);
    EXPECT_TRUE(fwl::testing::KeyExists(HKEY_CURRENT_USER, "Software"));
}

#ifndef _WIN32
// The hive's text form only: Windows's registry takes line breaks in names,
// and volatile keys.
TEST_F(RegistryApiTest, NamesTheTextFormCannotHoldAreRefused) {
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Two\nLines", 0, nullptr, REG_OPTION_NON_VOLATILE,
                             KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_INVALID_PARAMETER);
    EXPECT_EQ(StoreValue("Software\\Test", "Two\r\nLines", REG_SZ, "x"), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Test", 0, nullptr, 1 /* volatile */,
                             KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_INVALID_PARAMETER);
}

#endif

// Key names of up to 255 characters and paths of up to 512 levels. The hive
// enforces both: longer names and deeper paths are refused with
// ERROR_INVALID_PARAMETER, and a path of any allowed depth is made in one
// call. On Windows the system's registry decides. It documents the same
// limits but makes at most 32 levels in one call, so the deep path is made in
// steps there. Wine, which runs the Windows build's tests, takes names of 256
// characters and sets no depth limit: on Windows the refused name is 257
// characters long and the refused depth is not checked.
#ifdef _WIN32
constexpr std::size_t kFirstRefusedNameLength = 257;
constexpr int kLevelsPerCall = 32;
#else
constexpr std::size_t kFirstRefusedNameLength = 256;
constexpr int kLevelsPerCall = 512;
#endif

TEST_F(RegistryApiTest, KeysBeyondTheLimitsAreRefused) {
    HKEY key = nullptr;
    const auto create = [&key](HKEY parent, const std::string& path) {
        return RegCreateKeyEx(parent, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                              nullptr, &key, nullptr);
    };
    const std::string longest(255, 'n');
    EXPECT_EQ(create(HKEY_CURRENT_USER, longest), ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_TRUE(fwl::testing::KeyExists(HKEY_CURRENT_USER, longest));
    const std::string tooLong(kFirstRefusedNameLength, 'n');
    EXPECT_EQ(create(HKEY_CURRENT_USER, tooLong), ERROR_INVALID_PARAMETER);
    EXPECT_FALSE(fwl::testing::KeyExists(HKEY_CURRENT_USER, tooLong));

    // 512 levels named "k", kLevelsPerCall of them in each call.
    std::string step = "k";
    for (int i = 1; i < kLevelsPerCall; ++i) {
        step += "\\k";
    }
    HKEY parent = HKEY_CURRENT_USER;
    for (int made = 0; made < 512; made += kLevelsPerCall) {
        ASSERT_EQ(create(parent, step), ERROR_SUCCESS) << made << " levels made";
        RegCloseKey(parent);
        parent = key;
    }
    HKEY deepest = nullptr;
    EXPECT_EQ(RegOpenKeyEx(parent, "", 0, KEY_READ, &deepest), ERROR_SUCCESS);
    RegCloseKey(deepest);
#ifndef _WIN32
    EXPECT_EQ(create(parent, "k"), ERROR_INVALID_PARAMETER);
    const std::string tooDeep = step + "\\k";
    EXPECT_EQ(create(HKEY_CURRENT_USER, tooDeep), ERROR_INVALID_PARAMETER);
    EXPECT_FALSE(fwl::testing::KeyExists(HKEY_CURRENT_USER, tooDeep));
#endif
    RegCloseKey(parent);
}

#ifndef _WIN32
// The machine hive here is a file of the test's own; on Windows
// HKEY_LOCAL_MACHINE is the system's, which no test may change.
class MachineHiveTest : public RegistryApiTest {
protected:
    void SetUp() override {
        fwl::testing::WriteFile(
            m_settings.MachineHivePath(),
            "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\n"
            "\"PATH\"=\"C:\\\\Program Files\\\\msinfo32.exe\"\n\n");
    }
};

TEST_F(MachineHiveTest, IsReadable) {
    EXPECT_EQ(QueryValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH"),
              (StoredValue{REG_SZ, std::string("C:\\Program Files\\msinfo32.exe") + '\0'}));
    EXPECT_EQ(QueryValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO"),
              std::nullopt);
}

TEST_F(MachineHiveTest, RefusesEveryWrite) {
    const std::string before = fwl::testing::ReadFile(m_settings.MachineHivePath());
    const char* path = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
    HKEY key = nullptr;
    // 0x2003F: KEY_READ with the rights to set values and create subkeys.
    for (REGSAM access : {KEY_ALL_ACCESS, KEY_WRITE, REGSAM{0x2003F}, REGSAM{KEY_SET_VALUE}}) {
        EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, path, 0, access, &key), ERROR_ACCESS_DENIED) << access;
        EXPECT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\New", 0, nullptr, REG_OPTION_NON_VOLATILE,
                                 access, nullptr, &key, nullptr),
                  ERROR_ACCESS_DENIED)
            << access;
    }
    EXPECT_EQ(RegDeleteKey(HKEY_LOCAL_MACHINE, path), ERROR_ACCESS_DENIED);
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, path, 0, KEY_READ, &key), ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueEx(key, "PATH", 0, REG_SZ, nullptr, 0), ERROR_ACCESS_DENIED);
    RegCloseKey(key);
    EXPECT_EQ(fwl::testing::ReadFile(m_settings.MachineHivePath()), before);
}
#endif

} // namespace
