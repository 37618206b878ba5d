#pragma once
// The store's goods and their prices. Weapons and armour: the menu item, its
// name in the Store menu, the price and the bonus each adds in a fight; the
// chicken's weapon and armor hold a kind 1..6 (0 is none), kind k is row k - 1
// of its table. The snacks, the two bars and the two skills: the menu item, its
// name in the menus and the price (what each does is the store's).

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

struct Ware {
    const char* item;
    const char* name;
    qint16 price;
};

constexpr Ware wares[8] = {
    {"mnugummybears", "&Gummy Bears", 20},
    {"mnucookie", "&Cookie", 50},
    {"mnubrownie", "&Brownie", 120},
    {"mnucheesecake", "Che&ese Cake", 200},
    {"mnubar", "Ridezuz Ba&r", 80},
    {"mnusuperchicken", "&Super Ridezuz Bar", 1200},
    {"mnulearnpecking", "Research &Pecking", 1000},
    {"mnucombos", "Research &Combos", 2500},
};

// The price of the snack, bar or skill behind that menu item (0 for any other).
inline qint16 wareprice(const char* item)
{
    for (const Ware& row : wares)
        if (qstrcmp(row.item, item) == 0)
            return row.price;
    return 0;
}

constexpr bool iskind(qint16 kind)
{
    return kind >= 1 && kind <= 6;
}

// Its caption in the menus: the name and the price, "&Wooden Claws ($100)".
inline QString caption(const char* name, qint16 price)
{
    return QString::fromLatin1(name) + QStringLiteral(" ($") + QString::number(price) + QLatin1Char(')');
}
