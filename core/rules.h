#pragma once
// The rules that act on the whole game: the menu locks and the tournament gates,
// the check marks of what the chicken owns, and the chicken's limits and death.

#include <QtGlobal>

// A higher tournament opens when the chicken's wins reach its gate (the
// universe shows then: until then it is hidden, not greyed). Reaching a gate is
// announced.
struct WinGate {
    qint16 wins;
    const char* item;
    bool hidden;
    const char* message;
    const char* title;
};

extern const WinGate wingates[4];

// Greys or hides every command that needs a chicken.
void lockmenus();
// Opens the commands for a chicken, the higher tournaments as far as its wins allow.
void unlockmenus();
// Puts the check marks on the weapon, armour and skills the chicken has.
void CHECK();

// A sum for one of the chicken's 16-bit numbers: past either end of the range
// it stays at that end, never wrapping round to the other.
constexpr qint16 clamp16(int sum)
{
    return qint16(sum < -32768 ? -32768 : sum > 32767 ? 32767 : sum);
}

// Keeps the chicken inside its limits, derives the equipment bonuses and
// reports its death.
void checkstats();
