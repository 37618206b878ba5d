#pragma once
// One portrait of the chooser, picked like a button: a click (press and release
// on the same portrait), Space or Return. The focused portrait wears a frame.

#include <QAbstractButton>
#include <QPixmap>

class PortraitButton : public QAbstractButton {
    Q_OBJECT
public:
    PortraitButton(const QPixmap& picture, QWidget* parent);

    const QPixmap& pixmap() const { return picture; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPixmap picture;
};
