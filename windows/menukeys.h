#pragma once
// A window's menu shortcuts come before the editing keys of its text boxes:
// Ctrl+X in the trainer's name box is the menu's Exit, never Cut.

class QWidget;

// While a text box of the window has the keyboard, every key that is the
// shortcut of one of the window's enabled menu items goes to the menu; the box
// keeps all the others. Call once the window's menus and text boxes exist.
void menukeysfirst(QWidget* window);
