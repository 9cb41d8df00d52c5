#pragma once

// How assistive tools meet an up-down and its box: the box (an UpDownBox)
// is one spin button that carries the number with its least and greatest
// value, keeps the text and editing of a text box, and is named like any
// control (its accessible name, else its label); the up-down beside it, a
// pair of unfocusable arrows, is kept out of their view. A screen reader
// then says "Value, spin button, 3" where it said "Value, text" and a
// "filler" with two buttons followed.

namespace brisko::ui {

// Registers the interfaces with Qt's accessibility, once; the up-down
// classes call it when they are created.
void InstallUpDownAccessibility();

} // namespace brisko::ui
