/*
 * Fills mods.opponent according to mods.tournament, then runs the fight window modally. A practice
 * partner is drawn within the chicken's own stats, the four tournaments draw from a table, and the
 * universe match uses fixed values. Stats, name and portrait are all in place before the window is
 * built.
 */
#include "windows/fight/startmatch.h"

#include "core/mods.h"
#include "core/subs.h"
#include "platform/platform.h"
#include "windows/fight/frmfight.h"

#include <QPushButton>

namespace {

// An opponent stat drawn from lo .. lo + span - 1.
struct Range {
    int lo;
    int span;
};

// The opponents of the city, state, national and world tournaments.
struct Field {
    Range hp, defense, attack, speed;
    qint16 behavior;
};

// Row 0 is the city, and startmatch picks a row by its distance from Tournament::city, so the rows
// must keep that order. City hp {5, 10} gives 5 to 14, world attack {20, 75} gives 20 to 94.
constexpr Field fields[4] = {
    {{5, 10}, {1, 2}, {1, 5}, {1, 12}, 65},        // city
    {{15, 20}, {1, 10}, {5, 12}, {1, 26}, 75},     // state
    {{25, 50}, {10, 20}, {10, 40}, {10, 40}, 80},  // national
    {{50, 150}, {30, 50}, {20, 75}, {35, 55}, 85}, // world
};

const char* const names[30] = {"Spud",     "Jackson", "Acid",   "Jose",  "Spunky", "Spooky", "Oscar", "Lang",
                               "Itson",    "Pam",     "Lion",   "Jinks", "Jim",    "Bobo",   "Storm", "Ben",
                               "Mohammad", "Achmad",  "Jesus",  "Henry", "Kris",   "Chic",   "GeGe",  "Hahns",
                               "Pips",     "Benji",   "Chichi", "JoJo",  "Buster", "Ken"};

qint16 draw(Range range)
{
    return qint16(rndint(range.lo, range.span));
}

} // namespace

void startmatch()
{
    const Ridezuz& chicken = mods.ridezuz;
    Opponent& opponent = mods.opponent;
    const Tournament kind = mods.tournament;

    // The partner's hp is drawn up to maxhp, not the present hp: with a maxhp of 40 it is 1 to 40,
    // however hurt the chicken is.
    if (kind == Tournament::practice) {
        // A practice partner is never better than the chicken itself.
        opponent.hp = draw({1, chicken.maxhp});
        opponent.defense = draw({1, chicken.defense});
        opponent.attack = draw({1, chicken.attack});
        opponent.speed = draw({1, chicken.speed});
        opponent.behavior = draw({1, chicken.behavior});
        mods.savedhp = chicken.hp;
    } else if (kind >= Tournament::city && kind <= Tournament::world) {
        const Field& field = fields[int(kind) - int(Tournament::city)];
        opponent.hp = draw(field.hp);
        opponent.defense = draw(field.defense);
        opponent.attack = draw(field.attack);
        opponent.speed = draw(field.speed);
        opponent.behavior = field.behavior;
    } else if (kind == Tournament::universe) {
        // The chicken master of the universe.
        opponent.hp = 650;
        opponent.defense = 100;
        opponent.attack = 195;
        opponent.speed = 95;
        opponent.behavior = 95;
        opponent.name = QStringLiteral("Ridezuz X");
        opponent.portrait = 15;
    }

    // Draws 0 to 13 and repeats on the chicken's own portrait; 13 others remain, so the loop comes
    // to an end.
    if (kind != Tournament::universe) {
        // Portraits 14 and 15 are kept back; no chicken meets its own face.
        do
            opponent.portrait = draw({0, 14});
        while (opponent.portrait == chicken.portrait);
        // The draw is 1 to 30, one less is an index of 0 to 29.
        opponent.name = QString::fromLatin1(names[draw({1, 30}) - 1]);
    }

    frmfight window;
    if (kind == Tournament::practice)
        window.Command1->setVisible(true);
    platform().showmodal(&window);
}
