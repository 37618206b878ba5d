// The player's own folders on Linux, as the XDG rules give them: the chicken
// file's folder, and the places for the single-copy lock.

#include "platform/qtplatform.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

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

// A folder of the game's own under base, made for the player alone when it is
// missing; empty when base is.
QString ownfolder(const QString& base)
{
    if (base.isEmpty())
        return QString();
    const QString folder = QDir(base).filePath(QStringLiteral("zembrolt"));
    QDir().mkpath(base);
    ::mkdir(QFile::encodeName(folder).constData(), 0700);
    return folder;
}

} // namespace

QString QtPlatform::playerfolder()
{
    const QString base = xdgfolder(datahome);
    return base.isEmpty() ? QString() : QDir(base).filePath(QStringLiteral("zembrolt"));
}

bool QtPlatform::anotherinstance()
{
    if (lock.held())
        return false; // this copy holds the lock (the splash shows again after About)
    // The lock lies only where the player alone can write: the runtime folder
    // when it is a valid one, else a folder of the game's in the player's cache,
    // else their data folder. Never a shared folder such as the temp folder,
    // where another user could hold it or put something in its place.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime)) {
        const InstanceLock::Outcome outcome = lock.take(runtime);
        if (outcome != InstanceLock::Outcome::unavailable)
            return outcome == InstanceLock::Outcome::heldbyanother;
    }
    for (const BaseFolder& base : {cachehome, datahome}) {
        const InstanceLock::Outcome outcome = lock.take(ownfolder(xdgfolder(base)));
        if (outcome != InstanceLock::Outcome::unavailable)
            return outcome == InstanceLock::Outcome::heldbyanother;
    }
    // No place for a lock at all (no home): the game starts.
    return false;
}
