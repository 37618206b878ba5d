/*
 * Defines the single global game state, which starts from its members' defaults.
 */
#include "core/mods.h"

Mods mods;
