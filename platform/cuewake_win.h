#pragma once
// The lock and the wake-up of the cue hand-over on Windows: the system's own
// slim lock and condition variable. The C++ library's, from the MinGW
// threads library, wake a sleeping thread through a semaphore; under Wine that
// is a round trip to the wine server, about 70 µs of the game's thread per cue
// and milliseconds when the server is busy. These sleep and wake on an address,
// which Wine does without its server (about 22 µs a cue), as the C++ library
// does on Linux.
// They offer what the hand-over and the wave-out player use of std::mutex and
// std::condition_variable, under the same names.

#include <chrono>
#include <mutex>

#include <windows.h>

class CueMutex {
public:
    CueMutex() = default;
    CueMutex(const CueMutex&) = delete;
    CueMutex& operator=(const CueMutex&) = delete;

    void lock() { AcquireSRWLockExclusive(&srw); }
    void unlock() { ReleaseSRWLockExclusive(&srw); }
    PSRWLOCK native() { return &srw; }

private:
    SRWLOCK srw = SRWLOCK_INIT;
};

class CueWake {
public:
    CueWake() = default;
    CueWake(const CueWake&) = delete;
    CueWake& operator=(const CueWake&) = delete;

    void notify_one() { WakeConditionVariable(&condition); }

    template <typename Ready> void wait(std::unique_lock<CueMutex>& lock, Ready ready)
    {
        while (!ready())
            SleepConditionVariableSRW(&condition, lock.mutex()->native(), INFINITE, 0);
    }

    // False when the time came and the player was not called for.
    template <typename Clock, typename Duration, typename Ready>
    bool wait_until(std::unique_lock<CueMutex>& lock, const std::chrono::time_point<Clock, Duration>& until,
                    Ready ready)
    {
        while (!ready()) {
            const auto left = until - Clock::now();
            if (left <= Duration::zero())
                return false;
            // Whole milliseconds, rounded up: a wake a little late, never early.
            const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
            SleepConditionVariableSRW(&condition, lock.mutex()->native(), DWORD(ms), 0);
        }
        return true;
    }

private:
    CONDITION_VARIABLE condition = CONDITION_VARIABLE_INIT;
};
