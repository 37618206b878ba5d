#include "windows/steadystyle.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

// Sets of colours the game's windows use are few; should something bring new
// ones all along, the oldest are dropped.
const int mostpalettes = 32;

} // namespace

SteadyStyle::SteadyStyle(QStyle* base)
    : QProxyStyle(base)
{
}

const QPalette& SteadyStyle::lasting(const QPalette& palette) const
{
    for (const QPalette& known : palettes)
        if (known == palette)
            return known;
    if (palettes.size() == mostpalettes)
        palettes.removeFirst();
    palettes.append(palette);
    return palettes.last();
}

template <class Draw> void SteadyStyle::steadily(const QStyleOption* option, Draw draw) const
{
    if (!option) {
        draw();
        return;
    }
    // The option is the caller's own copy, made for this drawing: its palette
    // is swapped for the time of the call only.
    auto* drawn = const_cast<QStyleOption*>(option);
    const QPalette own = drawn->palette;
    drawn->palette = lasting(own);
    // The group drawn from (a disabled item's, say) is the palette's own
    // setting, not one of its colours.
    drawn->palette.setCurrentColorGroup(own.currentColorGroup());
    draw();
    drawn->palette = own;
}

void SteadyStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
    steadily(option, [&] { QProxyStyle::drawPrimitive(element, option, painter, widget); });
}

void SteadyStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    // A button lower than its style's margins and a line of its caption (the
    // status card's OK under Windows' own styles) has its caption drawn across
    // its whole height, centred as before, not cut down to the margins.
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element == CE_PushButtonLabel && button && widget && option->rect.height() < option->fontMetrics.height()) {
        QStyleOptionButton whole = *button;
        whole.rect.setTop(widget->rect().top());
        whole.rect.setBottom(widget->rect().bottom());
        steadily(&whole, [&] { QProxyStyle::drawControl(element, &whole, painter, widget); });
        return;
    }
    steadily(option, [&] { QProxyStyle::drawControl(element, option, painter, widget); });
}

void SteadyStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                     const QWidget* widget) const
{
    steadily(option, [&] { QProxyStyle::drawComplexControl(control, option, painter, widget); });
}

void usesteadystyle()
{
    QApplication::setStyle(new SteadyStyle(QStyleFactory::create(QApplication::style()->name())));
}
