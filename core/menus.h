#pragma once
// The main window's menu tree, built once from one table of rows. The items'
// enabled, visible and checked states are the game's only record of whether a
// chicken is in play, how far it has come and what it owns; the main window puts
// the top-level menus in its menu bar, the shared procedures work on the items.

#include <QList>
#include <QString>

class QAction;
class QMenu;

namespace menus {

// The item of that name; a menu or submenu gives its own menu action, a
// separator its separator action.
QAction* item(const QString& name);
// The top-level menus in menu-bar order.
QList<QMenu*> topmenus();
// Every item back to its design state (tests use it between cases).
void reset();

} // namespace menus
