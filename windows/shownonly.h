#pragma once
// A control that the window hides is out of play for every caller: while it is
// hidden it is also disabled, so neither a click from code nor a screen reader's
// press reaches it, and it is enabled again whenever it is shown.

class QWidget;

void enabledwhileshown(QWidget* control);
