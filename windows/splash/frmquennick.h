#pragma once
// The splash window: shown for 2200 ms at start (and after About), with the
// start jingle, before the main window takes over. It also refuses a second copy.

#include <QDialog>

class QTimer;

class frmquennick : public QDialog {
    Q_OBJECT
public:
    frmquennick();
    ~frmquennick() override;

    // False when another copy of the game runs: the box has been shown and the
    // program ended (the window must not be shown then).
    bool loadedok() const { return started; }

    void Timer1_tick();
    // Every way the splash closes ends here.
    void done(int result) override;

    QTimer* Timer1;

signals:
    // The splash has had its time (or was closed early): the main window takes over.
    void over();

private:
    void load();

    bool started = false;
};
