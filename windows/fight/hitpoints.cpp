#include "windows/fight/hitpoints.h"

#include "windows/look.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

HitPoints::HitPoints(QWidget* parent, const QString& name, const QFont& font, const QColor& colour)
    : QLabel(parent)
{
    setObjectName(name);
    ownsitsbox(this, font, colour);
}

void HitPoints::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        // The screen's pixels to a unit, from what the painter paints on.
        const QPaintDevice* screen = painter.paintEngine()->paintDevice();
        const qreal ratio = screen ? screen->devicePixelRatioF() : devicePixelRatioF();
        // A picture drawn apart matches the screen pixel for pixel only where
        // the screen has whole pixels to a unit.
        if (ratio == std::floor(ratio))
            painter.drawPixmap(0, 0, bare.picture(this, ratio));
        else
            paintbackdrop(painter, this, event->region());
    }
    QLabel::paintEvent(event);
}
