#pragma once

// Preferences: the user's settings, held in memory for the whole run.
//
// The one object (objPreferences) reads every stored value once at start
// (ReadApplicationPreferences) and writes them all back once when the main
// window closes (UpdateApplicationPreferences); in between, the windows read
// and change settings only through its properties. The values live as
// REG_SZ texts in HKEY_CURRENT_USER\Software\Fenwood Labs\Brisko\Preferences,
// reached through FWLRegistry.
//
// Reading takes the stored values as they are: numbers are the leading number
// of their text, rounded half to even and held within the property's type;
// the setters' rules (precisions of at least 2) apply only to later changes.
// Column widths stay the texts they were read as, so a width list with more
// than six entries, or with entries the program would write differently,
// goes back unchanged.
//
// Not stored: DataFile (the current list file; setting a path also puts it
// first in the recent-files list MRU(1..4)) and DataVersion (the conversion
// data's version text).

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace brisko {

class Preferences {
public:
    Preferences() = default;

    // The width of results-list column bytIndex (0 to 5), in twips: the
    // leading number of that entry of the width list. An entry the list does
    // not have reads as that column's first-start width (0 beyond column 5).
    int32_t ColWidth(uint8_t bytIndex) const;
    // Replaces the entry's text with the decimal text of the value; a list too
    // short for bytIndex is first extended with first-start widths.
    void SetColWidth(uint8_t bytIndex, int32_t lngNewValue);

    // The four precisions (decimal places) and the two scientific-notation
    // thresholds. Each setter raises a value below 2 to 2.
    uint8_t DecPlacesFactor() const { return m_decPlacesFactor; }
    void SetDecPlacesFactor(uint8_t bytNewValue);
    uint8_t DecPlacesOffset() const { return m_decPlacesOffset; }
    void SetDecPlacesOffset(uint8_t bytNewValue);
    uint8_t DecPlacesResult() const { return m_decPlacesResult; }
    void SetDecPlacesResult(uint8_t bytNewValue);
    uint8_t DecPlacesValue() const { return m_decPlacesValue; }
    void SetDecPlacesValue(uint8_t bytNewValue);

    int32_t HorizSizeBarLeft() const { return m_horizSizeBarLeft; }
    void SetHorizSizeBarLeft(int32_t lngNewValue) { m_horizSizeBarLeft = lngNewValue; }

    // Loads every stored value, a missing one as its first-start default.
    void ReadApplicationPreferences();
    // After that read: whether lines of the settings file could not be read
    // (their values took their defaults), and where the file as it was is
    // kept (empty when no copy could be made).
    bool SettingsSkipped() const { return m_settingsSkipped; }
    const std::string& SettingsCopyPath() const { return m_settingsCopyPath; }
    // Stores every stored value, in the order of ValuesToStore(). A value
    // that cannot be written is skipped silently.
    void UpdateApplicationPreferences() const;

    const std::string& DataFile() const { return m_dataFile; }
    // A non-empty path also becomes MRU(1); earlier copies of it and empty
    // places drop out, the others keep their order, at most four stay.
    void SetDataFile(const std::string& strNewValue);

    // "(unknown)" while the text is empty.
    std::string DataVersion() const;
    void SetDataVersion(const std::string& strNewValue) { m_dataVersion = strNewValue; }

    const std::string& LastCategory() const { return m_lastCategory; }
    void SetLastCategory(const std::string& strNewValue) { m_lastCategory = strNewValue; }
    const std::string& LastFromUnit() const { return m_lastFromUnit; }
    void SetLastFromUnit(const std::string& strNewValue) { m_lastFromUnit = strNewValue; }
    const std::string& LastToUnit() const { return m_lastToUnit; }
    void SetLastToUnit(const std::string& strNewValue) { m_lastToUnit = strNewValue; }

    // The folder the list-file dialogs start in: the stored text when the
    // user chose one; else the current list file's folder (DataFile up to and
    // including its last "/"; "" when it has none); else DocumentsFolder().
    // Only the stored text is ever written back.
    std::string DefaultDirectory() const;
    void SetDefaultDirectory(const std::string& strNewValue) { m_defaultDirectory = strNewValue; }

    // The file type last chosen in the export dialog, by its number there
    // (1 for the first entry); 0 while none was chosen. Kept as read: the
    // export checks the number before using it.
    int16_t ExportFileType() const { return m_exportFileType; }
    void SetExportFileType(int16_t intNewValue) { m_exportFileType = intNewValue; }

    // Recent list file 1 (the newest) to 4; "" for a free place and for any
    // other index.
    const std::string& MRU(uint8_t bytIndex) const;

    uint8_t UseSciBig() const { return m_useSciBig; }
    void SetUseSciBig(uint8_t bytNewValue);
    uint8_t UseSciSmall() const { return m_useSciSmall; }
    void SetUseSciSmall(uint8_t bytNewValue);

    int32_t WindowHeight() const { return m_windowHeight; }
    void SetWindowHeight(int32_t lngNewValue) { m_windowHeight = lngNewValue; }
    int32_t WindowWidth() const { return m_windowWidth; }
    void SetWindowWidth(int32_t lngNewValue) { m_windowWidth = lngNewValue; }
    int16_t WindowState() const { return m_windowState; }
    void SetWindowState(int16_t intNewValue) { m_windowState = intNewValue; }

    // The stored values as UpdateApplicationPreferences writes them, in its
    // order: (value name, text).
    std::vector<std::pair<std::string, std::string>> ValuesToStore() const;

private:
    // One stored value: its name, its first-start text, and how the text is
    // read into its member and written back from it.
    struct StoredValue;
    // Every stored value once, in the order they are written; reading and
    // writing both walk this table.
    static std::span<const StoredValue> StoredValues();

    void AddRecentFile(const std::string& strPath);

    std::array<std::string, 4> m_mru;
    int16_t m_windowState = 0;
    int32_t m_windowHeight = 0;
    int32_t m_windowWidth = 0;
    std::string m_defaultDirectory;
    std::vector<std::string> m_colWidths;
    int32_t m_horizSizeBarLeft = 0;
    std::string m_lastCategory;
    std::string m_lastFromUnit;
    std::string m_lastToUnit;
    uint8_t m_useSciBig = 0;
    uint8_t m_useSciSmall = 0;
    uint8_t m_decPlacesValue = 0;
    uint8_t m_decPlacesResult = 0;
    uint8_t m_decPlacesFactor = 0;
    uint8_t m_decPlacesOffset = 0;
    int16_t m_exportFileType = 0;

    std::string m_dataFile;
    std::string m_dataVersion;

    bool m_settingsSkipped = false;
    std::string m_settingsCopyPath;
};

} // namespace brisko
