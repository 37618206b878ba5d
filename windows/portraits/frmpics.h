#pragma once
// The portrait chooser: fifteen portraits to pick for a new chicken, with the
// mouse or the keyboard. The sixteenth, the final opponent's, sits hidden among
// them.

#include <QDialog>

class PortraitButton;

class frmpics : public QDialog {
    Q_OBJECT
public:
    frmpics();

    void pic_click(int index);

    PortraitButton* pic[16];

protected:
    // The arrow keys move the focus along the rows and between them.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void load();
};
