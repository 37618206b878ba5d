/*
 * Builds the game's whole menu tree from one table and hands out its actions by name. The tree is
 * made on first use: item, topmenus and reset all reach it through thetree, which calls build when
 * there is none yet. build creates the menus and actions row by row, then lets reset give them the
 * state the table asks for. Later changes of enabled state and check marks are made on those same
 * shared actions, and reset puts them back.
 */
#include "core/menus.h"

#include "core/equipment.h"

#include <QAction>
#include <QActionGroup>
#include <QHash>
#include <QKeySequence>
#include <QMenu>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace {

enum class Kind { menu, item, separator };
// Bits that can be combined: marked | checked is 5. build reads marked, reset reads the other two;
// checked has an effect only together with marked, because reset sets marks on checkable actions
// alone.
enum Design { normal = 0, checked = 1, disabled = 2, marked = 4 };

struct Row {
    // The key for every lookup and the action's object name. It must be unique, since a second row
    // with the same name would replace the first in the tree's tables.
    const char* name;
    const char* caption; // null for a priced item: the store's tables give it
    const char* shortcut;
    const char* parent; // null for a top-level menu
    Kind kind;
    int design; // marked: the game sets the check mark itself
};

// The order of rows is the order on screen. A parent must stand above its children: build looks it
// up among the menus made so far, and an item or separator whose parent is not found would be
// added through a null pointer.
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
    {"mnulearnpecking", nullptr, "", "mnuskill", Kind::item, marked},
    {"mnucombos", nullptr, "", "mnuskill", Kind::item, marked},

    {"mnustore", "&Store", "", nullptr, Kind::menu, normal},
    {"mnuweapons", "&Weapons", "", "mnustore", Kind::menu, normal},
    {"mnuwoodclaw", nullptr, "", "mnuweapons", Kind::item, marked},
    {"mnucopperclaw", nullptr, "", "mnuweapons", Kind::item, marked},
    {"mnusilverclaw", nullptr, "", "mnuweapons", Kind::item, marked},
    {"mnugoldclaw", nullptr, "", "mnuweapons", Kind::item, marked},
    {"mnudiamondclaw", nullptr, "", "mnuweapons", Kind::item, marked},
    {"mnudragonclaw", nullptr, "", "mnuweapons", Kind::item, marked},
    {"mnuarmor", "&Armor", "", "mnustore", Kind::menu, normal},
    {"mnucloth", nullptr, "", "mnuarmor", Kind::item, marked},
    {"mnurubber", nullptr, "", "mnuarmor", Kind::item, marked},
    {"mnuleather", nullptr, "", "mnuarmor", Kind::item, marked},
    {"mnuhard", nullptr, "", "mnuarmor", Kind::item, marked},
    {"mnudiamond", nullptr, "", "mnuarmor", Kind::item, marked},
    {"mnudragonscales", nullptr, "", "mnuarmor", Kind::item, marked},
    {"mnu8787", "-", "", "mnustore", Kind::separator, normal},
    {"mnusnacks", "&Snacks", "", "mnustore", Kind::menu, normal},
    {"mnugummybears", nullptr, "", "mnusnacks", Kind::item, normal},
    {"mnucookie", nullptr, "", "mnusnacks", Kind::item, normal},
    {"mnubrownie", nullptr, "", "mnusnacks", Kind::item, normal},
    {"mnucheesecake", nullptr, "", "mnusnacks", Kind::item, normal},
    {"mnusdkgjl", "-", "", "mnusnacks", Kind::separator, normal},
    {"mnubar", nullptr, "Ctrl+B", "mnusnacks", Kind::item, normal},
    {"mnusuperchicken", nullptr, "", "mnusnacks", Kind::item, normal},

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
        // The cast gives null when the option is of another type, so item has to be tested before
        // its fields are read.
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuItem && item && item->checkType != QStyleOptionMenuItem::NotCheckable && !item->checked) {
            // The option is const, so the change goes into a copy. Only the drawing differs; the
            // action stays checkable.
            QStyleOptionMenuItem plain(*item);
            plain.checkType = QStyleOptionMenuItem::NotCheckable;
            QProxyStyle::drawControl(element, &plain, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// A priced item's caption, made from the store's tables.
QString pricedcaption(const QString& item)
{
    // Whole names are compared, so "mnudiamond" does not match the weapon "mnudiamondclaw" and
    // comes out of the armors as "&Diamond ($6000)".
    for (const Equipment& row : weapons)
        if (item == QLatin1String(row.item))
            return caption(row.name, row.price);
    for (const Equipment& row : armors)
        if (item == QLatin1String(row.item))
            return caption(row.name, row.price);
    for (const Ware& row : wares)
        if (item == QLatin1String(row.item))
            return caption(row.name, row.price);
    // A row with a null caption needs an entry in one of the three tables, or its item is left
    // without text.
    return QString();
}

struct Tree {
    QHash<QString, QMenu*> menus;
    // Holds the actions of menus and separators too, so a whole menu can be enabled or disabled
    // through its name.
    QHash<QString, QAction*> items;
    QList<QMenu*> top;
    // One style shared by all menus. QWidget::setStyle does not take ownership, so it has to live
    // as long as they do.
    MarksOnly* style = nullptr;
};

Tree* tree = nullptr;

void build()
{
    // The pointer is set before the work starts because reset, called at the end, goes through
    // thetree; with a null pointer there it would call build again without end.
    tree = new Tree;
    tree->style = new MarksOnly;
    // Every item under a top-level menu, submenus and their items included, is
    // in that menu's group, which follows the menu's own enabled state: an item
    // of a locked menu is not enabled for any caller (a click, a key, a screen
    // reader, a trigger from code), and takes back its own state when the menu
    // opens again.
    QHash<QString, QActionGroup*> groups;
    // Maps each name to its top-level menu: mnustore to itself, mnuarmor to mnustore, and so
    // mnucloth to mnustore as well.
    QHash<QString, QString> topof;
    for (const Row& row : rows) {
        const QString name = QString::fromLatin1(row.name);
        QMenu* parent = row.parent ? tree->menus.value(QString::fromLatin1(row.parent)) : nullptr;
        QAction* action = nullptr;
        if (row.kind == Kind::menu) {
            auto* menu = new QMenu(QString::fromLatin1(row.caption), parent);
            menu->setObjectName(name);
            // A style set on one widget does not pass to its children, so each submenu needs it
            // too.
            menu->setStyle(tree->style);
            tree->menus.insert(name, menu);
            action = menu->menuAction();
            if (parent) {
                parent->addMenu(menu);
            } else {
                tree->top.append(menu);
                auto* group = new QActionGroup(menu);
                // Groups are exclusive by default: a mark on mnucloth would then clear the one on
                // mnuwoodclaw, as both are in the group of mnustore.
                group->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
                QObject::connect(action, &QAction::enabledChanged, group, &QActionGroup::setEnabled);
                groups.insert(name, group);
            }
        } else if (row.kind == Kind::separator) {
            action = parent->addSeparator();
        } else {
            action = parent->addAction(row.caption ? QString::fromLatin1(row.caption) : pricedcaption(name));
            action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
            if (row.design & marked) {
                // The undoing slot is connected before anyone else can get hold of the action.
                // Slots run in the order of connection, so handlers added later find the mark as
                // it was before the click.
                action->setCheckable(true);
                // Qt flips a checkable item on every click; here only the game's
                // own procedures move a check mark, so the flip is undone first.
                QObject::connect(action, &QAction::triggered, action, [action](bool now) { action->setChecked(!now); });
            }
        }
        action->setObjectName(name);
        tree->items.insert(name, action);
        // Rows come after their parents, so the parent's top-level menu is known.
        const QString top = row.parent ? topof.value(QString::fromLatin1(row.parent)) : name;
        topof.insert(name, top);
        // A top-level menu's own action stays out of the group, which follows it; submenu actions
        // go in.
        if (row.parent && row.kind != Kind::separator)
            groups.value(top)->addAction(action);
    }
    // Must come last: reset looks up every row and uses the action it finds without a null test.
    menus::reset();
}

Tree& thetree()
{
    // QMenu is a widget, so the first call has to come after the QApplication has been created.
    if (!tree)
        build();
    return *tree;
}

} // namespace

namespace menus {

QAction* item(const QString& name)
{
    // The name must be one from the table. An unknown one gives null, which the assertion catches
    // in debug builds only.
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
    for (const Row& row : rows) {
        QAction* action = t.items.value(QString::fromLatin1(row.name));
        // Menu rows pass through here as well, so a locked top-level menu opens again and its
        // group follows.
        action->setEnabled(!(row.design & disabled));
        action->setVisible(true);
        // For Sounds, 5 & 1 sets the mark; for a weapon, armor or skill, 4 & 1 is 0 and clears it.
        if (action->isCheckable())
            action->setChecked(row.design & checked);
    }
}

} // namespace menus
