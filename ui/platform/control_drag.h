#pragma once

// Dragging one control over the others, the way the window's splitter (and
// later the list's rows) move: pressing the left mouse button on a draggable
// control starts the drag at once; while the pointer moves, an outline of the
// control follows it and the control under the pointer hears drag-over
// (enter, over, leave); releasing the button drops the control there. Every
// handler gets the dragged control, whose objectName says what is dragged,
// and the pointer in the target's own coordinates.
//
// Escape cancels a drag: the control under the pointer hears the drag
// leave, nothing is dropped, and the mouse does nothing until the button is
// released. No other key, and no click, reaches any control while a drag
// lasts.
//
// The target is the named control under the pointer: the innermost widget
// there with an objectName of its own (Qt's unnamed or "qt_"-named inner
// parts belong to their control). A control with no handler ignores the
// drag; its container does not hear it either.

#include <QPixmap>
#include <QPoint>

#include <functional>

class QWidget;

namespace brisko::ui {

enum class DragState { Enter, Leave, Over };

using DragOverHandler = std::function<void(QWidget* source, QPoint position, DragState state)>;
using DragDropHandler = std::function<void(QWidget* source, QPoint position)>;

void MakeDraggable(QWidget* source);

// Starts a drag of a control from its own handler (a manual drag), with the
// pointer at globalPosition. The drag follows the mouse, whichever widget the
// mouse events go to, and drops when the left button is released. Does
// nothing while the control is already being dragged.
void BeginDrag(QWidget* source, QPoint globalPosition);
bool IsDragging(QWidget* source);

// The picture that stands for the dragged control: while it is set, the
// pointer shows it instead of an outline following the pointer. Setting it
// during a drag changes the pointer at once; a null picture brings the
// outline back for the next drag.
void SetDragIcon(QWidget* source, const QPixmap& picture);
QPixmap DragIcon(QWidget* source);
void OnDragOver(QWidget* target, DragOverHandler handler);
void OnDragDrop(QWidget* target, DragDropHandler handler);

// The control a drag at this global position would reach.
QWidget* DragTargetAt(QPoint globalPosition);

} // namespace brisko::ui
