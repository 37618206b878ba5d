#include "platform/desktop.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QStorageInfo>

#include <malloc.h>

// Last: Xlib's names (None, Bool, ...) would clash with Qt's above.
#include <X11/Xlib.h>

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

// Qt sends its requests over the X connection it shares with Xlib, and Xlib
// keeps a note of each request that has a reply, which it lets go of only when
// it reads replies itself; with Qt reading everything, the notes stayed for
// good: about 50 bytes for every window made, 0.8 KB a match of boxes and
// fights (bench/run.sh, "growth per match"). A round trip through Xlib once a
// box or a modal window is answered lets go of them (2 bytes a window left).
// On another platform (Wayland, offscreen) there is no Xlib to settle.
void settledisplay()
{
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->display())
        XSync(x11->display(), False);
}

void releaseleftovers()
{
    QFont::cleanup();
    // Free memory at the heap's top goes back by itself (the trim threshold
    // above); what lies between pages still in use goes back only when asked.
    malloc_trim(0);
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
