#pragma once
// What a screen reader says for the controls whose caption does not say what
// they are: one table of names and descriptions, keyed by window and control.

class QWidget;

// Names the window's controls from the table; a window calls it at the end of
// its load, once the chicken's and the opponent's names and portraits are known.
void nameaccessibly(QWidget* window);
