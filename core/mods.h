#pragma once
// The whole game lives in one global state: the player's chicken, the opponent of
// the current match and a handful of game-wide values. Every number is 16-bit
// signed; the two skills are booleans stored as -1 (true) and 0 (false).

#include <QString>
#include <QtGlobal>

constexpr qint16 vbtrue = -1;
constexpr qint16 vbfalse = 0;

struct Ridezuz {
    QString name;
    qint16 attack = 0;
    qint16 defense = 0;
    qint16 speed = 0;
    qint16 behavior = 0;
    qint16 hp = 0;
    qint16 maxhp = 0;
    qint16 edited = 0;
    qint16 portrait = 0;
    qint16 wins = 0;
    qint16 money = 0;
    qint16 points = 0;
    qint16 weapon = 0;
    qint16 armor = 0;
    qint16 weaponbonus = 0;
    qint16 armorbonus = 0;
    qint16 pecking = vbfalse;
    qint16 combos = vbfalse;
};

struct Opponent {
    QString name;
    qint16 hp = 0;
    qint16 attack = 0;
    qint16 defense = 0;
    qint16 speed = 0;
    qint16 behavior = 0;
    qint16 portrait = 0;
};

// The tournament of the current match; a won practice match is counted as none.
enum class Tournament : qint16 { none, practice, city, state, national, world, universe };

struct Mods {
    Ridezuz ridezuz;
    Opponent opponent;
    Tournament tournament = Tournament::none;
    qint16 savedhp = 0;        // the chicken's hp when a practice match began
    qint16 trainingcycles = 0; // full sweeps the training window runs
    QString gamepath;          // the game folder, or the file the last file command used
    qint16 autofight = 0;      // 1 while the fight window's Auto toggle was left pressed
    qint16 blowdamage = 0;     // damage of the blow being resolved

    // Back to the state at program start: all zero, empty texts, no skills.
    void reset() { *this = Mods(); }
};

extern Mods mods;
