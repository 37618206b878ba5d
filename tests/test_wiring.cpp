// The wiring between the game's tables: every item of the menus has its
// command and every command names an item of the menus, and every wave file
// the cue table names is in the data folder and decodes with the game's own
// wave loader. A missing handler, row or file fails here in every build type.

#include "harness.h"

#include "core/cues.h"
#include "platform/waveloader.h"
#include "windows/title/frmtitle.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSet>

namespace {

// The names of the items a player can choose, submenus opened down to their
// items (menus and separators are no commands).
void collectitems(const QMenu* menu, QStringList& items)
{
    for (const QAction* action : menu->actions()) {
        if (action->menu())
            collectitems(action->menu(), items);
        else if (!action->isSeparator())
            items.append(action->objectName());
    }
}

} // namespace

class WiringTest : public QObject {
    Q_OBJECT

private slots:
    void init() { freshgame(); }

    void everyitemhasonecommand()
    {
        frmtitle title;
        QStringList items;
        for (const QMenu* menu : menus::topmenus())
            collectitems(menu, items);
        QVERIFY(items.size() > 40);

        QStringList commands;
        for (const CommandRow& row : title.commandrows()) {
            QVERIFY2(row.run, qPrintable(row.item));
            commands.append(row.item);
        }
        for (const QString& item : items)
            QVERIFY2(commands.count(item) == 1,
                     qPrintable(QStringLiteral("%1 has %2 commands").arg(item).arg(commands.count(item))));
        for (const QString& command : commands)
            QVERIFY2(items.contains(command), qPrintable(QStringLiteral("no menu item for %1").arg(command)));
    }

    void everycuedecodes()
    {
        const QString data = qEnvironmentVariable("ZEMBROLT_DATA");
        if (data.isEmpty())
            QSKIP("ZEMBROLT_DATA names no data folder");
        // The cues played again and again, and the splash's jingle.
        QStringList files = cuefiles();
        playcue(Cue::start);
        files += scripted().cuepaths;
        QVERIFY(files.size() >= 12);
        for (const QString& path : files) {
            const QString name = QFileInfo(path).fileName();
            const QString source = QDir(data).filePath(name);
            QVERIFY2(QFileInfo(source).isFile(), qPrintable(name + QStringLiteral(" is not in the data folder")));
            QVERIFY2(!loadwave(source).isEmpty(), qPrintable(name + QStringLiteral(" does not decode")));
        }
    }
};

ZEMBROLT_TEST_MAIN(WiringTest)
#include "test_wiring.moc"
