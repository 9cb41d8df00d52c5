// Registry: each method applies the "NA" marker to its arguments, builds the
// key path from the properties and makes one round of registry calls (open or
// create, one operation, close) through fwl/registry_api.h. Every failure,
// an exception included, becomes the method's plain result.

#include <fwl/registry.h>
#include <fwl/registry_api.h>

#include <limits>

namespace fwl {

namespace {

constexpr const char* kMarker = "NA";

// Takes the argument unless it is the marker, which keeps the value before.
void TakeUnlessMarker(std::string& field, const std::string& value) {
    if (value != kMarker) {
        field = value;
    }
}

// GetKey's buffer: 254 characters and their terminating zero.
constexpr DWORD kReadBufferSize = 255;

// Closes the key however the method is left.
class KeyCloser {
public:
    explicit KeyCloser(HKEY key)
        : m_key(key) {}
    KeyCloser(const KeyCloser&) = delete;
    KeyCloser& operator=(const KeyCloser&) = delete;
    ~KeyCloser() { RegCloseKey(m_key); }

private:
    HKEY m_key;
};

} // namespace

std::string Registry::KeyPath() const {
    return "Software\\" + m_companyName + "\\" + m_configName + "\\" + m_section;
}

bool Registry::DeleteKey(const std::string& strSection, const std::string& strKeyName) {
    try {
        TakeUnlessMarker(m_section, strSection);
        // Here the empty text is the marker: only a name given changes KeyName.
        if (!strKeyName.empty()) {
            m_keyName = strKeyName;
        }
        return RegDeleteKey(HKEY_CURRENT_USER, KeyPath().c_str()) == ERROR_SUCCESS;
    } catch (...) {
        return false;
    }
}

std::string Registry::GetKey(const std::string& strSection, const std::string& strKeyName,
                             const std::string& strDefault) {
    try {
        TakeUnlessMarker(m_section, strSection);
        TakeUnlessMarker(m_keyName, strKeyName);
        HKEY key = nullptr;
        if (RegOpenKeyEx(HKEY_CURRENT_USER, KeyPath().c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
            return strDefault;
        }
        KeyCloser closer(key);
        BYTE buffer[kReadBufferSize] = {};
        DWORD length = kReadBufferSize;
        if (RegQueryValueEx(key, m_keyName.c_str(), nullptr, nullptr, buffer, &length) != ERROR_SUCCESS ||
            length == 0) {
            return strDefault;
        }
        // The length counts a terminating zero, so the last byte is dropped
        // whatever it is: a text stored without one loses its last character.
        return std::string(reinterpret_cast<const char*>(buffer), length - 1);
    } catch (...) {
        try {
            return strDefault;
        } catch (...) {
            return {};
        }
    }
}

bool Registry::SaveKey(const std::string& strKeyValue, const std::string& strSection,
                       const std::string& strKeyName) {
    try {
        TakeUnlessMarker(m_section, strSection);
        TakeUnlessMarker(m_keyName, strKeyName);
        TakeUnlessMarker(m_keyValue, strKeyValue);
        if (m_keyValue.size() >= std::numeric_limits<DWORD>::max()) {
            return false;
        }
        HKEY key = nullptr;
        DWORD disposition = 0;
        if (RegCreateKeyEx(HKEY_CURRENT_USER, KeyPath().c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                           KEY_ALL_ACCESS, nullptr, &key, &disposition) != ERROR_SUCCESS) {
            return false;
        }
        KeyCloser closer(key);
        // The text with its terminating zero; the empty text as no data at all.
        const auto length = m_keyValue.empty() ? DWORD{0} : static_cast<DWORD>(m_keyValue.size() + 1);
        const auto* data = m_keyValue.empty() ? nullptr : reinterpret_cast<const BYTE*>(m_keyValue.c_str());
        return RegSetValueEx(key, m_keyName.c_str(), 0, REG_SZ, data, length) == ERROR_SUCCESS;
    } catch (...) {
        return false;
    }
}

} // namespace fwl
