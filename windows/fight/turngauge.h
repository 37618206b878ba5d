#pragma once
// A side's turn gauge in the fight window: a bar from 1 (empty) to 10 (full),
// a silver frame on black filled from yellow to red. Each value is painted
// from a picture of its own, all drawn once at the first paint; setting a
// value only asks for a repaint of the pixels where the two pictures differ,
// which the window draws with its next frame.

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
