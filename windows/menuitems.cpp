/*
 * Gives each menu action an accessible object, so that assistive tools can read and press menu
 * items one by one. accessiblemenuitems() registers accessiblefactory with Qt, which calls it when
 * an interface for an object is wanted; it wraps an action in an AccessibleItem if a menu or menu
 * bar holds it. The item keeps no state but its action: text, place and state are worked out
 * afresh at each query, mostly by way of ownerof(). Requests to act come in through doAction(),
 * which pressable() guards.
 */
#include "windows/menuitems.h"

#include "windows/accessiblepress.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QTimer>
#include <QWindow>

namespace {

// The menu or menu bar that shows the action.
QWidget* ownerof(QAction* action)
{
    // An action may also be tied to objects that are not menus; these are passed over, and the
    // first menu or bar found wins.
    for (QObject* shown : action->associatedObjects())
        if (qobject_cast<QMenu*>(shown) || qobject_cast<QMenuBar*>(shown))
            return static_cast<QWidget*>(shown);
    return nullptr;
}

// Each item sits between its owner, as parent, and its submenu, if it has one, as its single child
// at index 0.
class AccessibleItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit AccessibleItem(QAction* action)
        : action(action)
    {
    }

    bool isValid() const override { return action && ownerof(action); }
    QObject* object() const override { return action; }
    QWindow* window() const override
    {
        QWidget* owner = ownerof(action);
        return owner ? owner->window()->windowHandle() : nullptr;
    }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(ownerof(action)); }
    int childCount() const override { return action->menu() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && action->menu() ? QAccessible::queryAccessibleInterface(action->menu()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && action->menu() && child->object() == action->menu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        QAccessibleInterface* submenu = child(0);
        return submenu && submenu->rect().contains(x, y) ? submenu : nullptr;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return QString(action->text()).remove(QLatin1Char('&'));
        if (kind != QAccessible::Accelerator)
            return QString();
        // A real shortcut wins; without one, the marked letter serves, so "E&xit" gives Alt+X.
        const QKeySequence keys =
            action->shortcut().isEmpty() ? QKeySequence::mnemonic(action->text()) : action->shortcut();
        return keys.toString(QKeySequence::NativeText);
    }
    void setText(QAccessible::Text, const QString&) override { }

    QRect rect() const override
    {
        QWidget* owner = ownerof(action);
        QRect place;
        if (auto* bar = qobject_cast<QMenuBar*>(owner))
            place = bar->actionGeometry(action);
        else if (auto* menu = qobject_cast<QMenu*>(owner))
            place = menu->actionGeometry(action);
        // actionGeometry() answers in the owner's coordinates, while accessibility clients expect
        // screen coordinates. With no owner the rectangle stays empty.
        return owner ? place.translated(owner->mapToGlobal(QPoint(0, 0))) : place;
    }

    QAccessible::Role role() const override
    {
        return action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        QWidget* owner = ownerof(action);
        if (!owner || !owner->isVisible() || !action->isVisible())
            state.invisible = true;
        if (auto* bar = qobject_cast<QMenuBar*>(owner))
            state.focused = bar->activeAction() == action;
        else if (auto* menu = qobject_cast<QMenu*>(owner))
            state.focused = menu->activeAction() == action;
        if (owner && owner->style()->styleHint(QStyle::SH_Menu_MouseTracking))
            state.hotTracked = true;
        if (action->isSeparator() || !action->isEnabled())
            state.disabled = true;
        state.checkable = action->isCheckable();
        state.checked = action->isChecked();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast must come before the change to void*: the action interface is the second base
        // class, so its address differs from that of the object itself.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        if (action->isSeparator())
            return {};
        return {action->menu() ? showMenuAction() : pressAction()};
    }

    void doAction(const QString& name) override
    {
        // This holds for opening a submenu as well as for a press.
        if (!pressable())
            return;
        if (name == pressAction()) {
            // The command may wait on a box: it starts after this call has
            // answered the client, if the item can still be pressed then.
            QTimer::singleShot(0, action, [this, item = QPointer<QAction>(action)] {
                if (item && pressable())
                    item->trigger();
            });
        } else if (name == showMenuAction()) {
            QWidget* owner = ownerof(action);
            // The same request works both ways: a submenu already open is closed, otherwise the
            // item becomes the active one of its bar or menu.
            if (action->menu() && action->menu()->isVisible())
                action->menu()->hide();
            else if (auto* bar = qobject_cast<QMenuBar*>(owner))
                bar->setActiveAction(action);
            else if (auto* menu = qobject_cast<QMenu*>(owner))
                menu->setActiveAction(action);
        }
    }

    QStringList keyBindingsForAction(const QString&) const override
    {
        // Only a true shortcut counts here; the Alt letter is reported by text() alone.
        if (action->shortcut().isEmpty())
            return {};
        return {action->shortcut().toString(QKeySequence::NativeText)};
    }

private:
    // Enabled, and in no window that a modal window blocks.
    bool pressable() const
    {
        QWidget* owner = ownerof(action);
        return action->isEnabled() && owner && !blockedbymodal(owner);
    }

    // Becomes null when the action is destroyed, and isValid() then answers false. Methods such as
    // role() and state() use it untested, so they need a valid item.
    QPointer<QAction> action;
};

QAccessibleInterface* accessiblefactory(const QString& classname, QObject* object)
{
    // Null leaves the object to Qt's other factories.
    if (classname != QLatin1String("QAction"))
        return nullptr;
    auto* action = static_cast<QAction*>(object);
    return ownerof(action) ? new AccessibleItem(action) : nullptr;
}

} // namespace

void accessiblemenuitems()
{
    QAccessible::installFactory(accessiblefactory);
}
