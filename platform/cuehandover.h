#pragma once
// How a cue passes from the game's thread to the cue player's, on every
// system: the game's thread leaves the newest cue here and wakes the player,
// which takes it when it is free to. Only the newest cue counts: one left
// before it was taken is dropped, as a new cue stops the one sounding.
// It also keeps the players from asking for an output that is not there at
// every cue, and keeps the player asleep through the cues meanwhile.

#include <QByteArray>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#ifdef _WIN32
#include "platform/cuewake_win.h"
#else
#include <condition_variable>
using CueMutex = std::mutex;
using CueWake = std::condition_variable;
#endif

struct CueHandover {
    using Clock = std::chrono::steady_clock;

    // From the game's thread: the cue to sound next, or the end of the player.
    void give(const QByteArray& samples)
    {
        // While no output will open, nothing sounds that a cue would stop and
        // the cue would not be heard: the player is not woken for it.
        if (Clock::now().time_since_epoch().count() < retryat)
            return;
        {
            std::lock_guard<CueMutex> lock(mutex);
            next = samples;
            fresh = true;
        }
        wake.notify_one();
    }
    void quit()
    {
        {
            std::lock_guard<CueMutex> lock(mutex);
            quitting = true;
        }
        wake.notify_one();
        thread.join();
    }

    // On the player's thread, with the mutex held.
    bool interrupted() const { return fresh || quitting; }
    QByteArray take()
    {
        QByteArray cue = std::move(next);
        next = QByteArray();
        fresh = false;
        return cue;
    }

    // On the player's thread: opens the output for a cue, unless it would not
    // open a short while ago. Without a sound device every try costs a search
    // (Wine looks for devices anew, about 0.1 ms; ALSA reads its configuration
    // again, about 0.6 ms), and a fight's cues come 20 a second, to be heard by
    // no one. A device that comes later is found by the first cue after the wait.
    template <typename Output> bool openoutput(Output& output)
    {
        const auto now = Clock::now();
        if (now.time_since_epoch().count() < retryat)
            return false;
        if (output.open())
            return true;
        retryat = (now + retrywait).time_since_epoch().count();
        return false;
    }
    static constexpr std::chrono::seconds retrywait{1};

    CueMutex mutex;
    CueWake wake;
    QByteArray next; // the cue handed over, while fresh
    bool fresh = false;
    bool quitting = false;
    std::atomic<Clock::rep> retryat{0}; // no output is tried before this time
    std::atomic<bool> open{false};      // the output is open
    std::atomic<quint64> started{0};    // cues that have reached the output
    std::thread thread;
};
