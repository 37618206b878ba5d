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

// Keeps the chicken inside its limits, derives the equipment bonuses and
// reports its death.
void checkstats();
