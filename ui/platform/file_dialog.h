#pragma once

// The one entry point for the file dialog. The program describes what it
// wants the way it always has (a filter of "description|pattern" pairs, the
// folder to start in, a default suffix); ShowFileDialog turns that into a
// Qt file dialog. The dialog never asks about overwriting: the program asks
// its own question. Tests replace the presenter to choose a file instead of
// a person.

#include <QString>

#include <functional>
#include <string>

class QWidget;

namespace brisko::ui {

struct FileDialogRequest {
    bool blnSave = false;  // saving: any name in an existing folder; else an existing file
    QString strFilter;     // "Brisko (*.bsk)|*.bsk": description and pattern, "|" between
    QString strInitialDir; // the folder the dialog starts in
    QString strDefaultExt; // added to a name typed without a suffix; no dot; "" for none
    // The filter entry shown first, 1 for the first pair; the dialog puts the
    // entry the user left chosen back here, so that a caller offering
    // several file types learns which one was meant.
    int intFilterIndex = 1;
};

// The full path chosen, "" when the user cancelled.
using FileDialogPresenter = std::function<QString(QWidget* parent, FileDialogRequest& request)>;

QString ShowFileDialog(QWidget* parent, FileDialogRequest& request);

// As ShowFileDialog, the path chosen as the file name's bytes, which need
// not be UTF-8: the real dialog's choice is taken from its URL, or, for a
// name it cannot hold as text, from the dialog's own list of such files or
// found again by the name shown for it (ui/platform/shown_name_file_dialog.h).
std::string ChooseFileName(QWidget* parent, FileDialogRequest& request);

// Replaces the presenter; an empty function restores the real dialog.
// Returns the presenter that was in use.
FileDialogPresenter SetFileDialogPresenter(FileDialogPresenter presenter);

// The filter in Qt's form: "Brisko (*.bsk)|*.bsk" gives "Brisko (*.bsk)";
// several pairs are joined by ";;", and a pattern list "*.a;*.b" becomes
// "*.a *.b". A description that does not end with its patterns in brackets
// gets them appended.
QString ToQtFilter(const QString& strFilter);

// The real dialog, as ShowFileDialog uses it when no presenter is set.
QString ShowQtFileDialog(QWidget* parent, FileDialogRequest& request);

} // namespace brisko::ui
