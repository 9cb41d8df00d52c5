#pragma once

// The help window as assistive tools meet it: a window, not a nameless
// filler; and its topic a document whose text can be read and whose links
// can be listed and followed. Qt's own interface for a read-only text
// browser offers neither: screen readers met the topic as a label. The
// topic's interface offers the text, and each link of the topic as a child
// of the role Link with the hyperlink interface (its text, its target, its
// place in the text) and one action, Press, which follows it as a click
// does.

namespace brisko::ui {

// Registers the interfaces with Qt's accessibility, once; the help window
// calls it when it is created.
void InstallHelpAccessibility();

} // namespace brisko::ui
