#pragma once

// Type-ahead for the panel's combo boxes: each typed character completes the
// text before the caret to the first list entry that begins with it (letter
// case ignored), shows that entry, and selects the rest of it, so further
// typing narrows the choice. With the list as a limit, a character that would
// leave the text the beginning of no entry is refused.

#include <QString>
#include <QStringList>

#include <optional>

namespace brisko::ui {

class SortedComboBox;

// What one key press does to a box, worked out without the box.
struct TypeAheadStep {
    int keyAscii = 0;             // 0: the key is cancelled
    bool clearText = false;       // Backspace at the start empties the box
    std::optional<int> listIndex; // the entry to show, when one matched
    int selStart = 0;             // caret after the typed part ...
    int selLength = 0;            // ... and the rest of the entry selected
};

TypeAheadStep TypeAhead(const QString& text, int selStart, const QStringList& list, int keyAscii,
                        bool limitToList);

// Handles one key press of a box: shows the completing entry (which counts as
// an entry picked from the list) and sets KeyAscii to 0 when the box must not
// process the key itself.
void AutoCompleteCombo(SortedComboBox* cboTarget, int& KeyAscii, bool blnLimitToList);

} // namespace brisko::ui
