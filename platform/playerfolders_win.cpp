// The player's own folders on Windows: the chicken file goes in
// %APPDATA%\zembrolt (the roaming profile, which follows the player), the
// settings in the player's part of the registry, and the single-copy lock is
// named after the local folder.

#include "platform/playerfolders.h"
#include "platform/qtplatform.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {

// The settings' key: HKEY_CURRENT_USER\Software\zembrolt\zembrolt.
const QString settingskey = QStringLiteral("zembrolt");

} // namespace

void makeownfolder(const QString& folder)
{
    QDir().mkpath(folder);
}

QString QtPlatform::playerfolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

bool QtPlatform::setting(const QString& name, bool otherwise)
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, settingskey, settingskey)
        .value(name, otherwise)
        .toBool();
}

void QtPlatform::keepsetting(const QString& name, bool on)
{
    QSettings(QSettings::NativeFormat, QSettings::UserScope, settingskey, settingskey).setValue(name, on);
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
