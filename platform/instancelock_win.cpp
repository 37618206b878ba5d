#include "platform/instancelock.h"

#include <QCryptographicHash>
#include <QDir>

#include <windows.h>

// On Windows the lock is a named mutex in the player's own session, one name
// for each lock folder; no file is made. The system closes the handle when the
// process ends, however it ends, and the name goes with the last handle.

InstanceLock::~InstanceLock()
{
    release();
}

void InstanceLock::release()
{
    for (const qintptr handle : handles)
        CloseHandle(reinterpret_cast<HANDLE>(handle));
    handles.clear();
}

InstanceLock::Outcome InstanceLock::take(const QString& folder)
{
    // Windows names are not paths: the folder's full, case-folded path hashed.
    const QByteArray place = QDir::cleanPath(QDir(folder).absolutePath()).toCaseFolded().toUtf8();
    const QString name = QStringLiteral("Local\\zembrolt-")
                         + QString::fromLatin1(QCryptographicHash::hash(place, QCryptographicHash::Sha256).toHex());
    HANDLE mutex = CreateMutexW(nullptr, FALSE, reinterpret_cast<const wchar_t*>(name.utf16()));
    if (!mutex)
        return GetLastError() == ERROR_ACCESS_DENIED ? Outcome::heldbyanother : Outcome::unavailable;
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return Outcome::heldbyanother;
    }
    handles.append(reinterpret_cast<qintptr>(mutex));
    return Outcome::taken;
}
