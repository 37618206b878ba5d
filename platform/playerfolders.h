#pragma once
// The folders of the game's own among the player's (the chicken file's, the
// settings', the lock's) are the player's alone.

#include <QString>

// Makes folder, and every missing folder above it, open to the player alone
// whatever the umask; the game's folder already there, when it is a folder of
// the player's (not a link), is closed to others too.
void makeownfolder(const QString& folder);
