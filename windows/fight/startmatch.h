#pragma once
// The way into a fight: builds the opponent for the kind of match in
// mods.tournament and runs the match in the fight window. Returns when the
// window has closed and the win steps or the death check have run.

void startmatch();
