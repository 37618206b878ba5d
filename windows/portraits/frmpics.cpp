#include "windows/portraits/frmpics.h"

#include "core/cues.h"
#include "core/mods.h"
#include "windows/look.h"
#include "windows/pictures.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

namespace {

// Where each portrait sits (left, top in twips), by index.
const int places[16][2] = {
    {0, 0},       {840, 0},    {1680, 0},    {2520, 0},    {3360, 0},    // top row
    {0, 840},     {840, 840},  {1680, 840},  {2520, 840},  {3360, 840},  // middle row
    {3360, 1680}, {2520, 1680}, {1680, 1680}, {840, 1680}, {0, 1680},    // bottom row, 14 on the left
    {2880, 1320},                                                          // the final opponent
};

} // namespace

frmpics::frmpics()
{
    setObjectName(QStringLiteral("frmpics"));
    setWindowTitle(QStringLiteral("Click a portrait for your chicken:"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(px(4125), px(2445));
    paintbackground(this, QApplication::palette("QMenu").color(QPalette::WindowText));

    for (int index = 0; index < 16; ++index) {
        QLabel* image = new QLabel(this);
        image->setObjectName(QStringLiteral("pic%1").arg(index));
        image->setGeometry(px(places[index][0]), px(places[index][1]), px(750), px(750));
        image->setPixmap(portraitpicture(index));
        image->setCursor(Qt::PointingHandCursor);
        image->installEventFilter(this);
        pic[index] = image;
    }
    pic[15]->setVisible(false);

    centreonscreen(this);
    load();
}

void frmpics::load()
{
    ontop(this);
}

void frmpics::pic_click(int index)
{
    playopen();
    mods.ridezuz.portrait = qint16(index);
    close();
}

bool frmpics::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int index = 0; index < 16; ++index) {
            if (watched == pic[index]) {
                pic_click(index);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}
