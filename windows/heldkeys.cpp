#include "windows/heldkeys.h"

#include "windows/accessiblepress.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace {

QWidget* widgetof(const QWindow* window)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->windowHandle() == window)
            return widget;
    return nullptr;
}

class HeldKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The keys the window system delivers come spontaneously; the held
        // keys come back as copies posted to the window they were pressed in.
        if ((event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) || event->spontaneous())
            return false;
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window)
            return false;
        if (window->type() == Qt::Popup) {
            if (window->isVisible())
                return false;
            // The menu it was pressed in has closed.
            QWindow* now = QGuiApplication::focusWindow();
            if (now && now != window)
                QCoreApplication::sendEvent(now, event);
            return true;
        }
        QWidget* widget = widgetof(window);
        if (!widget)
            return false;
        if (blockedbymodal(widget))
            return true;
        if (QApplication::activePopupWidget()) {
            // Pressed before the menu (or a text box's list of completions)
            // opened: it is the window's key, not the menu's.
            QWidget* focus = widget->focusWidget();
            QCoreApplication::sendEvent(focus ? focus : widget, event);
            return true;
        }
        return false;
    }
};

} // namespace

void deliverheldkeysaspressed()
{
    const QString name = QStringLiteral("heldkeys");
    if (qApp->findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
        return;
    auto* filter = new HeldKeys(qApp);
    filter->setObjectName(name);
    qApp->installEventFilter(filter);
}
