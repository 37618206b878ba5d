#include "windows/ending/winmatch.h"

#include "core/mods.h"
#include "core/rules.h"
#include "platform/platform.h"
#include "windows/ending/frmend.h"

namespace {

struct Prize {
    qint16 tournament;
    qint16 money;
    qint16 points;
};

// A won practice match arrives as kind 0 and pays nothing; the universe pays
// with the trophy instead.
constexpr Prize prizes[4] = {{2, 50, 1}, {3, 150, 2}, {4, 350, 3}, {5, 750, 5}};

Prize prizeof(qint16 tournament)
{
    for (const Prize& prize : prizes)
        if (prize.tournament == tournament)
            return prize;
    return {tournament, 0, 0};
}

void announce(const QString& text, const QString& title)
{
    platform().msgbox(text, title, Buttons::ok, Icon::none);
    unlockmenus();
}

} // namespace

void winmatch()
{
    Ridezuz& chicken = mods.ridezuz;
    chicken.wins = qint16(chicken.wins + 1);
    const Prize prize = prizeof(mods.tournament);
    if (mods.tournament != 6)
        platform().msgbox(QStringLiteral("You got ") + QString::number(prize.money) + QStringLiteral(" bucks and ")
                              + QString::number(prize.points) + QStringLiteral(" point(s) for winning!"),
                          QStringLiteral("You win!"), Buttons::ok, Icon::none);
    chicken.money = qint16(chicken.money + prize.money);
    chicken.points = qint16(chicken.points + prize.points);
    checkstats();

    const qint16 wins = chicken.wins;
    if (wins == 10 || wins == 25 || wins == 50)
        announce(QStringLiteral("Congratulations, your chicken has enough wins to enter the next tournament."),
                 QStringLiteral("New Tournament Opened"));
    if (wins == 150)
        announce(QStringLiteral("Congradulations, you have proved yourself worthy.  But in order to prove yourself "
                                "further, you must beat the chicken master of the universe.  Good luck."),
                 QStringLiteral("New Tournament Opened."));

    if (mods.tournament == 6) {
        frmend ending;
        platform().showmodal(&ending);
    }
}
