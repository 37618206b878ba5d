#pragma once
// The shared procedures of the game: random numbers and the game folder.

#include <QString>

// One of the span whole numbers lo .. lo + span - 1, all equally likely; a span
// of 0 gives lo. The clock is mixed into the random source at every call.
int rndint(int lo, int span);

// The game folder with one trailing separator.
QString gamefolder();
// Sets gamepath to the game folder.
void apppath();

// The path to hand to the desktop opener: the path itself when it exists, else
// the empty text.
QString shortpath(const QString& path);
