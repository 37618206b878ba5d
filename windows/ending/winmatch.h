#pragma once
// A won match: counts the win, pays the prize of the tournament, announces the
// tournaments that open, and after the universe final shows the ending window.
// Run by the fight window once it has closed.

void winmatch();
