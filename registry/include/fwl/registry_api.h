#pragma once

// The registry operations FWLRegistry is built on: the narrow-character
// advapi32 calls, under the same names, with the same arguments and result
// codes. On Windows each one forwards to advapi32. Elsewhere they work on
// per-user hive files in the REGEDIT4 text form:
//   HKEY_CURRENT_USER   ${XDG_CONFIG_HOME:-$HOME/.config}/fwl-registry/HKEY_CURRENT_USER.reg
//   HKEY_LOCAL_MACHINE  /etc/fwl-registry/HKEY_LOCAL_MACHINE.reg (read only)
// A handle names a key by its path and re-reads the hive on every call, so it
// always sees what other processes wrote; reads take no lock. Every change
// re-reads the hive under an inter-process lock and replaces it atomically
// (through a symbolic link, its target), so concurrent writers lose nothing
// and an interrupted writer leaves the previous hive in place. The wait for
// the lock is bounded: a writer stuck holding it makes changes fail with
// ERROR_TIMEOUT after a few seconds, never hang. A hive whose mode does not
// allow writing is not writable. Lines of a hive file that cannot be read
// are skipped and the rest is used (see LastSettingsRead in fwl/registry.h).
// Key names are at most 255 characters and paths at most 512 levels deep.
// Key and value names compare without regard to ASCII letter case and keep
// the spelling they were created with. Nothing here throws.
//
// On Windows the system's registry decides, and differs from the hive in a
// few rules: a REG_SZ text whose count leaves out its terminating zero gets
// the zero that follows it in the caller's memory; creating a subkey needs the
// right in the parent key's security, not in the handle it is named below;
// names may hold line breaks; and one call makes at most 32 levels.
//
// These names are macros in <windows.h>: do not include both in one file.

#include <cstdint>

#include <fwl/registry_export.h>

namespace fwl {

using LONG = std::int32_t;
using DWORD = std::uint32_t;
using BYTE = unsigned char;
using REGSAM = DWORD;

struct HKEY__;
using HKEY = HKEY__*;

// The predefined roots carry advapi32's values (a negative 32-bit number
// widened to a pointer), so that on Windows a handle passes through unchanged.
inline const HKEY HKEY_CURRENT_USER =
    reinterpret_cast<HKEY>(static_cast<std::intptr_t>(static_cast<std::int32_t>(0x80000001u)));
inline const HKEY HKEY_LOCAL_MACHINE =
    reinterpret_cast<HKEY>(static_cast<std::intptr_t>(static_cast<std::int32_t>(0x80000002u)));

// Result codes.
inline constexpr LONG ERROR_SUCCESS = 0;
inline constexpr LONG ERROR_FILE_NOT_FOUND = 2;
inline constexpr LONG ERROR_ACCESS_DENIED = 5;
inline constexpr LONG ERROR_INVALID_HANDLE = 6;
inline constexpr LONG ERROR_OUTOFMEMORY = 14;
inline constexpr LONG ERROR_INVALID_PARAMETER = 87;
inline constexpr LONG ERROR_BAD_PATHNAME = 161;
inline constexpr LONG ERROR_MORE_DATA = 234;
inline constexpr LONG ERROR_BADDB = 1009; // not given here: a damaged hive is read without its damaged lines
inline constexpr LONG ERROR_REGISTRY_IO_FAILED = 1016; // the hive or its folder cannot be read or written
inline constexpr LONG ERROR_KEY_DELETED = 1018;        // the handle's key is gone
inline constexpr LONG ERROR_TIMEOUT = 1460;            // another process held the hive's lock too long

// Access rights.
inline constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
inline constexpr REGSAM KEY_SET_VALUE = 0x0002;
inline constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
inline constexpr REGSAM KEY_NOTIFY = 0x0010;
inline constexpr REGSAM KEY_CREATE_LINK = 0x0020;
inline constexpr REGSAM KEY_READ = 0x20019;
inline constexpr REGSAM KEY_WRITE = 0x20006;
inline constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

// Value types. Any other number is kept as it is.
inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_EXPAND_SZ = 2;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;
inline constexpr DWORD REG_MULTI_SZ = 7;

// RegCreateKeyEx options and dispositions. Every key is stored; volatile
// keys are not offered.
inline constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
inline constexpr DWORD REG_CREATED_NEW_KEY = 1;
inline constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

// Opens an existing key below hKey; an empty or null lpSubKey opens hKey
// itself again. Below HKEY_LOCAL_MACHINE only read access is granted: asking
// for any right that writes gives ERROR_ACCESS_DENIED.
FWLREGISTRY_EXPORT LONG RegOpenKeyEx(HKEY hKey, const char* lpSubKey, DWORD ulOptions, REGSAM samDesired,
                                     HKEY* phkResult) noexcept;

// Copies the value's bytes into lpData, which holds *lpcbData bytes, and
// sets *lpcbData to the value's length. A buffer that is too small gives
// ERROR_MORE_DATA with the needed length and leaves the buffer as it was; a
// null lpData asks for the length only. The bytes are returned exactly as
// stored: no terminating zero is added. A null or empty name is the key's
// default value.
FWLREGISTRY_EXPORT LONG RegQueryValueEx(HKEY hKey, const char* lpValueName, DWORD* lpReserved, DWORD* lpType,
                                        BYTE* lpData, DWORD* lpcbData) noexcept;

// Opens the key below hKey, creating every missing level of the path first.
// A name longer than 255 characters or a path deeper than 512 levels gives
// ERROR_INVALID_PARAMETER. lpClass and lpSecurityAttributes are accepted and
// ignored.
FWLREGISTRY_EXPORT LONG RegCreateKeyEx(HKEY hKey, const char* lpSubKey, DWORD Reserved, char* lpClass,
                                       DWORD dwOptions, REGSAM samDesired, const void* lpSecurityAttributes,
                                       HKEY* phkResult, DWORD* lpdwDisposition) noexcept;

// Stores cbData bytes from lpData as the value, exactly as given (a REG_SZ
// text counts its terminating zero itself; cbData 0 stores a value with no
// data). Needs a handle with KEY_SET_VALUE.
FWLREGISTRY_EXPORT LONG RegSetValueEx(HKEY hKey, const char* lpValueName, DWORD Reserved, DWORD dwType,
                                      const BYTE* lpData, DWORD cbData) noexcept;

// Deletes one key with its values; a key that still has subkeys is kept and
// the result is ERROR_ACCESS_DENIED.
FWLREGISTRY_EXPORT LONG RegDeleteKey(HKEY hKey, const char* lpSubKey) noexcept;

// Releases a handle; closing a predefined root does nothing.
FWLREGISTRY_EXPORT LONG RegCloseKey(HKEY hKey) noexcept;

} // namespace fwl
