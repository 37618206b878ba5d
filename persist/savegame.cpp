#include "persist/chickenfile.h"

#include "core/mods.h"
#include "core/subs.h"
#include "persist/diskfile.h"
#include "platform/platform.h"

#include <QBuffer>
#include <QFile>

void savechicken()
{
    platform().setbusy(true);
    const int m = rndint(1, 10);
    const int o = rndint(1, 100);
    // The whole file is made first: a chicken the file could not give back as
    // it is (a name too long or holding a line break) is a failed save.
    QBuffer text;
    text.open(QIODevice::WriteOnly);
    const bool saved = writechicken(text, mods.ridezuz, m, o) && replacefile(mods.gamepath, text.data());
    platform().setbusy(false);
    if (!saved) {
        platform().msgbox(QStringLiteral("An error has occured saving the file."), QStringLiteral("Error"),
                          Buttons::ok, Icon::none);
        return;
    }
    platform().msgbox(QStringLiteral("Your chicken has been saved."), QStringLiteral("Ridezuz Saved"), Buttons::ok,
                      Icon::none);
}

void loadchicken()
{
    QFile file;
    Ridezuz chicken;
    if (!openregularfile(mods.gamepath, file) || !readchicken(file, chicken)) {
        platform().msgbox(QStringLiteral("An error has occured loading the file."), QStringLiteral("Error"),
                          Buttons::ok, Icon::none);
        return;
    }
    file.close();
    mods.ridezuz = chicken;
    unlockmenus();
    checkstats();
}
