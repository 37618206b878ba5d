#include "windows/shownonly.h"

#include <QEvent>
#include <QWidget>

namespace {

class EnabledWhileShown : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Sent when the control itself is shown or hidden, whether or not its
        // window is on screen.
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            static_cast<QWidget*>(watched)->setEnabled(event->type() == QEvent::ShowToParent);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void enabledwhileshown(QWidget* control)
{
    control->installEventFilter(new EnabledWhileShown(control));
    control->setEnabled(!control->isHidden());
}
