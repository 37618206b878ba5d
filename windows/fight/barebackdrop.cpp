/*
 * Keeps one picture of the window's backdrop under a widget and repaints it only when a value it
 * was drawn from has changed.
 */
#include "windows/fight/barebackdrop.h"

#include "windows/look.h"

#include <QLabel>
#include <QPainter>
#include <QWidget>

void ownsitsbox(QLabel* label, const QFont& font, const QColor& colour)
{
    label->setAttribute(Qt::WA_OpaquePaintEvent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, colour);
    label->setPalette(colours);
}

const QPixmap& BareBackdrop::picture(const QWidget* widget, qreal ratio, bool* redrawn)
{
    const QWidget* window = widget->window();
    const QBrush& brush = window->palette().brush(QPalette::Window);
    const QPoint now = widget->mapTo(window, QPoint());
    const qint64 texture = brush.texture().cacheKey();
    const QRgb colour = brush.color().rgba();
    // Sizes are compared in device pixels: a 100 x 20 widget at ratio 1.5 needs a 150 x 30
    // picture.
    const bool stale = drawn.isNull() || drawn.size() != widget->size() * ratio || drawnratio != ratio || place != now
                       || backdrop != texture || ground != colour;
    if (stale) {
        drawn = QPixmap(widget->size() * ratio);
        drawnratio = ratio;
        place = now;
        backdrop = texture;
        ground = colour;
        // Set before the painter opens, so that drawing in the widget's own units fills the whole
        // pixmap.
        drawn.setDevicePixelRatio(ratio);
        QPainter painter(&drawn);
        paintbackdrop(painter, widget, widget->rect());
    }
    if (redrawn)
        *redrawn = stale;
    // A reference to the member: the next stale call replaces what it shows.
    return drawn;
}
