#include "windows/portraits/frmpics.h"

#include "core/cues.h"
#include "core/mods.h"
#include "windows/accessnames.h"
#include "windows/look.h"
#include "windows/pictures.h"
#include "windows/portraits/portraitbutton.h"
#include "windows/shownonly.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

// Where each portrait sits (left, top in twips), by index.
const int places[16][2] = {
    {0, 0},       {840, 0},     {1680, 0},    {2520, 0},   {3360, 0},   // top row
    {0, 840},     {840, 840},   {1680, 840},  {2520, 840}, {3360, 840}, // middle row
    {3360, 1680}, {2520, 1680}, {1680, 1680}, {840, 1680}, {0, 1680},   // bottom row, 14 on the left
    {2880, 1320},                                                       // the final opponent
};

// The fifteen that can be picked, in reading order: three rows of five.
const int readingorder[15] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 13, 12, 11, 10};

} // namespace

frmpics::frmpics()
{
    setObjectName(QStringLiteral("frmpics"));
    //: The title of the portrait chooser (275 pixels wide), shown after New Game has named the chicken.
    setWindowTitle(tr("Click a portrait for your chicken:"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(px(4125), px(2445));
    paintbackground(this, QApplication::palette("QMenu").color(QPalette::WindowText));

    for (int index = 0; index < 16; ++index) {
        auto* image = new PortraitButton(portraitpicture(index), this);
        image->setObjectName(QStringLiteral("pic%1").arg(index));
        image->setGeometry(px(places[index][0]), px(places[index][1]), px(750), px(750));
        connect(image, &QAbstractButton::clicked, this, [this, index] { pic_click(index); });
        pic[index] = image;
    }
    pic[15]->setVisible(false);
    pic[15]->setFocusPolicy(Qt::NoFocus);
    // The final opponent's face is never the player's to pick.
    enabledwhileshown(pic[15]);
    for (int place = 0; place + 1 < 15; ++place)
        setTabOrder(pic[readingorder[place]], pic[readingorder[place + 1]]);
    pic[0]->setFocus();

    centreonscreen(this);
    load();
}

void frmpics::load()
{
    ontop(this);
    nameaccessibly(this);
}

void frmpics::pic_click(int index)
{
    // The first pick is final: once it has closed the chooser, no later click
    // (a screen reader's press arrives as one a moment later) picks again.
    if (!pic[index]->isEnabled() || !isVisible())
        return;
    playopen();
    mods.ridezuz.portrait = qint16(index);
    close();
}

void frmpics::keyPressEvent(QKeyEvent* event)
{
    const int steps[][2] = {{Qt::Key_Left, -1}, {Qt::Key_Right, 1}, {Qt::Key_Up, -5}, {Qt::Key_Down, 5}};
    for (const auto& step : steps) {
        if (event->key() != step[0])
            continue;
        for (int place = 0; place < 15; ++place) {
            if (pic[readingorder[place]]->hasFocus()) {
                const int next = place + step[1];
                // Left and Right run on across the rows; past the first or
                // the last portrait, or Up from the top row and Down from the
                // bottom one, the focus stays where it is.
                if (next >= 0 && next < 15)
                    pic[readingorder[next]]->setFocus(Qt::TabFocusReason);
                break;
            }
        }
        return;
    }
    QDialog::keyPressEvent(event);
}
