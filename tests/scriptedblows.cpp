/*
 * Searches for random draws that give a blow the wanted damage, or none, by running the game's own
 * roll on trial draws. Those draws are then scripted, followed by the text's pick.
 */
#include "scriptedblows.h"

#include "harness.h"

#include "core/blows.h"

namespace {

qint16 roll(int side)
{
    return side == opponentside ? opponentroll() : chickenroll(side);
}

// Scripts these draws, then the text's pick.
void scriptdraws(const QList<double>& draws, int text)
{
    for (double draw : draws)
        scripted().draw(draw);
    scripted().drawint(text, 1, 3);
}

} // namespace

qint16 damagewith(int side, const QList<double>& draws)
{
    qint16 damage = 0;
    scripted().trydraws(draws, [&] { damage = roll(side); });
    return damage;
}

QList<double> blowdraws(int side, const std::function<bool(const QList<double>&)>& wanted)
{
    constexpr int steps = 128;
    const int count = scripted().trydraws(QList<double>(8, 0.5), [side] { roll(side); });
    QList<int> at(count, 0);
    for (;;) {
        QList<double> draws;
        // Midpoints keep draws off 0 and 1: step 0 gives 0.5/128, step 127 gives 127.5/128.
        for (int step : at)
            draws << (step + 0.5) / steps;
        if (wanted(draws))
            return draws;
        // Counts like an odometer, first draw fastest: with two draws, steps 127, 0 become 0, 1.
        // Carrying past the last place means every combination was tried.
        int place = 0;
        while (place < count && ++at[place] == steps)
            at[place++] = 0;
        if (place == count)
            break;
    }
    // Records the failure without stopping, so the caller still gets an empty list.
    QTest::qFail("no draws make the blow asked for", __FILE__, __LINE__);
    return {};
}

void scripthit(int side, int damage, int text)
{
    scriptdraws(blowdraws(side, [&](const QList<double>& draws) { return damagewith(side, draws) == damage; }), text);
    scripted().drawint(1, 1, 5);
}

void scriptmiss(int side, int text)
{
    scriptdraws(blowdraws(side, [&](const QList<double>& draws) { return damagewith(side, draws) < 1; }), text);
}
