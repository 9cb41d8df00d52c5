#include "ui/help/help_window.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStringList>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>
#include <QVBoxLayout>

#include <utility>
#include <vector>

#include "help/reader/html_help_sitemap.h"
#include "help/reader/html_layout_bound.h"
#include "ui/help/help_accessibility.h"
#include "ui/help/help_theme.h"
#include "ui/platform/local_text.h"

namespace brisko::ui {
namespace {

const QString kTopicScheme = QStringLiteral("chm");
// Problems are pages of their own, so that Back and Forward pass over them
// like over any topic.
const QString kProblemScheme = QStringLiteral("brisko-help-problem");
QString DefaultTitle() { return QCoreApplication::translate("HelpWindow", "Brisko Help"); }

QUrl TopicUrl(const QString& strTopic) {
    const std::string objectPath = help::ObjectPathOfLink(strTopic.toStdString());
    const QString link = QString::fromStdString(objectPath);
    const qsizetype hash = link.indexOf(QLatin1Char('#'));
    QUrl url;
    url.setScheme(kTopicScheme);
    url.setPath(hash < 0 ? link : link.left(hash));
    if (hash >= 0)
        url.setFragment(link.mid(hash + 1));
    return url;
}

QString Page(const QString& strTitle, const QString& strBodyHtml) {
    return QStringLiteral("<html><head><meta charset=\"utf-8\"><title>") + strTitle.toHtmlEscaped() +
           QStringLiteral("</title></head><body><h2>") + strTitle.toHtmlEscaped() + QStringLiteral("</h2>") +
           strBodyHtml + QStringLiteral("</body></html>");
}

} // namespace

// The topic pane: every topic, picture and style sheet comes out of the
// open help file; nothing is read from the disk or the network. The file's
// style sheet gets the colours of the pane's palette laid over it, and a
// change of palette (a new desktop theme) shows the topic again in the new
// colours.
class HelpBrowser : public QTextBrowser {
public:
    explicit HelpBrowser(HelpWindow& window)
        : QTextBrowser(&window)
        , m_window(window) {}

    QStringList problems;

    QVariant loadResource(int type, const QUrl& name) override {
        const QUrl url = name.isRelative() ? source().resolved(name) : name;
        if (url.scheme() == kProblemScheme) {
            const qsizetype number = url.path().mid(1).toLongLong();
            return number >= 0 && number < problems.size() ? QVariant(problems.at(number)) : QVariant();
        }
        if (url.scheme() != kTopicScheme)
            return {};
        const std::optional<std::string> bytes = m_window.m_file.Read(url.path().toStdString());
        if (bytes && type == QTextDocument::HtmlResource)
            return TopicHtml(url, *bytes);
        if (bytes && type == QTextDocument::StyleSheetResource)
            return QString::fromUtf8(bytes->data(), static_cast<qsizetype>(bytes->size())) +
                   HelpThemeStyleSheet(palette());
        if (bytes)
            return QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size()));
        if (type != QTextDocument::HtmlResource)
            return {};
        return Page(DefaultTitle(),
                    QCoreApplication::translate("HelpWindow",
                                                "<p>The topic \"%1\" is not in the help file \"%2\".</p>")
                        .arg(url.path().toHtmlEscaped(), m_window.m_path.toHtmlEscaped()));
    }

protected:
    // Every topic is read as HTML, whatever its name says ("x.md" would
    // otherwise go to the Markdown reader, past the layout bound).
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override {
        QTextBrowser::doSetSource(name, type == QTextDocument::MarkdownResource ||
                                                type == QTextDocument::UnknownResource
                                            ? QTextDocument::HtmlResource
                                            : type);
    }

    void changeEvent(QEvent* event) override {
        QTextBrowser::changeEvent(event);
        if (event->type() == QEvent::PaletteChange && !source().isEmpty())
            reload();
    }

private:
    // The one way a topic reaches the text layout: no larger and no deeper
    // than it can lay out quickly.
    QVariant TopicHtml(const QUrl& url, const std::string& bytes) const {
        if (bytes.size() > help::kMaxTopicBytes)
            return Page(DefaultTitle(),
                        QCoreApplication::translate(
                            "HelpWindow", "<p>The topic \"%1\" in the help file \"%2\" is too large to "
                                          "be shown.</p>")
                            .arg(url.path().toHtmlEscaped(), m_window.m_path.toHtmlEscaped()));
        const std::string bounded = help::BoundHtmlLayout(bytes);
        return QByteArray(bounded.data(), static_cast<qsizetype>(bounded.size()));
    }

    HelpWindow& m_window;
};

HelpWindow::HelpWindow(QWidget* owner)
    : QWidget(owner, Qt::Window) {
    InstallHelpAccessibility();
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(DefaultTitle());
    // Help open on its own never keeps the program running.
    setAttribute(Qt::WA_QuitOnClose, false);

    m_back = new QPushButton(QCoreApplication::translate("HelpWindow", "&Back"), this);
    m_back->setObjectName(QStringLiteral("cmdBack"));
    m_forward = new QPushButton(QCoreApplication::translate("HelpWindow", "&Forward"), this);
    m_forward->setObjectName(QStringLiteral("cmdForward"));
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    m_back->setAccessibleName(QCoreApplication::translate("HelpWindow", "Back"));
    m_forward->setAccessibleName(QCoreApplication::translate("HelpWindow", "Forward"));

    m_browser = new HelpBrowser(*this);
    m_browser->setObjectName(QStringLiteral("brwTopic"));
    m_browser->setOpenLinks(false);
    m_browser->setAccessibleName(QCoreApplication::translate("HelpWindow", "Topic"));

    m_contents = new QTreeWidget(this);
    m_contents->setObjectName(QStringLiteral("tvwContents"));
    m_contents->setHeaderHidden(true);
    m_contents->setAccessibleName(QCoreApplication::translate("HelpWindow", "Table of contents"));
    // The header is hidden, yet assistive tools read its column name.
    m_contents->setHeaderLabel(m_contents->accessibleName());

    auto* indexPage = new QWidget(this);
    m_indexFind = new QLineEdit(indexPage);
    m_indexFind->setObjectName(QStringLiteral("txtIndexFind"));
    m_indexFind->setPlaceholderText(QCoreApplication::translate("HelpWindow", "Type the keyword to find"));
    m_indexFind->setAccessibleName(QCoreApplication::translate("HelpWindow", "Keyword to find"));
    m_index = new QTreeWidget(indexPage);
    m_index->setObjectName(QStringLiteral("tvwIndex"));
    m_index->setHeaderHidden(true);
    m_index->setRootIsDecorated(true);
    m_index->setAccessibleName(QCoreApplication::translate("HelpWindow", "Index keywords"));
    m_index->setHeaderLabel(m_index->accessibleName());
    m_display = new QPushButton(QCoreApplication::translate("HelpWindow", "&Display"), indexPage);
    m_display->setObjectName(QStringLiteral("cmdDisplay"));
    m_display->setAccessibleName(QCoreApplication::translate("HelpWindow", "Display"));
    auto* indexLayout = new QVBoxLayout(indexPage);
    indexLayout->setContentsMargins(4, 4, 4, 4);
    indexLayout->addWidget(m_indexFind);
    indexLayout->addWidget(m_index, 1);
    indexLayout->addWidget(m_display, 0, Qt::AlignRight);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabNavigation"));
    m_tabs->addTab(m_contents, QCoreApplication::translate("HelpWindow", "&Contents"));
    m_tabs->addTab(indexPage, QCoreApplication::translate("HelpWindow", "I&ndex"));
    m_tabs->setAccessibleName(QCoreApplication::translate("HelpWindow", "Navigation"));

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setAccessibleName(QCoreApplication::translate("HelpWindow", "Navigation and topic"));
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({260, 640});
    splitter->handle(1)->setAccessibleName(
        QCoreApplication::translate("HelpWindow", "Divider between navigation and topic"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_back);
    buttons->addWidget(m_forward);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(splitter, 1);
    resize(900, 620);

    // Esc and Ctrl+W close the window, as in other viewers.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, &QWidget::close);

    connect(m_back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QWidget::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QWidget::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::OnSourceChanged);
    connect(m_browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        if (link.scheme() == kTopicScheme)
            m_browser->setSource(link);
        else if (link.scheme() == QLatin1String("http") || link.scheme() == QLatin1String("https") ||
                 link.scheme() == QLatin1String("mailto"))
            QDesktopServices::openUrl(link);
    });
    connect(m_contents, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { OpenItem(item); });
    connect(m_contents, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { OpenItem(item); });
    connect(m_index, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { OpenItem(item); });
    // As in other help viewers, the Index page starts with the finding box.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this, indexPage](int page) {
        if (m_tabs->widget(page) == indexPage)
            m_indexFind->setFocus();
    });
    connect(m_indexFind, &QLineEdit::textEdited, this, &HelpWindow::FindInIndex);
    connect(m_indexFind, &QLineEdit::returnPressed, this, [this] { OpenItem(m_index->currentItem()); });
    connect(m_display, &QPushButton::clicked, this, [this] { OpenItem(m_index->currentItem()); });
}

HelpWindow::~HelpWindow() = default;

QTextBrowser* HelpWindow::Browser() const { return m_browser; }

bool HelpWindow::OpenFile(const QString& strPath) {
    if (m_file.IsOpen() && strPath == m_path)
        return true;
    m_path = strPath;
    m_contents->clear();
    m_index->clear();
    m_browser->clearHistory();
    if (!m_file.Open(ToLocal8Bit(strPath))) {
        setWindowTitle(DefaultTitle());
        if (m_file.Problem() == help::HelpFileProblem::Damaged) {
            ReportProblem(QCoreApplication::translate(
                              "HelpWindow", "<p>The help file \"%1\" is damaged and cannot be read.</p>"
                                            "<p>Install the program again to restore it.</p>")
                              .arg(strPath.toHtmlEscaped()));
            return false;
        }
        ReportProblem(QCoreApplication::translate(
                          "HelpWindow", "<p>The help file \"%1\" was not found or could not be read.</p>"
                                        "<p>Brisko looks for its help file in the folder of the program. "
                                        "Install the program again to restore it.</p>")
                          .arg(strPath.toHtmlEscaped()));
        return false;
    }
    setWindowTitle(m_file.Title().empty() ? DefaultTitle() : QString::fromStdString(m_file.Title()));
    if (const auto contents = m_file.Read(m_file.ContentsFile()); !m_file.ContentsFile().empty() && contents)
        FillTree(m_contents, *contents);
    if (const auto index = m_file.Read(m_file.IndexFile()); !m_file.IndexFile().empty() && index)
        FillTree(m_index, *index);
    m_contents->expandAll();
    return true;
}

void HelpWindow::ShowContext(const QString& strPath, int32_t lngContextID) {
    if (!OpenFile(strPath))
        return;
    const std::string topic = m_file.TopicOfContext(static_cast<uint32_t>(lngContextID));
    if (topic.empty()) {
        ReportProblem(QCoreApplication::translate(
                          "HelpWindow", "<p>The help file \"%1\" has no topic for the context number %2.</p>")
                          .arg(strPath.toHtmlEscaped(), QString::number(lngContextID)));
        return;
    }
    ShowTopic(QString::fromStdString(topic));
}

void HelpWindow::ShowTopic(const QString& strTopic) { m_browser->setSource(TopicUrl(strTopic)); }

void HelpWindow::ReportProblem(const QString& strBodyHtml) {
    m_browser->problems.append(Page(DefaultTitle(), strBodyHtml));
    QUrl url;
    url.setScheme(kProblemScheme);
    url.setPath(QStringLiteral("/") + QString::number(m_browser->problems.size() - 1));
    m_browser->setSource(url, QTextDocument::HtmlResource);
}

void HelpWindow::OnSourceChanged(const QUrl& source) {
    m_currentTopic = source.scheme() == kTopicScheme && m_file.Contains(source.path().toStdString())
                         ? source.path()
                         : QString();
    FollowInContents(source);
}

void HelpWindow::FollowInContents(const QUrl& source) {
    // The entry of the topic and its anchor; failing that, the topic's entry
    // without an anchor; failing that, any entry of the topic.
    QTreeWidgetItem* best = nullptr;
    int bestRank = 0;
    for (QTreeWidgetItemIterator it(m_contents); *it != nullptr && bestRank < 3 && !m_currentTopic.isEmpty();
         ++it) {
        const QUrl entry = TopicUrl((*it)->data(0, Qt::UserRole).toString());
        if (entry.path().compare(m_currentTopic, Qt::CaseInsensitive) != 0)
            continue;
        const int rank = entry.fragment() == source.fragment() ? 3 : entry.fragment().isEmpty() ? 2 : 1;
        if (rank > bestRank) {
            best = *it;
            bestRank = rank;
        }
    }
    m_contents->setCurrentItem(best);
    if (best != nullptr)
        m_contents->scrollToItem(best);
    else
        m_contents->clearSelection();
}

void HelpWindow::FillTree(QTreeWidget* tree, const std::string& strSitemap) {
    // Walked with a list of its own, not by recursion: the nesting comes
    // from the help file.
    const std::vector<help::SitemapEntry> entries = help::ParseSitemap(strSitemap);
    std::vector<std::pair<QTreeWidgetItem*, const help::SitemapEntry*>> pending;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
        pending.emplace_back(nullptr, &*entry);
    while (!pending.empty()) {
        const auto [parent, entry] = pending.back();
        pending.pop_back();
        auto* item = parent == nullptr ? new QTreeWidgetItem(tree) : new QTreeWidgetItem(parent);
        item->setText(0, QString::fromUtf8(entry->name));
        item->setData(0, Qt::UserRole, QString::fromUtf8(entry->local));
        for (auto child = entry->children.rbegin(); child != entry->children.rend(); ++child)
            pending.emplace_back(item, &*child);
    }
}

void HelpWindow::OpenItem(QTreeWidgetItem* item) {
    if (item == nullptr)
        return;
    const QString local = item->data(0, Qt::UserRole).toString();
    if (!local.isEmpty())
        ShowTopic(local);
}

void HelpWindow::FindInIndex(const QString& strText) {
    if (strText.isEmpty())
        return;
    for (int i = 0; i < m_index->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_index->topLevelItem(i);
        if (item->text(0).startsWith(strText, Qt::CaseInsensitive)) {
            m_index->setCurrentItem(item);
            m_index->scrollToItem(item, QAbstractItemView::PositionAtTop);
            return;
        }
    }
}

} // namespace brisko::ui
