#pragma once
// The ending window after the universe final: the trophy, the chicken's name
// and the passkey that opens the trainer.

#include <QDialog>

class QLabel;
class QPushButton;

class frmend : public QDialog {
    Q_OBJECT
public:
    frmend();

    void Command1_click(); // Cool

    QLabel* Label1;
    QLabel* Label3;
    QLabel* Picture1;
    QLabel* Label2;
    QPushButton* Command1;

private:
    void load();
};
