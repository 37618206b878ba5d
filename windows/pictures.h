#pragma once
// The game's pictures, drawn from the vector files in the game folder, sharp on
// any screen.

#include <QPixmap>
#include <QSize>
#include <QString>

// The picture in the game folder file at the given logical size; an empty
// picture when the file is missing. Drawn once and kept for the whole run.
QPixmap gamepicture(const QString& file, QSize size);

// The same picture drawn afresh and kept by no one but its window: for the
// splash, shown at the start and after About, whose pictures would otherwise
// outlive it for the rest of the run.
QPixmap drawnpicture(const QString& file, QSize size);

// Portrait 0..15 of the portrait set, 50 x 50; an empty picture for any other index.
QPixmap portraitpicture(int index);

// What portrait 0..15 shows, in a few words for a screen reader; empty for any
// other index.
QString portraitdescription(int index);
