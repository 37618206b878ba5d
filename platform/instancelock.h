#pragma once
// The single running copy: a lock that the game holds for as long as it runs (an
// advisory lock; on Windows a named mutex). The system lets go of the lock when
// the process ends, however it ends, so nothing left on disk can ever stand for
// a running copy.

#include <QList>
#include <QString>
#include <QtGlobal>

class InstanceLock {
public:
    enum class Outcome {
        taken,         // this copy holds the lock now
        heldbyanother, // a running copy holds it
        unavailable,   // the folder is not the player's alone, or cannot be locked at all
    };

    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Locks "zembrolt.lock" in folder, making the file when it is missing, and
    // keeps any lock taken before in another folder. The folder must be one
    // that only the player can write, so no one else can take the lock's place
    // or hold it. What the file holds does not matter;
    // should something else stand at its name, or no file be possible there,
    // the folder itself carries the lock.
    Outcome take(const QString& folder);
    bool held() const { return !handles.isEmpty(); }
    // Lets go of every lock taken.
    void release();

private:
    QList<qintptr> handles; // the open lock files, or the system's handles of the locks
};
