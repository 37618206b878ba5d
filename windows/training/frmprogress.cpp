#include "windows/training/frmprogress.h"

#include "core/mods.h"
#include "platform/platform.h"
#include "windows/accessnames.h"
#include "windows/look.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>

frmprogress::frmprogress()
{
    setObjectName(QStringLiteral("frmprogress"));
    //: The title of the frameless window that runs while the chicken trains (a task bar or screen reader shows it).
    setWindowTitle(tr("Training"));
    // No border, no title bar, kept out of the taskbar.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(px(4500), px(720));
    paintbackground(this, Qt::black);

    // The bar is drawn a little wider than the window, so its right end is cut off.
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(0, 0, px(4575), px(255));
    ProgressBar1->setRange(0, 10);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    //: Blinks under the training's progress bar, bold 12-point red, centred in 297 pixels. "Ridezuz" is the
    //: game's own word for the player's chicken.
    Label1 = textlabel(this, QStringLiteral("Label1"), tr("(Training Ridezuz)"), arial(12, true), QColor(192, 0, 0));
    Label1->setGeometry(0, px(360), px(4455), px(375));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Timer1 = precisetimer(this, QStringLiteral("Timer1"), 50);
    connect(Timer1, &QTimer::timeout, this, &frmprogress::Timer1_tick);
    Timer2 = precisetimer(this, QStringLiteral("Timer2"), 300);
    connect(Timer2, &QTimer::timeout, this, &frmprogress::Timer2_tick);

    centreonscreen(this);
    load();
}

void frmprogress::load()
{
    Timer1->start();
    Timer2->start();
    ontop(this);
    nameaccessibly(this);
}

void frmprogress::Timer1_tick()
{
    if (ProgressBar1->value() != 10) {
        ProgressBar1->setValue(ProgressBar1->value() + 1);
        return;
    }
    // The full bar is counted and emptied: one sweep is ten steps and this one.
    ++sweepcount;
    ProgressBar1->setValue(0);
    if (sweepcount == mods.trainingcycles) {
        close();
        // Every showing is a new window that starts from 0; the count is still
        // put back here, so a window shown again would run its full sweeps too.
        sweepcount = 0;
    }
}

void frmprogress::Timer2_tick()
{
    Label1->setHidden(!Label1->isHidden());
}

void runtraining(qint16 sweeps)
{
    mods.trainingcycles = sweeps;
    frmprogress window;
    platform().showmodal(&window);
}
