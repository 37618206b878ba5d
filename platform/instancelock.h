#pragma once
// The single running copy: a lock that the game holds for as long as it runs (an
// advisory lock on a file; on Windows a named mutex). The system lets go of the
// lock when the process ends, however it ends, so nothing left on disk can ever
// stand for a running copy.

#include <QString>
#include <QtGlobal>

class InstanceLock {
public:
    enum class Outcome {
        taken,         // this copy holds the lock now
        heldbyanother, // a running copy holds it
        unavailable,   // the lock file could not be made or locked at all
    };

    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Locks "zembrolt.lock" in folder, making the file when it is missing. What
    // the file holds does not matter; only a lock on it does.
    Outcome take(const QString& folder);
    bool held() const { return handle != -1; }

private:
    qintptr handle = -1; // the open lock file, or the system's handle of the lock
};
