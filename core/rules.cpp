#include "core/rules.h"

#include "core/cues.h"
#include "core/menus.h"
#include "core/mods.h"
#include "platform/platform.h"

#include <QAction>

namespace {

void enable(const char* name, bool on = true)
{
    menus::item(QString::fromLatin1(name))->setEnabled(on);
}

const char* const weaponitems[7] = {nullptr, "mnuwoodclaw", "mnucopperclaw", "mnusilverclaw",
                                    "mnugoldclaw", "mnudiamondclaw", "mnudragonclaw"};
const char* const armoritems[7] = {nullptr, "mnucloth", "mnurubber", "mnuleather",
                                   "mnuhard", "mnudiamond", "mnudragonscales"};

void check(const char* name, bool on)
{
    menus::item(QString::fromLatin1(name))->setChecked(on);
}

bool iskind(qint16 kind)
{
    return kind >= 1 && kind <= 6;
}

} // namespace

void lockmenus()
{
    enable("mnusave", false);
    enable("mnuexport", false);
    // Locking the top-level menus themselves also silences their items' shortcuts.
    enable("mnutrain", false);
    enable("mnustore", false);
    enable("mnutournament", false);
    enable("mnustate", false);
    enable("mnunation", false);
    enable("mnuworld", false);
    menus::item(QStringLiteral("mnuuniverse"))->setVisible(false);
    enable("mnuhowtogettrainer", false);
}

void unlockmenus()
{
    for (const char* name : {"mnusave", "mnuexport", "mnutrain", "mnustore", "mnutournament", "mnuhowtogettrainer"})
        enable(name);
    const qint16 wins = mods.ridezuz.wins;
    if (wins > 9)
        enable("mnustate");
    if (wins > 24)
        enable("mnunation");
    if (wins > 49)
        enable("mnuworld");
    if (wins > 149)
        menus::item(QStringLiteral("mnuuniverse"))->setVisible(true);
    CHECK();
}

void CHECK()
{
    for (int kind = 1; kind <= 6; ++kind) {
        check(weaponitems[kind], false);
        check(armoritems[kind], false);
    }
    check("mnulearnpecking", false);
    check("mnucombos", false);
    const Ridezuz& r = mods.ridezuz;
    if (iskind(r.weapon))
        check(weaponitems[r.weapon], true);
    if (iskind(r.armor))
        check(armoritems[r.armor], true);
    if (r.pecking)
        check("mnulearnpecking", true);
    if (r.combos)
        check("mnucombos", true);
}

void checkstats()
{
    Ridezuz& r = mods.ridezuz;
    if (r.maxhp > 999)
        r.maxhp = 999;
    if (r.money > 9990)
        r.money = 9990;
    if (r.hp > r.maxhp)
        r.hp = r.maxhp;
    if (r.hp < 1 && mods.tournament != 1) {
        playdie();
        platform().msgbox(QStringLiteral("Your chicken has died."), QStringLiteral("Poor ") + r.name,
                          Buttons::ok, Icon::none);
        lockmenus();
    }
    if (r.hp < 1 && mods.tournament == 1) {
        playdie();
        platform().msgbox(QStringLiteral("Your chicken as died.  Good thing it was only for practice."),
                          QStringLiteral("Poor ") + r.name, Buttons::ok, Icon::none);
        r.hp = mods.savedhp;
    }
    if (r.behavior < 1)
        r.behavior = 1;
    if (r.behavior > 100)
        r.behavior = 100;
    if (r.defense > 100)
        r.defense = 100;
    if (r.attack > 100)
        r.attack = 100;
    if (r.speed > 100)
        r.speed = 100;
    if (r.wins > 999)
        r.wins = 999;
    if (r.points > 100)
        r.points = 100;
    if (iskind(r.weapon))
        r.weaponbonus = equipmentbonus[r.weapon];
    if (iskind(r.armor))
        r.armorbonus = equipmentbonus[r.armor];
}
