#pragma once
// Paces a window's repaints to the screen's refresh: whatever changed within
// one refresh (both gauges, the hit points, the message) goes out in one paint
// and one flush, and no change waits longer than one refresh.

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
