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
//
// Both settings here are kept on purpose, though the game runs the same
// without them. Measured (bench/README.md): with shared-memory images the fight
// cost 2.9 instead of 2.4 s/min at 1x, 3.5 instead of 3.1 at 2x, and 1.26 times
// as much on a busy core; without the trim threshold the session's peak memory
// stood at 1.16 instead of 1.14 times its floor. bench/run.sh's fight rows (its
// floors take the same X path) and its peak-memory row measure them; no test
// guards them, as neither changes what a player sees.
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
