#pragma once

// FWLRegistry: named text values in the per-user registry, below
//   HKEY_CURRENT_USER\Software\<CompanyName>\<ConfigName>\<Section>
// with the value's name in KeyName. Each call opens (or creates) the key, does
// its one operation and closes it again; no handle outlives a call. Nothing is
// ever raised to the caller: failures show only in the result (the default
// text for GetKey, false for SaveKey and DeleteKey).
//
// The "NA" marker: an argument that is exactly "NA" (or omitted) leaves the
// matching property as it is; any other text, the empty text included, is
// stored in the property first and then used. DeleteKey's key name uses the
// empty text as its marker instead.

#include <string>

#include <fwl/registry_export.h>

namespace fwl {

class FWLREGISTRY_EXPORT Registry {
public:
    // Deletes the section key with all its values; false when it has subkeys,
    // does not exist or cannot be deleted. KeyName plays no part.
    bool DeleteKey(const std::string& strSection = "NA", const std::string& strKeyName = "");

    void SetCompanyName(const std::string& strNewValue) { m_companyName = strNewValue; }
    const std::string& CompanyName() const { return m_companyName; }

    void SetConfigName(const std::string& strNewValue) { m_configName = strNewValue; }
    const std::string& ConfigName() const { return m_configName; }

    void SetSection(const std::string& strNewValue) { m_section = strNewValue; }
    const std::string& Section() const { return m_section; }

    void SetKeyName(const std::string& strNewValue) { m_keyName = strNewValue; }
    const std::string& KeyName() const { return m_keyName; }

    void SetKeyValue(const std::string& strNewValue) { m_keyValue = strNewValue; }
    const std::string& KeyValue() const { return m_keyValue; }

    // The value's text (a value is read into 255 bytes including its
    // terminator, so at most 254 characters), or strDefault when the key or
    // value is missing, too long, or stored with no data. The last byte of
    // the stored data is always dropped. Never creates anything.
    std::string GetKey(const std::string& strSection = "NA", const std::string& strKeyName = "NA",
                       const std::string& strDefault = "");

    // Writes KeyValue (REG_SZ, with its terminating zero; the empty text as a
    // value with no data), creating every missing level of the key path.
    bool SaveKey(const std::string& strKeyValue = "NA", const std::string& strSection = "NA",
                 const std::string& strKeyName = "NA");

private:
    // "Software\<CompanyName>\<ConfigName>\<Section>", no part checked or
    // trimmed. The registry skips empty names in a path, so an empty Section
    // names the ConfigName key itself.
    std::string KeyPath() const;

    std::string m_companyName;
    std::string m_configName;
    std::string m_section;
    std::string m_keyName;
    std::string m_keyValue;
};

// What the last read of the per-user settings in this process found. A line
// of the settings file that cannot be read is skipped and the rest is used;
// the file as it was is then kept beside it as a copy, before anything
// rewrites it, so that the user can be told where. Always clean where the
// settings live in the system's own registry.
struct SettingsReadReport {
    bool blnSkippedLines = false;
    std::string strCopyPath; // empty when no copy could be made
};

FWLREGISTRY_EXPORT SettingsReadReport LastSettingsRead();

} // namespace fwl
