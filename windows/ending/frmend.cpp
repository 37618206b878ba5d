#include "windows/ending/frmend.h"

#include "core/mods.h"
#include "core/passcode.h"
#include "windows/accessnames.h"
#include "windows/look.h"
#include "windows/pictures.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

QLabel* label(QWidget* parent, const QString& name, const QString& text, const QFont& font, const QColor& colour)
{
    QLabel* l = textlabel(parent, name, text, font, colour);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

frmend::frmend()
{
    setObjectName(QStringLiteral("frmend"));
    setWindowTitle(QStringLiteral("Form1"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(px(4680), px(3195));
    const QFont windowfont = setwindowfont(this);
    paintbackground(this, Qt::black);

    Label1 = label(this, QStringLiteral("Label1"),
                   //: The ending window after the universe tournament, wrapped in 313 x 113 pixels of 16-point type.
                   tr("Congratulations!  You have proved worthy and earned the trophy for the Zembrolt "
                      "Tournament!"),
                   arial(15.75), silver);
    Label1->setGeometry(0, 0, px(4695), px(1695));
    Label1->setWordWrap(true);

    //: In red in the ending window (room: 265 pixels): %1 the trainer's passcode, which never changes.
    Label3 =
        label(this, QStringLiteral("Label3"), tr("Use passkey:  %1").arg(passcode()), windowfont, QColor(255, 0, 0));
    Label3->setGeometry(px(360), px(1560), px(3975), px(255));

    Picture1 = picturebox(this, QStringLiteral("Picture1"), twipsrect(2040, 2160, 495, 495));
    Picture1->setScaledContents(false); // the 32 x 32 trophy sits in the middle, unscaled
    Picture1->setAlignment(Qt::AlignCenter);
    Picture1->setPixmap(gamepicture(QStringLiteral("trophy")));

    QFont bold = windowfont;
    bold.setBold(true);
    Label2 = label(this, QStringLiteral("Label2"), QString(), bold, QColor(192, 192, 0));
    Label2->setGeometry(px(2055), px(2640), px(465), px(195));

    //: The button that closes the ending window (49 x 21 pixels); & marks its access key.
    Command1 = new QPushButton(tr("&Cool"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(px(3840), px(2820), px(735), px(315));
    connect(Command1, &QPushButton::clicked, this, &frmend::Command1_click);

    centreonscreen(this);
    load();
}

void frmend::load()
{
    // A name too long for the window ends in "…" (the screen reader hears it whole).
    const int room = width() - 2 * px(120);
    Label2->setText(Label2->fontMetrics().elidedText(mods.ridezuz.name, Qt::ElideRight, room));
    // Read with the window's other texts when it opens.
    //: What a screen reader says of the name under the trophy: %1 the chicken's name.
    const QString won = tr("Trophy won by %1").arg(mods.ridezuz.name);
    Label2->setAccessibleName(won);
    // A screen reader names the window for what it is; its title stays as it always was.
    //: What a screen reader calls the ending window: %1 "Trophy won by" and the chicken's name.
    setAccessibleName(tr("Zembrolt Tournament: %1").arg(won));
    // The name sizes itself and stays centred under the trophy.
    const int centre = Label2->geometry().center().x();
    Label2->adjustSize();
    Label2->move(qBound(0, centre - Label2->width() / 2, std::max(0, width() - Label2->width())), Label2->y());
    ontop(this);
    fadeback(this);
    nameaccessibly(this);
}

void frmend::Command1_click()
{
    // The window is a local variable of winmatch, so closing must not delete it.
    close();
}
