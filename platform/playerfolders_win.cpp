// The player's own folders on Windows: the chicken file goes in
// %APPDATA%\zembrolt (the roaming profile, which follows the player), and the
// single-copy lock is named after the local one.

#include "platform/qtplatform.h"

#include <QStandardPaths>

QString QtPlatform::playerfolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

bool QtPlatform::anotherinstance()
{
    if (lock.held())
        return false; // this copy holds the lock (the splash shows again after About)
    // Only a running copy that holds the lock refuses this one; a lock that
    // cannot be made at all lets the game start.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return lock.take(folder) == InstanceLock::Outcome::heldbyanother;
}
