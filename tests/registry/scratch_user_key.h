#pragma once

// Windows: a fresh key stands in for the whole of HKEY_CURRENT_USER in this
// process for as long as the object lives, and is deleted with everything
// below it afterwards; the counterpart of a throwaway XDG_CONFIG_HOME where
// the settings are a hive file. Kept apart from fwl/registry_api.h because
// <windows.h> turns the registry functions' names into macros.

#include <string>

namespace fwl::testing {

class ScratchUserKey {
public:
    ScratchUserKey();
    ScratchUserKey(const ScratchUserKey&) = delete;
    ScratchUserKey& operator=(const ScratchUserKey&) = delete;
    ~ScratchUserKey();

private:
    std::string m_path; // below the real HKEY_CURRENT_USER
};

} // namespace fwl::testing
