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
    {"Label1_0", 1, 0, 120, 1680, bonus, silver, "Attack"},
    {"Label1_1", 1, 1, 120, 1920, bonus, silver, "Defense"},
    {"Label1_2", 1, 2, 120, 2160, button, silver, "Ridezuz Speed"},
    {"Label1_3", 1, 3, 120, 1320, edge, silver, "Tournament Wins"},
    {"Label1_4", 1, 4, 120, 2400, edge, silver, "Ridezuz Behavior"},
    {"Label1_5", 1, 5, 120, 960, edge, silver, "Ridezuz Hit Points"},
    {"Label1_7", 1, 7, 1680, 120, edge, silver, "Money"},
    {"Label1_8", 1, 8, 120, 2760, edge, silver, "Points"},
    {"Label3_0", 3, 0, 720, 1680, button, green, "Weapon Bonus"},
    {"Label3_1", 3, 1, 720, 1920, button, green, "Armor Bonus"},
};

QFont statfont()
{
    return arial(9.75, true);
}

QLabel* statlabel(QWidget* parent, const LabelRow& row)
{
    QLabel* label = textlabel(parent, QString::fromLatin1(row.name), QString(), statfont(), row.colour);
    label->move(px(row.left), px(row.top));
    label->setToolTip(QString::fromLatin1(row.tooltip));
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
const char* const statnames[4] = {nullptr, "attack", "defense", "speed"};

} // namespace

frmstatus::frmstatus()
{
    setObjectName(QStringLiteral("frmstatus"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(px(2310), px(3345));
    setwindowfont(this);
    paintbackground(this, Qt::black);

    pic = picturebox(this, QStringLiteral("pic"), twipsrect(240, 120, 735, 735));
    pic->setToolTip(QStringLiteral("Ridezuz Portrait"));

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
        textlabel(this, QStringLiteral("cheater"), QStringLiteral("Cheater!"), arial(9.75, true), QColor(255, 0, 0));
    cheater->setAlignment(Qt::AlignCenter);
    cheater->setGeometry(px(1200), px(480), px(975), px(255));
    cheater->setVisible(false);

    const char* const tips[4] = {"Exit", "Upgrade Strength", "Upgrade Defense", "Upgrade Speed"};
    for (int index = 0; index < 4; ++index) {
        auto* b = new QPushButton(index == 0 ? QStringLiteral("OK") : QStringLiteral("+"), this);
        b->setObjectName(QStringLiteral("cmd%1").arg(index));
        b->setFont(arial(8.25));
        b->setToolTip(QString::fromLatin1(tips[index]));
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
    setWindowTitle(plaintitle(QStringLiteral("Status for: ") + mods.ridezuz.name));
    pic->setPixmap(portraitpicture(mods.ridezuz.portrait));
    showstats();
    nameaccessibly(this);
    playstatus();
}

void frmstatus::showstats()
{
    const Ridezuz& r = mods.ridezuz;
    const QString texts[10] = {
        QStringLiteral("A: ") + number(r.attack),
        QStringLiteral("D: ") + number(r.defense),
        QStringLiteral("S: ") + number(r.speed),
        QStringLiteral("Win(s): ") + number(r.wins),
        QStringLiteral("B: ") + number(r.behavior),
        QStringLiteral("HP: ") + number(r.hp) + QStringLiteral(" / ") + number(r.maxhp),
        QStringLiteral("$") + number(r.money),
        QStringLiteral("Point(s): ") + number(r.points),
        QStringLiteral("+ ") + number(r.weaponbonus),
        QStringLiteral("+ ") + number(r.armorbonus),
    };
    for (int row = 0; row < 10; ++row)
        shownumber(rowlabel(row), texts[row], statfont(), px(rows[row].right));
    // Each at least three words long: a screen reader reads those of a
    // window's texts when the window opens.
    const QString spoken[10] = {
        QStringLiteral("Attack: ") + number(r.attack) + QStringLiteral(", weapon bonus ") + number(r.weaponbonus),
        QStringLiteral("Defense: ") + number(r.defense) + QStringLiteral(", armor bonus ") + number(r.armorbonus),
        QStringLiteral("Speed: ") + number(r.speed) + QStringLiteral(" of 100"),
        QStringLiteral("Tournament wins: ") + number(r.wins),
        QStringLiteral("Behavior: ") + number(r.behavior) + QStringLiteral(" of 100"),
        QStringLiteral("Hit points: ") + number(r.hp) + QStringLiteral(" of ") + number(r.maxhp),
        QStringLiteral("Money: ") + number(r.money) + QStringLiteral(" dollars"),
        QStringLiteral("Points to spend: ") + number(r.points),
        // The bonuses, read with their stats, in two words: not read twice.
        QStringLiteral("Weapon +") + number(r.weaponbonus),
        QStringLiteral("Armor +") + number(r.armorbonus),
    };
    for (int row = 0; row < 10; ++row)
        rowlabel(row)->setAccessibleName(spoken[row]);
    const qint16 bonuses[4] = {0, r.weaponbonus, r.armorbonus, 0};
    for (int index = 1; index <= 3; ++index) {
        QString name = QStringLiteral("Increase ") + QLatin1String(statnames[index]) + QStringLiteral(", now ")
                       + number(*stat(index));
        if (index < 3)
            name += QStringLiteral(", bonus ") + number(bonuses[index]);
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
    if (!ask(QStringLiteral("Increase this status by 1?"), QStringLiteral("Increase Status?")))
        return;
    Ridezuz& r = mods.ridezuz;
    r.behavior = clamp16(r.behavior - 1);
    r.points = clamp16(r.points - 1);
    *stat(index) = clamp16(*stat(index) + 1);
    checkstats();
    showstats();
    QString stat = QLatin1String(statnames[index]);
    stat[0] = stat[0].toUpper();
    news->say(stat + QStringLiteral(" now ") + number(*this->stat(index)) + QStringLiteral(", points left ")
              + number(r.points) + QLatin1Char('.'));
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
