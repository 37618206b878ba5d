#pragma once
// The cues' way to the speakers. One cue sounds at a time: a new one stops the
// one sounding, and so does an empty one (a file that would not load). The
// game's thread only hands a cue over; the sound goes out from the player's own
// thread, which opens the output for a cue and closes it a short while after
// the cue has played out, so opening and closing never hold up the game. With no
// output the game runs silent. Each system has its own file behind this header.

#include <QByteArray>

#include <memory>

class CuePlayer {
public:
    CuePlayer();
    ~CuePlayer();
    CuePlayer(const CuePlayer&) = delete;
    CuePlayer& operator=(const CuePlayer&) = delete;

    // Starts the cue and returns at once. Samples are as the wave loader gives
    // them: mono, 16 bits in the machine's byte order, 44.1 kHz.
    void play(const QByteArray& samples);

    // True while the output is open: a cue is sounding or playing out.
    bool sounding() const;
    // How many cues have reached the output so far; the benchmark times a cue's
    // start by it.
    quint64 started() const;

private:
    struct Player;
    std::unique_ptr<Player> player;
};
