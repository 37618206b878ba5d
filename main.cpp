// Zembrolt: raise a fighting chicken and take it up the tournament ladder.

#include "core/cues.h"
#include "platform/qtplatform.h"
#include "windows/splash/frmquennick.h"
#include "windows/title/frmtitle.h"

#include <QApplication>
#include <QIcon>
#include <QSessionManager>

int main(int argc, char* argv[])
{
    const std::unique_ptr<QApplication> app = startapplication(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zembrolt"));
    QApplication::setApplicationDisplayName(QStringLiteral("Zembrolt"));
    QApplication::setDesktopFileName(QStringLiteral("zembrolt"));
    QApplication::setWindowIcon(QIcon(QApplication::applicationDirPath() + QStringLiteral("/icon.svg")));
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
    qtplatform.preloadsounds(cuefiles());

    auto* splash = new frmquennick;
    if (!splash->loadedok())
        return 0;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(splash, &frmquennick::over, &frmtitle::showmain);
    splash->show();
    return app->exec();
}
