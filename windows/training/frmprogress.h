#pragma once
// The training window: a progress bar that sweeps from empty to full as many
// times as trainingcycles asks, under a blinking "(Training Ridezuz)". It closes
// itself after the last sweep; whoever showed it then carries on.

#include "windows/heldwindow.h"

class QLabel;
class QProgressBar;
class QTimer;

class frmprogress : public HeldWindow {
    Q_OBJECT
public:
    frmprogress();

    void Timer1_tick(); // one step of the bar
    void Timer2_tick(); // the caption blinks

    QProgressBar* ProgressBar1;
    QLabel* Label1;
    QTimer* Timer1;
    QTimer* Timer2;

    qint16 sweepcount = 0; // sweeps completed in this showing

private:
    void load();
};

// Sets trainingcycles and shows the training window modally; returns once it
// has closed itself after that many sweeps.
void runtraining(qint16 sweeps);
