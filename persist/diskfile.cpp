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

// The folder that holds the file a save replaces, and that file's name in it.
// A link is followed only when the player owns it: a link that someone else put
// in a folder they may write must not send the chicken onto a file of the
// player's, nor make a file where they chose. Whatever stands at the name must
// be a regular file, or nothing yet.
bool findtarget(const QByteArray& path, Descriptor& folder, QByteArray& name)
{
    QByteArray at = path;
    int from = AT_FDCWD;
    Descriptor linkfolder;
    for (int links = 0; links <= 40; ++links) {
        const qsizetype slash = at.lastIndexOf('/');
        name = at.mid(slash + 1);
        if (name.isEmpty() || name == "." || name == "..")
            return false;
        const QByteArray place = slash < 0    ? QByteArrayLiteral(".")
                                 : slash == 0 ? QByteArrayLiteral("/")
                                              : at.left(slash);
        folder.reset(::openat(from, place.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (folder.get() < 0)
            return false;
        struct stat info { };
        if (::fstatat(folder.get(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            return errno == ENOENT;
        if (S_ISREG(info.st_mode))
            return true;
        if (!S_ISLNK(info.st_mode) || info.st_uid != ::geteuid())
            return false;
        QByteArray target(PATH_MAX, '\0');
        const ssize_t length = ::readlinkat(folder.get(), name.constData(), target.data(), size_t(target.size()));
        if (length <= 0 || length >= target.size())
            return false;
        target.truncate(length);
        // A relative link names a place from the folder it lies in.
        linkfolder.reset(::dup(folder.get()));
        from = linkfolder.get();
        at = target;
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

// The permissions the new file gets: the old file's, or those of any new file.
mode_t newfilemode(int folder, const QByteArray& name)
{
    struct stat info { };
    if (::fstatat(folder, name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0)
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

// The permissions are the old file's where the file system keeps any (a FAT
// disk for Export keeps none and may refuse them: that is no failed save).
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

bool replacefile(const QString& path, const QByteArray& bytes)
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
    if (!writenewfile(folder.get(), newname, newfilemode(folder.get(), name), bytes))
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
