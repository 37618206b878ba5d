/*
 * Rolls the damage of either fighter's blow from the current figures in mods and words its
 * outcome. Both rolls share one helper and hand back the raw difference, zero and negative values
 * included. blowtext does not judge that number: it goes by the landed flag its caller passes.
 */
#include "core/blows.h"

#include "core/mods.h"
#include "core/subs.h"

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
            return striker + QStringLiteral(" does ") + n + QStringLiteral(" point(s) of damage!");
        if (pick == 2)
            return striker + QStringLiteral(" whacks ") + struck + QStringLiteral(" for ") + n
                   + QStringLiteral(" point(s)!");
        return striker + QStringLiteral(" attacks for ") + n + QStringLiteral(" damage!");
    }
    if (pick == 1)
        return striker + QStringLiteral("'s attack has been deflected.");
    if (pick == 2)
        return striker + QStringLiteral(" does no damage.");
    return striker + QStringLiteral(" misses.");
}
