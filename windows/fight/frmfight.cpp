#include "windows/fight/frmfight.h"

#include "core/blows.h"
#include "core/cues.h"
#include "core/mods.h"
#include "core/rules.h"
#include "core/subs.h"
#include "windows/accessnames.h"
#include "windows/announcer.h"
#include "windows/ending/winmatch.h"
#include "windows/fight/framepacer.h"
#include "windows/fight/hitpoints.h"
#include "windows/fight/messageline.h"
#include "windows/fight/turngauge.h"
#include "windows/look.h"
#include "windows/pictures.h"
#include "windows/shownonly.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <limits>

namespace {

// A transparent label in the game's silver lettering.
QLabel* silverlabel(QWidget* parent, const QString& name, const QString& text, const QFont& font, int left, int top)
{
    QLabel* label = textlabel(parent, name, text, font, silver);
    label->move(px(left), px(top));
    label->adjustSize();
    return label;
}

// Labels that size themselves to their text.
void settext(QLabel* label, const QString& text)
{
    label->setText(text);
    label->adjustSize();
}

// Where the column of buttons begins (twips): a fighter's name stops short of it.
constexpr int buttonsleft = 2880;

// "Name: " and the fighter's name; a name too long for its place ends in "…"
// (only a name is ever shortened, never a number).
void showname(QLabel* label, const QString& name)
{
    const int room = px(buttonsleft - 60) - label->x();
    //: A fighter's name in the fight window, under its portrait (about 180 pixels; a long name is cut with "…"):
    //: %1 the name.
    const QString text = frmfight::tr("Name: %1").arg(name);
    settext(label, label->fontMetrics().elidedText(text, Qt::ElideRight, room));
}

QLabel* portrait(QWidget* parent, const QString& name, int top)
{
    QLabel* pic = picturebox(parent, name, twipsrect(240, top, 735, 735));
    //: The tool tip of a fighter's portrait. "Ridezuz" is the game's own word for a fighting chicken.
    pic->setToolTip(frmfight::tr("Ridezuz Portrait"));
    return pic;
}

TurnGauge* gauge(QWidget* parent, const QString& name, int top)
{
    auto* bar = new TurnGauge(parent, name);
    bar->setGeometry(px(120), px(top), px(1455), px(135));
    return bar;
}

// No button of a fight ever holds the keyboard, so a stray Return or Space (a
// second Return after "Are you sure?", a repeating key) presses nothing; the
// access keys (Alt+K, Alt+P, Alt+C, Alt+S, Alt+A, and Alt+M for "-") press
// them all the same.
QPushButton* button(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                    int height)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(px(left), px(top), px(width), px(height));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QString hptext(qint16 hp)
{
    //: A fighter's hit points under its portrait (bold, left of the turn gauge's 97 pixels): %1 the number.
    return frmfight::tr("HP:   %1").arg(hp);
}

// A hit-point label keeps one box, wide enough for any hit points: a blow
// changes its text and asks nothing of the window's layout.
QLabel* hplabel(QWidget* parent, const QString& name, const QString& text, const QFont& font, int top)
{
    auto* label = new HitPoints(parent, name, font, silver);
    label->move(px(120), px(top));
    QSize box;
    for (const qint16 hp : {std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()}) {
        label->setText(hptext(hp));
        box = box.expandedTo(label->sizeHint());
    }
    label->setFixedSize(box);
    label->setText(text);
    return label;
}

} // namespace

frmfight::frmfight()
{
    setObjectName(QStringLiteral("frmfight"));
    //: The fight window's title (the window has no frame: the title is what a task bar or a screen reader shows).
    setWindowTitle(tr("FIGHT!"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(px(3825), px(3570));
    setwindowfont(this);
    paintbackground(this, Qt::black);

    const QFont labelfont = arial(9.75, true);
    pic[0] = portrait(this, QStringLiteral("pic0"), 360);
    //: Shown only for a moment, until the fighter's hit points fill it in.
    Label1[0] = hplabel(this, QStringLiteral("Label1_0"), tr("HP:"), labelfont, 1200);
    //: Shown only for a moment, until the fighter's name fills it in.
    Label1[4] = silverlabel(this, QStringLiteral("Label1_4"), tr("Name:"), labelfont, 120, 1440);
    bar1 = gauge(this, QStringLiteral("bar1"), 1680);
    pic[1] = portrait(this, QStringLiteral("pic1"), 2040);
    Label1[1] = hplabel(this, QStringLiteral("Label1_1"), tr("HP:"), labelfont, 2880);
    Label1[5] = silverlabel(this, QStringLiteral("Label1_5"), tr("Name:"), labelfont, 120, 3120);
    bar2 = gauge(this, QStringLiteral("bar2"), 3360);
    //: The heading left of the fight's buttons (room: 64 pixels, in bold 8-point type).
    Label1[2] = silverlabel(this, QStringLiteral("Label1_2"), tr("Actions:"), arial(8.25, true), 1920, 360);
    Label1[3] = nullptr;

    txt = new MessageLine(this, arial(9.75), silver);
    txt->setObjectName(QStringLiteral("txt"));
    txt->move(px(1800), px(2160));
    // Its box never changes: a new message asks nothing of the window's layout.
    txt->setFixedSize(px(1815), px(735));

    const char* const actions[3] = {
        //: A fight button: 49 x 17 pixels, so keep it short; & marks its access key.
        QT_TR_NOOP("&Kick"),
        //: A fight button (only once the chicken has learnt Pecking): 49 x 17 pixels; & marks its access key.
        QT_TR_NOOP("&Peck"),
        //: A fight button (only once the chicken has learnt Combos): 49 x 17 pixels, so keep it short ("Kombo");
        //: & marks its access key.
        QT_TR_NOOP("&Combo"),
    };
    for (int index = 0; index < 3; ++index) {
        cmd[index] = button(this, QStringLiteral("cmd%1").arg(index), tr(actions[index]), buttonsleft,
                            360 + 360 * index, 735, 255);
        cmd[index]->setEnabled(false);
        connect(cmd[index], &QPushButton::clicked, this, [this, index] { cmd_click(index); });
    }
    //: The fight button that ends a practice bout: 49 x 17 pixels; & marks its access key.
    Command1 = button(this, QStringLiteral("Command1"), tr("&Stop"), buttonsleft, 1440, 735, 255);
    Command1->setVisible(false);
    // Only a practice bout shows Stop; hidden, nothing can press it.
    enabledwhileshown(Command1);
    connect(Command1, &QPushButton::clicked, this, &frmfight::Command1_click);

    //: The fight's toggle that lets the chicken choose its blows: 49 x 17 pixels; & marks its access key.
    autotoggle = button(this, QStringLiteral("auto"), tr("&Auto"), buttonsleft, 1800, 735, 255);
    autotoggle->setCheckable(true);
    QPalette menubar = autotoggle->palette();
    menubar.setColor(QPalette::Button, QApplication::palette("QMenuBar").color(QPalette::Window));
    menubar.setColor(QPalette::ButtonText, Qt::black);
    autotoggle->setPalette(menubar);
    // Setting the toggle from the game runs its handler too, as a click does.
    connect(autotoggle, &QPushButton::toggled, this, &frmfight::auto_click);

    Command2 = button(this, QStringLiteral("Command2"), QStringLiteral("-"), 3600, 0, 255, 195);
    Command2->setShortcut(QKeySequence(Qt::ALT | Qt::Key_M));
    connect(Command2, &QPushButton::clicked, this, &frmfight::Command2_click);

    news = new Announcer(this);

    tmr1 = precisetimer(this, QStringLiteral("tmr1"));
    tmr2 = precisetimer(this, QStringLiteral("tmr2"));
    tmr3 = precisetimer(this, QStringLiteral("tmr3"), 1000);
    tmr4 = precisetimer(this, QStringLiteral("tmr4"), 1000);
    connect(tmr1, &QTimer::timeout, this, &frmfight::tmr1_tick);
    connect(tmr2, &QTimer::timeout, this, &frmfight::tmr2_tick);
    connect(tmr3, &QTimer::timeout, this, &frmfight::tmr3_tick);
    connect(tmr4, &QTimer::timeout, this, &frmfight::tmr4_tick);

    // The gauges step up to two hundred times a second: the screen gets one
    // frame per refresh.
    new FramePacer(this);

    centreonscreen(this);
    load();
}

void frmfight::load()
{
    ontop(this);
    fadeback(this);
    const Ridezuz& chicken = mods.ridezuz;
    const Opponent& opponent = mods.opponent;
    pic[0]->setPixmap(portraitpicture(chicken.portrait));
    pic[1]->setPixmap(portraitpicture(opponent.portrait));
    showhp();
    showname(Label1[4], chicken.name);
    showname(Label1[5], opponent.name);
    tmr1->setInterval((101 - chicken.speed) * 10);
    tmr2->setInterval((101 - opponent.speed) * 10);
    tmr2->start();
    tmr1->start();
    nameaccessibly(this);
    //: The fight's first message: %1 the player's chicken, %2 its opponent.
    message(tr("%1 VS %2").arg(chicken.name, opponent.name));
    // After the match is announced, so a screen reader hears "Auto on." next.
    if (mods.autofight == 1)
        autotoggle->setChecked(true);
}

void frmfight::showhp()
{
    Label1[0]->setText(hptext(mods.ridezuz.hp));
    Label1[1]->setText(hptext(mods.opponent.hp));
}

void frmfight::tmr1_tick()
{
    bar1->setValue(bar1->value() + 1);
    if (bar1->value() != 10)
        return;
    tmr1->stop();
    const Ridezuz& chicken = mods.ridezuz;
    if (rndint(1, 100) > chicken.behavior) {
        //: The fight's message line (about 121 x 49 pixels): %1 the player's chicken, which disobeys this turn.
        message(tr("%1 refuses to fight.").arg(chicken.name));
        newturn();
        return;
    }
    if (!autotoggle->isChecked()) {
        cmd[0]->setEnabled(true);
        if (chicken.pecking)
            cmd[1]->setEnabled(true);
        if (chicken.combos)
            cmd[2]->setEnabled(true);
        yourturn();
        return;
    }
    int action = rndint(1, 3);
    while ((action == 2 && !chicken.pecking) || (action == 3 && !chicken.combos))
        action = rndint(1, 3);
    act(action - 1);
}

void frmfight::tmr2_tick()
{
    bar2->setValue(bar2->value() + 1);
    if (bar2->value() != 10)
        return;
    bar2->setValue(1);
    const Opponent& opponent = mods.opponent;
    if (rndint(1, 100) > opponent.behavior) {
        //: The fight's message line: %1 the opponent, which lets its turn pass.
        message(tr("%1 refused to fight.").arg(opponent.name));
        return;
    }
    opponentblow();
}

void frmfight::tmr3_tick()
{
    tmr3->stop();
    close();
    if (mods.tournament == Tournament::practice)
        mods.tournament = Tournament::none;
    winmatch();
}

void frmfight::tmr4_tick()
{
    tmr3->stop(); // tmr3, not tmr4, as it always was: the close below stops tmr4 with the other timers
    close();
    checkstats();
}

void frmfight::cmd_click(int index)
{
    if (decided())
        return;
    act(index);
}

void frmfight::act(int index)
{
    newturn();
    chickenblow(index);
}

void frmfight::auto_click()
{
    if (decided())
        return;
    mods.autofight = autotoggle->isChecked() ? 1 : 0;
    //: Spoken by a screen reader when the Auto toggle is switched on or off ("Auto" as on its button).
    news->say(autotoggle->isChecked() ? tr("Auto on.") : tr("Auto off."));
}

void frmfight::Command1_click()
{
    // Hidden outside practice, and out of play once the match is decided: a
    // second knockout would count a second win.
    if (!Command1->isEnabled() || decided())
        return;
    mods.blowdamage = 999;
    landblow();
}

void frmfight::Command2_click()
{
    showMinimized();
}

void frmfight::newturn()
{
    bar1->setValue(1);
    tmr1->start();
    for (QPushButton* action : cmd)
        action->setEnabled(false);
    showhp();
}

void frmfight::chickenblow(int index)
{
    mods.blowdamage = chickenroll(index);
    if (mods.blowdamage >= 1)
        landblow();
    else
        missblow();
}

void frmfight::landblow()
{
    Opponent& opponent = mods.opponent;
    const QString& name = mods.ridezuz.name;
    opponent.hp = qint16(opponent.hp - mods.blowdamage);
    const QString blow = blowtext(true, name, opponent.name, mods.blowdamage);
    txt->setText(blow);
    newturn();
    playhit();
    if (opponent.hp < 1) {
        decide(tmr3);
        //: The fight's message line at the end of a match: %1 the winner's name.
        txt->setText(tr("%1 wins the match!").arg(name));
        report(blow, txt->text());
        return;
    }
    report(blow);
}

void frmfight::missblow()
{
    playblock();
    const QString blow = blowtext(false, mods.ridezuz.name, mods.opponent.name, mods.blowdamage);
    txt->setText(blow);
    newturn();
    report(blow);
}

void frmfight::opponentblow()
{
    Ridezuz& chicken = mods.ridezuz;
    const Opponent& opponent = mods.opponent;
    mods.blowdamage = opponentroll();
    if (mods.blowdamage >= 1) {
        chicken.hp = qint16(chicken.hp - mods.blowdamage);
        const QString blow = blowtext(true, opponent.name, chicken.name, mods.blowdamage);
        txt->setText(blow);
        playhit();
        Label1[0]->setText(hptext(chicken.hp));
        if (chicken.hp < 1) {
            decide(tmr4);
            // The line keeps the blow; the result is only spoken.
            report(blow, tr("%1 wins the match!").arg(opponent.name));
            return;
        }
        report(blow);
    } else {
        playblock();
        const QString blow = blowtext(false, opponent.name, chicken.name, mods.blowdamage);
        txt->setText(blow);
        report(blow);
    }
}

void frmfight::decide(QTimer* pause)
{
    tmr1->stop();
    tmr2->stop();
    pause->start();
    // The match takes no more orders: its pause runs out, whatever is pressed.
    for (QPushButton* control : {cmd[0], cmd[1], cmd[2], Command1, autotoggle})
        control->setEnabled(false);
}

bool frmfight::decided() const
{
    // Auto is open to the player for the whole match: only its end closes it.
    return !autotoggle->isEnabled();
}

void frmfight::message(const QString& text)
{
    txt->setText(text);
    txt->setAccessibleDescription(text);
    news->say(text);
}

void frmfight::report(const QString& blow, const QString& result)
{
    const Ridezuz& chicken = mods.ridezuz;
    const Opponent& opponent = mods.opponent;
    //: Spoken by a screen reader after each blow: %1 the player's chicken, %2 its hit points, %3 the opponent,
    //: %4 the opponent's hit points.
    QString said = blow + QLatin1Char(' ')
                   + tr("%1 HP %2, %3 HP %4.")
                         .arg(chicken.name, QString::number(chicken.hp), opponent.name, QString::number(opponent.hp));
    if (!result.isEmpty())
        said += QLatin1Char(' ') + result;
    txt->setAccessibleDescription(txt->text());
    news->say(said);
}

void frmfight::yourturn()
{
    QStringList actions;
    for (QPushButton* action : cmd)
        if (action->isEnabled())
            actions << action->text().remove(QLatin1Char('&'));
    //: Spoken by a screen reader when the player's chicken may act: %1 the buttons it may press, "Kick, Peck".
    news->say(tr("Your turn: %1.").arg(actions.join(QStringLiteral(", "))));
}
