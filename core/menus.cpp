#include "core/menus.h"

#include "core/equipment.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QHash>
#include <QKeySequence>
#include <QMenu>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include <vector>

namespace {

enum class Kind { menu, item, separator, wares };
// Bits that can be combined: marked | checked is 5. build reads marked, reset reads the other two;
// checked has an effect only together with marked, because reset sets marks on checkable actions
// alone.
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

//: The main window's menus; & marks an item's access key, one of its own in each menu. The menu bar takes
//: the window's width (302 pixels) with its six menus.
const Row rows[] = {
    {"mnugame", QT_TRANSLATE_NOOP("menus", "&Game"), "", nullptr, Kind::menu, normal},
    {"mnunew", QT_TRANSLATE_NOOP("menus", "&New Game"), "Ctrl+N", "mnugame", Kind::item, normal},
    {"mnu1", "-", "", "mnugame", Kind::separator, normal},
    {"mnuload", QT_TRANSLATE_NOOP("menus", "&Load Game"), "Ctrl+L", "mnugame", Kind::item, normal},
    {"mnusave", QT_TRANSLATE_NOOP("menus", "&Save Game"), "Ctrl+S", "mnugame", Kind::item, normal},
    {"mnu22", "-", "", "mnugame", Kind::separator, normal},
    {"mnuimport", QT_TRANSLATE_NOOP("menus", "&Import Game"), "Ctrl+I", "mnugame", Kind::item, normal},
    {"mnuexport", QT_TRANSLATE_NOOP("menus", "&Export Game"), "Ctrl+E", "mnugame", Kind::item, normal},
    {"l", "-", "", "mnugame", Kind::separator, normal},
    {"mnusounds", QT_TRANSLATE_NOOP("menus", "&Sounds"), "Ctrl+M", "mnugame", Kind::item, marked | checked},
    {"mnujkl", "-", "", "mnugame", Kind::separator, normal},
    {"mnuend", QT_TRANSLATE_NOOP("menus", "&Quit"), "Ctrl+Q", "mnugame", Kind::item, normal},

    {"mnutrain", QT_TRANSLATE_NOOP("menus", "&Train"), "", nullptr, Kind::menu, normal},
    {"mnustatus", QT_TRANSLATE_NOOP("menus", "View Status"), "F12", "mnutrain", Kind::item, normal},
    {"mnuppo", "-", "", "mnutrain", Kind::separator, normal},
    {"mnuconvert", QT_TRANSLATE_NOOP("menus", "&Convert Points"), "F11", "mnutrain", Kind::item, normal},
    {"mnuipip", "-", "", "mnutrain", Kind::separator, normal},
    {"mnurocks", QT_TRANSLATE_NOOP("menus", "&Throw Rocks"), "", "mnutrain", Kind::item, normal},
    {"mnukick", QT_TRANSLATE_NOOP("menus", "&Punch/Kick"), "", "mnutrain", Kind::item, normal},
    {"mnuwhip", QT_TRANSLATE_NOOP("menus", "&Whip"), "", "mnutrain", Kind::item, normal},
    {"mnutorture", QT_TRANSLATE_NOOP("menus", "Tortu&re"), "", "mnutrain", Kind::item, normal},
    {"mnu385", "-", "", "mnutrain", Kind::separator, normal},
    {"mnuskill", QT_TRANSLATE_NOOP("menus", "&Skills"), "", "mnutrain", Kind::menu, normal},
    {nullptr, nullptr, "", "mnuskill", Kind::wares, marked, shelf(skills)},

    {"mnustore", QT_TRANSLATE_NOOP("menus", "&Store"), "", nullptr, Kind::menu, normal},
    {"mnuweapons", QT_TRANSLATE_NOOP("menus", "&Weapons"), "", "mnustore", Kind::menu, normal},
    {nullptr, nullptr, "", "mnuweapons", Kind::wares, marked, shelf(weapons)},
    {"mnuarmor", QT_TRANSLATE_NOOP("menus", "&Armor"), "", "mnustore", Kind::menu, normal},
    {nullptr, nullptr, "", "mnuarmor", Kind::wares, marked, shelf(armors)},
    {"mnu8787", "-", "", "mnustore", Kind::separator, normal},
    {"mnusnacks", QT_TRANSLATE_NOOP("menus", "&Snacks"), "", "mnustore", Kind::menu, normal},
    {nullptr, nullptr, "", "mnusnacks", Kind::wares, normal, shelf(snacks)},
    {"mnusdkgjl", "-", "", "mnusnacks", Kind::separator, normal},
    {nullptr, nullptr, "", "mnusnacks", Kind::wares, normal, shelf(bars)},

    {"mnutournament", QT_TRANSLATE_NOOP("menus", "Tour&nament"), "", nullptr, Kind::menu, normal},
    {"mnupractice", QT_TRANSLATE_NOOP("menus", "&Practice"), "", "mnutournament", Kind::item, normal},
    {"mnubobobo", "-", "", "mnutournament", Kind::separator, normal},
    {"mnucity", QT_TRANSLATE_NOOP("menus", "&City"), "", "mnutournament", Kind::item, normal},
    {"mnustate", QT_TRANSLATE_NOOP("menus", "&State"), "", "mnutournament", Kind::item, normal},
    {"mnunation", QT_TRANSLATE_NOOP("menus", "&National"), "", "mnutournament", Kind::item, normal},
    {"mnuworld", QT_TRANSLATE_NOOP("menus", "&World"), "", "mnutournament", Kind::item, normal},
    {"mnuuniverse", QT_TRANSLATE_NOOP("menus", "&Universe?"), "", "mnutournament", Kind::item, normal},

    {"mnuhelp", QT_TRANSLATE_NOOP("menus", "&Help"), "", nullptr, Kind::menu, normal},
    {"mnuhowplay", QT_TRANSLATE_NOOP("menus", "&How To Play"), "F1", "mnuhelp", Kind::item, normal},
    {"mnu44", "-", "", "mnuhelp", Kind::separator, normal},
    {"mnuabout", QT_TRANSLATE_NOOP("menus", "&About"), "F2", "mnuhelp", Kind::item, normal},
    {"mnu87", "-", "", "mnuhelp", Kind::separator, normal},
    {"mnuhowtogettrainer", QT_TRANSLATE_NOOP("menus", "&Use Trainer"), "F3", "mnuhelp", Kind::item, disabled},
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

// A priced item's caption: the name and the price, "&Wooden Claws ($100)".
QString caption(const Ware& ware)
{
    //: A priced ware in the Store and Skills menus: %1 its name ("&Wooden Claws"), %2 its price in dollars.
    return QCoreApplication::translate("menus", "%1 ($%2)")
        .arg(QCoreApplication::translate("store", ware.name), QString::number(ware.price));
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
            all.push_back({QString::fromLatin1(row.name), QCoreApplication::translate("menus", row.caption),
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
    for (const Entry& entry : t.entries) {
        QAction* action = t.items.value(entry.name);
        action->setEnabled(!(entry.design & disabled));
        action->setVisible(true);
        if (action->isCheckable())
            action->setChecked(entry.design & checked);
    }
}

} // namespace menus
