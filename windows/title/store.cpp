/*
 * Sells weapons, armour, snacks, bars and skills for the chicken's money. Each ware becomes one
 * menu command, whose handler confirms the purchase, tests the money with canpay(), then changes
 * mods.ridezuz and takes the price with pay(). canpay() takes nothing and pay() tests nothing, so
 * a handler must call them in that order. A completed purchase ends with CHECK() or checkstats(),
 * after the last field is written.
 */
#include "windows/title/commands.h"

#include "core/cues.h"
#include "core/equipment.h"
#include "core/mods.h"
#include "core/rules.h"
#include "platform/platform.h"
#include "windows/training/frmprogress.h"

namespace {

// The weapons or the armours: their prompts by kind, and the fields a purchase
// writes into the chicken.
struct Shelf {
    // Runs parallel to prompts: entry kind - 1 of both belongs to the same ware, for kinds 1 to 6.
    const Equipment* stock;
    const char* prompts[6];
    // Pointers to members let one purchase function write weapon and weaponbonus for one shelf,
    // armor and armorbonus for the other.
    qint16 Ridezuz::*kindfield;
    qint16 Ridezuz::*bonusfield;
};

const Shelf shelves[2] = {
    {weapons,
     {"Are you sure you want to purchase wooden claws?", "Are you sure you want to purchase copper claws?",
      "Are you sure you want to purchase silver claws?", "Are you sure you want to purchase golden claws?",
      "Are you sure you want to purchase diamond claws?", "Are you sure you want to purchase dragon claws?"},
     &Ridezuz::weapon,
     &Ridezuz::weaponbonus},
    {armors,
     {"Are you sure you want to purchase cloth armor?", "Are you sure you want to purchase rubber armor?",
      "Are you sure you want to purchase leather armor?", "Are you sure you want to purchase hard leather armor?",
      "Are you sure you want to purchase diamond armor?", "Are you sure you want to purchase dragon scales?"},
     &Ridezuz::armor,
     &Ridezuz::armorbonus},
};

// A snack: hit points for the first four, the hit-point maximum for the two
// bars. Its price is in the store's table (core/equipment.h).
struct Snack {
    // Names the menu item and is also the key given to wareprice(), so a rename has to reach the
    // menu and the price table too.
    const char* item;
    const char* prompt;
    qint16 amount;
};

constexpr Snack hpsnacks[4] = {
    {"mnugummybears", "Are you sure you want to feed your chicken gummy bears?", 3},
    {"mnucookie", "Are you sure you want to feed your chicken a cookie?", 10},
    {"mnubrownie", "Are you sure you want to feed your chicken a brownie?", 25},
    {"mnucheesecake", "Are you sure you want to feed your chicken a cheese cake?", 50},
};

constexpr Snack bars[2] = {
    {"mnubar", "Are you sure you want to feed your chicken a chicken bar?", 1},
    {"mnusuperchicken", "Are you sure you want to feed your chicken a super chicken bar?", 15},
};

struct Skill {
    const char* item;
    const char* prompt;
    qint16 Ridezuz::*flag;
    const char* message;
};

constexpr Skill skills[2] = {
    {"mnulearnpecking", "Are you sure you want to teach your chicken the art of Pecking?", &Ridezuz::pecking,
     "Your chicken now knows the art of Pecking!"},
    {"mnucombos", "Are you sure you want to teach your chicken the art of Peckin?", &Ridezuz::combos,
     "Your chicken now knows the art of Combos!"},
};

void nomoney()
{
    tell(QStringLiteral("Sorry, but you do not have enough money."), QStringLiteral("Not enough money."));
}

// The cue, then the money test; true when the chicken can pay.
bool canpay(qint16 price)
{
    playselect();
    // The exact price is enough: 300 dollars buy a ware costing 300 and leave 0.
    if (mods.ridezuz.money < price) {
        nomoney();
        return false;
    }
    return true;
}

void pay(qint16 price)
{
    // The subtraction is done in int and brought back to qint16; after canpay() has passed, it
    // cannot go below zero.
    mods.ridezuz.money = clamp16(mods.ridezuz.money - price);
}

// Any weapon replaces the one the chicken has, dearer or cheaper; the same
// one again is paid for again.
void buyequipment(const Shelf& shelf, qint16 kind)
{
    // Kinds count from 1 because a new game stores 0 for no weapon or armour; copper claws are
    // kind 2, at index 1.
    const Equipment& row = shelf.stock[kind - 1];
    // The || stops at a no, so declining neither plays the cue in canpay() nor brings up the money
    // message.
    if (!ask(QString::fromLatin1(shelf.prompts[kind - 1]), QStringLiteral("Are you sure?")) || !canpay(row.price))
        return;
    pay(row.price);
    mods.ridezuz.*shelf.kindfield = kind;
    mods.ridezuz.*shelf.bonusfield = row.bonus;
    CHECK();
}

void eatsnack(const Snack& row)
{
    const qint16 price = wareprice(row.item);
    if (!ask(QString::fromLatin1(row.prompt), QStringLiteral("Are you sure?")) || !canpay(price))
        return;
    Ridezuz& r = mods.ridezuz;
    // The sum is not compared with maxhp here; checkstats() runs on it once the price is paid.
    r.hp = clamp16(r.hp + row.amount);
    pay(price);
    checkstats();
}

void eatbar(const Snack& row)
{
    if (!ask(QString::fromLatin1(row.prompt), QStringLiteral("Are you sure?")))
        return;
    Ridezuz& r = mods.ridezuz;
    // Tested before canpay(), so a chicken at the maximum gets this message whatever its money,
    // and pays nothing.
    if (r.maxhp == 999) {
        tell(QStringLiteral("Your chicken has max HP and cannot eat any more bars."),
             QStringLiteral("Ridezuz MAXHP full"));
        return;
    }
    const qint16 price = wareprice(row.item);
    if (!canpay(price))
        return;
    pay(price);
    // Only a maxhp of exactly 999 is turned away above, so 990 and a bar of 15 make 1005 when
    // checkstats() is called.
    r.maxhp = clamp16(r.maxhp + row.amount);
    checkstats();
}

void research(const Skill& row)
{
    const qint16 price = wareprice(row.item);
    if (!ask(QString::fromLatin1(row.prompt), QStringLiteral("Are you sure?")) || !canpay(price))
        return;
    // The money was tested before the training, but the price and the flag are written only after
    // the training and the message.
    runtraining(10);
    tell(QString::fromLatin1(row.message), QStringLiteral("Ridezuz Skill Learned"));
    pay(price);
    mods.ridezuz.*row.flag = vbtrue;
    CHECK();
}

} // namespace

CommandRows storecommands()
{
    CommandRows rows;
    // The commands outlive this function: shelf may be captured by reference because shelves is
    // static, while kind changes with the loop and must be copied.
    for (const Shelf& shelf : shelves)
        for (qint16 kind = 1; kind <= 6; ++kind)
            rows.push_back(
                {QString::fromLatin1(shelf.stock[kind - 1].item), [&shelf, kind] { buyequipment(shelf, kind); }});
    // addcommands() captures a reference to each table row, so the tables passed to it must last
    // as long as the commands do.
    addcommands(rows, hpsnacks, eatsnack);
    addcommands(rows, bars, eatbar);
    addcommands(rows, skills, research);
    return rows;
}
