#pragma once
// The game's pictures, drawn at build time at twice, three and four times
// their size ("title@2x.png" beside "title@3x.png" in the game folder), sharp
// on any screen.

#include <QIcon>
#include <QPixmap>
#include <QRect>
#include <QString>

class QImage;
class QLabel;

// The picture name ("title", "portraits/3") of the game folder, in the file
// drawn for the screen's scale; an empty picture when that file is missing or
// is not a regular file. Loaded once and kept for the whole run.
QPixmap gamepicture(const QString& name);

// The same picture loaded afresh and kept by no one but its window: for the
// splash, shown at the start and after About, whose pictures would otherwise
// outlive it for the rest of the run, and for the title, which keepasshown
// replaces on a 1x screen.
QPixmap loadpicture(const QString& name);

// A label whose picture was drawn for a finer screen than any the player has
// (a 1x screen shows the 2x picture scaled down) keeps it only as it shows it:
// drawn once by the label itself at the screen's own pixels, every pixel as
// before, and the finer picture let go. With a finer screen beside it, the
// picture stays, for the window to be moved there.
void keepasshown(QLabel* label);

// Where two pictures of one size differ: the smallest rectangle, in their own
// units (logical pixels, whole ones), that holds every pixel that is not the
// same in both; empty when they are alike. Pictures compared over and over
// are best turned into 32-bit ARGB once beforehand.
QRect differingpart(const QImage& one, const QImage& other);

// The program's icon, at every size drawn of it.
QIcon windowicon();

// Portrait 0..15 of the portrait set, 50 x 50; an empty picture for any other index.
QPixmap portraitpicture(int index);

// What portrait 0..15 shows, in a few words for a screen reader; empty for any
// other index.
QString portraitdescription(int index);
