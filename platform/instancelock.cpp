#include "platform/instancelock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const lockname = "zembrolt.lock";

// A folder that no one but the player can write: theirs, and not open to
// their group or to others.
bool theplayersalone(int folder)
{
    struct stat info { };
    return ::fstat(folder, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid()
           && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

} // namespace

InstanceLock::~InstanceLock()
{
    release();
}

void InstanceLock::release()
{
    for (const qintptr handle : handles)
        ::close(int(handle));
    handles.clear();
}

InstanceLock::Outcome InstanceLock::take(const QString& folder)
{
    const QByteArray native = QFile::encodeName(folder);
    const int dir = native.isEmpty() ? -1 : ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return Outcome::unavailable;
    if (!theplayersalone(dir)) {
        ::close(dir);
        return Outcome::unavailable;
    }
    // Read access is enough for the lock, so a lock file that already sits in a
    // folder that has become read-only still works. Close-on-exec: a program the
    // game starts (the help page's browser) must not keep the lock after it ends.
    // Never through a link, and only onto a regular file or none yet.
    int file = -1;
    struct stat info { };
    const bool present = ::fstatat(dir, lockname, &info, AT_SYMLINK_NOFOLLOW) == 0;
    if (!present || S_ISREG(info.st_mode))
        file = ::openat(dir, lockname, O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0600);
    if (file < 0)
        file = dir;
    else
        ::close(dir);
    int locked;
    do
        locked = ::flock(file, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(file);
        return held ? Outcome::heldbyanother : Outcome::unavailable;
    }
    handles.append(file);
    return Outcome::taken;
}
