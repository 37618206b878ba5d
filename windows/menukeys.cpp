/*
 * Installs one shared event filter on the line edits a window has at the time of the call, which
 * swallows the ShortcutOverride of a key matching an enabled menu action, so the box never accepts
 * it and Qt's shortcut lookup goes on.
 */
#include "windows/menukeys.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>

namespace {

class MenuKeysFirst : public QObject {
public:
    explicit MenuKeysFirst(QWidget* window)
        : QObject(window),
          window(window)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A text box claims its editing keys before shortcuts are looked up;
        // leaving the claim unmade hands the key to the menu.
        if (event->type() == QEvent::ShortcutOverride && ismenukey(*static_cast<QKeyEvent*>(event)))
            return true;
        return QObject::eventFilter(watched, event);
    }

private:
    bool ismenukey(const QKeyEvent& key) const
    {
        // One key with its modifiers, so a shortcut of two strokes in a row never matches.
        const QKeySequence pressed(key.keyCombination());
        // Searched afresh for each key, so an action enabled or disabled since the last one counts
        // as it is now.
        for (const QMenuBar* menubar : window->findChildren<QMenuBar*>())
            for (const QAction* item : menubar->findChildren<QAction*>())
                if (item->isEnabled() && item->shortcuts().contains(pressed))
                    return true;
        return false;
    }

    QWidget* window;
};

} // namespace

void menukeysfirst(QWidget* window)
{
    auto* filter = new MenuKeysFirst(window);
    for (QLineEdit* box : window->findChildren<QLineEdit*>())
        box->installEventFilter(filter);
}
