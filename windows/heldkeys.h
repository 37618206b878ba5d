#pragma once
// Keys that a screen reader held back. While a screen reader listens, Qt's
// bridge to it hands every key to the reader first and posts the key to its
// window only once the reader has answered (or after a tenth of a second). By
// then a menu may have opened or closed, or a box may have come up, and Qt
// gives the late key to whatever holds the keyboard now: the Alt of Alt+N
// reaches the menu that Alt+N has opened and closes it, so the next key is
// lost. Here a late key goes where it would have gone when it was pressed:
// - a key pressed in a window while no menu was open goes to that window's
//   focused control, not to a menu that has opened since (in a menu window it
//   does nothing, as it would have done then);
// - a key pressed in a menu that has closed since goes to the window that has
//   the keyboard now;
// - a key for a window that a modal window blocks now does nothing, as a key
//   pressed there now would do nothing.

// Once, before the first window is shown.
void deliverheldkeysaspressed();
