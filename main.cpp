// Zembrolt: raise a fighting chicken and take it up the tournament ladder.

#include "platform/qtplatform.h"
#include "windows/splash/frmquennick.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zembrolt"));
    QApplication::setApplicationDisplayName(QStringLiteral("Zembrolt"));
    QApplication::setDesktopFileName(QStringLiteral("zembrolt"));
    QApplication::setWindowIcon(QIcon(QApplication::applicationDirPath() + QStringLiteral("/icon.svg")));
    // The game ends only through the main window's closing query.
    QApplication::setQuitOnLastWindowClosed(false);

    QtPlatform qtplatform;
    setplatform(&qtplatform);
    qtplatform.preloadsounds();

    auto* splash = new frmquennick;
    if (!splash->loadedok())
        return 0;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();
    return app.exec();
}
