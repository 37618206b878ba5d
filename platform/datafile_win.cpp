#include "platform/datafile.h"

#include <QDir>
#include <QFileInfo>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

// The Windows form: a name Windows gives a device (CON, NUL, COM1, ...), a path
// into the device or pipe namespaces, a folder or anything but a file on a disk
// is refused before it is read.

namespace {

const char* const devices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$", "CLOCK$"};

bool regularfile(HANDLE file)
{
    BY_HANDLE_FILE_INFORMATION info{};
    return GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &info)
           && !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

} // namespace

// Device names hold in every folder, with or without an extension.
bool devicename(const QString& path)
{
    const QString clean = QDir::fromNativeSeparators(path);
    if (clean.startsWith(QStringLiteral("//./")) || clean.startsWith(QStringLiteral("//?/")))
        return true;
    QString stem = clean.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    if (stem.endsWith(QLatin1Char(':')))
        stem.chop(1);
    for (const char* device : devices)
        if (stem == QLatin1String(device))
            return true;
    // COM0 to COM9, LPT0 to LPT9, and with the superscript digits Windows
    // takes for digits there too (COM¹, LPT³).
    const QString digits = QStringLiteral("0123456789\u00b9\u00b2\u00b3");
    return stem.size() == 4 && (stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT")))
           && digits.contains(stem[3]);
}

std::wstring widepath(const QString& path)
{
    const QString native = QDir::toNativeSeparators(path);
    if (native.startsWith(QStringLiteral("\\\\?\\")) || native.startsWith(QStringLiteral("\\\\.\\")))
        return native.toStdWString();
    // Absolute with its drive, as Qt's own look at the file sees it: a path
    // rooted without a drive (\Games\ridezuz.dat) is given one, which the
    // long-path form cannot leave out.
    const QString full = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (full.startsWith(QStringLiteral("\\\\")))
        return (QStringLiteral("\\\\?\\UNC\\") + full.mid(2)).toStdWString();
    return (QStringLiteral("\\\\?\\") + full).toStdWString();
}

int openregular(const QString& path)
{
    if (path.isEmpty() || devicename(path))
        return -1;
    const DWORD attributes = GetFileAttributesW(widepath(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return -1;
    HANDLE handle =
        CreateFileW(widepath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return -1;
    if (!regularfile(handle)) {
        CloseHandle(handle);
        return -1;
    }
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (descriptor < 0)
        CloseHandle(handle);
    return descriptor;
}

bool readdatafile(const QString& path, qint64 limit, QByteArray& bytes)
{
    bytes.clear();
    const int descriptor = openregular(path);
    if (descriptor < 0)
        return false;
    const qint64 size = _filelengthi64(descriptor);
    bool ok = size >= 0 && size <= limit;
    if (ok) {
        bytes.resize(size);
        qint64 done = 0;
        while (ok && done < size) {
            const int got = _read(descriptor, bytes.data() + done, unsigned(std::min<qint64>(size - done, 1 << 20)));
            ok = got > 0;
            done += got;
        }
    }
    _close(descriptor);
    if (!ok)
        bytes.clear();
    return ok;
}
