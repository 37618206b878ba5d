#pragma once
// The game's style: the desktop's own, drawing every control with one lasting
// palette for each set of colours.
//
// Qt's style keeps pictures of its controls (a button's face, a frame) under a
// key made from the identity of the palette they were drawn with, and Qt 6.4
// keeps every such key for the rest of the run, even once its picture is
// dropped. Every window shown again has new palettes with the same colours, so
// every match would leave new keys behind. Drawn with one palette per set of
// colours, the same keys come back and find the same pictures.
//
// Kept on purpose, though the desktop's style alone draws the same: with it and
// the other memory changes of that step, the growth over matches 50-300 went
// from 1.68 to 0.37 KB a match (bench/README.md, 8648f43 to 075aa98).
// bench/run.sh's match session ("growth per match") measures it;
// tests/test_steadystyle.cpp guards that a window shown again draws with the
// palettes it drew with before.

#include <QList>
#include <QPalette>
#include <QProxyStyle>

class SteadyStyle : public QProxyStyle {
public:
    explicit SteadyStyle(QStyle* base);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;

private:
    // The lasting palette with the colours of this one.
    const QPalette& lasting(const QPalette& palette) const;

    // Draws with the option's palette swapped for its lasting twin.
    template <class Draw> void steadily(const QStyleOption* option, Draw draw) const;

    mutable QList<QPalette> palettes;
};

// Makes the game's style the application's.
void usesteadystyle();
