#pragma once
// The store's weapons and armour: the menu item, the price and the bonus each
// adds in a fight. The chicken's weapon and armor hold a kind 1..6 (0 is none);
// kind k is row k - 1 of its table.

#include <QtGlobal>

struct Equipment {
    const char* item;
    qint16 price;
    qint16 bonus;
};

constexpr Equipment weapons[6] = {
    {"mnuwoodclaw", 100, 3},   {"mnucopperclaw", 400, 7},    {"mnusilverclaw", 1000, 12},
    {"mnugoldclaw", 2500, 18}, {"mnudiamondclaw", 6000, 24}, {"mnudragonclaw", 9500, 30},
};

constexpr Equipment armors[6] = {
    {"mnucloth", 100, 3},  {"mnurubber", 400, 7},    {"mnuleather", 1000, 12},
    {"mnuhard", 2500, 18}, {"mnudiamond", 6000, 24}, {"mnudragonscales", 9500, 30},
};

constexpr bool iskind(qint16 kind)
{
    return kind >= 1 && kind <= 6;
}
