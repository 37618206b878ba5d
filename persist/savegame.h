#pragma once
// Save Game, Export Game, Load Game and Import Game: the chicken file on disk,
// with the boxes that tell the player how it went.

// Save Game and Export Game: writes the chicken to the file named by gamepath,
// with the hourglass while writing, and says how it went.
void savechicken();

// Load Game and Import Game: replaces the chicken with the one in the file named
// by gamepath, then opens the menus for it and applies its limits. A file that
// cannot be read changes nothing and says so.
void loadchicken();
