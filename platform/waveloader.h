#pragma once
// The cues' wave files, read and checked before any sample is trusted, and
// brought to the one form every cue plays in: mono, 16 bits in the machine's
// byte order, 44.1 kHz. Only what a cue can be is taken (PCM, 8 or 16 bits, one
// or two channels, 8 to 96 kHz, a few seconds at most); anything else is empty,
// which plays as silence.

#include <QByteArray>
#include <QString>

constexpr int cuerate = 44100;

// The samples of a wave file's bytes, or empty.
QByteArray decodewave(const QByteArray& file);
// The samples of the wave file at path, or empty when it is missing, not a
// regular file, too long or not a cue.
QByteArray loadwave(const QString& path);
