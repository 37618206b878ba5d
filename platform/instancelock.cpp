#include "platform/instancelock.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

InstanceLock::~InstanceLock()
{
    if (handle >= 0)
        ::close(int(handle));
}

InstanceLock::Outcome InstanceLock::take(const QString& folder)
{
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(QStringLiteral("zembrolt.lock")));
    // Read access is enough for the lock, so a lock file that already sits in a
    // folder that has become read-only still works. Close-on-exec: a program the
    // game starts (the help page's browser) must not keep the lock after it ends.
    // Non-blocking: a named pipe left in the lock's place must not hang the start.
    const int file = ::open(path.constData(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0600);
    if (file < 0)
        return Outcome::unavailable;
    int locked;
    do
        locked = ::flock(file, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(file);
        return held ? Outcome::heldbyanother : Outcome::unavailable;
    }
    handle = file;
    return Outcome::taken;
}
