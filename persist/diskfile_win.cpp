#include "persist/diskfile.h"

#include "platform/datafile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QString>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

// The Windows form of the chicken file on disk. A save writes a new file beside
// the target, flushes it to the disk and moves it over the target in one step;
// a read opens regular files only, never a device, a pipe or a folder. Paths
// go to Windows marked as long, so no name is refused for its length alone.

namespace {

// The name a save gives its new file until the move: of one length whatever
// the target's name, so a target named as long as the disk allows still has
// room beside it, and of a form no player gives a file, so a leftover of a
// save killed half way can be cleared without a second thought.
const QString newnamehead = QStringLiteral(".zembrolt-save-");
const QString newnametail = QStringLiteral(".part");
constexpr int newnamedigits = 16;

QString newfilename()
{
    return newnamehead
           + QString::number(QRandomGenerator::global()->generate64(), 16).rightJustified(newnamedigits, u'0')
           + newnametail;
}

bool isnewfilename(const QString& name)
{
    if (name.size() != newnamehead.size() + newnamedigits + newnametail.size() || !name.startsWith(newnamehead)
        || !name.endsWith(newnametail))
        return false;
    for (const QChar digit : name.mid(newnamehead.size(), newnamedigits))
        if (!((digit >= u'0' && digit <= u'9') || (digit >= u'a' && digit <= u'f')))
            return false;
    return true;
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

// The leftovers of killed saves in the folder: regular files of exactly the
// new file's form.
void clearleftovers(const QString& folder)
{
    WIN32_FIND_DATAW found;
    const std::wstring pattern = widepath(folder + QLatin1Char('/') + newnamehead + QLatin1Char('*') + newnametail);
    HANDLE search = FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const QString name = QString::fromWCharArray(found.cFileName);
        if (isnewfilename(name)
            && !(found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))) {
            const std::wstring path = widepath(folder + QLatin1Char('/') + name);
            SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileW(path.c_str());
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

} // namespace

bool replacefile(const QString& path, const QByteArray& bytes, Access)
{
    const QFileInfo target(path);
    if (target.fileName().isEmpty() || devicename(path) || target.isDir() || (target.exists() && !target.isWritable()))
        return false;
    const std::wstring finalpath = widepath(target.absoluteFilePath());
    const std::wstring newpath = widepath(target.absolutePath() + QLatin1Char('/') + newfilename());
    clearleftovers(target.absolutePath());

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
