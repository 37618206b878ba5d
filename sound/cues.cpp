/*
 * Picks the wave file for each game event and hands its path to the platform's player while the
 * Sounds menu item is checked; that check mark is the whole state of the switch, with no copy kept
 * here.
 */
#include "sound/cues.h"

#include "core/menus.h"
#include "core/mods.h"
#include "core/subs.h"
#include "platform/platform.h"

#include <QAction>

namespace {

const char* const hitfiles[5] = {"2.wav", "3.wav", "4.wav", "7.wav", "10.wav"};

void play(const char* file)
{
    // No separator is added, so gamepath must already end in one.
    platform().playwave(mods.gamepath + QLatin1String(file));
}

} // namespace

bool soundson()
{
    return menus::item(QStringLiteral("mnusounds"))->isChecked();
}

void togglesounds()
{
    QAction* sounds = menus::item(QStringLiteral("mnusounds"));
    sounds->setChecked(!sounds->isChecked());
}

void playopen()
{
    if (!soundson())
        return;
    apppath();
    play("0.wav");
}

void playhit()
{
    if (!soundson())
        return;
    const int r = rndint(1, 5);
    apppath();
    // r counts from 1: a 5 plays hitfiles[4], 10.wav.
    play(hitfiles[r - 1]);
}

void playselect()
{
    apppath();
    if (soundson())
        play("5.wav");
}

void playblock()
{
    apppath();
    if (soundson())
        play("9.wav");
}

void playdie()
{
    apppath();
    if (!soundson())
        return;
    const int r = rndint(0, 2);
    // Of 0, 1 and 2, only 1 gives 6.wav.
    play(r == 1 ? "6.wav" : "8.wav");
}
