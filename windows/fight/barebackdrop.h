#pragma once
// The window's backdrop beneath one of its widgets, alone, at the screen's
// pixels: for a widget that paints every pixel of its box itself and lays its
// text over one copy of this picture instead of having the window paint the
// backdrop beneath it first. Drawn when first needed and again when the
// screen, the widget's place or size, or the window's backdrop has changed.

#include <QPixmap>
#include <QPoint>
#include <QRgb>

class QColor;
class QFont;
class QLabel;
class QWidget;

// Sets a label up to paint every pixel of its box: plain text in this
// lettering and colour, over the bare backdrop it paints itself.
void ownsitsbox(QLabel* label, const QFont& font, const QColor& colour);

class BareBackdrop {
public:
    // The picture for the widget as it stands, at this many pixels to a unit;
    // redrawn, if given, says whether it had to be drawn again.
    const QPixmap& picture(const QWidget* widget, qreal ratio, bool* redrawn = nullptr);

private:
    QPixmap drawn;
    qreal drawnratio = 0;
    QPoint place;        // in the window, whose backdrop lies beneath
    qint64 backdrop = 0; // the window's picture
    QRgb ground = 0;     // its colour, where it has no picture
};
