#include "windows/title/commands.h"

#include "core/mods.h"
#include "platform/platform.h"
#include "core/cues.h"
#include "windows/fight/startmatch.h"

namespace {

struct Tournament {
    const char* item;
    const char* prompt;
    qint16 code;
};

constexpr Tournament tournaments[6] = {
    {"mnupractice", "Enter your chicken in the practice tournament?", 1},
    {"mnucity", "Enter your chicken in the city tournament?", 2},
    {"mnustate", "Enter your chicken in the state tournament?", 3},
    {"mnunation", "Enter your chicken in the national tournament?", 4},
    {"mnuworld", "Enter your chicken in the world tournament?", 5},
    {"mnuuniverse", "Enter your chicken in the universe tournament?", 6},
};

void enter(const Tournament& tournament)
{
    if (platform().msgbox(QString::fromLatin1(tournament.prompt), QStringLiteral("Are you sure?"), Buttons::yesno,
                          Icon::none)
        != Answer::yes)
        return;
    playselect();
    mods.tournament = tournament.code;
    startmatch();
}

} // namespace

CommandRows tournamentcommands()
{
    CommandRows rows;
    for (const Tournament& tournament : tournaments)
        rows.push_back({QString::fromLatin1(tournament.item), [&tournament] { enter(tournament); }});
    return rows;
}
