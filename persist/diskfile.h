#pragma once
// The chicken file on disk: a new file is put in place only once it is whole and
// on the disk, nothing but the chicken file is ever touched, and only a regular
// file is ever read.

class QByteArray;
class QFile;
class QString;

// Who may read the file a save writes.
enum class Access {
    playeronly, // the game's own chicken file: the player alone, whatever the umask
    asusual,    // a file the player picked: as their old file there was, else as their new files are
};

// Writes bytes to the file at path. The bytes go into a new file in the same
// folder, are forced to the disk, and the new file is renamed over the old one;
// then the folder is forced too, so the old file cannot come back after a power
// cut. The new file has no name until its bytes are on the disk where the file
// system allows it, else a hidden name of the game's own whatever the target's
// length. A link anywhere on the path is followed only when the player (or the
// system) owns it; any other link, or a target that is not a regular file (a
// folder, pipe, socket or device), fails with nothing written. The new file is
// the player's alone for the game's own file, else as access says. False when
// any step fails: the old file is then as it was and the new one is gone. New files that an earlier,
// interrupted save left in the folder are removed first; no other file is.
bool replacefile(const QString& path, const QByteArray& bytes, Access access = Access::asusual);

// Opens path for reading when it names a regular file (or a link to one). A pipe,
// device, socket or folder fails at once, without waiting on it.
bool openregularfile(const QString& path, QFile& file);
