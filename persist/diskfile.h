#pragma once
// The chicken file on disk: a new file is put in place only once it is whole and
// on the disk, and only a regular file is ever read.

class QByteArray;
class QFile;
class QString;

// Writes bytes to the file at path (through a link, to the file it names). The
// bytes go into a new file "<name>.XXXXXX" beside it, are forced to the disk, and
// the new file is renamed over the old one; then the folder is forced too, so the
// old file cannot come back after a power cut. False when any step fails: the old
// file is then as it was and the new one is gone. The new files that an earlier,
// interrupted save left beside the target are removed first.
bool replacefile(const QString& path, const QByteArray& bytes);

// Opens path for reading when it names a regular file (or a link to one). A pipe,
// device, socket or folder fails at once, without waiting on it.
bool openregularfile(const QString& path, QFile& file);
