#pragma once
// A fight's blows scripted by what they do rather than by their dice: a test
// says a blow lands for 9 or fails, and the draws that make it so are found by
// the game's own rule for the fighters as they stand. Only the damage formula's
// own table (test_fight's damageformula) knows the formula.

#include <QList>
#include <QtGlobal>
#include <functional>

// The side that strikes: the chicken's action (0 kick, 1 peck, 2 combo), or the opponent.
constexpr int opponentside = -1;

// What the next blow of that side would do with these draws.
qint16 damagewith(int side, const QList<double>& draws);

// Draws for the next blow of that side that `wanted` takes: every combination
// of as many draws as the blow takes, each on a grid of 128 steps, is tried in
// turn. The test fails when none is taken.
QList<double> blowdraws(int side, const std::function<bool(const QList<double>&)>& wanted);

// Scripts the next blow of that side to land for damage (1 or more), then the
// pick of its text (1 to 3) and of its hit cue.
void scripthit(int side, int damage, int text = 1);

// Scripts the next blow of that side to fail (a damage below 1), then the pick
// of its text.
void scriptmiss(int side, int text = 1);
