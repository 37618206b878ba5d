// The floor for an idle main window, its memory and its start-up: a bare Qt
// main window with a menu bar and a picture, nothing else.
//   floor_window <picture> idle <ms> | show

#include "bench/measure.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    QMenu* game = window.menuBar()->addMenu(QStringLiteral("&Game"));
    for (const char* item : {"&New", "&Load", "&Save", "&Quit"})
        game->addAction(QString::fromLatin1(item));
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
    auto* picture = new QLabel;
    picture->setPixmap(QPixmap(QString::fromLocal8Bit(argv[1])));
    window.setCentralWidget(picture);
    window.show();
    const QByteArray mode = argv[2];
    if (mode == "show")
        return app.exec();
    bench::runfor(1000);
    bench::measureloop("idle", argc > 3 ? std::atoi(argv[3]) : 30000);
    bench::report("peak memory", bench::peakkib());
    std::fflush(stdout);
    std::_Exit(0);
}
