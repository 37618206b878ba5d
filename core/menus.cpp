#include "core/menus.h"

#include "core/equipment.h"

#include <QAction>
#include <QActionGroup>
#include <QHash>
#include <QKeySequence>
#include <QMenu>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include <vector>

namespace {

enum class Kind { menu, item, separator, wares };
enum Design { normal = 0, checked = 1, disabled = 2, marked = 4 };

// A row of kind wares stands for the items of one of the store's tables, each
// with its caption and price, in the table's order (core/equipment.h).
struct Row {
    const char* name;
    const char* caption;
    const char* shortcut;
    const char* parent; // null for a top-level menu
    Kind kind;
    int design; // marked: the game sets the check mark itself
    Shelf wares = {};
};

const Row rows[] = {
    {"mnugame", "&Game", "", nullptr, Kind::menu, normal},
    {"mnunew", "&New Game", "Ctrl+N", "mnugame", Kind::item, normal},
    {"mnu1", "-", "", "mnugame", Kind::separator, normal},
    {"mnuload", "&Load Game", "Ctrl+L", "mnugame", Kind::item, normal},
    {"mnusave", "&Save Game", "Ctrl+S", "mnugame", Kind::item, normal},
    {"mnu22", "-", "", "mnugame", Kind::separator, normal},
    {"mnuimport", "&Import Game", "Ctrl+I", "mnugame", Kind::item, normal},
    {"mnuexport", "&Export Game", "Ctrl+E", "mnugame", Kind::item, normal},
    {"l", "-", "", "mnugame", Kind::separator, normal},
    {"mnusounds", "&Sounds", "Ctrl+M", "mnugame", Kind::item, marked | checked},
    {"mnujkl", "-", "", "mnugame", Kind::separator, normal},
    {"mnuend", "&Quit", "Ctrl+Q", "mnugame", Kind::item, normal},

    {"mnutrain", "&Train", "", nullptr, Kind::menu, normal},
    {"mnustatus", "View Status", "F12", "mnutrain", Kind::item, normal},
    {"mnuppo", "-", "", "mnutrain", Kind::separator, normal},
    {"mnuconvert", "&Convert Points", "F11", "mnutrain", Kind::item, normal},
    {"mnuipip", "-", "", "mnutrain", Kind::separator, normal},
    {"mnurocks", "&Throw Rocks", "", "mnutrain", Kind::item, normal},
    {"mnukick", "&Punch/Kick", "", "mnutrain", Kind::item, normal},
    {"mnuwhip", "&Whip", "", "mnutrain", Kind::item, normal},
    {"mnutorture", "Tortu&re", "", "mnutrain", Kind::item, normal},
    {"mnu385", "-", "", "mnutrain", Kind::separator, normal},
    {"mnuskill", "&Skills", "", "mnutrain", Kind::menu, normal},
    {nullptr, nullptr, "", "mnuskill", Kind::wares, marked, shelf(skills)},

    {"mnustore", "&Store", "", nullptr, Kind::menu, normal},
    {"mnuweapons", "&Weapons", "", "mnustore", Kind::menu, normal},
    {nullptr, nullptr, "", "mnuweapons", Kind::wares, marked, shelf(weapons)},
    {"mnuarmor", "&Armor", "", "mnustore", Kind::menu, normal},
    {nullptr, nullptr, "", "mnuarmor", Kind::wares, marked, shelf(armors)},
    {"mnu8787", "-", "", "mnustore", Kind::separator, normal},
    {"mnusnacks", "&Snacks", "", "mnustore", Kind::menu, normal},
    {nullptr, nullptr, "", "mnusnacks", Kind::wares, normal, shelf(snacks)},
    {"mnusdkgjl", "-", "", "mnusnacks", Kind::separator, normal},
    {nullptr, nullptr, "", "mnusnacks", Kind::wares, normal, shelf(bars)},

    {"mnutournament", "Tour&nament", "", nullptr, Kind::menu, normal},
    {"mnupractice", "&Practice", "", "mnutournament", Kind::item, normal},
    {"mnubobobo", "-", "", "mnutournament", Kind::separator, normal},
    {"mnucity", "&City", "", "mnutournament", Kind::item, normal},
    {"mnustate", "&State", "", "mnutournament", Kind::item, normal},
    {"mnunation", "&National", "", "mnutournament", Kind::item, normal},
    {"mnuworld", "&World", "", "mnutournament", Kind::item, normal},
    {"mnuuniverse", "&Universe?", "", "mnutournament", Kind::item, normal},

    {"mnuhelp", "&Help", "", nullptr, Kind::menu, normal},
    {"mnuhowplay", "&How To Play", "F1", "mnuhelp", Kind::item, normal},
    {"mnu44", "-", "", "mnuhelp", Kind::separator, normal},
    {"mnuabout", "&About", "F2", "mnuhelp", Kind::item, normal},
    {"mnu87", "-", "", "mnuhelp", Kind::separator, normal},
    {"mnuhowtogettrainer", "&Use Trainer", "F3", "mnuhelp", Kind::item, disabled},
};

// Menus draw a check mark on a checked item only: a weapon, armour or skill
// the chicken does not have, or Sounds when off, shows no empty box, so no item
// looks like a toggle.
class MarksOnly : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuItem && item && item->checkType != QStyleOptionMenuItem::NotCheckable && !item->checked) {
            QStyleOptionMenuItem plain(*item);
            plain.checkType = QStyleOptionMenuItem::NotCheckable;
            QProxyStyle::drawControl(element, &plain, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// A priced item's caption: the name and the price, "&Wooden Claws ($100)".
QString caption(const Ware& ware)
{
    return QString::fromLatin1(ware.name) + QStringLiteral(" ($") + QString::number(ware.price) + QLatin1Char(')');
}

// One menu, item or separator of the tree: a row, or one ware of a wares row.
struct Entry {
    QString name;
    QString caption;
    QString shortcut;
    QString parent; // empty for a top-level menu
    Kind kind;
    int design;
};

std::vector<Entry> entries()
{
    std::vector<Entry> all;
    for (const Row& row : rows) {
        const QString parent = QString::fromLatin1(row.parent);
        if (row.kind != Kind::wares) {
            all.push_back({QString::fromLatin1(row.name), QString::fromLatin1(row.caption),
                           QString::fromLatin1(row.shortcut), parent, row.kind, row.design});
            continue;
        }
        for (const Ware& ware : row.wares)
            all.push_back({QString::fromLatin1(ware.item), caption(ware), QString::fromLatin1(ware.shortcut), parent,
                           Kind::item, row.design});
    }
    return all;
}

struct Tree {
    std::vector<Entry> entries;
    QHash<QString, QMenu*> menus;
    QHash<QString, QAction*> items;
    QList<QMenu*> top;
    MarksOnly* style = nullptr;
};

Tree* tree = nullptr;

void build()
{
    tree = new Tree;
    tree->entries = entries();
    tree->style = new MarksOnly;
    // Every item under a top-level menu, submenus and their items included, is
    // in that menu's group, which follows the menu's own enabled state: an item
    // of a locked menu is not enabled for any caller (a click, a key, a screen
    // reader, a trigger from code), and takes back its own state when the menu
    // opens again.
    QHash<QString, QActionGroup*> groups;
    QHash<QString, QString> topof;
    for (const Entry& entry : tree->entries) {
        const QString& name = entry.name;
        const bool toplevel = entry.parent.isEmpty();
        QMenu* parent = toplevel ? nullptr : tree->menus.value(entry.parent);
        QAction* action = nullptr;
        if (entry.kind == Kind::menu) {
            auto* menu = new QMenu(entry.caption, parent);
            menu->setObjectName(name);
            menu->setStyle(tree->style);
            tree->menus.insert(name, menu);
            action = menu->menuAction();
            if (parent) {
                parent->addMenu(menu);
            } else {
                tree->top.append(menu);
                auto* group = new QActionGroup(menu);
                group->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
                QObject::connect(action, &QAction::enabledChanged, group, &QActionGroup::setEnabled);
                groups.insert(name, group);
            }
        } else if (entry.kind == Kind::separator) {
            action = parent->addSeparator();
        } else {
            action = parent->addAction(entry.caption);
            action->setShortcut(QKeySequence(entry.shortcut));
            if (entry.design & marked) {
                action->setCheckable(true);
                // Qt flips a checkable item on every click; here only the game's
                // own procedures move a check mark, so the flip is undone first.
                QObject::connect(action, &QAction::triggered, action, [action](bool now) { action->setChecked(!now); });
            }
        }
        action->setObjectName(name);
        tree->items.insert(name, action);
        // Rows come after their parents, so the parent's top-level menu is known.
        const QString top = toplevel ? name : topof.value(entry.parent);
        topof.insert(name, top);
        if (!toplevel && entry.kind != Kind::separator)
            groups.value(top)->addAction(action);
    }
    menus::reset();
}

Tree& thetree()
{
    if (!tree)
        build();
    return *tree;
}

} // namespace

namespace menus {

QAction* item(const QString& name)
{
    QAction* action = thetree().items.value(name);
    Q_ASSERT_X(action, "menus::item", qPrintable(name));
    return action;
}

QList<QMenu*> topmenus()
{
    return thetree().top;
}

void reset()
{
    Tree& t = thetree();
    for (const Entry& entry : t.entries) {
        QAction* action = t.items.value(entry.name);
        action->setEnabled(!(entry.design & disabled));
        action->setVisible(true);
        if (action->isCheckable())
            action->setChecked(entry.design & checked);
    }
}

} // namespace menus
