// Zembrolt: raise a fighting chicken and take it up the tournament ladder.

#include "core/cues.h"
#include "platform/qtplatform.h"
#include "windows/pictures.h"
#include "windows/splash/frmquennick.h"
#include "windows/steadystyle.h"
#include "windows/title/frmtitle.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSessionManager>

#include <vector>

namespace {

void describe(QCommandLineParser& parser)
{
    QCoreApplication::setApplicationName(QStringLiteral("zembrolt"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZEMBROLT_VERSION));
    parser.setApplicationDescription(QStringLiteral("Raise a fighting chicken and take it up the tournament ladder."));
    parser.addHelpOption();
    parser.addVersionOption();
}

// --help and --version print and end before there is any window, so they work
// with no display at all.
void answerinfooptions(int argc, char* argv[])
{
    QCoreApplication commandline(argc, argv);
    QCommandLineParser parser;
    describe(parser);
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")))
        parser.showHelp();
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
}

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
    answerinfooptions(argc, argv);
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

    const std::unique_ptr<QApplication> app = startapplication(count, arguments.data());
    usesteadystyle();
    // Qt's own options (-platform, -display, ...) are taken by now; anything
    // else on the command line is an error.
    QCommandLineParser parser;
    describe(parser);
    parser.process(*app);
    // No application display name is set: Qt would append it to every title.
    QApplication::setDesktopFileName(QStringLiteral("org.example.Zembrolt"));
    // The game ends only through the main window's closing query.
    QApplication::setQuitOnLastWindowClosed(false);

    // Logging off asks the same question as closing the main window; No keeps
    // the session from ending.
    QObject::connect(app.get(), &QGuiApplication::commitDataRequest, [](QSessionManager& manager) {
        frmtitle* title = frmtitle::current();
        if (title && manager.allowsInteraction()) {
            if (!title->close())
                manager.cancel();
            manager.release();
        }
    });

    QtPlatform qtplatform;
    setplatform(&qtplatform);
    QApplication::setWindowIcon(windowicon());
    qtplatform.preloadsounds(cuefiles());

    auto* splash = new frmquennick;
    if (!splash->loadedok())
        return 0;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(splash, &frmquennick::over, &frmtitle::showmain);
    splash->show();
    return app->exec();
}
