/*
 * Turns each row of one table into a menu command that asks its own yes/no question and, on Yes,
 * records the tournament in the shared mods and starts a match.
 */
#include "windows/title/commands.h"

#include "core/cues.h"
#include "core/mods.h"
#include "platform/platform.h"
#include "windows/fight/startmatch.h"

#include <QCoreApplication>

namespace {

struct Entry {
    const char* item;
    // Only marked for translation in the table and looked up when the box is shown, so both places
    // must use the context "tournament".
    const char* prompt;
    Tournament code;
};

constexpr Entry entries[6] = {
    //: The yes/no boxes of the Tournament menu.
    {"mnupractice", QT_TRANSLATE_NOOP("tournament", "Enter your chicken in the practice tournament?"),
     Tournament::practice},
    {"mnucity", QT_TRANSLATE_NOOP("tournament", "Enter your chicken in the city tournament?"), Tournament::city},
    {"mnustate", QT_TRANSLATE_NOOP("tournament", "Enter your chicken in the state tournament?"), Tournament::state},
    {"mnunation", QT_TRANSLATE_NOOP("tournament", "Enter your chicken in the national tournament?"),
     Tournament::national},
    {"mnuworld", QT_TRANSLATE_NOOP("tournament", "Enter your chicken in the world tournament?"), Tournament::world},
    {"mnuuniverse", QT_TRANSLATE_NOOP("tournament", "Enter your chicken in the universe tournament?"),
     Tournament::universe},
};

void enter(const Entry& entry)
{
    // No returns before the cue and leaves mods.tournament as it was.
    if (!ask(QCoreApplication::translate("tournament", entry.prompt),
             //: The title of the Tournament menu's yes/no boxes.
             QCoreApplication::translate("tournament", "Are you sure?")))
        return;
    playselect();
    // Set before startmatch(), which takes no argument and is not handed the choice.
    mods.tournament = entry.code;
    startmatch();
}

} // namespace

CommandRows tournamentcommands()
{
    CommandRows rows;
    // One handler serves all six rows, told apart by the Entry it receives.
    addcommands(rows, entries, enter);
    return rows;
}
