#pragma once
// A window that only the game closes (the fight, the training): the window
// system's close (Alt+F4) and Escape are refused, so neither walks out of a
// match nor cuts a training short. Closing it stops its timers.

#include <QDialog>

class HeldWindow : public QDialog {
    Q_OBJECT
protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
