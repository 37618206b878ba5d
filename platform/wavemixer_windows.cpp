#include "platform/wavemixer.h"

#include <QFile>
#include <QFileInfo>

#include <windows.h>

#include <mmsystem.h>

// On Windows the cues go to the system's own player: each wave file is read
// once and handed to PlaySound from memory, which starts it and returns at
// once, and a new cue stops the one sounding. Without an audio device the call
// fails and the game stays silent.

namespace {

// A cue is a short wave file; anything larger is not one.
constexpr qint64 largestcue = 16 << 20;

QByteArray loadcue(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() < 44 || info.size() > largestcue)
        return QByteArray();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray bytes = file.read(largestcue);
    if (!bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return QByteArray();
    return bytes;
}

} // namespace

WaveMixer::WaveMixer() = default;

WaveMixer::~WaveMixer()
{
    close();
}

void WaveMixer::close()
{
    PlaySoundW(nullptr, nullptr, 0);
}

bool WaveMixer::sounding() const
{
    return false;
}

quint32 WaveMixer::waiting() const
{
    return 0;
}

const QByteArray& WaveMixer::samples(const QString& path)
{
    auto found = cues.find(path);
    if (found == cues.end())
        found = cues.insert(path, loadcue(path));
    return *found;
}

void WaveMixer::preload(const QString& path)
{
    samples(path);
}

void WaveMixer::play(const QString& path)
{
    const QByteArray& cue = samples(path);
    if (cue.isEmpty()) {
        close(); // a missing file still stops the cue that is sounding
        return;
    }
    // The bytes stay in the table for as long as the game runs, as playing from
    // memory needs them to.
    PlaySoundW(reinterpret_cast<const wchar_t*>(cue.constData()), nullptr, SND_MEMORY | SND_ASYNC | SND_NODEFAULT);
}

bool WaveMixer::opendevice()
{
    return true;
}

void WaveMixer::closewhenplayedout()
{
}
