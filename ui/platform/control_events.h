#pragma once

// Control events in the shape the windows' handlers are written in: a key
// press with a character code the handler can cancel, a key going down, and
// the focus moving away. Each widget gets one event filter (a child object,
// so the handlers live exactly as long as the widget) that calls the
// handlers registered for it, in the order registered.
//
// Focus-lost checks that refuse input show a message and put the focus back
// with ReturnFocus(). The focus passing through other controls on the way
// (to the message box and back) runs none of their focus-lost handlers, and
// a check never runs while another one is showing its message.

#include <Qt>

#include <functional>

class QKeyEvent;
class QWidget;

namespace brisko::ui {

// Character codes of the keys the handlers care about.
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEscape = 27;

// The character code of a key press: the character typed, or 8 for
// Backspace, 13 for Enter, 27 for Escape and 1 to 26 for Ctrl with a letter;
// 0 for keys that produce no character (arrows, Delete, Shift, F-keys, Tab).
int KeyAsciiOf(const QKeyEvent& event);

using KeyPressHandler = std::function<void(int& keyAscii)>;
using KeyDownHandler = std::function<void(int key, Qt::KeyboardModifiers modifiers)>;
using FocusLostHandler = std::function<void()>;

// Runs for every key that produces a character, before the widget sees it.
// Setting keyAscii to 0 cancels the key.
void OnKeyPress(QWidget* widget, KeyPressHandler handler);

// Runs for every key press, before the key-press handlers.
void OnKeyDown(QWidget* widget, KeyDownHandler handler);

// Runs when the focus moves from the widget to another widget of the
// program; not when another window, a popup (the widget's own drop-down
// list, a context menu) or the menu bar takes it. Alt, F10 or a click on the
// menu bar only lend the keyboard to the menus: the handlers run when the
// focus goes on from there to another control of the window, and not at all
// when it comes back. When a click moved the focus and a handler shows a
// message (any modal window), the message interrupts the click: the control
// clicked keeps the focus but does not get the press, so no button is left
// pressed.
void OnFocusLost(QWidget* widget, FocusLostHandler handler);

// Moves the focus back into a widget that refused its input, without
// running the focus-lost handlers of the widget the focus had moved to, and
// drops the mouse press that moved the focus away (the click is cancelled).
void ReturnFocus(QWidget* widget);

} // namespace brisko::ui
