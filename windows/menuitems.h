#pragma once
// How screen readers meet the items of the game's menus: as menu items with
// their captions, shortcuts, check marks and enabled states, pressed through
// their accessible action. A press starts its command once the press itself
// has returned, so a client is answered at once even when the command opens
// a box and waits for the player; keys and clicks run the command as before.
// While a modal window is open over the menus' window, a press does nothing.

// Once, before the first menu is shown.
void accessiblemenuitems();
