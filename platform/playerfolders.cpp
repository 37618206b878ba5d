// The player's own folders on Linux, as the XDG rules give them: the chicken
// file's folder, the settings' folder, and the places for the single-copy lock.

#include "platform/playerfolders.h"
#include "platform/qtplatform.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A base folder of the player's as the XDG rules give it: the variable's value
// when it is an absolute path (a relative one is ignored, as the rules say),
// else the folder under the home. Empty when there is no usable home: none set,
// a relative one, or the root itself, where the game must not write.
struct BaseFolder {
    const char* variable;
    const char* underhome;
};
const BaseFolder datahome{"XDG_DATA_HOME", ".local/share"};
const BaseFolder cachehome{"XDG_CACHE_HOME", ".cache"};
const BaseFolder confighome{"XDG_CONFIG_HOME", ".config"};

QString xdgfolder(const BaseFolder& base)
{
    const QString set = qEnvironmentVariable(base.variable);
    if (QDir::isAbsolutePath(set))
        return QDir::cleanPath(set);
    const QString home = QDir::cleanPath(qEnvironmentVariable("HOME"));
    if (!QDir::isAbsolutePath(home) || QDir(home).isRoot())
        return QString();
    return QDir(home).filePath(QLatin1String(base.underhome));
}

// The game's folder under base; empty when base is.
QString gamesfolder(const QString& base)
{
    return base.isEmpty() ? QString() : QDir(base).filePath(QStringLiteral("zembrolt"));
}

// The game's folder under base, made when it is missing; empty when base is.
QString ownfolder(const QString& base)
{
    const QString folder = gamesfolder(base);
    if (!folder.isEmpty())
        makeownfolder(folder);
    return folder;
}

// The settings file, in the game's folder of the player's config.
QString settingsfile(const QString& folder)
{
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("zembrolt.conf"));
}

} // namespace

void makeownfolder(const QString& folder)
{
    const QByteArray native = QFile::encodeName(QDir::cleanPath(folder));
    for (qsizetype slash = native.indexOf('/', 1); slash > 0; slash = native.indexOf('/', slash + 1))
        ::mkdir(native.left(slash).constData(), 0700);
    ::mkdir(native.constData(), 0700);
    const int made = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (made < 0)
        return;
    struct stat info { };
    if (::fstat(made, &info) == 0 && info.st_uid == ::geteuid() && (info.st_mode & 07777) != 0700)
        ::fchmod(made, 0700);
    ::close(made);
}

QString QtPlatform::playerfolder()
{
    return gamesfolder(xdgfolder(datahome));
}

bool QtPlatform::setting(const QString& name, bool otherwise)
{
    const QString file = settingsfile(gamesfolder(xdgfolder(confighome)));
    if (file.isEmpty())
        return otherwise;
    return QSettings(file, QSettings::IniFormat).value(name, otherwise).toBool();
}

void QtPlatform::keepsetting(const QString& name, bool on)
{
    const QString file = settingsfile(ownfolder(xdgfolder(confighome)));
    if (file.isEmpty())
        return;
    // Qt writes the settings into a new file that takes the permissions of the
    // one it replaces: the file is the player's alone before Qt first writes it.
    const int made = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (made < 0)
        return;
    ::fchmod(made, 0600);
    ::close(made);
    QSettings kept(file, QSettings::IniFormat);
    kept.setValue(name, on);
    kept.sync();
}

bool QtPlatform::anotherinstance()
{
    if (lock.held())
        return false; // this copy holds the lock (the splash shows again after About)
    // The lock lies only where the player alone can write, and in every such
    // place one of the player's copies may look: the runtime folder when it is
    // a valid one, and a folder of the game's in the player's cache, else their
    // data folder; so a copy started without a runtime folder (as from "su -")
    // meets one started with it. Never a shared folder such as the temp folder,
    // where another user could hold it or put something in its place.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && lock.take(runtime) == InstanceLock::Outcome::heldbyanother)
        return true;
    for (const BaseFolder& base : {cachehome, datahome}) {
        const InstanceLock::Outcome outcome = lock.take(ownfolder(xdgfolder(base)));
        if (outcome == InstanceLock::Outcome::heldbyanother) {
            lock.release(); // the runtime folder's, which this copy may have taken
            return true;
        }
        if (outcome == InstanceLock::Outcome::taken)
            break;
    }
    // No place for a lock at all (no home): the game starts.
    return false;
}
