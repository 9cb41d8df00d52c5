#pragma once

// An editable combo box whose list stays in case-insensitive order as the
// user's language sorts ("Ångström" among the A's), with the properties the
// type-ahead and the panel work with (Text, SelStart, SelLength, ListCount,
// List, ListIndex) and one signal for "an entry was picked": from the
// drop-down list, by the arrow keys, or by setting ListIndex. Qt's own
// completion and insert-on-Enter are off: typing is the program's business.
//
// The list position follows the text whenever the text changes (set by the
// program, completed by type-ahead, cleared, edited): the entry that reads
// exactly like the text, or none. So Down, the wheel and the drop-down list
// always start from what the box shows.
//
// Text reaches the box only from its list and from type-ahead: every way of
// pasting (the paste keys, the context menu's Paste, the X11 middle button,
// dropping text) is refused. A text set or picked shows from its start. The
// mouse wheel picks entries only while the box has the focus; over an
// unfocused box it goes to the box's container.

#include <QComboBox>

class QAction;

namespace brisko::ui {

// Whether an entry of a text field's context menu is its Paste.
bool IsPasteAction(const QAction* action);

class SortedComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit SortedComboBox(QWidget* parent = nullptr);

    // Inserts at its place in the language's case-insensitive order (after
    // equal entries);
    // the box's text stays as it was.
    void AddItem(const QString& item);
    // Empties the list; the text stays.
    void ClearList();

    QString Text() const;
    // Sets the text and shows it from its start, caret at the start.
    void SetText(const QString& text);

    int SelStart() const;
    int SelLength() const;
    // Selects length characters from start, caret at the start, like the
    // selection type-ahead leaves ("ab|cd" with "cd" selected).
    void SetSelection(int start, int length);

    int ListCount() const { return count(); }
    QString List(int index) const { return itemText(index); }
    int ListIndex() const;
    // Shows entry index in the box and raises EntryPicked.
    void SetListIndex(int index);

    // The drop-down list is at least as wide as its longest entry, so long
    // unit names are not cut off.
    void showPopup() override;

Q_SIGNALS:
    void EntryPicked();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FollowText();
    // Caret to the start, so that a long text is read from its beginning.
    // Set and picked texts are shown so; type-ahead sets its own selection
    // afterwards.
    void ShowFromStart();
    void ShowContextMenu(const QPoint& globalPos);

    // Set while FollowText moves the list position, which briefly changes the
    // text behind the box's back.
    bool m_following = false;
    // Qt picks a matching entry when the text field loses the focus; that is
    // not the user's pick.
    bool m_losingFocus = false;
};

} // namespace brisko::ui
