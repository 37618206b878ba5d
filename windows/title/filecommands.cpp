#include "windows/title/commands.h"

#include "core/cues.h"
#include "core/mods.h"
#include "core/subs.h"
#include "persist/savegame.h"
#include "platform/platform.h"
#include "platform/playerfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

constexpr QLatin1String chickenfile("ridezuz.dat");

// Save Game writes the chicken file in the player's own folder (an installed
// game folder is not the player's to write), made here on the first save for
// the player alone. A
// folder that cannot be made, or none at all (no home), shows up as the save's
// own error.
QString savefile()
{
    const QString folder = platform().playerfolder();
    if (folder.isEmpty())
        return QString();
    makeownfolder(folder);
    return QDir(folder).filePath(chickenfile);
}

// Load Game reads the player's file; until there is one, a chicken file left in
// the game folder (a build folder, a game folder of the original platform) or
// in an earlier install's data folder is read instead, so an upgrade loses no
// chicken.
QString loadfile()
{
    const QString folder = platform().playerfolder();
    const QString file = folder.isEmpty() ? QString() : QDir(folder).filePath(chickenfile);
    const QString earlier = platform().earlierdatafolder();
    for (const QString& place :
         {file, gamefolder() + chickenfile, earlier.isEmpty() ? QString() : QDir(earlier).filePath(chickenfile)})
        if (!place.isEmpty() && QFileInfo::exists(place))
            return place;
    return file;
}

// The file on a disk to take away, chosen by the player; empty on Cancel.
QString exportfile()
{
    //: The title of Export Game's file dialog. "Ridezuz" is the game's own word for the chicken.
    return platform().savefilename(QCoreApplication::translate("filecommands", "Export Ridezuz"), chickenfile);
}

QString importfile()
{
    //: The title of Import Game's file dialog.
    return platform().openfilename(QCoreApplication::translate("filecommands", "Import Ridezuz"), chickenfile);
}

struct FileCommand {
    const char* item;
    const char* prompt;
    const char* title;
    QString (*path)();
    bool chosen; // the player picks the file: no path is Cancel
    void (*work)();
};

const FileCommand rows[] = {
    //: The yes/no boxes of the Game menu's file commands, then their titles.
    {"mnusave", QT_TRANSLATE_NOOP("filecommands", "Are you sure you want to save your chicken?"),
     QT_TRANSLATE_NOOP("filecommands", "Save Ridezuz?"), savefile, false, savechicken},
    {"mnuload", QT_TRANSLATE_NOOP("filecommands", "Are you sure you want to load your chicken?"),
     QT_TRANSLATE_NOOP("filecommands", "Load Ridezuz?"), loadfile, false, loadchicken},
    {"mnuexport", QT_TRANSLATE_NOOP("filecommands", "About to export your chicken to a disk.  Continue?"),
     QT_TRANSLATE_NOOP("filecommands", "Export Ridezuz?"), exportfile, true, savechicken},
    //: The yes/no box of Import Game. Keep "A:\" as it is: the game's old floppy drive (a file dialog follows).
    {"mnuimport", QT_TRANSLATE_NOOP("filecommands", "About to import a chicken from disk A:\\.  Continue?"),
     QT_TRANSLATE_NOOP("filecommands", "Import Ridezuz?"), importfile, true, loadchicken},
};

void run(const FileCommand& command)
{
    playopen();
    if (!ask(QCoreApplication::translate("filecommands", command.prompt),
             QCoreApplication::translate("filecommands", command.title)))
        return;
    const QString path = command.path();
    if (path.isEmpty() && command.chosen)
        return;
    mods.gamepath = path;
    command.work();
}

} // namespace

CommandRows filecommands()
{
    CommandRows commands;
    addcommands(commands, rows, run);
    return commands;
}
