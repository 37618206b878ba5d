#pragma once
// A chicken's name is one line of plain text: the file keeps it on one line.

#include <QString>

// The name as the player gave it, with each line break (CR, LF, CR LF, the
// Unicode line and paragraph separators) turned into one blank and every other
// control character dropped.
QString cleanname(const QString& given);
