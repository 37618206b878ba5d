#pragma once
// The shared procedures of the game: random numbers, the game folder, window
// helpers, the menu locks and gates, and the limits and death rule of the chicken.

#include <QString>

class QWidget;

// One of the span whole numbers lo .. lo + span - 1, all equally likely; a span
// of 0 gives lo. The clock is mixed into the random source at every call.
int rndint(int lo, int span);

// Sets gamepath to the game folder with one trailing separator.
void apppath();

// The path to hand to the desktop opener: the path itself when it exists, else
// the empty text.
QString shortpath(const QString& path);

// Keeps a window above the windows of other programs (call before it is shown).
void ontop(QWidget* window);

// Paints the blue-to-black backdrop of the status, fight, ending and trainer windows.
void fadeback(QWidget* window);

// Greys or hides every command that needs a chicken.
void lockmenus();
// Opens the commands for a chicken, the higher tournaments as far as its wins allow.
void unlockmenus();
// Puts the check marks on the weapon, armour and skills the chicken has.
void CHECK();

// Keeps the chicken inside its limits, derives the equipment bonuses and
// reports its death.
void checkstats();
