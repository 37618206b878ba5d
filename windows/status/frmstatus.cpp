#include "windows/status/frmstatus.h"

#include "core/cues.h"
#include "core/mods.h"
#include "core/rules.h"
#include "core/subs.h"
#include "platform/platform.h"
#include "windows/accessnames.h"
#include "windows/look.h"
#include "windows/pictures.h"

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
const int bonus = 720 - 15; // the weapon and armor bonuses on the attack and defense rows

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
    // nothing; Tab runs on down the enabled "+" buttons and back to OK.
    cmd[0]->setFocus();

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

    cheater->setVisible(r.edited == 1);

    for (int index = 1; index <= 3; ++index)
        cmd[index]->setEnabled(r.points > 0);
    if (r.attack == 100)
        cmd[1]->setEnabled(false);
    if (r.defense == 100)
        cmd[2]->setEnabled(false);
    if (r.speed == 100)
        cmd[3]->setEnabled(false);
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
    qint16* const stats[4] = {nullptr, &r.attack, &r.defense, &r.speed};
    *stats[index] = clamp16(*stats[index] + 1);
    checkstats();
    showstats();
}
