#include "ui/list/list_commands.h"

#include <QCoreApplication>

#include <utility>

#include "app/list_file.h"
#include "app/path_functions.h"
#include "app/preferences.h"
#include "ui/list/list_file_failure.h"
#include "ui/list/list_file_rows.h"
#include "ui/list/list_read_notice.h"
#include "ui/list/results_list.h"
#include "ui/platform/file_dialog.h"
#include "ui/platform/local_text.h"
#include "ui/platform/message_box.h"

namespace brisko::ui {

std::string ChooseFileToSave(QWidget* parent, FileDialogRequest& request) {
    std::string name = ChooseFileName(parent, request);
    if (!name.empty() && EntryExists(name)) {
        const MessageAnswer answer =
            ShowMessage(parent,
                        QCoreApplication::translate("ListCommands", "%1 already exists.  Overwrite?")
                            .arg(FromFileName(name)),
                        MessageIcon::Question, MessageButtons::YesNo);
        if (answer != MessageAnswer::Yes) // only an explicit Yes overwrites
            name.clear();
    }
    return name;
}

std::array<RecentFileEntry, 4> RecentFileEntries(const Preferences& preferences) {
    std::array<RecentFileEntry, 4> entries;
    for (int i = 1; i <= 4; ++i) {
        const std::string& path = preferences.MRU(static_cast<uint8_t>(i));
        auto& entry = entries[static_cast<std::size_t>(i - 1)];
        entry.strCaption = QLatin1Char('&') + QString::number(i) + QLatin1Char(' ') + FromLocal8Bit(path);
        entry.blnVisible = !path.empty();
    }
    return entries;
}

ListCommands::ListCommands(Preferences& preferences, ResultsList& list, ListFileDisplay display,
                           QWidget* parent)
    : m_preferences(preferences)
    , m_list(list)
    , m_display(std::move(display))
    , m_parent(parent) {}

bool ListCommands::SaveList(const std::string& strFile, bool blnPrompt) {
    return SettleChanges(strFile, blnPrompt) != Settled::Cancelled;
}

void ListCommands::SaveListAs() {
    // Rows not written under the name asked for are held by no file the user
    // knows of: Save and the closing question ask about them.
    if (!SaveUnderChosenName())
        m_list.SetListChanged(true);
}

void ListCommands::NewList() {
    if (!SaveList(m_preferences.DataFile(), true))
        return;
    m_list.Clear();
    SetCurrentFile(std::string());
}

void ListCommands::OpenList(const std::string& strFile) {
    const Settled settled = SettleChanges(m_preferences.DataFile(), true);
    if (settled == Settled::Cancelled)
        return;
    const std::string file = strFile.empty() ? GetListFileName(false) : strFile;
    if (file.empty())
        return;

    const ListReadResult read = ReadListFile(file);
    if (!read.blnOk) {
        // Nothing replaced the rows whose changes the user chose to drop, so
        // they still count as unsaved.
        if (settled == Settled::Discarded)
            m_list.SetListChanged(true);
        ShowMessage(m_parent, ListReadFailureMessage(FromFileName(file), read.problem), MessageIcon::Warning);
        return;
    }
    m_list.Clear();
    m_list.AppendRows(ToModelRows(read.rows));
    if (!read.ReadInPart()) {
        SetCurrentFile(file);
        return;
    }
    // Saving over the file would lose what was not read: the list has no
    // file of its own, and its rows count as unsaved, so that Save and the
    // closing question ask for a name.
    SetCurrentFile(std::string());
    m_list.SetListChanged(true);
    ShowMessage(m_parent, ListReadInPartNotice(FromFileName(file), read), MessageIcon::Information);
}

ListCommands::Settled ListCommands::SettleChanges(const std::string& strFile, bool blnPrompt) {
    if (!m_list.ListChanged()) {
        DropChanges();
        return Settled::Proceed;
    }
    const MessageAnswer answer = blnPrompt ? AskToSaveChanges() : MessageAnswer::Yes;
    if (answer == MessageAnswer::Cancel)
        return Settled::Cancelled;
    if (answer != MessageAnswer::Yes) {
        DropChanges();
        return Settled::Discarded;
    }
    return Save(strFile) ? Settled::Proceed : Settled::Cancelled;
}

MessageAnswer ListCommands::AskToSaveChanges() {
    return ShowMessage(m_parent,
                       QCoreApplication::translate("ListCommands", "Save changes to list before proceeding?"),
                       MessageIcon::Question, MessageButtons::YesNoCancel);
}

void ListCommands::DropChanges() {
    m_list.SetListChanged(false);
    m_display.RefreshRecentFiles();
}

bool ListCommands::Save(const std::string& strFile) {
    return strFile.empty() ? SaveUnderChosenName() : SaveFile(strFile);
}

bool ListCommands::SaveUnderChosenName() {
    const std::string file = GetListFileName(true);
    return !file.empty() && SaveFile(file);
}

bool ListCommands::SaveFile(const std::string& file) {
    // The file is written before it becomes the current one, so that a
    // failed save changes neither the current file nor the recent ones.
    const ListWriteResult written = WriteListFile(file, ToListRows(m_list.Rows()));
    if (!written.blnOk) {
        ShowMessage(m_parent, ListSaveFailureMessage(FromFileName(file), written.problem),
                    MessageIcon::Warning);
        return false;
    }
    SetCurrentFile(file);
    return true;
}

void ListCommands::SetCurrentFile(const std::string& file) {
    m_preferences.SetDataFile(file);
    m_display.UpdateCaption();
    m_list.SetListChanged(false);
    m_display.RefreshRecentFiles();
}

std::string ListCommands::GetListFileName(bool blnSave) {
    FileDialogRequest request;
    request.blnSave = blnSave;
    request.strFilter = QString::fromLatin1(kListFileFilter);
    request.strInitialDir = FromLocal8Bit(m_preferences.DefaultDirectory());
    if (!blnSave)
        return ChooseFileName(m_parent, request);
    request.strDefaultExt = QString::fromLatin1(kListFileExtension);
    return ChooseFileToSave(m_parent, request);
}

} // namespace brisko::ui
