#include "windows/fight/turngauge.h"

#include "windows/look.h"
#include "windows/pictures.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QProgressBar>

namespace {

// The gauge's look: a progress bar with the game's style.
void stylebar(QProgressBar& bar)
{
    bar.setRange(TurnGauge::minimum, TurnGauge::maximum);
    bar.setTextVisible(false);
    bar.setStyleSheet(QStringLiteral("QProgressBar { border: 1px solid %1; background: black; }"
                                     "QProgressBar::chunk { background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0,"
                                     " stop: 0 rgb(255, 208, 0), stop: 1 rgb(255, 64, 0)); }")
                          .arg(silver.name()));
}

// Screen readers meet the gauge as a progress bar with its value.
class AccessibleGauge : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleGauge(TurnGauge* gauge)
        : QAccessibleWidget(gauge, QAccessible::ProgressBar)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return static_cast<TurnGauge*>(widget())->value(); }
    void setCurrentValue(const QVariant&) override { } // the fight alone moves a gauge
    QVariant maximumValue() const override { return TurnGauge::maximum; }
    QVariant minimumValue() const override { return TurnGauge::minimum; }
    QVariant minimumStepSize() const override { return 0; }
};

QAccessibleInterface* accessiblefactory(const QString& classname, QObject* object)
{
    if (classname == QLatin1String("TurnGauge") && object && object->isWidgetType())
        return new AccessibleGauge(static_cast<TurnGauge*>(object));
    return nullptr;
}

} // namespace

TurnGauge::TurnGauge(QWidget* parent, const QString& name)
    : QWidget(parent)
{
    QAccessible::installFactory(accessiblefactory); // once: a second install is ignored
    setObjectName(name);
    // The pictures cover every pixel: nothing beneath needs drawing.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TurnGauge::setValue(int value)
{
    if (value == current || value < minimum || value > maximum)
        return;
    const int was = current;
    current = value;
    // A screen reader reads the value when asked but is not told of every
    // step: the fight's own news says whose turn it is.
    // Once the pictures are drawn the step repaints what differs; a move to a
    // screen of other pixels repaints the whole window, and the pictures with it.
    if (looksratio != 0)
        update(changes[was - minimum][value - minimum]);
    else
        update();
}

void TurnGauge::drawlooks(qreal ratio)
{
    looksratio = ratio;
    QProgressBar bar;
    stylebar(bar);
    bar.resize(size());
    for (int value = minimum; value <= maximum; ++value) {
        bar.setValue(value);
        QPixmap& look = looks[value - minimum];
        look = QPixmap(size() * looksratio);
        look.setDevicePixelRatio(looksratio);
        look.fill(Qt::black);
        bar.render(&look);
    }
    // Where each look differs from each other one: a step repaints only that.
    QImage pixels[count];
    for (int value = 0; value < count; ++value)
        pixels[value] = looks[value].toImage().convertToFormat(QImage::Format_ARGB32);
    for (int from = 0; from < count; ++from)
        for (int to = from; to < count; ++to)
            changes[from][to] = changes[to][from] = differingpart(pixels[from], pixels[to]);
}

void TurnGauge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The screen's pixels to a unit, from what the painter paints on.
    const QPaintDevice* screen = painter.paintEngine()->paintDevice();
    const qreal ratio = screen ? screen->devicePixelRatioF() : devicePixelRatioF();
    if (ratio != looksratio)
        drawlooks(ratio);
    painter.drawPixmap(0, 0, looks[current - minimum]);
}
