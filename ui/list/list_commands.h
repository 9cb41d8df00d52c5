#pragma once

// The list-file commands: Save, Save As, New List, Open List and the
// question about unsaved changes, over the results list.
//
// The commands work on the ResultsList itself: its rows and its changed
// mark are the document. The window is told only what it shows of the
// document, through a ListFileDisplay: the caption, which names the current
// list file, and the recent-file menu entries. The window wires its menu
// entries, toolbar buttons and closing check to the methods here. The
// current list file and the recent files live in Preferences (DataFile,
// MRU); files are chosen through ShowFileDialog and read and written by
// list_file.h. Every question and failure goes through ShowMessage.
//
// Saving goes in steps, one function each: settling unsaved changes (asking
// whether to save them), choosing a name, writing the file, and the file
// becoming the current one.
//
// A failure never loses anything: a save that fails leaves the previous file,
// the list, its changed mark, the current file and the recent files as they
// were, and stops what the save was for (closing, New, Open); an open that
// fails leaves the list as it was.

#include <QString>

#include <array>
#include <functional>
#include <string>

#include "ui/platform/message_box.h"

class QWidget;

namespace brisko {
class Preferences;
}

namespace brisko::ui {

struct FileDialogRequest;
class ResultsList;

// What the window shows of the list file.
struct ListFileDisplay {
    // The caption rule, from Preferences::DataFile.
    std::function<void()> UpdateCaption;
    // The four recent-file menu entries, from Preferences::MRU.
    std::function<void()> RefreshRecentFiles;
};

// What RefreshRecentFiles shows for recent entry i (1 to 4).
struct RecentFileEntry {
    QString strCaption; // "&1 " followed by the path
    bool blnVisible = false;
};

// The four entries; the separator above them shows with entry 1.
std::array<RecentFileEntry, 4> RecentFileEntries(const Preferences& preferences);

// The file dialog for saving, then, for a file that exists, the question
// whether to overwrite it: the chosen path, "" when the dialog was cancelled
// or the answer was not Yes. The request comes back as the dialog left it.
std::string ChooseFileToSave(QWidget* parent, FileDialogRequest& request);

// The list-file dialog's filter and default suffix.
inline constexpr const char* kListFileFilter = "Brisko (*.bsk)|*.bsk";
inline constexpr const char* kListFileExtension = "bsk";

class ListCommands {
public:
    ListCommands(Preferences& preferences, ResultsList& list, ListFileDisplay display,
                 QWidget* parent = nullptr);

    // Settles unsaved changes; true when the caller may go on. With
    // blnPrompt the user is asked first (Yes saves, No discards, Cancel gives
    // false); an empty strFile asks for a name. An unchanged list is not
    // written. Save is SaveList(DataFile, false); the closing check and
    // New/Open use SaveList(DataFile, true).
    bool SaveList(const std::string& strFile, bool blnPrompt);
    // Saves the list under a name the user chooses. When none is written the
    // list counts as changed, even if it was saved before.
    void SaveListAs();
    void NewList();
    // Replaces the list with a list file's rows; "" asks for the file. A
    // file read only in part does not become the current list file, and the
    // rows read count as unsaved.
    void OpenList(const std::string& strFile);
    // The dialog: the chosen path, "" when none. Saving to an existing file
    // asks whether to overwrite it; No gives "".
    std::string GetListFileName(bool blnSave);

private:
    enum class Settled { Proceed, Discarded, Cancelled };
    Settled SettleChanges(const std::string& strFile, bool blnPrompt);
    MessageAnswer AskToSaveChanges();
    // Changes not to be saved, or none: the list counts as saved.
    void DropChanges();
    // Saves to strFile, or under a chosen name when strFile is "".
    bool Save(const std::string& strFile);
    // False when the user named no file or the file was not written.
    bool SaveUnderChosenName();
    bool SaveFile(const std::string& file);
    // The list holds what file holds ("": a list of no file): the caption
    // names it, it goes first among the recent files, and the list counts as
    // saved.
    void SetCurrentFile(const std::string& file);

    Preferences& m_preferences;
    ResultsList& m_list;
    ListFileDisplay m_display;
    QWidget* m_parent;
};

} // namespace brisko::ui
