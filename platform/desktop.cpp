#include "platform/desktop.h"

#include <QApplication>
#include <QDir>
#include <QStorageInfo>

#include <malloc.h>

// The game's frames go to the X server over the connection rather than through
// shared-memory images: its windows are small, and a shared image costs a round
// trip to the server at every flush. The choice is made only for this start, so
// programs the game opens inherit nothing, and a player's own QT_XCB_NO_MITSHM
// setting is left as it is.
std::unique_ptr<QApplication> startapplication(int& argc, char** argv)
{
    // Memory the windows free goes back to the system: left to itself, glibc
    // raises the heap's idle margin to twice the largest picture freed so far
    // and keeps that much resident.
    mallopt(M_TRIM_THRESHOLD, 0);
    const char* const setting = "QT_XCB_NO_MITSHM";
    const bool ownchoice = !qEnvironmentVariableIsSet(setting);
    if (ownchoice)
        qputenv(setting, "1");
    auto app = std::make_unique<QApplication>(argc, argv);
    if (ownchoice)
        qunsetenv(setting);
    return app;
}

// A mounted removable disk when the player has one, else the home folder.
QString mediafolder()
{
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        if (volume.isValid() && volume.isReady() && !volume.isReadOnly()
            && (root.startsWith(QStringLiteral("/media/")) || root.startsWith(QStringLiteral("/run/media/"))))
            return root;
    }
    return QDir::homePath();
}
