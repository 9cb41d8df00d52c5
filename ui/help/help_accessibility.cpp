#include "ui/help/help_accessibility.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>
#include <utility>
#include <vector>

#include "ui/help/help_window.h"

namespace brisko::ui {
namespace {

struct TopicLink {
    QString strText;
    QString strTarget; // as the topic writes it
    int intStart = 0;
    int intEnd = 0; // one past the last character
};

// The links of a document in reading order; neighbouring pieces of text
// with the same target (a link with a bold word inside) are one link.
std::vector<TopicLink> LinksOf(const QTextDocument& document) {
    std::vector<TopicLink> links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment piece = fragment.fragment();
            const QTextCharFormat format = piece.charFormat();
            if (!format.isAnchor() || format.anchorHref().isEmpty())
                continue;
            const int start = piece.position();
            const int end = start + piece.length();
            if (!links.empty() && links.back().strTarget == format.anchorHref() &&
                links.back().intEnd == start) {
                links.back().strText += piece.text();
                links.back().intEnd = end;
            } else {
                links.push_back({piece.text(), format.anchorHref(), start, end});
            }
        }
    }
    return links;
}

QString PlainText(QString text) {
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

// The screen rectangle of the text from start to end (its first line).
QRect TextRect(const QTextBrowser* browser, int start, int end) {
    QTextCursor from(browser->document());
    from.setPosition(start);
    QTextCursor to(browser->document());
    to.setPosition(end);
    QRect first = browser->cursorRect(from);
    const QRect last = browser->cursorRect(to);
    if (last.top() == first.top())
        first.setRight(last.left());
    else
        first.setRight(browser->viewport()->width());
    return QRect(browser->viewport()->mapToGlobal(first.topLeft()), first.size());
}

// One link of the topic: a child without a widget of its own.
class AccessibleTopicLink : public QAccessibleInterface,
                            public QAccessibleHyperlinkInterface,
                            public QAccessibleActionInterface {
public:
    AccessibleTopicLink(QTextBrowser* browser, TopicLink link)
        : m_browser(browser)
        , m_link(std::move(link)) {}

    bool isValid() const override { return !m_browser.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_browser ? m_browser->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return m_browser ? QAccessible::queryAccessibleInterface(m_browser.data()) : nullptr;
    }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return m_link.strText.simplified();
        case QAccessible::Description:
            return m_link.strTarget;
        default:
            return {};
        }
    }
    void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
    QRect rect() const override {
        return m_browser ? TextRect(m_browser.data(), m_link.intStart, m_link.intEnd) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Link; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.linked = true;
        state.invisible = m_browser.isNull() || !m_browser->isVisible();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::HyperlinkInterface)
            return static_cast<QAccessibleHyperlinkInterface*>(this);
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QString anchor() const override { return m_link.strText; }
    QString anchorTarget() const override { return m_link.strTarget; }
    int startIndex() const override { return m_link.intStart; }
    int endIndex() const override { return m_link.intEnd; }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString& /*actionName*/) const override { return {}; }
    void doAction(const QString& actionName) override {
        // As a click does: the browser resolves the target against the topic
        // and tells the window, which follows it.
        if (actionName == pressAction() && m_browser)
            Q_EMIT m_browser->anchorClicked(m_browser->source().resolved(QUrl(m_link.strTarget)));
    }

private:
    QPointer<QTextBrowser> m_browser;
    TopicLink m_link;
};

// The topic: a document with the text interface, its links as children.
class AccessibleHelpTopic : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleHelpTopic(QTextBrowser* browser)
        : QAccessibleWidget(browser, QAccessible::Document) {}
    ~AccessibleHelpTopic() override { ForgetLinks(); }

    QTextBrowser* Browser() const { return static_cast<QTextBrowser*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description)
            return Browser()->documentTitle();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return static_cast<int>(Links().size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<QAccessible::Id>& links = Links();
        return index >= 0 && index < static_cast<int>(links.size())
                   ? QAccessible::accessibleInterface(links[static_cast<std::size_t>(index)])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<QAccessible::Id>& links = Links();
        for (std::size_t i = 0; i < links.size(); ++i) {
            if (QAccessible::accessibleInterface(links[i]) == child)
                return static_cast<int>(i);
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface* link = child(i);
            if (link != nullptr && link->rect().contains(x, y))
                return link;
        }
        return nullptr;
    }

    // The text, as the topic shows it.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        const QTextCursor cursor = Browser()->textCursor();
        if (selectionIndex == 0 && cursor.hasSelection()) {
            *startOffset = cursor.selectionStart();
            *endOffset = cursor.selectionEnd();
        }
    }
    int selectionCount() const override { return Browser()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = Browser()->textCursor();
        cursor.clearSelection();
        Browser()->setTextCursor(cursor);
    }
    void setSelection(int /*selectionIndex*/, int startOffset, int endOffset) override {
        QTextCursor cursor = Browser()->textCursor();
        cursor.setPosition(Clamped(startOffset));
        cursor.setPosition(Clamped(endOffset), QTextCursor::KeepAnchor);
        Browser()->setTextCursor(cursor);
    }
    int cursorPosition() const override { return Browser()->textCursor().position(); }
    void setCursorPosition(int position) override {
        QTextCursor cursor = Browser()->textCursor();
        cursor.setPosition(Clamped(position));
        Browser()->setTextCursor(cursor);
    }
    QString text(int startOffset, int endOffset) const override {
        QTextCursor cursor(Browser()->document());
        cursor.setPosition(Clamped(startOffset));
        cursor.setPosition(Clamped(endOffset), QTextCursor::KeepAnchor);
        return PlainText(cursor.selectedText());
    }
    int characterCount() const override { return Browser()->document()->characterCount() - 1; }
    QRect characterRect(int offset) const override {
        return offset >= 0 && offset < characterCount() ? TextRect(Browser(), offset, offset + 1) : QRect();
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Browser()->cursorForPosition(Browser()->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int startIndex, int /*endIndex*/) override {
        QTextCursor cursor = Browser()->textCursor();
        cursor.setPosition(Clamped(startIndex));
        Browser()->setTextCursor(cursor);
        Browser()->ensureCursorVisible();
    }
    QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    int Clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }

    // The link children of the document shown now, made again whenever the
    // topic changes.
    const std::vector<QAccessible::Id>& Links() const {
        const QTextDocument* document = Browser()->document();
        if (document != m_document || document->revision() != m_revision) {
            ForgetLinks();
            for (TopicLink& link : LinksOf(*document))
                m_links.push_back(QAccessible::registerAccessibleInterface(
                    new AccessibleTopicLink(Browser(), std::move(link))));
            m_document = document;
            m_revision = document->revision();
        }
        return m_links;
    }
    void ForgetLinks() const {
        for (const QAccessible::Id id : m_links)
            QAccessible::deleteAccessibleInterface(id);
        m_links.clear();
    }

    mutable std::vector<QAccessible::Id> m_links;
    mutable const QTextDocument* m_document = nullptr;
    mutable int m_revision = -1;
};

QAccessibleInterface* HelpInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(HelpWindow::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    // The Contents and Index pages are a group named "Navigation", not a
    // nameless filler that takes the focus.
    if (className == QLatin1String(QTabWidget::staticMetaObject.className()) &&
        qobject_cast<HelpWindow*>(static_cast<QWidget*>(object)->window()) != nullptr)
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    // The topic pane is the help window's one text browser.
    if (className == QLatin1String(QTextBrowser::staticMetaObject.className()) &&
        qobject_cast<HelpWindow*>(object->parent()) != nullptr)
        return new AccessibleHelpTopic(static_cast<QTextBrowser*>(object));
    return nullptr;
}

} // namespace

void InstallHelpAccessibility() {
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(HelpInterface);
}

} // namespace brisko::ui
