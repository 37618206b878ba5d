#include "windows/splash/frmquennick.h"

#include "core/cues.h"
#include "platform/desktop.h"
#include "platform/platform.h"
#include "windows/accessnames.h"
#include "windows/look.h"
#include "windows/pictures.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>

#include <algorithm>

namespace {

QLabel* label(QWidget* parent, const char* name, const QString& text, double points, bool italic, int left, int top)
{
    QFont font = arial(points, true);
    font.setItalic(italic);
    QLabel* l = textlabel(parent, QString::fromLatin1(name), text, font, QColor(0, 0, 128));
    l->adjustSize();
    l->move(px(left), px(top));
    return l;
}

} // namespace

frmquennick::frmquennick()
{
    setObjectName(QStringLiteral("frmquennick"));
    setWindowTitle(QStringLiteral("Zembrolt"));
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setFixedSize(px(5955), px(1170));
    paintbackground(this, Qt::black);

    auto* pic = new QLabel(this);
    pic->setObjectName(QStringLiteral("pic"));
    pic->setGeometry(0, 0, px(5970), px(1170));
    pic->setPixmap(loadpicture(QStringLiteral("splash")));
    keepasshown(pic);

    auto* Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(px(120), px(240), px(600), px(585));
    Image1->setScaledContents(true);
    Image1->setPixmap(loadpicture(QStringLiteral("emblem")));

    QLabel* Label2 = label(this, "Label2", QStringLiteral("Zembrolt"), 20.25, false, 840, 240);
    Label2->resize(px(4575), px(495));
    //: On the splash under the game's name, 8-point type (room: about 240 pixels); the date is 1 July 2000.
    label(this, "Label3", tr("FINAL Version 2.1.5 - 7/1/2000"), 8.25, false, 960, 720);
    QLabel* Label1 = label(this, "Label1", QStringLiteral("Quennick Rudeziravuz"), 11.25, true, 3600, 840);
    Label1->setAlignment(Qt::AlignHCenter);
    // The designer's name must fit inside the window whatever the font's width.
    Label1->move(std::min(Label1->x(), width() - Label1->width() - 4), Label1->y());

    Timer1 = precisetimer(this, QStringLiteral("Timer1"), 2200);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &frmquennick::Timer1_tick);

    centreonscreen(this);
    load();
}

// The splash's lettering (the game's name at 20 points, the designer's in bold
// italic) is set up for no other window, and would otherwise stay for the rest
// of the run: once its labels are gone too, it is let go.
frmquennick::~frmquennick()
{
    QTimer::singleShot(0, QCoreApplication::instance(), &releaseleftovers);
}

void frmquennick::load()
{
    Timer1->start();

    if (platform().anotherinstance()) {
        Timer1->stop();
        //: A box when the game is started while another copy of it runs; this copy then ends.
        tell(tr("Zembrolt is currently loaded, you may not open it again."),
             //: The title of that box.
             tr("Already Loaded"), Icon::information);
        platform().endprogram();
        return;
    }
    playcue(Cue::start);
    ontop(this);
    nameaccessibly(this);
    started = true;
}

void frmquennick::Timer1_tick()
{
    // close() on a visible dialog leads to done(), which finds the timer inactive and leaves the
    // emit to this method.
    Timer1->stop();
    close();
    emit over();
}

void frmquennick::done(int result)
{
    // Runs first, so the dialog is already hidden when over is emitted. Escape after 1000 ms finds
    // the timer active with 1200 ms left.
    QDialog::done(result);
    // Closed before its time (Escape, the desktop's close): hand over now, or the
    // game would go on running with no window at all.
    if (started && Timer1->isActive()) {
        // Without this the pending timeout would emit over a second time.
        Timer1->stop();
        emit over();
    }
}
