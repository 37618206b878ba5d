#pragma once
// The store's weapons and armour: the menu item, its name in the Store menu,
// the price and the bonus each adds in a fight. The chicken's weapon and armor
// hold a kind 1..6 (0 is none); kind k is row k - 1 of its table.

#include <QString>
#include <QtGlobal>

struct Equipment {
    const char* item;
    const char* name;
    qint16 price;
    qint16 bonus;
};

constexpr Equipment weapons[6] = {
    {"mnuwoodclaw", "&Wooden Claws", 100, 3},       {"mnucopperclaw", "&Copper Claws", 400, 7},
    {"mnusilverclaw", "&Silver Claws", 1000, 12},   {"mnugoldclaw", "&Golden Claws", 2500, 18},
    {"mnudiamondclaw", "&Diamond Claws", 6000, 24}, {"mnudragonclaw", "&Dragon Claws", 9500, 30},
};

constexpr Equipment armors[6] = {
    {"mnucloth", "&Cloth", 100, 3},       {"mnurubber", "&Rubber", 400, 7},
    {"mnuleather", "&Leather", 1000, 12}, {"mnuhard", "&Hard Leather", 2500, 18},
    {"mnudiamond", "&Diamond", 6000, 24}, {"mnudragonscales", "&Dragon Scales", 9500, 30},
};

constexpr bool iskind(qint16 kind)
{
    return kind >= 1 && kind <= 6;
}

// Its caption in the Store menu: the name and the price, "&Wooden Claws ($100)".
inline QString caption(const Equipment& row)
{
    return QString::fromLatin1(row.name) + QStringLiteral(" ($") + QString::number(row.price) + QLatin1Char(')');
}
