#include "windows/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

QAccessibleInterface* accessiblefactory(const QString& classname, QObject* object)
{
    if (classname == QLatin1String("announcer") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

announcer::announcer(QWidget* window)
    : QWidget(window)
{
    QAccessible::installFactory(accessiblefactory); // once: a second install is ignored
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
}

void announcer::say(const QString& news)
{
    setAccessibleName(news);
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
