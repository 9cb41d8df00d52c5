// Windows: the registry operations are advapi32's own narrow-character
// functions; this file only adapts the argument types. <windows.h> would turn
// the names of fwl/registry_api.h into macros, so the six entry points are
// declared here by hand, exactly as advapi32 exports them. Handles, root
// values, access masks, types and result codes are advapi32's, so they pass
// through unchanged.

#include <fwl/registry.h>
#include <fwl/registry_api.h>
#include <fwl/registry_testing.h>

struct HKEY__;

extern "C" {
__declspec(dllimport) long __stdcall RegOpenKeyExA(HKEY__* hKey, const char* lpSubKey,
                                                   unsigned long ulOptions, unsigned long samDesired,
                                                   HKEY__** phkResult);
__declspec(dllimport) long __stdcall RegQueryValueExA(HKEY__* hKey, const char* lpValueName,
                                                      unsigned long* lpReserved, unsigned long* lpType,
                                                      unsigned char* lpData, unsigned long* lpcbData);
__declspec(dllimport) long __stdcall RegCreateKeyExA(HKEY__* hKey, const char* lpSubKey,
                                                     unsigned long Reserved, char* lpClass,
                                                     unsigned long dwOptions, unsigned long samDesired,
                                                     void* lpSecurityAttributes, HKEY__** phkResult,
                                                     unsigned long* lpdwDisposition);
__declspec(dllimport) long __stdcall RegSetValueExA(HKEY__* hKey, const char* lpValueName,
                                                    unsigned long Reserved, unsigned long dwType,
                                                    const unsigned char* lpData, unsigned long cbData);
__declspec(dllimport) long __stdcall RegDeleteKeyA(HKEY__* hKey, const char* lpSubKey);
__declspec(dllimport) long __stdcall RegCloseKey(HKEY__* hKey);
}

namespace fwl {

namespace {

::HKEY__* Native(HKEY key) { return reinterpret_cast<::HKEY__*>(key); }

// advapi32 counts in unsigned long, this interface in 32-bit DWORD: copies
// an optional in/out count across.
class Count {
public:
    explicit Count(DWORD* value)
        : m_value(value)
        , m_native(value != nullptr ? *value : 0) {}
    Count(const Count&) = delete;
    Count& operator=(const Count&) = delete;
    ~Count() {
        if (m_value != nullptr) {
            *m_value = static_cast<DWORD>(m_native);
        }
    }
    unsigned long* Get() { return m_value != nullptr ? &m_native : nullptr; }

private:
    DWORD* m_value;
    unsigned long m_native;
};

} // namespace

LONG RegOpenKeyEx(HKEY hKey, const char* lpSubKey, DWORD ulOptions, REGSAM samDesired,
                  HKEY* phkResult) noexcept {
    ::HKEY__* native = nullptr;
    const LONG result = ::RegOpenKeyExA(Native(hKey), lpSubKey, ulOptions, samDesired,
                                        phkResult != nullptr ? &native : nullptr);
    if (phkResult != nullptr) {
        *phkResult = reinterpret_cast<HKEY>(native);
    }
    return result;
}

LONG RegQueryValueEx(HKEY hKey, const char* lpValueName, DWORD* lpReserved, DWORD* lpType, BYTE* lpData,
                     DWORD* lpcbData) noexcept {
    Count reserved(lpReserved);
    Count type(lpType);
    Count length(lpcbData);
    return ::RegQueryValueExA(Native(hKey), lpValueName, reserved.Get(), type.Get(), lpData, length.Get());
}

LONG RegCreateKeyEx(HKEY hKey, const char* lpSubKey, DWORD Reserved, char* lpClass, DWORD dwOptions,
                    REGSAM samDesired, const void* lpSecurityAttributes, HKEY* phkResult,
                    DWORD* lpdwDisposition) noexcept {
    ::HKEY__* native = nullptr;
    Count disposition(lpdwDisposition);
    const LONG result = ::RegCreateKeyExA(Native(hKey), lpSubKey, Reserved, lpClass, dwOptions, samDesired,
                                          const_cast<void*>(lpSecurityAttributes),
                                          phkResult != nullptr ? &native : nullptr, disposition.Get());
    if (phkResult != nullptr) {
        *phkResult = reinterpret_cast<HKEY>(native);
    }
    return result;
}

LONG RegSetValueEx(HKEY hKey, const char* lpValueName, DWORD Reserved, DWORD dwType, const BYTE* lpData,
                   DWORD cbData) noexcept {
    return ::RegSetValueExA(Native(hKey), lpValueName, Reserved, dwType, lpData, cbData);
}

LONG RegDeleteKey(HKEY hKey, const char* lpSubKey) noexcept {
    return ::RegDeleteKeyA(Native(hKey), lpSubKey);
}

LONG RegCloseKey(HKEY hKey) noexcept { return ::RegCloseKey(Native(hKey)); }

// The system's registry has no settings file of ours to damage.
SettingsReadReport LastSettingsRead() { return {}; }

// The machine hive is the real HKEY_LOCAL_MACHINE here; tests cannot move it.
void SetLocalMachineHivePathForTesting(const std::string& /*strPath*/) {}

} // namespace fwl
