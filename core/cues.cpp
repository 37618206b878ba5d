/*
 * Maps each cue to its wave files through one table and hands the chosen path to the platform to
 * play. The functions for single game events first test the check mark of the menu item mnusounds,
 * while playcue skips that test. The check mark is the only on/off state used here, so that item
 * must exist before they run.
 */
#include "core/cues.h"

#include "core/menus.h"
#include "core/mods.h"
#include "core/subs.h"
#include "platform/platform.h"

#include <QAction>

namespace {

struct CueRow {
    Cue cue;
    // Rows with fewer than five files leave null slots at the end, which cuefiles skips.
    const char* files[5];
};

const CueRow cuetable[] = {
    {Cue::open, {"0.wav"}},
    {Cue::start, {"1.wav"}},
    {Cue::hit, {"2.wav", "3.wav", "4.wav", "7.wav", "10.wav"}},
    {Cue::select, {"5.wav"}},
    {Cue::die, {"8.wav", "6.wav"}},
    {Cue::block, {"9.wav"}},
    {Cue::status, {"a.wav"}},
};

const CueRow& rowof(Cue cue)
{
    for (const CueRow& row : cuetable)
        if (row.cue == cue)
            return row;
    // Reaching this is undefined behavior, so a new Cue value needs its own row in the table.
    Q_UNREACHABLE();
}

// The player's setting that keeps the Sounds switch from one run to the next.
const QString soundssetting = QStringLiteral("sounds");

// Plays from the game folder that gamepath holds.
void play(Cue cue, int pick = 0)
{
    platform().playwave(mods.gamepath + QLatin1String(rowof(cue).files[pick]));
}

} // namespace

QStringList cuefiles()
{
    QStringList paths;
    for (const CueRow& row : cuetable)
        if (row.cue != Cue::start)
            for (const char* file : row.files)
                if (file)
                    paths.append(gamefolder() + QLatin1String(file));
    return paths;
}

void playcue(Cue cue, int pick)
{
    apppath();
    play(cue, pick);
}

bool soundson()
{
    return menus::item(QStringLiteral("mnusounds"))->isChecked();
}

void togglesounds()
{
    QAction* sounds = menus::item(QStringLiteral("mnusounds"));
    sounds->setChecked(!sounds->isChecked());
    // Saved after the flip, under the key restoresounds reads.
    platform().keepsetting(soundssetting, sounds->isChecked());
}

void restoresounds()
{
    menus::item(QStringLiteral("mnusounds"))->setChecked(platform().setting(soundssetting, true));
}

void playopen()
{
    if (!soundson())
        return;
    apppath();
    play(Cue::open);
}

void playhit()
{
    if (!soundson())
        return;
    // The range matches the five files of the hit row: a roll of 5 picks files[4], 10.wav.
    const int r = rndint(1, 5);
    apppath();
    play(Cue::hit, r - 1);
}

void playselect()
{
    apppath();
    if (soundson())
        play(Cue::select);
}

void playblock()
{
    apppath();
    if (soundson())
        play(Cue::block);
}

void playdie()
{
    apppath();
    if (!soundson())
        return;
    play(Cue::die, rndint(0, 2));
}

void playstatus()
{
    apppath();
    if (soundson())
        play(Cue::status);
}
