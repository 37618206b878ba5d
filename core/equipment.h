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

//: The store's wares in the Store and Train > Skills menus (the price follows, "&Wooden Claws ($100)"; & marks
//: the access key, one of its own in each menu), then the yes/no box before the sale.
constexpr Ware weapons[] = {
    {"mnuwoodclaw", QT_TRANSLATE_NOOP("store", "&Wooden Claws"), "", 100,
     QT_TRANSLATE_NOOP("store", "Are you sure you want to purchase wooden claws?"), 3},
    {"mnucopperclaw", QT_TRANSLATE_NOOP("store", "&Copper Claws"), "", 400,
     QT_TRANSLATE_NOOP("store", "Are you sure you want to purchase copper claws?"), 7},
    {"mnusilverclaw", QT_TRANSLATE_NOOP("store", "&Silver Claws"), "", 1000,
     QT_TRANSLATE_NOOP("store", "Are you sure you want to purchase silver claws?"), 12},
    {"mnugoldclaw", QT_TRANSLATE_NOOP("store", "&Golden Claws"), "", 2500,
     QT_TRANSLATE_NOOP("store", "Are you sure you want to purchase golden claws?"), 18},
    {"mnudiamondclaw", QT_TRANSLATE_NOOP("store", "&Diamond Claws"), "", 6000,
     QT_TRANSLATE_NOOP("store", "Are you sure you want to purchase diamond claws?"), 24},
    {"mnudragonclaw", QT_TRANSLATE_NOOP("store", "&Dragon Claws"), "", 9500,
     QT_TRANSLATE_NOOP("store", "Are you sure you want to purchase dragon claws?"), 30},
};

constexpr Ware armors[] = {
    {"mnucloth", QT_TRANSLATE_NOOP("store", "&Cloth"), "", 100,
     QT_TRANSLATE_NOOP("store", "Are you sure you want to purchase cloth armor?"), 3},
    {"mnurubber", QT_TRANSLATE_NOOP("store", "&Rubber"), "", 400,
     QT_TRANSLATE_NOOP("store", "Are you sure you want to purchase rubber armor?"), 7},
    {"mnuleather", QT_TRANSLATE_NOOP("store", "&Leather"), "", 1000,
     QT_TRANSLATE_NOOP("store", "Are you sure you want to purchase leather armor?"), 12},
    {"mnuhard", QT_TRANSLATE_NOOP("store", "&Hard Leather"), "", 2500,
     QT_TRANSLATE_NOOP("store", "Are you sure you want to purchase hard leather armor?"), 18},
    {"mnudiamond", QT_TRANSLATE_NOOP("store", "&Diamond"), "", 6000,
     QT_TRANSLATE_NOOP("store", "Are you sure you want to purchase diamond armor?"), 24},
    {"mnudragonscales", QT_TRANSLATE_NOOP("store", "&Dragon Scales"), "", 9500,
     QT_TRANSLATE_NOOP("store", "Are you sure you want to purchase dragon scales?"), 30},
};

constexpr Ware snacks[] = {
    {"mnugummybears", QT_TRANSLATE_NOOP("store", "&Gummy Bears"), "", 20,
     QT_TRANSLATE_NOOP("store", "Are you sure you want to feed your chicken gummy bears?"), 3},
    {"mnucookie", QT_TRANSLATE_NOOP("store", "&Cookie"), "", 50,
     QT_TRANSLATE_NOOP("store", "Are you sure you want to feed your chicken a cookie?"), 10},
    {"mnubrownie", QT_TRANSLATE_NOOP("store", "&Brownie"), "", 120,
     QT_TRANSLATE_NOOP("store", "Are you sure you want to feed your chicken a brownie?"), 25},
    {"mnucheesecake", QT_TRANSLATE_NOOP("store", "Che&ese Cake"), "", 200,
     QT_TRANSLATE_NOOP("store", "Are you sure you want to feed your chicken a cheese cake?"), 50},
};

constexpr Ware bars[] = {
    {"mnubar", QT_TRANSLATE_NOOP("store", "Ridezuz Ba&r"), "Ctrl+B", 80,
     QT_TRANSLATE_NOOP("store", "Are you sure you want to feed your chicken a chicken bar?"), 1},
    {"mnusuperchicken", QT_TRANSLATE_NOOP("store", "&Super Ridezuz Bar"), "", 1200,
     QT_TRANSLATE_NOOP("store", "Are you sure you want to feed your chicken a super chicken bar?"), 15},
};

//: After Research Combos: "Peckin" is the game's own slip for "Combos"; translate it as "the art of Combos".
constexpr Ware skills[] = {
    {"mnulearnpecking", QT_TRANSLATE_NOOP("store", "Research &Pecking"), "", 1000,
     QT_TRANSLATE_NOOP("store", "Are you sure you want to teach your chicken the art of Pecking?"), 0,
     &Ridezuz::pecking, QT_TRANSLATE_NOOP("store", "Your chicken now knows the art of Pecking!")},
    {"mnucombos", QT_TRANSLATE_NOOP("store", "Research &Combos"), "", 2500,
     QT_TRANSLATE_NOOP("store", "Are you sure you want to teach your chicken the art of Peckin?"), 0, &Ridezuz::combos,
     QT_TRANSLATE_NOOP("store", "Your chicken now knows the art of Combos!")},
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
