#include "ui/platform/up_down_accessible.h"

#include <QAccessibleWidget>
#include <QFontMetrics>

#include "ui/platform/up_down.h"

namespace brisko::ui {
namespace {

// The box: a spin button while an up-down steps it, with the text and
// editing interfaces a text box offers (Qt's own for line edits is not
// public, so they are written here against QLineEdit's API).
class AccessibleUpDownBox : public QAccessibleWidget,
                            public QAccessibleValueInterface,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
public:
    explicit AccessibleUpDownBox(UpDownBox* box)
        : QAccessibleWidget(box, QAccessible::SpinBox) {}

    UpDownBox* Box() const { return static_cast<UpDownBox*>(widget()); }

    QAccessible::Role role() const override {
        return Box()->Driver() != nullptr ? QAccessible::SpinBox : QAccessible::EditableText;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return Box()->text();
        QString text = QAccessibleWidget::text(t);
        // Named by its label when it has no name of its own: "Value:" says "Value".
        if (t == QAccessible::Name && text.endsWith(QLatin1Char(':')))
            text.chop(1);
        return text;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !Box()->isReadOnly();
        state.readOnly = Box()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        switch (type) {
        case QAccessible::ValueInterface:
            if (Box()->Driver() != nullptr)
                return static_cast<QAccessibleValueInterface*>(this);
            break;
        case QAccessible::TextInterface:
            return static_cast<QAccessibleTextInterface*>(this);
        case QAccessible::EditableTextInterface:
            if (!Box()->isReadOnly())
                return static_cast<QAccessibleEditableTextInterface*>(this);
            break;
        default:
            break;
        }
        return QAccessibleWidget::interface_cast(type);
    }

    // The number, as the arrows see it.
    QVariant currentValue() const override {
        const UpDown* driver = Box()->Driver();
        return driver != nullptr ? QVariant(driver->Value()) : QVariant();
    }
    void setCurrentValue(const QVariant& value) override {
        if (UpDown* driver = Box()->Driver())
            driver->StepBy(value.toInt() - driver->Value());
    }
    QVariant maximumValue() const override {
        const UpDown* driver = Box()->Driver();
        return driver != nullptr ? QVariant(driver->Max()) : QVariant();
    }
    QVariant minimumValue() const override {
        const UpDown* driver = Box()->Driver();
        return driver != nullptr ? QVariant(driver->Min()) : QVariant();
    }
    QVariant minimumStepSize() const override { return 1; }

    // The text, as the box shows it.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && Box()->hasSelectedText()) {
            *startOffset = Box()->selectionStart();
            *endOffset = Box()->selectionEnd();
        }
    }
    int selectionCount() const override { return Box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0)
            Box()->deselect();
    }
    void setSelection(int /*selectionIndex*/, int startOffset, int endOffset) override {
        Box()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return Box()->cursorPosition(); }
    void setCursorPosition(int position) override { Box()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        return Box()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Box()->text().size()); }
    QRect characterRect(int offset) const override {
        const QString text = Box()->text();
        if (offset < 0 || offset >= text.size())
            return {};
        const QFontMetrics metrics(Box()->font());
        const QRect inside = Box()->contentsRect();
        const int left = inside.left() + metrics.horizontalAdvance(text.left(offset));
        const QRect local(left, inside.top(), metrics.horizontalAdvance(text.at(offset)), inside.height());
        return QRect(Box()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Box()->cursorPositionAt(Box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
    QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // Editing, as typing would.
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (Box()->isReadOnly())
            return;
        QString now = Box()->text();
        now.replace(startOffset, endOffset - startOffset, text);
        Box()->setText(now);
    }
};

// The up-down itself: present, since it is a widget, but hidden from view
// and without children, so the arrows do not stand beside the spin button
// as two more buttons.
class AccessibleUpDown : public QAccessibleWidget {
public:
    explicit AccessibleUpDown(UpDown* upDown)
        : QAccessibleWidget(upDown) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
};

QAccessibleInterface* UpDownInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(UpDownBox::staticMetaObject.className()))
        return new AccessibleUpDownBox(static_cast<UpDownBox*>(object));
    if (className == QLatin1String(UpDown::staticMetaObject.className()))
        return new AccessibleUpDown(static_cast<UpDown*>(object));
    return nullptr;
}

} // namespace

void InstallUpDownAccessibility() {
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(UpDownInterface);
}

} // namespace brisko::ui
