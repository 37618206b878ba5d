#include "core/rules.h"

#include "core/cues.h"
#include "core/equipment.h"
#include "core/menus.h"
#include "core/mods.h"
#include "platform/platform.h"

#include <QAction>
#include <QCoreApplication>

namespace {

void enable(const char* name, bool on = true)
{
    menus::item(QString::fromLatin1(name))->setEnabled(on);
}

void check(const char* name, bool on)
{
    menus::item(QString::fromLatin1(name))->setChecked(on);
}

//: A message box after the won match that opens the State, National or World tournament.
const char* const opened =
    QT_TRANSLATE_NOOP("rules", "Congratulations, your chicken has enough wins to enter the next tournament.");
//: The title of that box.
const char* const openedtitle = QT_TRANSLATE_NOOP("rules", "New Tournament Opened");

// A hidden gate changes visibility and leaves the enabled state alone; the others do the reverse.
void opengate(const WinGate& gate, bool on)
{
    QAction* item = menus::item(QString::fromLatin1(gate.item));
    if (gate.hidden)
        item->setVisible(on);
    else
        item->setEnabled(on);
}

} // namespace

const WinGate wingates[4] = {
    {10, "mnustate", false, opened, openedtitle},
    {25, "mnunation", false, opened, openedtitle},
    {50, "mnuworld", false, opened, openedtitle},
    {150, "mnuuniverse", true,
     //: A message box after the 150th win, which opens the last tournament (the menu's "Universe?"). The typo
     //: "Congradulations" is the game's own; translate it correctly spelt.
     QT_TRANSLATE_NOOP("rules", "Congradulations, you have proved yourself worthy.  But in order to prove yourself "
                                "further, you must beat the chicken master of the universe.  Good luck."),
     //: The title of that box.
     QT_TRANSLATE_NOOP("rules", "New Tournament Opened.")},
};

void lockmenus()
{
    enable("mnusave", false);
    enable("mnuexport", false);
    // Locking the top-level menus themselves also silences their items' shortcuts.
    enable("mnutrain", false);
    enable("mnustore", false);
    enable("mnutournament", false);
    for (const WinGate& gate : wingates)
        opengate(gate, false);
    enable("mnuhowtogettrainer", false);
}

// This only opens gates: those already open for an earlier chicken stay open unless lockmenus()
// ran first.
void unlockmenus()
{
    for (const char* name : {"mnusave", "mnuexport", "mnutrain", "mnustore", "mnutournament", "mnuhowtogettrainer"})
        enable(name);
    // Each gate is tested on its own: 30 wins open the rows for 10 and 25 but not 50.
    for (const WinGate& gate : wingates)
        if (mods.ridezuz.wins >= gate.wins)
            opengate(gate, true);
    CHECK();
}

void CHECK()
{
    for (const Ware& row : weapons)
        check(row.item, false);
    for (const Ware& row : armors)
        check(row.item, false);
    for (const Ware& row : skills)
        check(row.item, false);
    const Ridezuz& r = mods.ridezuz;
    if (iskind(r.weapon))
        check(weapons[r.weapon - 1].item, true);
    if (iskind(r.armor))
        check(armors[r.armor - 1].item, true);
    for (const Ware& row : skills)
        if (r.*row.learns)
            check(row.item, true);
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
    if (r.hp < 1 && mods.tournament != Tournament::practice) {
        playdie();
        //: A message box when the chicken dies in a tournament; the game is over.
        tell(QCoreApplication::translate("rules", "Your chicken has died."),
             //: The title of the box when the chicken dies: %1 the chicken's name.
             QCoreApplication::translate("rules", "Poor %1").arg(r.name));
        lockmenus();
    }
    if (r.hp < 1 && mods.tournament == Tournament::practice) {
        playdie();
        //: A message box when the chicken dies in practice ("as" for "has" is the game's own typo; translate it
        //: correctly spelt). Its hit points come back.
        tell(QCoreApplication::translate("rules", "Your chicken as died.  Good thing it was only for practice."),
             QCoreApplication::translate("rules", "Poor %1").arg(r.name));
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
        r.weaponbonus = weapons[r.weapon - 1].bonus;
    if (iskind(r.armor))
        r.armorbonus = armors[r.armor - 1].bonus;
}
