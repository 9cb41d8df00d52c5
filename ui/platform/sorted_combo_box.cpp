#include "ui/platform/sorted_combo_box.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>

namespace brisko::ui {

SortedComboBox::SortedComboBox(QWidget* parent)
    : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setDuplicatesEnabled(true);
    setMaxVisibleItems(20);
    connect(this, &QComboBox::activated, this, [this] {
        if (!m_losingFocus)
            Q_EMIT EntryPicked();
    });
}

void SortedComboBox::AddItem(const QString& item) {
    int low = 0;
    int high = count();
    while (low < high) {
        const int mid = (low + high) / 2;
        if (QString::compare(itemText(mid), item, Qt::CaseInsensitive) <= 0)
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

void SortedComboBox::SetText(const QString& text) { setEditText(text); }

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

void SortedComboBox::focusOutEvent(QFocusEvent* event) {
    m_losingFocus = true;
    QComboBox::focusOutEvent(event);
    m_losingFocus = false;
}

} // namespace brisko::ui
