#pragma once
// The commands of the main window's menus. Each file of this folder contributes
// the rows for its own commands; the main window connects every row to its item.

#include <QString>
#include <cstddef>
#include <functional>
#include <vector>

struct CommandRow {
    QString item; // the menu item's name
    std::function<void()> run;
};

using CommandRows = std::vector<CommandRow>;

// Adds a command for each row of a table whose rows name their menu item in
// `item`: the command runs `work` on its row.
template <typename Row, std::size_t count, typename Work>
void addcommands(CommandRows& commands, const Row (&table)[count], Work work)
{
    for (const Row& row : table)
        commands.push_back({QString::fromLatin1(row.item), [&row, work] { work(row); }});
}

CommandRows newgamecommands();    // New Game
CommandRows statuscommands();     // View Status
CommandRows filecommands();       // Load, Save, Import, Export
CommandRows trainingcommands();   // the four trainings
CommandRows storecommands();      // weapons, armour, snacks and skills
CommandRows convertcommands();    // Convert Points
CommandRows tournamentcommands(); // the six tournaments
CommandRows helpcommands();       // How To Play, About, Use Trainer
