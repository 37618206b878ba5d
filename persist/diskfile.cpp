#include "persist/diskfile.h"

#include "platform/datafile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// mkstemp replaces these six characters with letters and digits.
const QString newfilesuffix = QStringLiteral(".XXXXXX");

bool letterordigit(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// A name a save of `name` gives its new file: the name, a full stop and six
// letters or digits.
bool newfilename(const QString& entry, const QString& name)
{
    if (entry.size() != name.size() + newfilesuffix.size() || !entry.startsWith(name + QLatin1Char('.')))
        return false;
    for (qsizetype at = name.size() + 1; at < entry.size(); ++at)
        if (!letterordigit(entry[at]))
            return false;
    return true;
}

// A save killed half way leaves its new file behind; only regular files of
// exactly that name are taken away, never a link, a folder or anything else.
void clearleftovers(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (!newfilename(entry, name))
            continue;
        const QByteArray path = QFile::encodeName(dir.filePath(entry));
        struct stat info { };
        if (::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode))
            ::unlink(path.constData());
    }
}

// The file a save writes: a link is followed to the file it names.
QFileInfo savetarget(const QString& path)
{
    QFileInfo target(path);
    for (int depth = 0; depth < 40 && target.isSymLink(); ++depth)
        target.setFile(target.symLinkTarget());
    return target;
}

// The permissions the new file gets: the old file's, or those of any new file.
mode_t newfilemode(const QByteArray& target)
{
    struct stat info { };
    if (::stat(target.constData(), &info) == 0)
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

// After the rename the folder's new entry must reach the disk as well. Some
// file systems cannot sync a folder at all; that is not a failed save.
bool syncfolder(const QByteArray& folder)
{
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return true;
    const bool synced = ::fsync(dir) == 0 || errno == EINVAL || errno == ENOTSUP;
    ::close(dir);
    return synced;
}

} // namespace

bool replacefile(const QString& path, const QByteArray& bytes)
{
    const QFileInfo target = savetarget(path);
    if (target.fileName().isEmpty() || target.isDir() || (target.exists() && !target.isWritable()))
        return false;
    const QByteArray finalpath = QFile::encodeName(target.absoluteFilePath());
    clearleftovers(target.absolutePath(), target.fileName());

    QByteArray newpath = QFile::encodeName(target.absoluteFilePath() + newfilesuffix);
    const int file = ::mkostemp(newpath.data(), O_CLOEXEC);
    if (file < 0)
        return false;
    ::fchmod(file, newfilemode(finalpath));
    bool written = writeall(file, bytes) && ::fdatasync(file) == 0;
    written = ::close(file) == 0 && written;
    if (!written || ::rename(newpath.constData(), finalpath.constData()) != 0) {
        ::unlink(newpath.constData());
        return false;
    }
    return syncfolder(QFile::encodeName(target.absolutePath()));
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
