#pragma once
// Where a press that no hand made comes in: a screen reader's (or any other
// accessibility client's) press on a button, a check box, a portrait or a menu
// item. It reaches a control only when a player could press it: shown,
// enabled, and in a window that no modal window blocks, the same rule the
// keys and the mouse meet. The press returns to the client at once and the
// click follows, if the control can still take it then.

class QWidget;

// True while a player could press the control.
bool pressable(const QWidget* control);
// True while a modal window other than the control's own (or one it opened)
// is open.
bool blockedbymodal(const QWidget* control);

// Once, before the first window is shown: buttons, check boxes and portraits
// meet screen readers through the rule above.
void accessiblebuttons();
