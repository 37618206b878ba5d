#pragma once
// Files the game only reads (its wave files, pictures and help page, a chicken
// file) are taken only when they are regular files: a named pipe, a device or a
// folder put in such a file's place is refused at once, never waited on.

#include <QByteArray>
#include <QString>

#include <string>

// A descriptor open for reading on the regular file at path (or the one a link
// names), or -1. The caller closes it.
int openregular(const QString& path);

// The whole file at path, when it is a regular file (or a link to one) of at most
// limit bytes; false otherwise, and bytes is then empty.
bool readdatafile(const QString& path, qint64 limit, QByteArray& bytes);

#ifdef Q_OS_WIN
// A name Windows gives a device in every folder (CON, NUL, COM1, ...), or a path
// into the device or pipe namespaces: never a file to read or write.
bool devicename(const QString& path);

// The path as Windows' own file calls take it: absolute, with backslashes, and
// marked as long (\\?\) so a name of any length within the disk's limits works
// whatever the system's path limit.
std::wstring widepath(const QString& path);
#endif
