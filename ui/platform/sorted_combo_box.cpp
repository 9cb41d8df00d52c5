#include "ui/platform/sorted_combo_box.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCollator>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyle>
#include <QWheelEvent>

namespace brisko::ui {

bool IsPasteAction(const QAction* action) {
    // Newer Qt names the entries of the text field's menu; older Qt is known
    // by the caption it gives the entry, in the user's language.
    if (action->objectName() == QLatin1String("edit-paste"))
        return true;
    const QString caption = QCoreApplication::translate("QLineEdit", "&Paste");
    const QString text = action->text();
    return text == caption || text.startsWith(caption + QLatin1Char('\t'));
}

namespace {

// The order of the user's language, letter case ignored. A plain comparison
// of characters would put every accented initial after "z".
int CompareNames(const QString& first, const QString& second) {
    static QCollator collator = [] {
        QCollator made{QLocale()};
        made.setCaseSensitivity(Qt::CaseInsensitive);
        return made;
    }();
    if (collator.locale() != QLocale()) {
        collator.setLocale(QLocale());
        collator.setCaseSensitivity(Qt::CaseInsensitive);
    }
    return collator.compare(first, second);
}

} // namespace

SortedComboBox::SortedComboBox(QWidget* parent)
    : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setDuplicatesEnabled(true);
    setMaxVisibleItems(20);
    // Qt's combo boxes take the focus from the wheel, which would let the
    // wheel pick entries in a box the user only scrolled across.
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QComboBox::activated, this, [this] {
        if (m_losingFocus)
            return;
        ShowFromStart();
        Q_EMIT EntryPicked();
    });
    QLineEdit* edit = lineEdit();
    connect(edit, &QLineEdit::textChanged, this, [this] { FollowText(); });
    edit->setAcceptDrops(false);
    edit->installEventFilter(this);
}

void SortedComboBox::AddItem(const QString& item) {
    int low = 0;
    int high = count();
    while (low < high) {
        const int mid = (low + high) / 2;
        if (CompareNames(itemText(mid), item) <= 0)
            low = mid + 1;
        else
            high = mid;
    }
    const QString text = Text();
    const int index = currentIndex();
    {
        // Qt makes the first entry of an empty list the current one, which
        // would change the text.
        const QSignalBlocker blocker(this);
        insertItem(low, item);
        if (index < 0)
            setCurrentIndex(-1);
    }
    if (Text() != text)
        SetText(text);
}

void SortedComboBox::ClearList() {
    const QString text = Text();
    {
        const QSignalBlocker blocker(this);
        clear();
    }
    if (Text() != text)
        SetText(text);
}

QString SortedComboBox::Text() const { return lineEdit()->text(); }

void SortedComboBox::SetText(const QString& text) {
    setEditText(text);
    ShowFromStart();
}

void SortedComboBox::ShowFromStart() {
    // The field scrolls to keep the caret in sight; with the caret at the end
    // a long unit name would show its end, and names that differ only at
    // the start ("...gallon per 100 miles") could not be told apart.
    lineEdit()->setCursorPosition(0);
}

int SortedComboBox::SelStart() const {
    const QLineEdit* edit = lineEdit();
    return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

int SortedComboBox::SelLength() const { return static_cast<int>(lineEdit()->selectedText().size()); }

void SortedComboBox::SetSelection(int start, int length) {
    QLineEdit* edit = lineEdit();
    const int size = static_cast<int>(edit->text().size());
    start = std::clamp(start, 0, size);
    length = std::clamp(length, 0, size - start);
    if (length == 0)
        edit->setCursorPosition(start);
    else
        edit->setSelection(start + length, -length);
}

int SortedComboBox::ListIndex() const {
    const int index = currentIndex();
    return index >= 0 && itemText(index) == Text() ? index : -1;
}

void SortedComboBox::SetListIndex(int index) {
    if (index < 0 || index >= count())
        return;
    setCurrentIndex(index);
    if (Text() != itemText(index))
        SetText(itemText(index));
    Q_EMIT EntryPicked();
}

void SortedComboBox::FollowText() {
    if (m_following)
        return;
    const QString text = Text();
    const int current = currentIndex();
    if (current >= 0 && itemText(current) == text)
        return;
    const int match = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (match == current)
        return;
    QLineEdit* edit = lineEdit();
    const int cursor = edit->cursorPosition();
    const int selStart = edit->selectionStart();
    const int selLength = static_cast<int>(edit->selectedText().size());
    m_following = true;
    {
        // Qt shows the entry's text when the position moves; with no entry
        // that empties the field, so the text is put back unannounced.
        const QSignalBlocker boxBlocker(this);
        const QSignalBlocker editBlocker(edit);
        setCurrentIndex(match);
        if (edit->text() != text) {
            edit->setText(text);
            if (selLength > 0)
                edit->setSelection(selStart, selLength);
            edit->setCursorPosition(cursor);
        }
    }
    m_following = false;
}

void SortedComboBox::showPopup() {
    const QFontMetrics metrics(view()->font());
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(itemText(i)));
    const int margins = 4 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) +
                        style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 16;
    view()->setMinimumWidth(std::max(width(), widest + margins));
    QComboBox::showPopup();
}

void SortedComboBox::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    // Entered by the keyboard, the whole text is selected with the caret at
    // its end, which scrolls a long name to its end. The same selection with
    // the caret at the start shows the name from its beginning.
    QLineEdit* edit = lineEdit();
    const auto size = static_cast<int>(edit->text().size());
    if (size > 0 && edit->selectedText().size() == size)
        edit->setSelection(size, -size);
}

void SortedComboBox::focusOutEvent(QFocusEvent* event) {
    m_losingFocus = true;
    QComboBox::focusOutEvent(event);
    m_losingFocus = false;
}

void SortedComboBox::keyPressEvent(QKeyEvent* event) {
    // Ctrl+V, Shift+Insert and the platform's other paste keys.
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void SortedComboBox::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

bool SortedComboBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit()) {
        switch (event->type()) {
        case QEvent::ContextMenu:
            ShowContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            // The middle button pastes the X11 selection.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton)
                return true;
            break;
        default:
            break;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

void SortedComboBox::ShowContextMenu(const QPoint& globalPos) {
    QPointer<QMenu> menu = lineEdit()->createStandardContextMenu();
    if (menu == nullptr)
        return;
    for (QAction* action : menu->actions()) {
        if (IsPasteAction(action))
            action->setEnabled(false);
    }
    menu->exec(globalPos);
    delete menu;
}

} // namespace brisko::ui
