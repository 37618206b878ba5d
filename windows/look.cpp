#include "windows/look.h"

#include <QColor>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// The blue backdrops drawn so far, by window height, and their width.
std::map<int, QPixmap> backdrops;
const int stripwidth = 16;

// Paints a window's backdrop under whatever it repaints.
class BackdropPainter : public QObject {
public:
    explicit BackdropPainter(QWidget* window)
        : QObject(window)
    {
        setObjectName(QStringLiteral("backdroppainter"));
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto* window = static_cast<QWidget*>(watched);
        QPainter painter(window);
        paintbackdrop(painter, window, static_cast<QPaintEvent*>(event)->region());
        return false;
    }
};

// The widget the backdrop was set on: the widget itself or the nearest one
// that holds it (the trainer's lies on its drawing area under the menu bar),
// else the widget's window.
const QWidget* backdropholder(const QWidget* widget)
{
    for (const QWidget* holder = widget; holder; holder = holder->parentWidget()) {
        if (holder->findChild<QObject*>(QStringLiteral("backdroppainter"), Qt::FindDirectChildrenOnly))
            return holder;
        if (holder->isWindow())
            break;
    }
    return widget->window();
}

} // namespace

void paintbackdrop(QPainter& painter, const QWidget* widget, const QRegion& region)
{
    const QWidget* holder = backdropholder(widget);
    const QPixmap strip = holder->palette().brush(QPalette::Window).texture();
    if (strip.isNull()) {
        for (const QRect& area : region)
            painter.fillRect(area, holder->palette().window());
        return;
    }
    // A band of rows at a time: Qt's painter hands a fill of more than about a
    // hundred device rows to its thread pool, and on a scaled screen every new
    // fight message would wake those threads for a few rows of blue.
    const QPoint origin = widget->mapTo(holder, QPoint());
    const int rows = std::max(1, 90 / int(std::ceil(holder->devicePixelRatioF())));
    painter.save();
    // As Qt fills a background on a scaled screen: every pixel as before.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const QRect& area : region) {
        for (int top = area.top(); top <= area.bottom(); top += rows) {
            const QRect band(area.left(), top, area.width(), std::min(rows, area.bottom() - top + 1));
            painter.drawTiledPixmap(band, strip, band.topLeft() + origin);
        }
    }
    painter.restore();
}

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

QLabel* textlabel(QWidget* parent, const QString& name, const QString& text, const QFont& font, const QColor& colour)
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

void ontop(QWidget* window)
{
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

void fadeback(QWidget* window)
{
    // 256 bands from blue 255 at the top to blue 0 at the bottom, drawn once on
    // a picture of the window's size that stays its background (a gradient
    // brush would be worked out again at every repaint, and the fight repaints
    // its gauges a hundred times a second).
    // The bands run across the whole width, so a narrow strip of them, tiled,
    // covers the window. One strip for each height, kept for the run: a window
    // shown again gets the same picture, so its palette has the same colours
    // as before.
    const int height = window->height();
    QPixmap& backdrop = backdrops[height];
    if (backdrop.isNull()) {
        backdrop = QPixmap(stripwidth, height);
        QPainter painter(&backdrop);
        for (int band = 0; band < 256; ++band) {
            const int top = band * height / 256;
            const int bottom = (band + 1) * height / 256;
            painter.fillRect(0, top, stripwidth, std::max(bottom - top, 1), QColor(0, 0, 255 - band));
        }
    }
    QPalette palette = window->palette();
    palette.setBrush(QPalette::Window, QBrush(backdrop));
    window->setPalette(palette);
    // The window paints every pixel of its backdrop itself.
    window->setAttribute(Qt::WA_OpaquePaintEvent);
    if (!window->findChild<QObject*>(QStringLiteral("backdroppainter"), Qt::FindDirectChildrenOnly))
        new BackdropPainter(window);
}

QTimer* precisetimer(QObject* parent, const QString& name, int interval)
{
    auto* timer = new QTimer(parent);
    timer->setObjectName(name);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(interval);
    return timer;
}
