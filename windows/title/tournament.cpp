/*
 * Enters the chicken in one of six tournaments. After a yes, the row's code goes into
 * mods.tournament and the match is started.
 */
#include "windows/title/commands.h"

#include "core/cues.h"
#include "core/mods.h"
#include "platform/platform.h"
#include "windows/fight/startmatch.h"

namespace {

struct Entry {
    const char* item;
    const char* prompt;
    Tournament code;
};

constexpr Entry entries[6] = {
    {"mnupractice", "Enter your chicken in the practice tournament?", Tournament::practice},
    {"mnucity", "Enter your chicken in the city tournament?", Tournament::city},
    {"mnustate", "Enter your chicken in the state tournament?", Tournament::state},
    {"mnunation", "Enter your chicken in the national tournament?", Tournament::national},
    {"mnuworld", "Enter your chicken in the world tournament?", Tournament::world},
    {"mnuuniverse", "Enter your chicken in the universe tournament?", Tournament::universe},
};

void enter(const Entry& entry)
{
    // A no returns before mods.tournament is touched, so the earlier choice stands.
    if (!ask(QString::fromLatin1(entry.prompt), QStringLiteral("Are you sure?")))
        return;
    playselect();
    // startmatch() takes no argument, so the code has to be stored before the call.
    mods.tournament = entry.code;
    startmatch();
}

} // namespace

CommandRows tournamentcommands()
{
    CommandRows rows;
    addcommands(rows, entries, enter);
    return rows;
}
