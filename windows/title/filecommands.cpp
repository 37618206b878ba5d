#include "windows/title/commands.h"

#include "core/cues.h"
#include "core/mods.h"
#include "core/subs.h"
#include "persist/chickenfile.h"
#include "platform/platform.h"

namespace {

// The game folder's chicken file.
QString gamefolderfile()
{
    apppath();
    return mods.gamepath + QStringLiteral("ridezuz.dat");
}

// The file on a disk to take away, chosen by the player; empty on Cancel.
QString exportfile()
{
    return platform().savefilename(QStringLiteral("Export Ridezuz"), QStringLiteral("ridezuz.dat"));
}

QString importfile()
{
    return platform().openfilename(QStringLiteral("Import Ridezuz"), QStringLiteral("ridezuz.dat"));
}

struct FileCommand {
    const char* item;
    const char* prompt;
    const char* title;
    QString (*path)();
    void (*work)();
};

const FileCommand rows[] = {
    {"mnusave", "Are you sure you want to save your chicken?", "Save Ridezuz?", gamefolderfile, savechicken},
    {"mnuload", "Are you sure you want to load your chicken?", "Load Ridezuz?", gamefolderfile, loadchicken},
    {"mnuexport", "About to export your chicken to a disk.  Continue?", "Export Ridezuz?", exportfile, savechicken},
    {"mnuimport", "About to import a chicken from disk A:\\.  Continue?", "Import Ridezuz?", importfile,
     loadchicken},
};

void run(const FileCommand& command)
{
    playopen();
    if (!ask(QString::fromLatin1(command.prompt), QString::fromLatin1(command.title)))
        return;
    const QString path = command.path();
    if (path.isEmpty())
        return;
    mods.gamepath = path;
    command.work();
}

} // namespace

CommandRows filecommands()
{
    CommandRows commands;
    for (const FileCommand& command : rows)
        commands.push_back({QString::fromLatin1(command.item), [&command] { run(command); }});
    return commands;
}
