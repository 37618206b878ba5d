#include "windows/ending/winmatch.h"

#include "core/mods.h"
#include "core/rules.h"
#include "platform/platform.h"
#include "windows/ending/frmend.h"

#include <QCoreApplication>

namespace {

struct Prize {
    Tournament tournament;
    qint16 money;
    qint16 points;
};

// A won practice match arrives as kind 0 and pays nothing; the universe pays
// with the trophy instead.
constexpr Prize prizes[4] = {
    {Tournament::city, 50, 1},
    {Tournament::state, 150, 2},
    {Tournament::national, 350, 3},
    {Tournament::world, 750, 5},
};

Prize prizeof(Tournament tournament)
{
    for (const Prize& prize : prizes)
        if (prize.tournament == tournament)
            return prize;
    return {tournament, 0, 0};
}

void announce(const QString& text, const QString& title)
{
    tell(text, title);
    unlockmenus();
}

} // namespace

void winmatch()
{
    Ridezuz& chicken = mods.ridezuz;
    chicken.wins = clamp16(chicken.wins + 1);
    const Prize prize = prizeof(mods.tournament);
    if (mods.tournament != Tournament::universe)
        //: A message box after a won match: %1 the prize in dollars, %2 the upgrade points won.
        tell(QCoreApplication::translate("winmatch", "You got %1 bucks and %2 point(s) for winning!")
                 .arg(QString::number(prize.money), QString::number(prize.points)),
             //: The title of that box.
             QCoreApplication::translate("winmatch", "You win!"));
    chicken.money = clamp16(chicken.money + prize.money);
    chicken.points = clamp16(chicken.points + prize.points);
    // Every tournament these wins reach is open, as a load opens them: wins
    // set in the trainer open theirs at the next won match. Only the exact
    // counts are announced.
    unlockmenus();
    checkstats();

    for (const WinGate& gate : wingates)
        if (chicken.wins == gate.wins)
            announce(QCoreApplication::translate("rules", gate.message),
                     QCoreApplication::translate("rules", gate.title));

    if (mods.tournament == Tournament::universe) {
        frmend ending;
        platform().showmodal(&ending);
    }
}
