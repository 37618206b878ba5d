#include "persist/diskfile.h"

#include "platform/datafile.h"

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>
#include <QString>

#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The name a save gives its new file until the rename: hidden, of one length
// whatever the target's name, and of a form no player gives a file.
const QByteArray newnamehead = QByteArrayLiteral(".zembrolt-save-");
const QByteArray newnametail = QByteArrayLiteral(".part");
constexpr int newnamedigits = 16;

QByteArray newfilename()
{
    const QByteArray digits = QByteArray::number(QRandomGenerator::global()->generate64(), 16);
    return newnamehead + QByteArray(newnamedigits - digits.size(), '0') + digits + newnametail;
}

bool isnewfilename(const QByteArray& entry)
{
    if (entry.size() != newnamehead.size() + newnamedigits + newnametail.size() || !entry.startsWith(newnamehead)
        || !entry.endsWith(newnametail))
        return false;
    for (qsizetype at = newnamehead.size(); at < newnamehead.size() + newnamedigits; ++at)
        if (!((entry[at] >= '0' && entry[at] <= '9') || (entry[at] >= 'a' && entry[at] <= 'f')))
            return false;
    return true;
}

// A descriptor closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int value = -1)
        : value(value)
    {
    }
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    void reset(int next = -1)
    {
        if (value >= 0)
            ::close(value);
        value = next;
    }
    int get() const { return value; }
    int release()
    {
        const int held = value;
        value = -1;
        return held;
    }

private:
    int value;
};

constexpr int mostlinks = 40; // as many as the system itself follows in one path

// A link is followed only when the player made it, or the system did (root's
// links, such as /var/run): a link that someone else put in a folder they may
// write, anywhere on the way, must not send the chicken onto a file of the
// player's, nor make a file where they chose. What the link names is read
// from the link itself, so it cannot be swapped between the look and the read.
bool readtrustedlink(int folder, const QByteArray& name, QByteArray& target)
{
    Descriptor link(::openat(folder, name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat info { };
    if (link.get() < 0 || ::fstat(link.get(), &info) != 0 || !S_ISLNK(info.st_mode)
        || (info.st_uid != ::geteuid() && info.st_uid != 0))
        return false;
    target = QByteArray(PATH_MAX, '\0');
    const ssize_t length = ::readlinkat(link.get(), "", target.data(), size_t(target.size()));
    if (length <= 0 || length >= target.size())
        return false;
    target.truncate(length);
    return true;
}

// Where a link's text leads on from: the root for an absolute one, else the
// folder the link lies in (already in folder).
void startlink(const QByteArray& target, Descriptor& folder)
{
    if (target.startsWith('/'))
        folder.reset(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
}

// The folder that holds the file a save replaces, and that file's name in it.
// The path is walked one name at a time, each folder opened as itself (never
// through a link the system would follow), so every link on the way, the last
// name's included, passes the rule above. Whatever stands at the name must be
// a regular file, or nothing yet.
bool findtarget(const QByteArray& path, Descriptor& folder, QByteArray& name)
{
    QList<QByteArray> parts = path.split('/');
    folder.reset(::open(path.startsWith('/') ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    for (int links = 0; links <= mostlinks;) {
        name = parts.takeLast();
        if (name.isEmpty() || name == "." || name == "..")
            return false;
        while (!parts.isEmpty() && folder.get() >= 0) {
            const QByteArray part = parts.takeFirst();
            if (part.isEmpty() || part == ".")
                continue;
            const int next = ::openat(folder.get(), part.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (next >= 0) {
                folder.reset(next);
                continue;
            }
            QByteArray target;
            if ((errno != ENOTDIR && errno != ELOOP) || ++links > mostlinks
                || !readtrustedlink(folder.get(), part, target))
                return false;
            startlink(target, folder);
            parts = target.split('/') + parts;
        }
        struct stat info { };
        if (folder.get() < 0)
            return false;
        if (::fstatat(folder.get(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            return errno == ENOENT;
        if (S_ISREG(info.st_mode))
            return true;
        QByteArray target;
        if (++links > mostlinks || !readtrustedlink(folder.get(), name, target))
            return false;
        startlink(target, folder);
        parts = target.split('/');
    }
    return false;
}

// A save killed half way can leave its new file behind. Only a regular file of
// the player's that bears a new file's name is taken away, never a link, a
// folder, a file with another name or a file of anyone else.
void clearleftovers(int folder)
{
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return;
    DIR* entries = ::fdopendir(listing);
    if (!entries) {
        ::close(listing);
        return;
    }
    QList<QByteArray> leftovers;
    while (const dirent* entry = ::readdir(entries)) {
        const QByteArray entryname(entry->d_name);
        struct stat info { };
        if (isnewfilename(entryname) && ::fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && info.st_nlink == 1)
            leftovers << entryname;
    }
    ::closedir(entries);
    for (const QByteArray& leftover : leftovers)
        ::unlinkat(folder, leftover.constData(), 0);
}

// The permissions the new file gets: the game's own file is the player's
// alone; a file the player picked keeps what their old file there had, else it
// takes their default permissions (the umask's), never those of a file someone
// else put there.
mode_t newfilemode(int folder, const QByteArray& name, Access access)
{
    if (access == Access::playeronly)
        return 0600;
    struct stat info { };
    if (::fstatat(folder, name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 && info.st_uid == ::geteuid())
        return info.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool writeall(int file, const QByteArray& bytes)
{
    const char* at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(file, at, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        at += written;
        left -= written;
    }
    return true;
}

// The permissions are set where the file system keeps any (a FAT disk for
// Export keeps none and may refuse them: that is no failed save).
bool fillfile(int file, mode_t mode, const QByteArray& bytes)
{
    ::fchmod(file, mode);
    return writeall(file, bytes) && ::fdatasync(file) == 0;
}

// The new file, whole and on the disk, under the name newname in the folder.
// It has no name while it is written where the file system can make such a
// file, so a save killed then leaves nothing behind; else it is written under
// newname itself.
bool writenewfile(int folder, const QByteArray& newname, mode_t mode, const QByteArray& bytes)
{
    Descriptor unnamed(::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
    if (unnamed.get() >= 0) {
        if (!fillfile(unnamed.get(), mode, bytes))
            return false;
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(unnamed.get());
        if (::linkat(AT_FDCWD, self.constData(), folder, newname.constData(), AT_SYMLINK_FOLLOW) == 0)
            return true;
    }
    Descriptor named(::openat(folder, newname.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (named.get() < 0)
        return false;
    const bool written = fillfile(named.get(), mode, bytes);
    if (!(::close(named.release()) == 0 && written)) {
        ::unlinkat(folder, newname.constData(), 0);
        return false;
    }
    return true;
}

// After the rename the folder's new entry must reach the disk as well. Some
// file systems cannot sync a folder at all; that is not a failed save.
bool syncfolder(int folder)
{
    Descriptor readable(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (readable.get() < 0)
        return true;
    return ::fsync(readable.get()) == 0 || errno == EINVAL || errno == ENOTSUP;
}

} // namespace

bool replacefile(const QString& path, const QByteArray& bytes, Access access)
{
    Descriptor folder;
    QByteArray name;
    const QByteArray native = QFile::encodeName(path);
    if (native.isEmpty() || native.endsWith('/') || !findtarget(native, folder, name))
        return false;
    // A file the player cannot write is not replaced either.
    struct stat info { };
    if (::fstatat(folder.get(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0
        && ::faccessat(folder.get(), name.constData(), W_OK, AT_EACCESS) != 0)
        return false;
    clearleftovers(folder.get());

    const QByteArray newname = newfilename();
    if (!writenewfile(folder.get(), newname, newfilemode(folder.get(), name, access), bytes))
        return false;
    if (::renameat(folder.get(), newname.constData(), folder.get(), name.constData()) != 0) {
        ::unlinkat(folder.get(), newname.constData(), 0);
        return false;
    }
    return syncfolder(folder.get());
}

bool openregularfile(const QString& path, QFile& file)
{
    const int descriptor = openregular(path);
    if (descriptor < 0)
        return false;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return false;
    }
    return true;
}
