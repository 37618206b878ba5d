#include "windows/look.h"

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QWidget>

QFont arial(double points, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont setwindowfont(QWidget* window)
{
    QFont font = window->font();
    font.setPointSizeF(8.25);
    window->setFont(font);
    return font;
}

void paintbackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QLabel* textlabel(QWidget* parent, const QString& name, const QString& text, const QFont& font,
                  const QColor& colour)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

void shownumber(QLabel* label, const QString& text, const QFont& font, int right)
{
    const int room = right - label->x();
    QFont fitted = font;
    label->setText(text);
    for (;;) {
        label->setFont(fitted);
        label->adjustSize();
        if (label->width() <= room || fitted.pointSizeF() <= 1.0)
            return;
        fitted.setPointSizeF(fitted.pointSizeF() - 0.25);
    }
}

QLabel* picturebox(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* box = new QLabel(parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    paintbackground(box, Qt::black);
    box->setScaledContents(true);
    return box;
}

void centreonscreen(QWidget* window)
{
    if (QScreen* screen = window->screen())
        window->move(screen->availableGeometry().center() - window->frameGeometry().center() + window->pos());
}
