// The cues on Windows: the system's wave output (waveOut), driven from the
// player's own thread as the ALSA player is on Linux. The device opens for a
// cue and stays open while cues follow one another; a new cue stops the one
// sounding at once (the device drops what it still holds) and goes out as one
// buffer; the device closes once the last cue and a short tail have played
// out. With no audio device the open fails and the game stays silent (the
// device is looked for again a second later, not at every cue). The
// game's thread only hands a cue over, so no call of the sound system ever
// holds it up.
//
// Kept this way on purpose: the system's PlaySound, called twice a cue, made
// the fight under Wine 2.33 times its floor (1.07 times with Sounds off),
// about 20 cues a second at speed 100. bench/run.sh's Windows row (the fight
// under Wine, Sounds on) measures it; tests/test_cueburst.cpp (burstofcues,
// run under Wine) guards the gauge's pace and the device closing after the tail.

#include "platform/cueplayer.h"

#include "platform/cuehandover.h"
#include "platform/waveloader.h"

#include <chrono>

#include <windows.h>

#include <mmsystem.h>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// What may still be on its way to the speakers once the device says a cue has
// played out, as on Linux.
constexpr auto tail = 150ms;

Clock::duration playtime(qint64 frames)
{
    return std::chrono::duration_cast<Clock::duration>(std::chrono::microseconds(frames * 1000000 / cuerate));
}

// The wave-out device and the one buffer it plays from.
class Output {
public:
    ~Output() { close(); }

    bool isopen() const { return device != nullptr; }

    bool open()
    {
        WAVEFORMATEX format{};
        format.wFormatTag = WAVE_FORMAT_PCM;
        format.nChannels = 1;
        format.nSamplesPerSec = cuerate;
        format.wBitsPerSample = 16;
        format.nBlockAlign = 2;
        format.nAvgBytesPerSec = cuerate * 2;
        if (waveOutOpen(&device, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) {
            device = nullptr;
            return false;
        }
        return true;
    }

    // Hands the device the whole cue; false when the device will not take it.
    bool write(const QByteArray& cue)
    {
        samples = cue;
        header = WAVEHDR{};
        header.lpData = samples.data();
        header.dwBufferLength = DWORD(samples.size());
        if (waveOutPrepareHeader(device, &header, sizeof header) != MMSYSERR_NOERROR)
            return false;
        prepared = true;
        return waveOutWrite(device, &header, sizeof header) == MMSYSERR_NOERROR;
    }

    // True once the device has played all it was given.
    bool done() const { return !prepared || (header.dwFlags & WHDR_DONE); }

    // The samples not yet heard are dropped.
    void stop()
    {
        if (!device)
            return;
        waveOutReset(device);
        if (prepared)
            waveOutUnprepareHeader(device, &header, sizeof header);
        prepared = false;
        samples = QByteArray();
    }

    void close()
    {
        stop();
        if (device)
            waveOutClose(device);
        device = nullptr;
    }

private:
    HWAVEOUT device = nullptr;
    WAVEHDR header{};
    bool prepared = false;
    QByteArray samples; // what the device reads from while it plays
};

} // namespace

struct CuePlayer::Player : CueHandover {
    void run();

    Output output; // only the player's thread touches it
};

CuePlayer::CuePlayer()
    : player(std::make_unique<Player>())
{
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
    std::unique_lock<CueMutex> lock(mutex);
    const auto ready = [this] { return interrupted(); };
    Clock::time_point closeat;
    for (;;) {
        // Asleep until a cue comes; while the device is open, only until it is
        // due to close.
        if (!output.isopen()) {
            wake.wait(lock, ready);
        } else if (!wake.wait_until(lock, closeat, ready)) {
            lock.unlock();
            // A device may lag behind the clock: it closes only once it has
            // played all it was given, and the tail after that.
            if (output.done()) {
                output.close();
                open = false;
            } else {
                closeat = Clock::now() + tail;
            }
            lock.lock();
            continue;
        }
        if (quitting)
            break;
        const QByteArray cue = take();
        lock.unlock();
        output.stop(); // the cue sounding ends here
        closeat = Clock::now() + tail;
        if (!cue.isEmpty() && (output.isopen() || openoutput(output))) {
            if (output.write(cue)) {
                ++started;
                closeat += playtime(cue.size() / 2);
            }
        }
        open = output.isopen();
        lock.lock();
    }
    lock.unlock();
    output.close();
    open = false;
}
