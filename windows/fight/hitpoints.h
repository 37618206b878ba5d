#pragma once
// A fighter's hit points under its portrait: a label in the game's lettering
// that paints every pixel of its box, the window's backdrop beneath the text
// included.
//
// Kept on purpose, though a see-through label looks the same: at speed 100
// with blows landing one of the two changes about 20 times a second, and a
// see-through label had the window paint its backdrop under the whole box
// first, at every change (its own paint event and a tiled fill, about 13k
// instructions a change in callgrind of zembrolt_bench landing, beside the
// label's own 70k, which lays the text out and blends its letters). Here the
// backdrop is one copy from a picture of it kept at the screen's pixels: 10 s
// of the landing fight went from 87.8M to 84.7M instructions.
// tests/test_fightpaint.cpp (hitpointslookasbefore) guards that every change
// leaves the window as a see-through label would, pixel for pixel.

#include "windows/fight/barebackdrop.h"

#include <QLabel>

class HitPoints : public QLabel {
public:
    HitPoints(QWidget* parent, const QString& name, const QFont& font, const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BareBackdrop bare;
};
