#pragma once
// The game's sound cues and the Sounds item's check mark that switches them.
// Which wave file each cue plays is written once, in the cue table.

#include <QString>
#include <QStringList>

enum class Cue { open, start, hit, select, die, block, status };

// Every wave file of the cue table but the splash's jingle, which plays only
// once: the cues played again and again, for decoding once at start.
QStringList cuefiles();

// Plays a cue's file whatever the Sounds switch says (the splash's jingle);
// a cue with several files has them numbered from 0.
void playcue(Cue cue, int pick = 0);

void playopen();   // a file command, About, a portrait click
void playhit();    // a blow that does damage
void playselect(); // a Yes to a purchase, a training or a tournament
void playblock();  // a blow that does no damage
void playdie();    // the chicken's death
void playstatus(); // the status card opens

// True while the Sounds item carries its check mark.
bool soundson();
// The Sounds command: flips the check mark, and keeps it for the next start.
void togglesounds();
// The check mark as the player last left it; on when nothing is kept.
void restoresounds();
