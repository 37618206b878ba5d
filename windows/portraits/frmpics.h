#pragma once
// The portrait chooser: fifteen portraits to click for a new chicken. The
// sixteenth, the final opponent's, sits hidden among them.

#include <QDialog>

class QLabel;

class frmpics : public QDialog {
    Q_OBJECT
public:
    frmpics();

    void pic_click(int index);

    QLabel* pic[16];

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load();
};
