// RegOverridePredefKey maps the predefined HKEY_CURRENT_USER handle of this
// process to another open key, so the library under test, which always
// starts from HKEY_CURRENT_USER, works below the scratch key unchanged.

#include "scratch_user_key.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace fwl::testing {

namespace {

const char* const kScratchParent = "Software\\FWLRegistry tests";

} // namespace

ScratchUserKey::ScratchUserKey() {
    static int s_count = 0;
    m_path = std::string(kScratchParent) + "\\" + std::to_string(GetCurrentProcessId()) + "-" +
             std::to_string(++s_count);
    HKEY scratch = nullptr;
    LONG result = RegCreateKeyExA(HKEY_CURRENT_USER, m_path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                  KEY_ALL_ACCESS, nullptr, &scratch, nullptr);
    if (result == ERROR_SUCCESS) {
        result = RegOverridePredefKey(HKEY_CURRENT_USER, scratch);
        RegCloseKey(scratch);
    }
    if (result != ERROR_SUCCESS) {
        ADD_FAILURE() << "cannot stand a scratch key in for HKEY_CURRENT_USER: error " << result;
    }
}

ScratchUserKey::~ScratchUserKey() {
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegDeleteTreeA(HKEY_CURRENT_USER, m_path.c_str());
    RegDeleteKeyA(HKEY_CURRENT_USER, m_path.c_str());
    RegDeleteKeyA(HKEY_CURRENT_USER, kScratchParent); // kept while another scratch key is in it
}

} // namespace fwl::testing
