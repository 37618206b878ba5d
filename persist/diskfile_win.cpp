#include "persist/diskfile.h"

#include "platform/datafile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

// The Windows form of the chicken file on disk. A save writes a new file beside
// the target, flushes it to the disk and moves it over the target in one step;
// a read opens regular files only, never a device, a pipe or a folder.

namespace {

// The new file's name: one no player would give a file of their own, so a
// leftover of a save killed half way can be cleared without a second thought.
const QString newfilesuffix = QStringLiteral(".zembrolt-saving");

std::wstring native(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

bool writeall(HANDLE file, const QByteArray& bytes)
{
    const char* at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        DWORD written = 0;
        const DWORD chunk = DWORD(std::min<qsizetype>(left, 1 << 20));
        if (!WriteFile(file, at, chunk, &written, nullptr) || written == 0)
            return false;
        at += written;
        left -= written;
    }
    return true;
}

// A leftover of a killed save: a regular file of exactly the new file's name.
void clearleftover(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES
        && !(attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))) {
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(path.c_str());
    }
}

} // namespace

bool replacefile(const QString& path, const QByteArray& bytes, Access)
{
    const QFileInfo target(path);
    if (target.fileName().isEmpty() || devicename(path) || target.isDir() || (target.exists() && !target.isWritable()))
        return false;
    const std::wstring finalpath = native(target.absoluteFilePath());
    const std::wstring newpath = native(target.absoluteFilePath() + newfilesuffix);
    clearleftover(newpath);

    HANDLE file = CreateFileW(newpath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    bool written = writeall(file, bytes) && FlushFileBuffers(file);
    written = CloseHandle(file) && written;
    if (!written
        || !MoveFileExW(newpath.c_str(), finalpath.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(newpath.c_str());
        return false;
    }
    return true;
}

bool openregularfile(const QString& path, QFile& file)
{
    const int descriptor = openregular(path);
    if (descriptor < 0)
        return false;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        _close(descriptor);
        return false;
    }
    return true;
}
