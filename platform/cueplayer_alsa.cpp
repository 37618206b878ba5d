// The cues on Linux: ALSA, which reaches the desktop's sound server (PipeWire or
// PulseAudio) through the server's ALSA plugin, and a sound card without one.
// ZEMBROLT_AUDIO picks another output: an ALSA device by name ("null" takes
// every sample and plays none), or, when it is a path, a file that the samples
// are added to as they would reach the speakers (tests read back what sounded).

#include "platform/cueplayer.h"

#include "platform/cuehandover.h"

#include <alsa/asoundlib.h>

#include <chrono>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr unsigned rate = 44100;
// The player hands the output 100 ms at a time, so it wakes 10 times a second
// while a cue sounds, and a fight's cues, which follow one another faster than
// that, take one wake-up each. A new cue wakes it at once and the device drops
// what it still holds, so a longer period never delays the next cue.
constexpr qint64 periodframes = rate / 10;
// How far ahead of the speakers a device is kept filled, and how much it holds:
// that lead and a period.
constexpr auto lead = 50ms;
constexpr unsigned bufferus = 200000;
// What may still be on its way to the speakers once the last samples have gone
// to the device: its buffer and the sound server's own latency.
constexpr auto tail = 150ms;

Clock::duration playtime(qint64 frames)
{
    return std::chrono::duration_cast<Clock::duration>(std::chrono::microseconds(frames * 1000000 / rate));
}

qint64 framesin(Clock::duration time)
{
    return std::chrono::duration_cast<std::chrono::microseconds>(time).count() * rate / 1000000;
}

// ALSA writes its complaints to the terminal; a missing device is not worth one.
void quiet(const char*, int, const char*, int, const char*, ...)
{
}

// Where the samples go: an ALSA device, or a file.
class Output {
public:
    explicit Output(QByteArray name)
        : name(std::move(name))
    {
    }
    ~Output() { close(); }

    bool isopen() const { return pcm || file >= 0; }
    // How far ahead of the speakers the samples may go.
    Clock::duration ahead() const { return pcm ? Clock::duration(lead) : Clock::duration::zero(); }

    bool open()
    {
        if (name.startsWith('/')) {
            file = ::open(name.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0600);
            return file >= 0;
        }
        // Without blocking: a sound card that another program holds would keep
        // the open waiting until that program lets go.
        const char* device = name.isEmpty() ? "default" : name.constData();
        if (snd_pcm_open(&pcm, device, SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
            pcm = nullptr;
            snd_config_update_free_global(); // loaded for the open, as after a close
            return false;
        }
        if (snd_pcm_nonblock(pcm, 0) < 0
            || snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, rate, 1, bufferus) < 0
            || !startatonce()) {
            close();
            return false;
        }
        return true;
    }

    // A device would otherwise wait for a full buffer before it plays, and the
    // player never fills it: it starts with the first samples it is given, so
    // a cue shorter than a period plays too.
    bool startatonce()
    {
        snd_pcm_sw_params_t* params = nullptr;
        snd_pcm_sw_params_alloca(&params);
        return snd_pcm_sw_params_current(pcm, params) == 0 && snd_pcm_sw_params_set_start_threshold(pcm, params, 1) == 0
               && snd_pcm_sw_params(pcm, params) == 0;
    }

    // False when the output has gone (the device was unplugged, say).
    bool write(const qint16* samples, qint64 frames)
    {
        if (file >= 0) {
            const ssize_t bytes = ssize_t(frames * 2);
            return ::write(file, samples, size_t(bytes)) == bytes;
        }
        while (frames > 0) {
            snd_pcm_sframes_t written = snd_pcm_writei(pcm, samples, snd_pcm_uframes_t(frames));
            if (written < 0)
                written = snd_pcm_recover(pcm, int(written), 1); // an underrun, or a suspend
            if (written < 0)
                return false;
            samples += written;
            frames -= written;
        }
        return true;
    }

    // The samples not yet heard are dropped.
    void stop()
    {
        if (pcm) {
            snd_pcm_drop(pcm);
            snd_pcm_prepare(pcm);
        }
    }

    void close()
    {
        if (pcm) {
            snd_pcm_close(pcm);
            // ALSA keeps its configuration and the plugins it loaded (a sound
            // server's client library) until told: a quiet game holds none.
            snd_config_update_free_global();
        }
        pcm = nullptr;
        if (file >= 0)
            ::close(file);
        file = -1;
    }

private:
    const QByteArray name;
    snd_pcm_t* pcm = nullptr;
    int file = -1;
};

} // namespace

struct CuePlayer::Player : CueHandover {
    explicit Player(QByteArray outputname)
        : output(std::move(outputname))
    {
    }

    void run();
    // Sounds the cue until its end, a newer cue or the end of the player; the
    // time its last samples reach the speakers.
    Clock::time_point sound(const QByteArray& cue);

    Output output; // only the player's thread touches it
};

CuePlayer::CuePlayer()
    : player(std::make_unique<Player>(qgetenv("ZEMBROLT_AUDIO")))
{
    snd_lib_error_set_handler(quiet);
    player->thread = std::thread([this] { player->run(); });
}

CuePlayer::~CuePlayer()
{
    player->quit();
}

void CuePlayer::play(const QByteArray& samples)
{
    player->give(samples);
}

bool CuePlayer::sounding() const
{
    return player->open;
}

quint64 CuePlayer::started() const
{
    return player->started;
}

void CuePlayer::Player::run()
{
    pthread_setname_np(pthread_self(), "cues");
    std::unique_lock<CueMutex> lock(mutex);
    const auto ready = [this] { return interrupted(); };
    Clock::time_point closeat;
    for (;;) {
        // Asleep until a cue comes; while the output is open, only until it is
        // due to close.
        if (!output.isopen()) {
            wake.wait(lock, ready);
        } else if (!wake.wait_until(lock, closeat, ready)) {
            // The cue and its tail have played out.
            lock.unlock();
            output.close();
            open = false;
            lock.lock();
            continue;
        }
        if (quitting)
            break;
        const QByteArray cue = take();
        lock.unlock();
        output.stop(); // the cue sounding ends here
        if (!cue.isEmpty() && (output.isopen() || openoutput(output))) {
            open = true;
            closeat = sound(cue) + tail;
        } else {
            closeat = Clock::now() + tail; // nothing to sound, or no output: silence
        }
        open = output.isopen();
        lock.lock();
    }
    lock.unlock();
    output.close();
    open = false;
}

Clock::time_point CuePlayer::Player::sound(const QByteArray& cue)
{
    const auto* samples = reinterpret_cast<const qint16*>(cue.constData());
    const qint64 frames = cue.size() / 2;
    const Clock::time_point begin = Clock::now();
    // Each period goes out as the one before it is being heard (a little ahead
    // on a device, so it never runs dry), so a newer cue is never long behind.
    // The first goes out at once with the lead on top, and the next a period
    // later: a fight's next cue mostly comes before that.
    const auto newer = [this] { return interrupted(); };
    qint64 chunk = framesin(output.ahead()) + periodframes;
    for (qint64 at = 0; at < frames; at += chunk, chunk = periodframes) {
        {
            std::unique_lock<CueMutex> lock(mutex);
            if (at == 0 ? interrupted() : wake.wait_until(lock, begin + playtime(at) - output.ahead(), newer))
                return Clock::now();
        }
        if (!output.write(samples + at, qMin(chunk, frames - at))) {
            output.close(); // the output has gone
            return Clock::now();
        }
        if (at == 0)
            ++started;
    }
    return begin + playtime(frames);
}
