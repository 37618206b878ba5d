#pragma once
// The status window: the chicken's card with every stat, and the "+" buttons
// that turn upgrade points into attack, defense and speed.

#include <QDialog>

class QLabel;
class QPushButton;
class Announcer;

class frmstatus : public QDialog {
    Q_OBJECT
public:
    frmstatus();

    // Rewrites every label and the "+" buttons from the chicken.
    void showstats();
    void cmd_click(int index); // 0 OK, 1 attack, 2 defense, 3 speed

    QLabel* pic;
    QLabel* Label1[9]; // there is no element 6
    QLabel* Label3[2];
    QLabel* cheater;
    QPushButton* cmd[4];
    Announcer* news; // an upgrade's new value, for a screen reader

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load();
    // The stat that cmd(index) raises.
    qint16* stat(int index) const;

    // The label of a row of the label table.
    QLabel*& rowlabel(int row);
};
