#include "platform/wavemixer.h"

#include <SDL.h>

#include <cstring>

namespace {

// Every cue file is mono; one channel at CD rate plays them as they are.
constexpr int rate = 44100;
constexpr int bytespersecond = rate * 2;
// A small buffer keeps a blow's cue close to the blow.
constexpr Uint16 bufferframes = 512;
// What may still be on its way to the speakers once the queue is empty: the
// device's buffer and the sound server's own latency.
constexpr int tailms = 150;

int playms(Uint32 bytes)
{
    return int(qint64(bytes) * 1000 / bytespersecond);
}

// The file's samples converted to the device's format, or empty.
QByteArray loadcue(const QString& path)
{
    SDL_AudioSpec wave{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.toLocal8Bit().constData(), &wave, &buffer, &length))
        return QByteArray();
    SDL_AudioCVT cvt{};
    const int built = SDL_BuildAudioCVT(&cvt, wave.format, wave.channels, wave.freq, AUDIO_S16SYS, 1, rate);
    QByteArray samples;
    if (built == 0) {
        samples = QByteArray(reinterpret_cast<const char*>(buffer), int(length));
    } else if (built > 0 && cvt.len_mult > 0) {
        QByteArray work(int(length) * cvt.len_mult, '\0');
        std::memcpy(work.data(), buffer, length);
        cvt.buf = reinterpret_cast<Uint8*>(work.data());
        cvt.len = int(length);
        if (SDL_ConvertAudio(&cvt) == 0)
            samples = work.left(cvt.len_cvt);
    }
    SDL_FreeWAV(buffer);
    samples.squeeze();
    return samples;
}

} // namespace

WaveMixer::WaveMixer()
{
    // SDL would otherwise turn SIGINT and SIGTERM into events nobody reads, and
    // the game could no longer be stopped by the system.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    audio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    playedout.setSingleShot(true);
    QObject::connect(&playedout, &QTimer::timeout, [this] { closewhenplayedout(); });
}

WaveMixer::~WaveMixer()
{
    close();
}

void WaveMixer::close()
{
    playedout.stop();
    if (device)
        SDL_CloseAudioDevice(device);
    device = 0;
    cues.clear();
    if (audio)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audio = false;
}

bool WaveMixer::sounding() const
{
    return device != 0;
}

quint32 WaveMixer::waiting() const
{
    return device ? SDL_GetQueuedAudioSize(device) : 0;
}

const QByteArray& WaveMixer::samples(const QString& path)
{
    auto found = cues.constFind(path);
    if (found == cues.constEnd())
        found = cues.insert(path, loadcue(path));
    return *found;
}

void WaveMixer::preload(const QString& path)
{
    if (audio)
        samples(path);
}

bool WaveMixer::opendevice()
{
    SDL_AudioSpec wanted{};
    wanted.freq = rate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = bufferframes;
    // No allowed changes: SDL converts to whatever the hardware takes, so the
    // queue is always in the cues' own format.
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    return device != 0;
}

void WaveMixer::play(const QString& path)
{
    if (!audio)
        return; // no sound system: the game runs silent
    const QByteArray& cue = samples(path);
    if (cue.isEmpty())
        return;
    if (!device && !opendevice())
        return; // no sound device: the game runs silent
    SDL_ClearQueuedAudio(device);
    SDL_QueueAudio(device, cue.constData(), Uint32(cue.size()));
    SDL_PauseAudioDevice(device, 0);
    playedout.start(playms(Uint32(cue.size())) + tailms);
}

void WaveMixer::closewhenplayedout()
{
    const Uint32 queued = SDL_GetQueuedAudioSize(device);
    if (queued > 0) {
        playedout.start(playms(queued) + tailms);
        return;
    }
    SDL_CloseAudioDevice(device);
    device = 0;
}
