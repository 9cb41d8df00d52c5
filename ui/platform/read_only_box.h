#pragma once

// A text box that shows a value the user reads but does not type: the
// windows' result, rule and threshold boxes.

class QLineEdit;

namespace brisko::ui {

// Makes the box read-only and gives it the button face, so it does not look
// like a field to type in; it can still be focused with the mouse to copy
// from.
void MakeReadOnly(QLineEdit* box);

} // namespace brisko::ui
