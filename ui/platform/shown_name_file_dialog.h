#pragma once

// Qt's own file dialog (the one shown where the desktop offers no native
// one) holds file names as text. A name that is not UTF-8 (written under
// another locale) has no such text: Qt leaves the file out of its list, and
// the name other programs show for it, with U+FFFD, names nothing, so Open
// would refuse it as not found and Save would write a new file beside it.
//
// This dialog mends both. Below the file type it lists the folder's files
// whose names are not UTF-8, as shown names; choosing one there takes the
// file by its bytes. A name typed or pasted as shown is found again in its
// folder (app/shown_file_name.h) and accepted with its real bytes. Every
// other choice goes through the dialog's own checks. A native dialog's
// choice already holds the real bytes and needs none of this.

#include <QFileDialog>

#include <string>

class QLabel;
class QListWidget;
class QListWidgetItem;

namespace brisko::ui {

class ShownNameFileDialog : public QFileDialog {
    Q_OBJECT

public:
    explicit ShownNameFileDialog(QWidget* parent = nullptr);

    // The chosen file's bytes when the dialog found them itself, "" when
    // its own choice (selectedUrls) holds them.
    const std::string& RealFileName() const { return m_realFileName; }

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void AddOtherEncodingList();
    void WatchTypedName();
    void ListOtherEncodingFiles();
    void TakeOtherEncodingFile(const QListWidgetItem* item);
    std::string RealPathOfChoice() const;

    std::string m_realFileName;
    bool m_prepared = false;
    QLabel* m_otherEncodingLabel = nullptr;
    QListWidget* m_otherEncodingList = nullptr;
};

} // namespace brisko::ui
