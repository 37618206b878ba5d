#pragma once
// The fight window: the chicken against the opponent of the current match. Each
// side's turn gauge fills on its own timer; a full gauge is a turn. The window
// closes itself a second after one side is knocked out and hands over to the
// win steps or to the death check.

#include "windows/fight/messageline.h"
#include "windows/heldwindow.h"

class QLabel;
class QPushButton;
class QTimer;
class Announcer;
class TurnGauge;

class frmfight : public HeldWindow {
    Q_OBJECT
public:
    frmfight();

    void tmr1_tick();          // the chicken's gauge
    void tmr2_tick();          // the opponent's gauge
    void tmr3_tick();          // end of the pause after a win
    void tmr4_tick();          // end of the pause after a loss
    void cmd_click(int index); // 0 kick, 1 peck, 2 combo
    void auto_click();
    void Command1_click(); // Stop: a practice bout is won at once
    void Command2_click(); // minimise

    // A fresh turn for the chicken: its gauge restarts, the buttons grey out.
    void newturn();
    // The chicken's blows and the opponent's.
    void chickenblow(int index);
    void landblow();
    void missblow();
    void opponentblow();

    QLabel* pic[2];
    QLabel* Label1[6]; // there is no element 3
    TurnGauge* bar1;
    TurnGauge* bar2;
    QPushButton* cmd[3];
    QPushButton* Command1;
    QPushButton* autotoggle; // the control "auto"
    MessageLine* txt;
    QPushButton* Command2;
    QTimer* tmr1;
    QTimer* tmr2;
    QTimer* tmr3;
    QTimer* tmr4;
    Announcer* news; // what a screen reader speaks as the match goes on

private:
    void load();
    void showhp();
    void act(int index); // the chicken's action, chosen by a click or by Auto
    // One side is down: the gauges stop, the pause begins, nothing more is taken.
    void decide(QTimer* pause);
    bool decided() const;
    // A new message on the line, spoken as it comes.
    void message(const QString& text);
    // A blow's message spoken with both fighters' hit points, and the result
    // when the blow decided the match.
    void report(const QString& blow, const QString& result = QString());
    // Spoken when the chicken's actions become pressable.
    void yourturn();
};
