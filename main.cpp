// Zembrolt: raise a fighting chicken and take it up the tournament ladder.

#include "core/cues.h"
#include "platform/qtplatform.h"
#include "platform/translations.h"
#include "windows/pictures.h"
#include "windows/splash/frmquennick.h"
#include "windows/steadystyle.h"
#include "windows/title/frmtitle.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSessionManager>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

#include <vector>

namespace {

void describe(QCommandLineParser& parser)
{
    QCoreApplication::setApplicationName(QStringLiteral("zembrolt"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZEMBROLT_VERSION));
    //: The first line of "zembrolt --help".
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "Raise a fighting chicken and take it up the tournament ladder."));
    parser.addHelpOption();
    parser.addVersionOption();
    //: "zembrolt --help": what --language does; keep the codes as they are.
    parser.addOption(QCommandLineOption(
        QStringLiteral("language"),
        QCoreApplication::translate("main", "Speak the language CODE (de, es, fr, it, ja, nl, pl, pt_BR, ru, zh_CN, "
                                            "or en for English) instead of the desktop's language."),
        //: "zembrolt --help": the value of --language.
        QCoreApplication::translate("main", "CODE")));
}

// Qt's own options, which the application takes for itself: those that take
// a value, then those that do not.
const char* const qtvalueoptions[] = {
    "platform",   "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry", "geometry", "qwindowtitle",
    "title",      "qwindowicon",        "icon",          "session", "display",         "name",     "style",
    "stylesheet", "qmljsdebugger"};
const char* const qtflagoptions[] = {"reverse", "widgetcount", "sync", "nograb", "dograb", "testability"};

// The game's options and Qt's, which the application takes for itself.
void addoptions(QCommandLineParser& parser)
{
    describe(parser);
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const char* name : qtvalueoptions) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : qtflagoptions) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The command line is read before there is any window, so --help and --version
// work with no display at all, and any option that is neither the game's nor
// Qt's is refused there too, in one line ("Unknown option ..."), instead of
// waiting for a display that may not be there. The language is chosen first
// (--language, else the desktop's), so the help reads in it too.
void readcommandline(int argc, char* argv[], Translations& translations)
{
    QCoreApplication commandline(argc, argv);
    QCommandLineParser language;
    addoptions(language);
    language.parse(QCoreApplication::arguments());
    const QString asked = language.value(QStringLiteral("language"));
    translations.choose(asked.isEmpty() ? desktoplanguages() : QStringList{asked},
                        programdatafolder() + QStringLiteral("/translations"));
    translations.install();
    QCommandLineParser parser;
    addoptions(parser);
    parser.process(commandline);
}

// Qt ends the program with an abort when no platform can show a window: no
// display, or a Wayland session with neither an X server nor Qt's Wayland
// platform. While the application starts, Qt's messages are held back; on such
// a failure the player reads one line and the game ends with an error code,
// otherwise the messages are passed on.
QStringList heldmessages;

void holdmessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        heldmessages << qFormatLogMessage(type, context, message);
        return;
    }
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    const char* const reason =
        wayland ? "this Wayland session offers no X server (XWayland), and Qt's Wayland platform (package qt6-wayland) "
                  "could not be used"
                : "no display could be reached (DISPLAY is not set, or its X server refused the connection)";
    std::fprintf(stderr, "zembrolt: cannot open a window: %s\n", reason);
    std::fflush(stderr);
    std::_Exit(1);
}

std::unique_ptr<QApplication> startwindows(int& argc, char** argv)
{
    const QtMessageHandler passon = qInstallMessageHandler(holdmessage);
    std::unique_ptr<QApplication> app = startapplication(argc, argv);
    qInstallMessageHandler(passon);
    for (const QString& message : std::exchange(heldmessages, {}))
        std::fprintf(stderr, "%s\n", qPrintable(message));
    return app;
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

// Runs work once the window's first frame is on the screen: what the splash
// does not need waits until the player sees it.
class AfterFirstFrame : public QObject {
public:
    AfterFirstFrame(QWindow* window, std::function<void()> work)
        : QObject(window),
          work(std::move(work))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* window, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(window)->isExposed()) {
            window->removeEventFilter(this);
            // Queued: the window draws its frame before the work begins.
            QTimer::singleShot(0, this, [this] {
                work();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> work;
};

} // namespace

int main(int argc, char* argv[])
{
    Translations translations;
    readcommandline(argc, argv, translations);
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

    const std::unique_ptr<QApplication> app = startwindows(count, arguments.data());
    translations.install();
    usesteadystyle();
    // No application display name is set: Qt would append it to every title.
    // The desktop entry the windows belong to: the app id on Wayland. On an X
    // server their class is the program's name, "zembrolt", which the entry
    // names as its StartupWMClass, so docks group the windows under it.
    QApplication::setDesktopFileName(QStringLiteral(ZEMBROLT_ID));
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

    auto* splash = new frmquennick;
    if (!splash->loadedok())
        return 0;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(splash, &frmquennick::over, &frmtitle::showmain);
    // Its window is made before it is shown: the first frame may be drawn
    // inside show() itself.
    splash->winId();
    // The window icon and the other cues, read while the splash is up: every
    // window has the icon, and no cue waits for its file.
    new AfterFirstFrame(splash->windowHandle(), [&qtplatform] {
        QApplication::setWindowIcon(windowicon());
        qtplatform.preloadsounds(cuefiles());
    });
    splash->show();
    return app->exec();
}
