// Zembrolt: raise a fighting chicken and take it up the tournament ladder.

#include "core/cues.h"
#include "platform/qtplatform.h"
#include "windows/splash/frmquennick.h"
#include "windows/title/frmtitle.h"

#include <QApplication>
#include <QIcon>
#include <QSessionManager>

#include <vector>

namespace {

// The game's windows are centred, frameless and kept above the others, which a
// Wayland compositor does not let a program ask for. In a Wayland session that
// offers an X server too (XWayland), the game runs there, unless the player has
// chosen a platform (QT_QPA_PLATFORM, or Qt's -platform option).
bool wantsxserver(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return false;
    for (int index = 1; index < argc; ++index)
        if (qstrcmp(argv[index], "-platform") == 0 || qstrcmp(argv[index], "--platform") == 0)
            return false;
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && !qEnvironmentVariableIsEmpty("DISPLAY");
}

} // namespace

int main(int argc, char* argv[])
{
    // The X server is asked for on the command line, not in the environment,
    // so the programs the game starts (the help page's browser) keep the
    // desktop's own choice.
    std::vector<char*> arguments(argv, argv + argc);
    char platformoption[] = "-platform";
    char xcb[] = "xcb";
    if (wantsxserver(argc, argv))
        arguments.insert(arguments.begin() + 1, {platformoption, xcb});
    int count = int(arguments.size());
    arguments.push_back(nullptr);

    QApplication app(count, arguments.data());
    QApplication::setApplicationName(QStringLiteral("zembrolt"));
    QApplication::setApplicationDisplayName(QStringLiteral("Zembrolt"));
    QApplication::setDesktopFileName(QStringLiteral("zembrolt"));
    QApplication::setWindowIcon(QIcon(QApplication::applicationDirPath() + QStringLiteral("/icon.svg")));
    // The game ends only through the main window's closing query.
    QApplication::setQuitOnLastWindowClosed(false);

    // Logging off asks the same question as closing the main window; No keeps
    // the session from ending.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, [](QSessionManager& manager) {
        frmtitle* title = frmtitle::current();
        if (title && manager.allowsInteraction()) {
            if (!title->close())
                manager.cancel();
            manager.release();
        }
    });

    QtPlatform qtplatform;
    setplatform(&qtplatform);
    qtplatform.preloadsounds(cuefiles());

    auto* splash = new frmquennick;
    if (!splash->loadedok())
        return 0;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(splash, &frmquennick::over, &frmtitle::showmain);
    splash->show();
    return app.exec();
}
