#include "windows/status/frmstatus.h"

#include "core/cues.h"
#include "core/mods.h"
#include "core/rules.h"
#include "core/subs.h"
#include "platform/platform.h"
#include "windows/accessnames.h"
#include "windows/announcer.h"
#include "windows/look.h"
#include "windows/pictures.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace {

const QColor green(0, 192, 0);

struct LabelRow {
    const char* name;
    int array, index; // Label1 or Label3, and the element
    int left, top;
    int right; // where the text must stop (twips): the next thing on its row, or the window's edge
    QColor colour;
    const char* tooltip;
};

const int edge = 2310 - 60;
const int button = 1200 - 15;
// The weapon and armor bonuses on the attack and defense rows, with a blank's
// width kept before them, so "A: 100" never runs into its "+ 0".
const int bonus = 720 - 75;

// Label1 0..8 (no 6), then Label3 0 and 1.
const LabelRow rows[10] = {
    //: The tool tips of the status card's values. "Ridezuz" is the game's own word for the fighting chicken.
    {"Label1_0", 1, 0, 120, 1680, bonus, silver, QT_TRANSLATE_NOOP("frmstatus", "Attack")},
    {"Label1_1", 1, 1, 120, 1920, bonus, silver, QT_TRANSLATE_NOOP("frmstatus", "Defense")},
    {"Label1_2", 1, 2, 120, 2160, button, silver, QT_TRANSLATE_NOOP("frmstatus", "Ridezuz Speed")},
    {"Label1_3", 1, 3, 120, 1320, edge, silver, QT_TRANSLATE_NOOP("frmstatus", "Tournament Wins")},
    {"Label1_4", 1, 4, 120, 2400, edge, silver, QT_TRANSLATE_NOOP("frmstatus", "Ridezuz Behavior")},
    {"Label1_5", 1, 5, 120, 960, edge, silver, QT_TRANSLATE_NOOP("frmstatus", "Ridezuz Hit Points")},
    {"Label1_7", 1, 7, 1680, 120, edge, silver, QT_TRANSLATE_NOOP("frmstatus", "Money")},
    {"Label1_8", 1, 8, 120, 2760, edge, silver, QT_TRANSLATE_NOOP("frmstatus", "Points")},
    {"Label3_0", 3, 0, 720, 1680, button, green, QT_TRANSLATE_NOOP("frmstatus", "Weapon Bonus")},
    {"Label3_1", 3, 1, 720, 1920, button, green, QT_TRANSLATE_NOOP("frmstatus", "Armor Bonus")},
};

QFont statfont()
{
    return arial(9.75, true);
}

QLabel* statlabel(QWidget* parent, const LabelRow& row)
{
    QLabel* label = textlabel(parent, QString::fromLatin1(row.name), QString(), statfont(), row.colour);
    label->move(px(row.left), px(row.top));
    label->setToolTip(frmstatus::tr(row.tooltip));
    return label;
}

QString number(qint16 value)
{
    return QString::number(value);
}

// The order Tab reads the card in, top to bottom: money, hit points, wins, then
// each stat with its "+", behavior and points (rows of the label table; -1..-3
// are the "+" buttons of attack, defense and speed).
const int readingorder[] = {6, 5, 3, 0, -1, 1, -2, 2, -3, 4, 7};

// The stats the "+" buttons raise, as a screen reader names them.
//: A stat in what a screen reader says of a "+" button ("Increase attack, now 5") and after an upgrade, where
//: its first letter is made a capital ("Attack now 6, points left 2.").
const char* const statnames[4] = {nullptr, QT_TRANSLATE_NOOP("frmstatus", "attack"),
                                  QT_TRANSLATE_NOOP("frmstatus", "defense"), QT_TRANSLATE_NOOP("frmstatus", "speed")};

} // namespace

frmstatus::frmstatus()
{
    setObjectName(QStringLiteral("frmstatus"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(px(2310), px(3345));
    setwindowfont(this);
    paintbackground(this, Qt::black);

    pic = picturebox(this, QStringLiteral("pic"), twipsrect(240, 120, 735, 735));
    //: The tool tip of the chicken's portrait on its status card.
    pic->setToolTip(tr("Ridezuz Portrait"));

    for (int row = 0; row < 10; ++row)
        rowlabel(row) = statlabel(this, rows[row]);
    Label1[6] = nullptr;
    // The stat labels take the keyboard in turn, so moving through the card
    // reads every value; the bonuses are read with their stats.
    for (int row = 0; row < 8; ++row) {
        rowlabel(row)->setFocusPolicy(Qt::TabFocus);
        rowlabel(row)->installEventFilter(this);
    }

    cheater =
        //: Shown in red on the status card of a chicken edited in the trainer; room: 65 x 17 pixels, bold.
        textlabel(this, QStringLiteral("cheater"), tr("Cheater!"), arial(9.75, true), QColor(255, 0, 0));
    cheater->setAlignment(Qt::AlignCenter);
    cheater->setGeometry(px(1200), px(480), px(975), px(255));
    cheater->setVisible(false);

    //: The tool tips of the status card's OK and its three "+" buttons.
    const char* const tips[4] = {QT_TR_NOOP("Exit"), QT_TR_NOOP("Upgrade Strength"), QT_TR_NOOP("Upgrade Defense"),
                                 QT_TR_NOOP("Upgrade Speed")};
    for (int index = 0; index < 4; ++index) {
        //: The button that closes the status card (137 x 13 pixels).
        auto* b = new QPushButton(index == 0 ? tr("OK") : QStringLiteral("+"), this);
        b->setObjectName(QStringLiteral("cmd%1").arg(index));
        b->setFont(arial(8.25));
        b->setToolTip(tr(tips[index]));
        if (index == 0) {
            b->setGeometry(px(120), px(3120), px(2055), px(195));
        } else {
            b->setGeometry(px(1200), px(1440 + 240 * index), px(255), px(195));
            b->setEnabled(false);
        }
        connect(b, &QPushButton::clicked, this, [this, index] { cmd_click(index); });
        cmd[index] = b;
    }
    // OK has the focus at first, so a stray Return closes the card and spends
    // nothing; Tab runs on down the card's values and the enabled "+" buttons
    // and back to OK.
    QWidget* previous = cmd[0];
    for (int place : readingorder) {
        QWidget* next = place < 0 ? static_cast<QWidget*>(cmd[-place]) : rowlabel(place);
        setTabOrder(previous, next);
        previous = next;
    }
    setTabOrder(previous, cmd[0]);
    cmd[0]->setFocus();
    news = new Announcer(this);

    centreonscreen(this);
    load();
}

void frmstatus::load()
{
    fadeback(this);
    ontop(this);
    //: The status card's title: %1 the chicken's name.
    setWindowTitle(plaintitle(tr("Status for: %1").arg(mods.ridezuz.name)));
    pic->setPixmap(portraitpicture(mods.ridezuz.portrait));
    showstats();
    nameaccessibly(this);
    playstatus();
}

void frmstatus::showstats()
{
    const Ridezuz& r = mods.ridezuz;
    const QString texts[10] = {
        //: The status card's attack (bold 10-point; room with "100": 35 pixels, so keep one letter): %1 the value.
        tr("A: %1").arg(number(r.attack)),
        //: The status card's defense (room with "100": 35 pixels, so keep one letter): %1 the value.
        tr("D: %1").arg(number(r.defense)),
        //: The status card's speed (room with "100": 71 pixels): %1 the value.
        tr("S: %1").arg(number(r.speed)),
        //: The status card's tournament wins (room with "999": 142 pixels): %1 the number.
        tr("Win(s): %1").arg(number(r.wins)),
        //: The status card's behavior, the chance the chicken obeys (room: 142 pixels): %1 the value.
        tr("B: %1").arg(number(r.behavior)),
        //: The status card's hit points (room: 142 pixels): %1 the hit points, %2 the most it can have.
        tr("HP: %1 / %2").arg(number(r.hp), number(r.maxhp)),
        QStringLiteral("$") + number(r.money),
        //: The status card's upgrade points to spend (room: 142 pixels): %1 the number.
        tr("Point(s): %1").arg(number(r.points)),
        QStringLiteral("+ ") + number(r.weaponbonus),
        QStringLiteral("+ ") + number(r.armorbonus),
    };
    for (int row = 0; row < 10; ++row)
        shownumber(rowlabel(row), texts[row], statfont(), px(rows[row].right));
    // Each at least three words long: a screen reader reads those of a
    // window's texts when the window opens.
    const QString spoken[10] = {
        //: What a screen reader says of a status card value: %1 the attack, %2 the weapon's bonus.
        tr("Attack: %1, weapon bonus %2").arg(number(r.attack), number(r.weaponbonus)),
        //: Spoken: %1 the defense, %2 the armor's bonus.
        tr("Defense: %1, armor bonus %2").arg(number(r.defense), number(r.armorbonus)),
        //: Spoken: %1 the speed.
        tr("Speed: %1 of 100").arg(number(r.speed)),
        //: Spoken: %1 the tournament wins.
        tr("Tournament wins: %1").arg(number(r.wins)),
        //: Spoken: %1 the behavior, the chance in a hundred that the chicken obeys.
        tr("Behavior: %1 of 100").arg(number(r.behavior)),
        //: Spoken: %1 the hit points, %2 the most it can have.
        tr("Hit points: %1 of %2").arg(number(r.hp), number(r.maxhp)),
        //: Spoken: %1 the money.
        tr("Money: %1 dollars").arg(number(r.money)),
        //: Spoken: %1 the upgrade points.
        tr("Points to spend: %1").arg(number(r.points)),
        // The bonuses, read with their stats, in two words: not read twice.
        //: Spoken of the weapon's bonus, read with the attack: %1 the bonus.
        tr("Weapon +%1").arg(number(r.weaponbonus)),
        //: Spoken of the armor's bonus, read with the defense: %1 the bonus.
        tr("Armor +%1").arg(number(r.armorbonus)),
    };
    for (int row = 0; row < 10; ++row)
        rowlabel(row)->setAccessibleName(spoken[row]);
    const qint16 bonuses[4] = {0, r.weaponbonus, r.armorbonus, 0};
    for (int index = 1; index <= 3; ++index) {
        //: What a screen reader says of a "+" button: %1 the stat ("attack"), %2 its value.
        QString name = tr("Increase %1, now %2").arg(tr(statnames[index]), number(*stat(index)));
        if (index < 3)
            //: Added to the "+" button's name for attack and defense: %1 the weapon's or armor's bonus.
            name += tr(", bonus %1").arg(number(bonuses[index]));
        cmd[index]->setAccessibleName(name);
    }

    cheater->setVisible(r.edited == 1);

    // A "+" that greys out under the keyboard hands it to OK.
    QWidget* focused = focusWidget();
    for (int index = 1; index <= 3; ++index)
        cmd[index]->setEnabled(r.points > 0);
    if (r.attack == 100)
        cmd[1]->setEnabled(false);
    if (r.defense == 100)
        cmd[2]->setEnabled(false);
    if (r.speed == 100)
        cmd[3]->setEnabled(false);
    if (focused && !focused->isEnabled())
        cmd[0]->setFocus();
}

QLabel*& frmstatus::rowlabel(int row)
{
    return rows[row].array == 1 ? Label1[rows[row].index] : Label3[rows[row].index];
}

void frmstatus::cmd_click(int index)
{
    if (index == 0) {
        close();
        return;
    }
    //: A yes/no box after a "+" on the status card (it costs one point of behavior and one upgrade point).
    if (!ask(tr("Increase this status by 1?"), tr("Increase Status?")))
        return;
    Ridezuz& r = mods.ridezuz;
    r.behavior = clamp16(r.behavior - 1);
    r.points = clamp16(r.points - 1);
    *stat(index) = clamp16(*stat(index) + 1);
    checkstats();
    showstats();
    QString stat = tr(statnames[index]);
    stat[0] = stat[0].toUpper();
    //: Spoken after an upgrade: %1 the stat, its first letter a capital ("Attack"), %2 its new value, %3 the
    //: upgrade points left.
    news->say(tr("%1 now %2, points left %3.").arg(stat, number(*this->stat(index)), number(r.points)));
}

qint16* frmstatus::stat(int index) const
{
    Ridezuz& r = mods.ridezuz;
    qint16* const stats[4] = {nullptr, &r.attack, &r.defense, &r.speed};
    return stats[index];
}

bool frmstatus::eventFilter(QObject* watched, QEvent* event)
{
    // A value that has the keyboard shows it in white.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        auto* label = static_cast<QLabel*>(watched);
        for (int row = 0; row < 8; ++row) {
            if (rowlabel(row) != label)
                continue;
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, event->type() == QEvent::FocusIn ? Qt::white : rows[row].colour);
            label->setPalette(palette);
        }
    }
    return QDialog::eventFilter(watched, event);
}
