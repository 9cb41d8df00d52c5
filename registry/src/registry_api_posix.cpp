// The registry operations over the hive files (see hive_store.h).
//
// A handle is a heap object that names a root, a key path and the rights it
// was opened with; every call looks the key up in a fresh read of the hive,
// so a key deleted meanwhile gives ERROR_KEY_DELETED. Handles are tracked in
// a set, so that a stale or foreign handle gives ERROR_INVALID_HANDLE rather
// than undefined behaviour. Paths are split at backslashes; empty names (a
// doubled or trailing backslash) are skipped as the registry does, while a
// leading backslash is refused.

#include <fwl/registry.h>
#include <fwl/registry_api.h>
#include <fwl/registry_testing.h>

#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "hive_store.h"

namespace fwl {

namespace {

using hive::Root;

constexpr REGSAM kDelete = 0x00010000;
constexpr REGSAM kWriteDac = 0x00040000;
constexpr REGSAM kWriteOwner = 0x00080000;
// The generic and maximum bits are requests, not rights: Grant turns them into concrete rights,
// and they are not kept in a handle.
constexpr REGSAM kMaximumAllowed = 0x02000000;
constexpr REGSAM kGenericAll = 0x10000000;
constexpr REGSAM kGenericWrite = 0x40000000;
constexpr REGSAM kGenericRead = 0x80000000;
// The rights that a read-only root refuses when they are asked for by name.
constexpr REGSAM kWriteRights =
    KEY_SET_VALUE | KEY_CREATE_SUB_KEY | KEY_CREATE_LINK | kDelete | kWriteDac | kWriteOwner;

// The path is relative to the root and has no empty names; an empty path is the root itself. The
// rights are settled when the handle is made, and later calls check them without asking Grant
// again.
struct OpenKey {
    Root root;
    std::string path;
    REGSAM access;
};

// The set owns its objects through plain pointers: Register adds one, and RegCloseKey removes and
// deletes it. The mutex guards the set and also the lifetime of the objects, so a pointer from it
// must not be used after the lock is let go.
struct HandleTable {
    std::mutex mutex;
    std::unordered_set<OpenKey*> live;
};

// Never destroyed, so that a handle closed during shutdown is still found.
HandleTable& Handles() {
    static auto* table = new HandleTable;
    return *table;
}

// Returns a copy made under the lock, so a call can go on with it even if another thread closes
// the handle meanwhile. The two predefined handles are not in the table; they stand for the roots,
// with an empty path and fixed rights.
std::optional<OpenKey> Resolve(HKEY hKey) {
    if (hKey == HKEY_CURRENT_USER) {
        return OpenKey{Root::CurrentUser, {}, KEY_ALL_ACCESS};
    }
    if (hKey == HKEY_LOCAL_MACHINE) {
        return OpenKey{Root::LocalMachine, {}, KEY_READ};
    }
    auto& handles = Handles();
    std::lock_guard lock(handles.mutex);
    auto* key = reinterpret_cast<OpenKey*>(hKey);
    // The handle is compared by address alone and is read through only once it is found here,
    // since a stale one points to freed memory.
    if (handles.live.count(key) == 0) {
        return std::nullopt;
    }
    return *key;
}

// The unique_ptr keeps the object until the insert has succeeded, so an insert that throws leaks
// nothing. From the release on, the table is the owner.
HKEY Register(OpenKey key) {
    auto owned = std::make_unique<OpenKey>(std::move(key));
    auto& handles = Handles();
    std::lock_guard lock(handles.mutex);
    handles.live.insert(owned.get());
    return reinterpret_cast<HKEY>(owned.release());
}

// The rights granted for a request, or nullopt when the root refuses one.
// Below a read-only root only reading is granted, as for a normal user.
std::optional<REGSAM> Grant(Root root, REGSAM desired) {
    const REGSAM most = hive::IsReadOnly(root) ? KEY_READ : KEY_ALL_ACCESS;
    REGSAM rights = desired & ~(kMaximumAllowed | kGenericAll | kGenericWrite | kGenericRead);
    if (desired & kGenericRead) {
        rights |= KEY_READ;
    }
    if (desired & kGenericWrite) {
        rights |= KEY_WRITE;
    }
    if (desired & (kGenericAll | kMaximumAllowed)) {
        rights |= most;
    }
    // A write right asked for below a read-only root fails the whole request, so the caller does
    // not get a handle weaker than it expects. With the maximum bit the caller takes what there
    // is, and the mask below cuts the rights to KEY_READ.
    if (hive::IsReadOnly(root) && (rights & kWriteRights) != 0 && !(desired & kMaximumAllowed)) {
        return std::nullopt;
    }
    return rights & most;
}

// Joins the handle's path and a subkey path into a path without empty names.
LONG JoinPath(const std::string& base, const char* subKey, std::string& path) {
    // From base "Software" and subkey "A\\B\" (a doubled and a trailing backslash) comes
    // "Software\A\B". A null or empty subkey gives the base itself, so the handle's own key.
    path = base;
    if (subKey == nullptr) {
        return ERROR_SUCCESS;
    }
    std::string_view rest(subKey);
    if (!rest.empty() && rest.front() == '\\') {
        return ERROR_BAD_PATHNAME;
    }
    while (!rest.empty()) {
        const std::size_t slash = rest.find('\\');
        const std::string_view name = rest.substr(0, slash);
        if (!name.empty()) {
            if (!path.empty()) {
                path += '\\';
            }
            path += name;
        }
        if (slash == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(slash + 1);
    }
    return ERROR_SUCCESS;
}

// The open key behind a handle and the full path of a subkey below it: the
// first steps of every call that names a subkey.
LONG ResolveSubKey(HKEY hKey, const char* lpSubKey, std::optional<OpenKey>& parent, std::string& path) {
    // The handle is checked before the path, so a bad handle is reported even when the path is bad
    // too. Callers may dereference parent only after ERROR_SUCCESS.
    parent = Resolve(hKey);
    if (!parent) {
        return ERROR_INVALID_HANDLE;
    }
    return JoinPath(parent->path, lpSubKey, path);
}

// The API functions are noexcept, so an exception that got out of one would end the process. Each
// runs its body in here, which turns running out of memory and other exceptions into error codes.
template <typename Body> LONG Guarded(Body&& body) noexcept {
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return ERROR_OUTOFMEMORY;
    } catch (...) {
        return ERROR_REGISTRY_IO_FAILED;
    }
}

} // namespace

// Looks the key up once and stores only its path and rights in the handle, not its content. Apart
// from a null phkResult, a failed call leaves the caller's handle null.
LONG RegOpenKeyEx(HKEY hKey, const char* lpSubKey, DWORD /*ulOptions*/, REGSAM samDesired,
                  HKEY* phkResult) noexcept {
    return Guarded([&]() -> LONG {
        if (phkResult == nullptr) {
            return ERROR_INVALID_PARAMETER;
        }
        *phkResult = nullptr;
        std::optional<OpenKey> parent;
        std::string path;
        if (const LONG result = ResolveSubKey(hKey, lpSubKey, parent, path); result != ERROR_SUCCESS) {
            return result;
        }
        // Decided before the hive is read, so a refused right gives ERROR_ACCESS_DENIED whether or
        // not the key exists.
        const auto rights = Grant(parent->root, samDesired);
        if (!rights) {
            return ERROR_ACCESS_DENIED;
        }
        std::shared_ptr<const hive::Hive> content;
        if (const LONG result = hive::ReadHive(parent->root, content); result != ERROR_SUCCESS) {
            return result;
        }
        if (content->Find(path) == nullptr) {
            return ERROR_FILE_NOT_FOUND;
        }
        *phkResult = Register(OpenKey{parent->root, std::move(path), *rights});
        return ERROR_SUCCESS;
    });
}

// Reads a value in one call or in two: with a null lpData it succeeds and reports only type and
// size, so that the caller can provide a buffer that fits.
LONG RegQueryValueEx(HKEY hKey, const char* lpValueName, DWORD* lpReserved, DWORD* lpType, BYTE* lpData,
                     DWORD* lpcbData) noexcept {
    return Guarded([&]() -> LONG {
        const auto key = Resolve(hKey);
        if (!key) {
            return ERROR_INVALID_HANDLE;
        }
        if (lpReserved != nullptr || (lpData != nullptr && lpcbData == nullptr)) {
            return ERROR_INVALID_PARAMETER;
        }
        if ((key->access & KEY_QUERY_VALUE) == 0) {
            return ERROR_ACCESS_DENIED;
        }
        std::shared_ptr<const hive::Hive> content;
        if (const LONG result = hive::ReadHive(key->root, content); result != ERROR_SUCCESS) {
            return result;
        }
        // The handle stays valid when its key is deleted by someone else; the missing key shows
        // only here.
        const hive::Key* stored = content->Find(key->path);
        if (stored == nullptr) {
            return ERROR_KEY_DELETED;
        }
        // Values are stored under their folded names, so the name is folded before the search. A
        // null name means the unnamed value, as the empty text does.
        const auto value = stored->values.find(hive::FoldCase(lpValueName != nullptr ? lpValueName : ""));
        if (value == stored->values.end()) {
            return ERROR_FILE_NOT_FOUND;
        }
        // A reference into the shared hive, which content keeps alive until the call returns.
        const std::string& data = value->second.data;
        if (data.size() > std::numeric_limits<DWORD>::max()) {
            return ERROR_MORE_DATA;
        }
        const auto size = static_cast<DWORD>(data.size());
        if (lpType != nullptr) {
            *lpType = value->second.type;
        }
        // For 5 bytes of data and a buffer of 4, nothing is copied, the size is set to 5 and the
        // call gives ERROR_MORE_DATA. The type has been set by then.
        if (lpData != nullptr && *lpcbData < size) {
            *lpcbData = size;
            return ERROR_MORE_DATA;
        }
        if (lpData != nullptr) {
            data.copy(reinterpret_cast<char*>(lpData), size);
        }
        if (lpcbData != nullptr) {
            *lpcbData = size;
        }
        return ERROR_SUCCESS;
    });
}

// Opens the key or creates it, in two stages: a read without the lock, and a change under the lock
// only if that read did not find the key.
LONG RegCreateKeyEx(HKEY hKey, const char* lpSubKey, DWORD /*Reserved*/, char* /*lpClass*/, DWORD dwOptions,
                    REGSAM samDesired, const void* /*lpSecurityAttributes*/, HKEY* phkResult,
                    DWORD* lpdwDisposition) noexcept {
    return Guarded([&]() -> LONG {
        if (phkResult == nullptr || lpSubKey == nullptr || dwOptions != REG_OPTION_NON_VOLATILE) {
            return ERROR_INVALID_PARAMETER;
        }
        *phkResult = nullptr;
        std::optional<OpenKey> parent;
        std::string path;
        if (const LONG result = ResolveSubKey(hKey, lpSubKey, parent, path); result != ERROR_SUCCESS) {
            return result;
        }
        if (!hive::IsValidKeyPath(path)) {
            return ERROR_INVALID_PARAMETER;
        }
        const auto rights = Grant(parent->root, samDesired);
        if (!rights) {
            return ERROR_ACCESS_DENIED;
        }

        // Most calls find the key there already and need no lock and no write.
        DWORD disposition = REG_OPENED_EXISTING_KEY;
        std::shared_ptr<const hive::Hive> content;
        const LONG read = hive::ReadHive(parent->root, content);
        // The read result is tested first because content may be null after a failure. For a
        // writable root a failed read still goes on to ModifyHive, which reads again under the
        // lock and returns its own error.
        if (read != ERROR_SUCCESS || content->Find(path) == nullptr) {
            if (hive::IsReadOnly(parent->root)) {
                return read != ERROR_SUCCESS ? read : ERROR_ACCESS_DENIED;
            }
            // The parent handle needs this right only when the key has to be made; opening an
            // existing key through this function does not ask for it.
            if ((parent->access & KEY_CREATE_SUB_KEY) == 0) {
                return ERROR_ACCESS_DENIED;
            }
            const LONG result =
                hive::ModifyHive(parent->root, [&](hive::Hive& current, bool& modified) -> LONG {
                    // Looked up again because the hive may have changed since the read above:
                    // nothing is created through a handle whose own key is gone.
                    if (current.Find(parent->path) == nullptr) {
                        return ERROR_KEY_DELETED;
                    }
                    // Another writer may have made the key between the read and the lock. Create
                    // then returns false, the disposition says opened, and the hive is not
                    // rewritten.
                    modified = current.Create(path);
                    disposition = modified ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
                    return ERROR_SUCCESS;
                });
            if (result != ERROR_SUCCESS) {
                return result;
            }
        }
        *phkResult = Register(OpenKey{parent->root, std::move(path), *rights});
        if (lpdwDisposition != nullptr) {
            *lpdwDisposition = disposition;
        }
        return ERROR_SUCCESS;
    });
}

LONG RegSetValueEx(HKEY hKey, const char* lpValueName, DWORD Reserved, DWORD dwType, const BYTE* lpData,
                   DWORD cbData) noexcept {
    return Guarded([&]() -> LONG {
        const auto key = Resolve(hKey);
        if (!key) {
            return ERROR_INVALID_HANDLE;
        }
        const std::string_view name = lpValueName != nullptr ? lpValueName : "";
        if (Reserved != 0 || (lpData == nullptr && cbData != 0) || !hive::IsValidValueName(name)) {
            return ERROR_INVALID_PARAMETER;
        }
        if ((key->access & KEY_SET_VALUE) == 0) {
            return ERROR_ACCESS_DENIED;
        }
        // Copied before the lock is taken, so running out of memory here leaves the files
        // untouched. Null data with a zero size is stored as an empty value.
        std::string data;
        if (lpData != nullptr) {
            data.assign(reinterpret_cast<const char*>(lpData), cbData);
        }
        // ModifyHive runs the change at most once, which is why data can be moved out of it. A
        // change that is retried would need its own copy.
        return hive::ModifyHive(key->root, [&](hive::Hive& current, bool& modified) -> LONG {
            hive::Key* stored = current.Find(key->path);
            if (stored == nullptr) {
                return ERROR_KEY_DELETED;
            }
            // An unchanged value is not written again: the hive would be the same.
            modified = hive::Hive::SetValue(*stored, name, dwType, std::move(data));
            return ERROR_SUCCESS;
        });
    });
}

LONG RegDeleteKey(HKEY hKey, const char* lpSubKey) noexcept {
    return Guarded([&]() -> LONG {
        if (lpSubKey == nullptr) {
            return ERROR_INVALID_PARAMETER;
        }
        std::optional<OpenKey> parent;
        std::string path;
        if (const LONG result = ResolveSubKey(hKey, lpSubKey, parent, path); result != ERROR_SUCCESS) {
            return result;
        }
        // Only a root itself has an empty path here. An empty subkey name on any other handle
        // means that handle's own key, which can be deleted.
        if (path.empty() || hive::IsReadOnly(parent->root)) {
            return ERROR_ACCESS_DENIED;
        }
        return hive::ModifyHive(parent->root, [&](hive::Hive& current, bool& modified) -> LONG {
            if (current.Find(path) == nullptr) {
                return ERROR_FILE_NOT_FOUND;
            }
            // Deleting is not recursive: while "A\B" exists, deleting "A" is refused, so a tree
            // has to be removed from its leaves up. The values of a key go with it.
            if (current.HasSubkeys(path)) {
                return ERROR_ACCESS_DENIED;
            }
            current.Erase(path);
            modified = true;
            return ERROR_SUCCESS;
        });
    });
}

LONG RegCloseKey(HKEY hKey) noexcept {
    return Guarded([&]() -> LONG {
        // The predefined handles are constants rather than heap objects, so closing one succeeds
        // without doing anything.
        if (hKey == HKEY_CURRENT_USER || hKey == HKEY_LOCAL_MACHINE) {
            return ERROR_SUCCESS;
        }
        auto* key = reinterpret_cast<OpenKey*>(hKey);
        {
            auto& handles = Handles();
            std::lock_guard lock(handles.mutex);
            // The erase decides which of two closing threads deletes the object: the second finds
            // nothing and gets ERROR_INVALID_HANDLE.
            if (handles.live.erase(key) == 0) {
                return ERROR_INVALID_HANDLE;
            }
        }
        // Needs no lock: the pointer has left the table, and Resolve copies under the mutex, so no
        // other call still reads the object.
        delete key;
        return ERROR_SUCCESS;
    });
}

// If the report cannot be copied, an empty one is returned, which looks the same as a read that
// skipped no lines.
SettingsReadReport LastSettingsRead() {
    try {
        hive::ReadReport report = hive::LastUserRead();
        return {report.skippedLines, std::move(report.copyPath)};
    } catch (...) {
        return {};
    }
}

// Applies to the whole process from the next call on, because the path is looked up anew for each
// read. An empty path brings back the default one.
void SetLocalMachineHivePathForTesting(const std::string& strPath) {
    try {
        hive::SetLocalMachinePath(strPath);
    } catch (...) {
        // Out of memory while copying a path: the old setting stays.
    }
}

} // namespace fwl
