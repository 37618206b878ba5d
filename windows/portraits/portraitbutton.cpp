#include "windows/portraits/portraitbutton.h"

#include <QKeyEvent>
#include <QPainter>

PortraitButton::PortraitButton(const QPixmap& picture, QWidget* parent)
    : QAbstractButton(parent),
      picture(picture)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void PortraitButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.drawPixmap(rect(), picture);
    if (hasFocus()) {
        // A bright frame inside the picture's edge, which shows on the black
        // window and on every portrait's background.
        painter.setPen(QPen(QColor(255, 208, 0), 2));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5));
    }
}

void PortraitButton::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            click();
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // The chooser moves the focus along its rows.
        event->ignore();
        return;
    default:
        QAbstractButton::keyPressEvent(event);
    }
}
