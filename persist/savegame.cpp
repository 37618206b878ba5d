#include "persist/savegame.h"

#include "core/mods.h"
#include "core/rules.h"
#include "core/subs.h"
#include "persist/chickenfile.h"
#include "persist/diskfile.h"
#include "platform/platform.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The chicken file in the player's own folder is the game's, for the player
// alone; a file the player picked for Export is theirs to share or not.
Access accessof(const QString& path)
{
    const QString folder = platform().playerfolder();
    const bool own = !folder.isEmpty() && QDir::cleanPath(QFileInfo(path).absolutePath()) == QDir::cleanPath(folder);
    return own ? Access::playeronly : Access::asusual;
}

} // namespace

void savechicken()
{
    platform().setbusy(true);
    const int m = rndint(1, 10);
    const int o = rndint(1, 100);
    // The whole file is made first: a chicken the file could not give back as
    // it is (a name too long or holding a line break) is a failed save.
    QBuffer text;
    text.open(QIODevice::WriteOnly);
    const bool saved =
        writechicken(text, mods.ridezuz, m, o) && replacefile(mods.gamepath, text.data(), accessof(mods.gamepath));
    platform().setbusy(false);
    if (!saved) {
        //: "occured" is the game's own typo; translate it correctly spelt.
        tell(QCoreApplication::translate("savegame", "An error has occured saving the file."),
             //: The title of the box when saving or loading the chicken failed.
             QCoreApplication::translate("savegame", "Error"));
        return;
    }
    tell(QCoreApplication::translate("savegame", "Your chicken has been saved."),
         //: A box title. "Ridezuz" is the game's own word for the player's fighting chicken (see the glossary).
         QCoreApplication::translate("savegame", "Ridezuz Saved"));
}

void loadchicken()
{
    QFile file;
    Ridezuz chicken;
    if (!openregularfile(mods.gamepath, file) || !readchicken(file, chicken)) {
        tell(QCoreApplication::translate("savegame", "An error has occured loading the file."),
             QCoreApplication::translate("savegame", "Error"));
        return;
    }
    file.close();
    mods.ridezuz = chicken;
    unlockmenus();
    checkstats();
}
