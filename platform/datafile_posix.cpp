#include "platform/datafile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool readall(int descriptor, qint64 size, QByteArray& bytes)
{
    bytes.resize(size);
    qint64 done = 0;
    while (done < size) {
        const ssize_t got = ::read(descriptor, bytes.data() + done, size_t(size - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false; // an error, or the file shrank while being read
        done += got;
    }
    return true;
}

} // namespace

int openregular(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info { };
    // A device is never opened: opening one can act on it.
    if (native.isEmpty() || ::stat(native.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return -1;
    // Without blocking: should the name have become a pipe since the look above,
    // opening it must not wait for a writer.
    const int descriptor = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor >= 0 && (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode))) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

bool readdatafile(const QString& path, qint64 limit, QByteArray& bytes)
{
    bytes.clear();
    const int descriptor = openregular(path);
    if (descriptor < 0)
        return false;
    struct stat info { };
    const bool ok =
        ::fstat(descriptor, &info) == 0 && info.st_size <= limit && readall(descriptor, info.st_size, bytes);
    ::close(descriptor);
    if (!ok)
        bytes.clear();
    return ok;
}
