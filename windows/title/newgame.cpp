#include "windows/title/commands.h"

#include "core/cues.h"
#include "core/mods.h"
#include "core/names.h"
#include "core/rules.h"
#include "core/subs.h"
#include "platform/platform.h"
#include "windows/portraits/frmpics.h"
#include "windows/status/frmstatus.h"

#include <QCoreApplication>

namespace {

// Asks until the player gives a name and confirms it; Cancel asks again. A
// pasted name is taken on one line.
QString askname()
{
    for (;;) {
        //: The input box of New Game, asked until the player gives a name.
        const QString answer =
            cleanname(platform().inputbox(QCoreApplication::translate("newgame", "What is your chicken's name?"),
                                          //: The title of that input box.
                                          QCoreApplication::translate("newgame", "Name your chicken"), QString()));
        if (answer.isEmpty())
            continue;
        //: A yes/no box after the name is typed: %1 the name as typed.
        if (ask(QCoreApplication::translate("newgame", "Is %1 correct?").arg(answer),
                //: The title of that box.
                QCoreApplication::translate("newgame", "Is this correct?")))
            return answer;
    }
}

void newgame()
{
    playopen();
    //: The yes/no box of Game > New Game.
    if (!ask(QCoreApplication::translate("newgame", "Are you sure you want to start a new game?"),
             //: The title of that box.
             QCoreApplication::translate("newgame", "Start a new chicken?")))
        return;
    Ridezuz& r = mods.ridezuz;
    r.name = askname();
    {
        frmpics chooser;
        platform().showmodal(&chooser);
    }
    // Drawn in this order.
    r.attack = qint16(rndint(2, 2));
    r.defense = qint16(rndint(2, 2));
    r.speed = qint16(rndint(2, 2));
    r.behavior = qint16(rndint(40, 20));
    r.hp = qint16(rndint(10, 5));
    r.maxhp = r.hp;
    r.money = 300;
    r.wins = 0;
    r.points = qint16(rndint(5, 5));
    r.armor = 0;
    r.weapon = 0;
    r.armorbonus = 0;
    r.weaponbonus = 0;
    r.pecking = vbfalse;
    r.combos = vbfalse;
    lockmenus();
    unlockmenus();
    frmstatus status;
    platform().showmodal(&status);
}

} // namespace

CommandRows newgamecommands()
{
    return {{QStringLiteral("mnunew"), newgame}};
}
