#pragma once
// The trainer: every editable field of the chicken on a scroll bar, a name box
// and a random chicken on demand. Closing asks whether to use the chicken shown;
// a chicken taken from here is marked edited.

#include <QDialog>

class QLabel;
class QLineEdit;
class QMenuBar;
class QScrollBar;

class frmtrainer : public QDialog {
    Q_OBJECT
public:
    frmtrainer();

    void scroll1_change(int index);
    void mnugeneraterandomchicken_click();
    void mnuexit_click();
    void mnuhelp_click();

    // The bars and their value labels by index; there is no element 9.
    QScrollBar* scroll1[13] = {};
    QLabel* Label1[13] = {};
    QLineEdit* Text1;
    QLabel* Label2;
    QMenuBar* menubar;
    QWidget* backdrop; // the drawing area under the menu bar

protected:
    // The closing query, whichever way the window is closed.
    void closeEvent(QCloseEvent* event) override;
    // Escape closes the window the same way, through the query.
    void reject() override;

private:
    void load();
    void usechicken();
};
