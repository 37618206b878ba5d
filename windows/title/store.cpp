// The store's commands, one for each row of the store's tables
// (core/equipment.h), and what buying a weapon, an armour, a snack, a bar or a
// skill does.

#include "windows/title/commands.h"

#include "core/cues.h"
#include "core/equipment.h"
#include "core/mods.h"
#include "core/rules.h"
#include "platform/platform.h"
#include "windows/training/frmprogress.h"

#include <QCoreApplication>

namespace {

void nomoney()
{
    tell(QCoreApplication::translate("store", "Sorry, but you do not have enough money."),
         //: The title of that box.
         QCoreApplication::translate("store", "Not enough money."));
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

// The store's question before the sale; true on Yes.
bool asked(const Ware& row)
{
    return ask(QCoreApplication::translate("store", row.prompt),
               //: The title of the store's yes/no boxes.
               QCoreApplication::translate("store", "Are you sure?"));
}

void pay(qint16 price)
{
    // The subtraction is done in int and brought back to qint16; after canpay() has passed, it
    // cannot go below zero.
    mods.ridezuz.money = clamp16(mods.ridezuz.money - price);
}

// Any weapon replaces the one the chicken has, dearer or cheaper; the same
// one again is paid for again. The kind is the row's place in its table.
void buyequipment(const Ware& row, qint16 kind, qint16 Ridezuz::*kindfield, qint16 Ridezuz::*bonusfield)
{
    if (!asked(row) || !canpay(row.price))
        return;
    pay(row.price);
    mods.ridezuz.*kindfield = kind;
    mods.ridezuz.*bonusfield = row.bonus;
    CHECK();
}

// A snack gives hit points.
void eatsnack(const Ware& row)
{
    if (!asked(row) || !canpay(row.price))
        return;
    Ridezuz& r = mods.ridezuz;
    r.hp = clamp16(r.hp + row.bonus);
    pay(row.price);
    checkstats();
}

// A bar raises the hit-point maximum; a chicken at the ceiling is turned away
// before the cue.
void eatbar(const Ware& row)
{
    if (!asked(row))
        return;
    Ridezuz& r = mods.ridezuz;
    if (r.maxhp == 999) {
        tell(QCoreApplication::translate("store", "Your chicken has max HP and cannot eat any more bars."),
             //: The title of that box ("HP" hit points, at their highest, 999).
             QCoreApplication::translate("store", "Ridezuz MAXHP full"));
        return;
    }
    if (!canpay(row.price))
        return;
    pay(row.price);
    r.maxhp = clamp16(r.maxhp + row.bonus);
    checkstats();
}

// A skill is taught in ten sweeps of the training window.
void research(const Ware& row)
{
    if (!asked(row) || !canpay(row.price))
        return;
    runtraining(10);
    //: The title of the box after a skill has been taught.
    tell(QCoreApplication::translate("store", row.learned),
         QCoreApplication::translate("store", "Ridezuz Skill Learned"));
    pay(row.price);
    mods.ridezuz.*row.learns = vbtrue;
    CHECK();
}

template <std::size_t count>
void addequipment(CommandRows& rows, const Ware (&table)[count], qint16 Ridezuz::*kindfield,
                  qint16 Ridezuz::*bonusfield)
{
    for (std::size_t i = 0; i < count; ++i)
        rows.push_back({QString::fromLatin1(table[i].item), [&table, i, kindfield, bonusfield] {
                            buyequipment(table[i], qint16(i + 1), kindfield, bonusfield);
                        }});
}

} // namespace

CommandRows storecommands()
{
    CommandRows rows;
    addequipment(rows, weapons, &Ridezuz::weapon, &Ridezuz::weaponbonus);
    addequipment(rows, armors, &Ridezuz::armor, &Ridezuz::armorbonus);
    addcommands(rows, snacks, eatsnack);
    addcommands(rows, bars, eatbar);
    addcommands(rows, skills, research);
    return rows;
}
