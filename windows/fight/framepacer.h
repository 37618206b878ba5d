#pragma once
// Paces a window's repaints to the screen's refresh: whatever changed within
// one refresh (both gauges, the hit points, the message) goes out in one paint
// and one flush, and no change waits longer than one refresh.
//
// Kept on purpose, though Qt would repaint without it: at speed 100 the two
// gauges step 200 times a second, and each step was a paint and a flush to the
// X server of its own. Paced, with the gauges' repaint rectangles beside it,
// the fight went from 2.38 to 1.38 s/min and from 319 to 264 wake-ups a second
// (bench/README.md, 8648f43 to 2bf12e5); handing the held-back request to the
// window as it is due, instead of posting it again, halved the event queue's
// wake-up writes. The screen's refresh is asked once per screen, not at every
// request. bench/run.sh's fight rows (CPU and wake-ups, "no blow lands" and
// "every blow lands") measure it; tests/test_fightpaint.cpp
// (stepswithinaframepaintonce) guards that steps within a frame paint once and
// that the last step is on screen a frame later.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QWidget;

class FramePacer : public QObject {
public:
    explicit FramePacer(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int frameinterval();

    QWidget* window;
    QElapsedTimer sinceframe; // since the last paint went out
    QTimer nextframe;         // runs while a repaint is held back
    int interval = 0;         // ms from one refresh to the next; 0 until asked
};
