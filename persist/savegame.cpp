#include "persist/chickenfile.h"

#include "core/mods.h"
#include "core/rules.h"
#include "core/subs.h"
#include "platform/platform.h"

#include <QFile>
#include <QSaveFile>

void savechicken()
{
    platform().setbusy(true);
    // The new file takes the old one's place only once it is complete, so a
    // failed save leaves the previous chicken on disk as it was.
    QSaveFile file(mods.gamepath);
    bool saved = file.open(QIODevice::WriteOnly);
    if (saved) {
        const int m = rndint(1, 10);
        const int o = rndint(1, 100);
        // The explicit flush matters: commit() alone does not notice a write that
        // fails while it empties the buffer (a full disk) and would put the cut
        // file in place.
        saved = writechicken(file, mods.ridezuz, m, o) && file.flush() && file.commit();
    }
    platform().setbusy(false);
    if (!saved) {
        tell(QStringLiteral("An error has occured saving the file."), QStringLiteral("Error"));
        return;
    }
    tell(QStringLiteral("Your chicken has been saved."), QStringLiteral("Ridezuz Saved"));
}

void loadchicken()
{
    QFile file(mods.gamepath);
    Ridezuz chicken;
    if (!file.open(QIODevice::ReadOnly) || !readchicken(file, chicken)) {
        tell(QStringLiteral("An error has occured loading the file."), QStringLiteral("Error"));
        return;
    }
    file.close();
    mods.ridezuz = chicken;
    unlockmenus();
    checkstats();
}
