#include "core/subs.h"

#include "core/menus.h"
#include "core/mods.h"
#include "platform/platform.h"
#include "sound/cues.h"

#include <QAction>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

int rndint(int lo, int span)
{
    platform().reseed(platform().timeofday());
    const double r = platform().random();
    return lo + static_cast<int>(std::floor(span * r));
}

void apppath()
{
    QString folder = platform().gamefolder();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    mods.gamepath = folder;
}

QString shortpath(const QString& path)
{
    return QFileInfo::exists(path) ? path : QString();
}

void ontop(QWidget* window)
{
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

void fadeback(QWidget* window)
{
    // 256 bands from blue 255 at the top to blue 0 at the bottom, drawn once on
    // a picture of the window's size that stays its background (a gradient
    // brush would be worked out again at every repaint, and the fight repaints
    // its gauges a hundred times a second).
    const QSize size = window->size();
    QPixmap backdrop(size);
    QPainter painter(&backdrop);
    for (int band = 0; band < 256; ++band) {
        const int top = band * size.height() / 256;
        const int bottom = (band + 1) * size.height() / 256;
        painter.fillRect(0, top, size.width(), std::max(bottom - top, 1), QColor(0, 0, 255 - band));
    }
    painter.end();
    QPalette palette = window->palette();
    palette.setBrush(QPalette::Window, QBrush(backdrop));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

namespace {

void enable(const char* name, bool on = true)
{
    menus::item(QString::fromLatin1(name))->setEnabled(on);
}

const char* const weaponitems[7] = {nullptr, "mnuwoodclaw", "mnucopperclaw", "mnusilverclaw",
                                    "mnugoldclaw", "mnudiamondclaw", "mnudragonclaw"};
const char* const armoritems[7] = {nullptr, "mnucloth", "mnurubber", "mnuleather",
                                   "mnuhard", "mnudiamond", "mnudragonscales"};

void check(const char* name, bool on)
{
    menus::item(QString::fromLatin1(name))->setChecked(on);
}

bool iskind(qint16 kind)
{
    return kind >= 1 && kind <= 6;
}

} // namespace

void lockmenus()
{
    enable("mnusave", false);
    enable("mnuexport", false);
    // Locking the top-level menus themselves also silences their items' shortcuts.
    enable("mnutrain", false);
    enable("mnustore", false);
    enable("mnutournament", false);
    enable("mnustate", false);
    enable("mnunation", false);
    enable("mnuworld", false);
    menus::item(QStringLiteral("mnuuniverse"))->setVisible(false);
    enable("mnuhowtogettrainer", false);
}

void unlockmenus()
{
    for (const char* name : {"mnusave", "mnuexport", "mnutrain", "mnustore", "mnutournament", "mnuhowtogettrainer"})
        enable(name);
    const qint16 wins = mods.ridezuz.wins;
    if (wins > 9)
        enable("mnustate");
    if (wins > 24)
        enable("mnunation");
    if (wins > 49)
        enable("mnuworld");
    if (wins > 149)
        menus::item(QStringLiteral("mnuuniverse"))->setVisible(true);
    CHECK();
}

void CHECK()
{
    for (int kind = 1; kind <= 6; ++kind) {
        check(weaponitems[kind], false);
        check(armoritems[kind], false);
    }
    check("mnulearnpecking", false);
    check("mnucombos", false);
    const Ridezuz& r = mods.ridezuz;
    if (iskind(r.weapon))
        check(weaponitems[r.weapon], true);
    if (iskind(r.armor))
        check(armoritems[r.armor], true);
    if (r.pecking)
        check("mnulearnpecking", true);
    if (r.combos)
        check("mnucombos", true);
}

void checkstats()
{
    Ridezuz& r = mods.ridezuz;
    if (r.maxhp > 999)
        r.maxhp = 999;
    if (r.money > 9990)
        r.money = 9990;
    if (r.hp > r.maxhp)
        r.hp = r.maxhp;
    if (r.hp < 1 && mods.tournament != 1) {
        playdie();
        platform().msgbox(QStringLiteral("Your chicken has died."), QStringLiteral("Poor ") + r.name,
                          Buttons::ok, Icon::none);
        lockmenus();
    }
    if (r.hp < 1 && mods.tournament == 1) {
        playdie();
        platform().msgbox(QStringLiteral("Your chicken as died.  Good thing it was only for practice."),
                          QStringLiteral("Poor ") + r.name, Buttons::ok, Icon::none);
        r.hp = mods.savedhp;
    }
    if (r.behavior < 1)
        r.behavior = 1;
    if (r.behavior > 100)
        r.behavior = 100;
    if (r.defense > 100)
        r.defense = 100;
    if (r.attack > 100)
        r.attack = 100;
    if (r.speed > 100)
        r.speed = 100;
    if (r.wins > 999)
        r.wins = 999;
    if (r.points > 100)
        r.points = 100;
    if (iskind(r.weapon))
        r.weaponbonus = equipmentbonus[r.weapon];
    if (iskind(r.armor))
        r.armorbonus = equipmentbonus[r.armor];
}
