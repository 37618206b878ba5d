/*
 * Draws random whole numbers and supplies the game folder's path.
 */
#include "core/subs.h"

#include "core/mods.h"
#include "platform/platform.h"

#include <QFileInfo>

#include <cmath>

int rndint(int lo, int span)
{
    platform().reseed(platform().timeofday());
    const double r = platform().random();
    // Rounding down keeps a draw below 1 inside the span: lo 1, span 6 and r 0.99 give 1 + 5 = 6.
    return lo + static_cast<int>(std::floor(span * r));
}

QString gamefolder()
{
    QString folder = platform().datafolder();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

void apppath()
{
    mods.gamepath = gamefolder();
}

QString shortpath(const QString& path)
{
    return QFileInfo::exists(path) ? path : QString();
}
