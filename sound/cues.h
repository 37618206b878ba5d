#pragma once
// The game's sound cues. The Sounds item's check mark is the switch.

void playopen();   // a file command, About, a portrait click
void playhit();    // a blow that does damage
void playselect(); // a Yes to a purchase, a training or a tournament
void playblock();  // a blow that does no damage
void playdie();    // the chicken's death

// True while the Sounds item carries its check mark.
bool soundson();
// The Sounds command: flips the check mark.
void togglesounds();
