#include "ui/list/list_commands.h"

#include <QCoreApplication>

#include <utility>

#include "app/list_file.h"
#include "app/path_functions.h"
#include "app/preferences.h"
#include "ui/list/list_file_failure.h"
#include "ui/list/list_file_rows.h"
#include "ui/list/list_read_notice.h"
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

ListCommands::ListCommands(Preferences& preferences, ListDocument document, QWidget* parent)
    : m_preferences(preferences)
    , m_document(std::move(document))
    , m_parent(parent) {}

ListCommands::Settled ListCommands::SettleChanges(const std::string& strFile, bool blnPrompt) {
    Settled settled = Settled::Proceed;
    if (m_document.ListChanged()) {
        MessageAnswer answer = MessageAnswer::Yes;
        if (blnPrompt)
            answer = ShowMessage(
                m_parent,
                QCoreApplication::translate("ListCommands", "Save changes to list before proceeding?"),
                MessageIcon::Question, MessageButtons::YesNoCancel);
        if (answer == MessageAnswer::Cancel)
            return Settled::Cancelled;
        if (answer == MessageAnswer::Yes) {
            const std::string file = strFile.empty() ? GetListFileName(true) : strFile;
            if (file.empty())
                return Settled::Cancelled;
            // The file is written before it becomes the current one, so that a
            // failed save changes neither the current file nor the recent ones.
            const ListWriteResult written = WriteListFile(file, ToListRows(m_document.Rows()));
            if (!written.blnOk) {
                ShowMessage(m_parent, ListSaveFailureMessage(FromFileName(file), written.problem),
                            MessageIcon::Warning);
                return Settled::Cancelled;
            }
            m_preferences.SetDataFile(file);
            m_document.UpdateCaption();
        } else {
            settled = Settled::Discarded;
        }
    }
    m_document.SetListChanged(false);
    m_document.RefreshRecentFiles();
    return settled;
}

bool ListCommands::SaveList(const std::string& strFile, bool blnPrompt) {
    return SettleChanges(strFile, blnPrompt) != Settled::Cancelled;
}

void ListCommands::SaveListAs() {
    m_document.SetListChanged(true);
    SaveList(std::string(), false);
}

void ListCommands::NewList() {
    if (!SaveList(m_preferences.DataFile(), true))
        return;
    m_preferences.SetDataFile(std::string());
    m_document.ReplaceRows({});
    m_document.SetListChanged(false);
    m_document.UpdateCaption();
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
            m_document.SetListChanged(true);
        ShowMessage(m_parent, ListReadFailureMessage(FromFileName(file), read.problem), MessageIcon::Warning);
        return;
    }
    m_document.ReplaceRows(ToModelRows(read.rows));
    if (read.ReadInPart()) {
        // Saving over the file would lose what was not read: the list has no
        // file of its own, and its rows count as unsaved, so that Save and
        // the closing question ask for a name.
        m_preferences.SetDataFile(std::string());
        m_document.SetListChanged(true);
    } else {
        m_preferences.SetDataFile(file);
        m_document.SetListChanged(false);
    }
    m_document.RefreshRecentFiles();
    m_document.UpdateCaption();
    if (read.ReadInPart())
        ShowMessage(m_parent, ListReadInPartNotice(FromFileName(file), read), MessageIcon::Information);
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
