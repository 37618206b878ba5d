#pragma once
// A side's turn gauge in the fight window: a bar from 1 (empty) to 10 (full),
// a silver frame on black filled from yellow to red. Each value is painted
// from a picture of its own, all drawn once at the first paint; setting a
// value only asks for a repaint of the pixels where the two pictures differ,
// which the window draws with its next frame.
//
// Kept on purpose, though a plain progress bar would look the same: a styled
// bar lays itself out and draws its gradient at every step, 200 steps a second
// at speed 100, and the whole bar went to the X server each time. The kept
// pictures and the rectangles of what differs (worked out once, for every
// pair of values) took the fight, with the other changes of that step, to 0.92
// times the run before at 1x (bench/README.md); the pixel ratio is taken from
// what the painter paints on, so a step asks the screen nothing. bench/run.sh's
// fight rows at 1x and 2x measure it; tests/test_fightpaint.cpp
// (gaugeslookasbefore, at 1x and 2x) guards that every step from any value to
// any other leaves the window as a plain bar would, pixel for pixel.

#include <QPixmap>
#include <QRect>
#include <QWidget>

class TurnGauge : public QWidget {
    Q_OBJECT
public:
    static constexpr int minimum = 1;
    static constexpr int maximum = 10;
    static constexpr int count = maximum - minimum + 1;

    TurnGauge(QWidget* parent, const QString& name);

    int value() const { return current; }
    void setValue(int value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawlooks(qreal ratio);

    int current = minimum;
    qreal looksratio = 0; // the device pixel ratio the pictures were drawn for
    QPixmap looks[count];
    QRect changes[count][count]; // [from][to]: what a step from one value to another repaints
};
