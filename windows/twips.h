#pragma once
// Window layouts are drawn up in twips: 15 twips make one logical pixel.

#include <QFont>
#include <QtGlobal>

constexpr int px(int twips)
{
    return (twips + 7) / 15;
}

// The game's window font (Liberation Sans stands in for Arial).
inline QFont arial(double points, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

#include <QScreen>
#include <QWidget>

// Places a window in the middle of the screen (call once its size is set).
inline void centreonscreen(QWidget* window)
{
    if (QScreen* screen = window->screen())
        window->move(screen->availableGeometry().center() - window->frameGeometry().center() + window->pos());
}
