#pragma once

// HelpWindow: the program's own viewer for its compiled help file. The
// topic shows on the right; on the left, the file's table of contents and
// its index, whose box finds the first entry that begins with what is typed.
// Links inside the file are followed, pictures and style sheets come from
// the file, and Back and Forward walk the topics read. Links to the web open
// in the desktop's browser. The contents follow the topic shown, Esc and
// Ctrl+W close the window, and the topics take the colours of the desktop's
// palette (help_theme.h).
//
// Nothing here fails silently: a help file that is missing or unreadable, a
// context number the file does not map and a topic the file does not hold
// are each reported in the topic pane, naming what was asked for.

#include <QString>
#include <QWidget>

#include <cstdint>

#include "help/reader/html_help_file.h"

class QLineEdit;
class QPushButton;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;
class QUrl;

namespace brisko::ui {

class HelpBrowser;

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* owner = nullptr);
    ~HelpWindow() override;

    // Opens strPath unless it is already the open file; false (and the
    // problem reported in the window) when it cannot be opened.
    bool OpenFile(const QString& strPath);
    // Opens strPath and shows the topic of lngContextID in it.
    void ShowContext(const QString& strPath, int32_t lngContextID);
    // Shows a topic of the open file by its path inside the file
    // ("/overview.htm", "abbreviations.htm#c2").
    void ShowTopic(const QString& strTopic);

    // The path inside the file of the topic shown ("/overview.htm"), "" while
    // a problem is reported instead.
    QString CurrentTopic() const { return m_currentTopic; }
    QString FilePath() const { return m_path; }
    const help::HtmlHelpFile& File() const { return m_file; }

    QTextBrowser* Browser() const;
    QTreeWidget* Contents() const { return m_contents; }
    QTreeWidget* Index() const { return m_index; }
    QLineEdit* IndexFind() const { return m_indexFind; }
    QTabWidget* Tabs() const { return m_tabs; }
    QPushButton* BackButton() const { return m_back; }
    QPushButton* ForwardButton() const { return m_forward; }

    // Selects the first index entry that begins with strText, ignoring case.
    void FindInIndex(const QString& strText);

private:
    friend class HelpBrowser;
    void ReportProblem(const QString& strText);
    void FillTree(QTreeWidget* tree, const std::string& strSitemap);
    void OpenItem(QTreeWidgetItem* item);
    void OnSourceChanged(const QUrl& source);
    // Selects the contents entry of the topic shown, whichever way it came.
    void FollowInContents(const QUrl& source);

    help::HtmlHelpFile m_file;
    QString m_path;
    QString m_currentTopic;
    HelpBrowser* m_browser = nullptr;
    QTabWidget* m_tabs = nullptr;
    QTreeWidget* m_contents = nullptr;
    QLineEdit* m_indexFind = nullptr;
    QTreeWidget* m_index = nullptr;
    QPushButton* m_display = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_forward = nullptr;
};

} // namespace brisko::ui
