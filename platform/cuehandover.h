#pragma once
// How a cue passes from the game's thread to the cue player's, on every
// system: the game's thread leaves the newest cue here and wakes the player,
// which takes it when it is free to. Only the newest cue counts: one left
// before it was taken is dropped, as a new cue stops the one sounding.

#include <QByteArray>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

struct CueHandover {
    // From the game's thread: the cue to sound next, or the end of the player.
    void give(const QByteArray& samples)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            next = samples;
            fresh = true;
        }
        wake.notify_one();
    }
    void quit()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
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

    std::mutex mutex;
    std::condition_variable wake;
    QByteArray next; // the cue handed over, while fresh
    bool fresh = false;
    bool quitting = false;
    std::atomic<bool> open{false};   // the output is open
    std::atomic<quint64> started{0}; // cues that have reached the output
    std::thread thread;
};
