#pragma once
// A chicken's name is one line of plain text: the file keeps it on one line.

#include <QString>

// The longest name the game keeps, in UTF-16 units: as many as a name box takes.
constexpr qsizetype longestname = 32767;

// The name as the player or a file gave it, the same wherever a name is taken:
// each line break (CR, LF, CR LF, the Unicode line and paragraph separators)
// becomes one blank; every other control character (C0, DEL, C1), a byte-order
// mark and half of a surrogate pair without its other half are dropped; and
// a name longer than `limit` units ends before the first character that would
// not fit whole, so no character is ever cut in two.
QString cleanname(const QString& given, qsizetype limit = longestname);
