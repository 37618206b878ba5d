#include "core/blows.h"

#include "core/mods.h"
#include "core/subs.h"

#include <QCoreApplication>

namespace {

qint16 roll(int strength, int resistance)
{
    // With strength 10 and resistance 4 the result runs from 1 - 4 = -3 to 10 - 1 = 9.
    const int hit = rndint(1, strength);
    const int block = rndint(1, resistance);
    return qint16(hit - block);
}

} // namespace

qint16 chickenroll(int action)
{
    const Ridezuz& chicken = mods.ridezuz;
    const Opponent& opponent = mods.opponent;
    if (action == 0)
        return roll(chicken.attack + chicken.weaponbonus, opponent.defense);
    if (action == 1)
        return roll(chicken.defense + chicken.armorbonus, opponent.defense);
    // Any action other than 0 or 1 ends here, and neither the weapon nor the armor bonus counts.
    return roll(chicken.attack + chicken.defense, opponent.attack + opponent.defense);
}

qint16 opponentroll()
{
    return roll(mods.opponent.attack, mods.ridezuz.defense + mods.ridezuz.armorbonus);
}

QString blowtext(bool landed, const QString& striker, const QString& struck, qint16 damage)
{
    const int pick = rndint(1, 3);
    const QString n = QString::number(damage);
    if (landed) {
        if (pick == 1)
            //: A blow on the fight's message line (about 121 x 49 pixels, wrapped): %1 the striker's name, %2 the
            //: damage.
            return QCoreApplication::translate("blows", "%1 does %2 point(s) of damage!").arg(striker, n);
        if (pick == 2)
            //: A blow on the fight's message line: %1 the striker's name, %2 the struck one's, %3 the damage.
            return QCoreApplication::translate("blows", "%1 whacks %2 for %3 point(s)!").arg(striker, struck, n);
        //: A blow on the fight's message line: %1 the striker's name, %2 the damage.
        return QCoreApplication::translate("blows", "%1 attacks for %2 damage!").arg(striker, n);
    }
    if (pick == 1)
        //: A blow that missed, on the fight's message line: %1 the striker's name.
        return QCoreApplication::translate("blows", "%1's attack has been deflected.").arg(striker);
    if (pick == 2)
        //: A blow that missed, on the fight's message line: %1 the striker's name.
        return QCoreApplication::translate("blows", "%1 does no damage.").arg(striker);
    //: A blow that missed, on the fight's message line: %1 the striker's name.
    return QCoreApplication::translate("blows", "%1 misses.").arg(striker);
}
