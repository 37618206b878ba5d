#pragma once
// Everything the store sells, one row per item: the menu item, its name in the
// menus (the price is added to it), its shortcut, the price, the store's
// question before the sale and what the item gives. The menus make their priced
// items from these tables in this order (core/menus.cpp), the store makes its
// commands from them (windows/title/store.cpp): a new snack is one row here.
//
// What a row gives depends on its table: a weapon or an armour adds `bonus` to
// each blow in a fight, a snack `bonus` hit points, a bar `bonus` to the
// hit-point maximum; a skill sets the chicken's `learns` and says `learned`.
// The chicken's weapon and armor hold a kind 1..6 (0 is none): kind k is row
// k - 1 of its table.

#include "core/mods.h"

#include <QtGlobal>
#include <cstddef>
#include <iterator>

struct Ware {
    const char* item;
    const char* name;
    const char* shortcut;
    qint16 price;
    const char* prompt;
    qint16 bonus = 0;
    qint16 Ridezuz::*learns = nullptr;
    const char* learned = nullptr;
};

constexpr Ware weapons[] = {
    {"mnuwoodclaw", "&Wooden Claws", "", 100, "Are you sure you want to purchase wooden claws?", 3},
    {"mnucopperclaw", "&Copper Claws", "", 400, "Are you sure you want to purchase copper claws?", 7},
    {"mnusilverclaw", "&Silver Claws", "", 1000, "Are you sure you want to purchase silver claws?", 12},
    {"mnugoldclaw", "&Golden Claws", "", 2500, "Are you sure you want to purchase golden claws?", 18},
    {"mnudiamondclaw", "&Diamond Claws", "", 6000, "Are you sure you want to purchase diamond claws?", 24},
    {"mnudragonclaw", "&Dragon Claws", "", 9500, "Are you sure you want to purchase dragon claws?", 30},
};

constexpr Ware armors[] = {
    {"mnucloth", "&Cloth", "", 100, "Are you sure you want to purchase cloth armor?", 3},
    {"mnurubber", "&Rubber", "", 400, "Are you sure you want to purchase rubber armor?", 7},
    {"mnuleather", "&Leather", "", 1000, "Are you sure you want to purchase leather armor?", 12},
    {"mnuhard", "&Hard Leather", "", 2500, "Are you sure you want to purchase hard leather armor?", 18},
    {"mnudiamond", "&Diamond", "", 6000, "Are you sure you want to purchase diamond armor?", 24},
    {"mnudragonscales", "&Dragon Scales", "", 9500, "Are you sure you want to purchase dragon scales?", 30},
};

constexpr Ware snacks[] = {
    {"mnugummybears", "&Gummy Bears", "", 20, "Are you sure you want to feed your chicken gummy bears?", 3},
    {"mnucookie", "&Cookie", "", 50, "Are you sure you want to feed your chicken a cookie?", 10},
    {"mnubrownie", "&Brownie", "", 120, "Are you sure you want to feed your chicken a brownie?", 25},
    {"mnucheesecake", "Che&ese Cake", "", 200, "Are you sure you want to feed your chicken a cheese cake?", 50},
};

constexpr Ware bars[] = {
    {"mnubar", "Ridezuz Ba&r", "Ctrl+B", 80, "Are you sure you want to feed your chicken a chicken bar?", 1},
    {"mnusuperchicken", "&Super Ridezuz Bar", "", 1200,
     "Are you sure you want to feed your chicken a super chicken bar?", 15},
};

constexpr Ware skills[] = {
    {"mnulearnpecking", "Research &Pecking", "", 1000,
     "Are you sure you want to teach your chicken the art of Pecking?", 0, &Ridezuz::pecking,
     "Your chicken now knows the art of Pecking!"},
    {"mnucombos", "Research &Combos", "", 2500, "Are you sure you want to teach your chicken the art of Peckin?", 0,
     &Ridezuz::combos, "Your chicken now knows the art of Combos!"},
};

// One of the tables above, as the menus walk it.
struct Shelf {
    const Ware* first = nullptr;
    const Ware* last = nullptr;
    const Ware* begin() const { return first; }
    const Ware* end() const { return last; }
};

template <std::size_t count> constexpr Shelf shelf(const Ware (&table)[count])
{
    return {table, table + count};
}

// A kind names a row of either table.
static_assert(std::size(weapons) == std::size(armors));

constexpr bool iskind(qint16 kind)
{
    return kind >= 1 && std::size_t(kind) <= std::size(weapons);
}
