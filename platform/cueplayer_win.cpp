// The cues on Windows: the system's own player, PlaySound, given each cue from
// memory with SND_ASYNC. It starts the cue and returns at once, and it plays one
// sound at a time, so a new cue stops the one sounding, which is the game's own
// rule. With no audio device the call fails and the game stays silent.

#include "platform/cueplayer.h"

#include "platform/waveloader.h"

#include <QtEndian>

#include <windows.h>

#include <mmsystem.h>

namespace {

// A wave file around the samples: PlaySound takes a whole file from memory.
QByteArray wavefile(const QByteArray& samples)
{
    const auto le32 = [](quint32 value) {
        const quint32 little = qToLittleEndian(value);
        return QByteArray(reinterpret_cast<const char*>(&little), 4);
    };
    const auto le16 = [](quint16 value) {
        const quint16 little = qToLittleEndian(value);
        return QByteArray(reinterpret_cast<const char*>(&little), 2);
    };
    const quint32 size = quint32(samples.size());
    return "RIFF" + le32(36 + size) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(cuerate) + le32(cuerate * 2)
           + le16(2) + le16(16) + "data" + le32(size) + samples;
}

} // namespace

struct CuePlayer::Player {
    QByteArray sounding; // the file PlaySound reads from while it plays
    quint64 started = 0;
};

CuePlayer::CuePlayer()
    : player(std::make_unique<Player>())
{
}

CuePlayer::~CuePlayer()
{
    PlaySoundW(nullptr, nullptr, 0);
}

void CuePlayer::play(const QByteArray& samples)
{
    // The cue sounding stops first, so its bytes are no longer read.
    PlaySoundW(nullptr, nullptr, 0);
    player->sounding.clear();
    if (samples.isEmpty())
        return;
    player->sounding = wavefile(samples);
    if (PlaySoundW(reinterpret_cast<const wchar_t*>(player->sounding.constData()), nullptr,
                   SND_MEMORY | SND_ASYNC | SND_NODEFAULT))
        ++player->started;
}

bool CuePlayer::sounding() const
{
    return false; // the system does not say; nothing of the game's stays open for a cue
}

quint64 CuePlayer::started() const
{
    return player->started;
}
