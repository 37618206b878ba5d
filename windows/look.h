#pragma once
// How the game's windows are drawn up: layouts in twips (15 twips make one
// logical pixel), the fonts, and the small pieces every window is built from.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QObject;
class QPainter;
class QRegion;
class QTimer;
class QWidget;

constexpr int px(int twips)
{
    return (twips + 7) / 15;
}

// A rectangle given in twips.
inline QRect twipsrect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

// The grey of the game's lettering on dark backdrops.
inline const QColor silver(192, 192, 192);

// The game's lettering (Liberation Sans stands in for Arial).
QFont arial(double points, bool bold = false);

// The window's own font at 8.25 points, which its buttons and plain labels use.
QFont setwindowfont(QWidget* window);

// Fills the widget's background with one colour.
void paintbackground(QWidget* widget, const QColor& colour);

// A transparent label showing its text exactly as given, in a font and colour.
QLabel* textlabel(QWidget* parent, const QString& name, const QString& text, const QFont& font, const QColor& colour);

// Shows a number's text whole in a label that sizes itself to its text: where
// the text in its designed font would reach `right` (a pixel of the parent),
// the lettering shrinks until it ends before. The label keeps its place.
void shownumber(QLabel* label, const QString& text, const QFont& font, int right);

// A black picture box without border, its picture scaled to fit.
QLabel* picturebox(QWidget* parent, const QString& name, const QRect& geometry);

// Places a window in the middle of the screen (call once its size is set).
void centreonscreen(QWidget* window);

// Keeps a window above the windows of other programs (call before it is shown).
void ontop(QWidget* window);

// Paints the blue-to-black backdrop of the status, fight, ending and trainer windows.
void fadeback(QWidget* window);

// Paints the backdrop beneath the widget (its window's, or that of the part of
// the window that holds it) over a region of the widget (in the widget's own
// units), pixel for pixel as it is painted beneath.
void paintbackdrop(QPainter& painter, const QWidget* widget, const QRegion& region);

// A stopped timer that keeps to its interval to the millisecond.
QTimer* precisetimer(QObject* parent, const QString& name, int interval = 0);
