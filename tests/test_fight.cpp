// The fight window: its load, the two turn gauges, manual and automatic play,
// the blows with their rolls, texts and cues, and how a match ends.

#include "harness.h"
#include "scriptedblows.h"

#include "core/blows.h"

#include "windows/fight/frmfight.h"
#include "windows/fight/messageline.h"
#include "windows/fight/turngauge.h"
#include "windows/look.h"
#include "windows/pictures.h"
#include "windows/title/frmtitle.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>
#include <functional>

namespace {

// Runs a match in a modal showing of the fight window while body acts in it.
void fight(const std::function<void(frmfight*)>& body)
{
    // The handler is found by the window's name and has to be registered before the window is
    // shown. Capturing by reference is sound because showmodal runs the handler before this
    // function returns.
    scripted().onmodal(QStringLiteral("frmfight"), [&](QDialog* w) { body(static_cast<frmfight*>(w)); });
    // The window takes names, hit points and speeds from mods as it loads, so a test has to set
    // those before it calls fight().
    frmfight window;
    platform().showmodal(&window);
}

// Ticks the chicken's gauge up to 9; the next tick is its turn.
void charge(frmfight* w)
{
    // A gauge starts at 1, so eight ticks bring it to 9. The ticks are called directly and no
    // event loop runs between them, so the window's own timers cannot add one.
    for (int tick = 0; tick < 8; ++tick)
        w->tmr1_tick();
}

void chargeopponent(frmfight* w)
{
    // The opponent's gauge counts in the same way but on its own timer and bar, so charging one
    // side leaves the other where it was.
    for (int tick = 0; tick < 8; ++tick)
        w->tmr2_tick();
}

QList<bool> enabledbuttons(frmfight* w)
{
    // The order is Kick, Peck, Combo, the same as the numbers cmd_click takes.
    return {w->cmd[0]->isEnabled(), w->cmd[1]->isEnabled(), w->cmd[2]->isEnabled()};
}

QString lastcue()
{
    // The search runs from the end because boxes and modal showings are logged among the cues.
    // With no cue at all the result is an empty string, which matches no file.
    for (int i = scripted().events.size() - 1; i >= 0; --i)
        if (scripted().events[i].startsWith(QLatin1String("cue ")))
            return scripted().events[i];
    return QString();
}

// The close a window system sends to a window (Alt+F4, say), not the game's own.
void windowsystemclose(QWidget* w)
{
    QCloseEvent close;
    // Qt marks events that come from the window system as spontaneous. This one is built by hand,
    // so the mark has to be set here for the window to take it as such.
    QSpontaneKeyEvent::setSpontaneous(&close);
    // QWidget::event is protected, while QObject::event is public and virtual; going through the
    // base class still reaches the window's own handling.
    static_cast<QObject*>(w)->event(&close);
}

} // namespace

class FightTest : public QObject {
    Q_OBJECT

private slots:
    // The fighters of every case; the damage formula's table reads its bounds
    // from them: kick 17 against 5, peck 7 against 5, combo 14 against 11, the
    // opponent 6 against 7.
    void init()
    {
        freshgame();
        givechicken();
        Ridezuz& r = mods.ridezuz;
        // The numbers fit the bounds listed above: attack 10 and weaponbonus 7 add up to the
        // Kick's 17, defense 4 and armorbonus 3 to the 7 that meets the opponent's blow. Changing
        // them shifts the bounds that later rows spell out.
        r.attack = 10;
        r.defense = 4;
        r.weaponbonus = 7;
        r.armorbonus = 3;
        r.speed = 50;
        // The chicken obeys when a draw from 1 to 100 is at most this, so 60 obeys and 61 refuses.
        r.behavior = 60;
        r.hp = 20;
        r.maxhp = 20;
        // After the name come 100 hit points, a strength bound of 6, a resistance bound of 5,
        // speed 95, obedience up to 80 and portrait 7.
        mods.opponent = {QStringLiteral("Spud"), 100, 6, 5, 95, 80, 7};
        mods.tournament = Tournament::city;
    }

    // A name too long for its place ends in "…" before the buttons; a name that
    // fits shows whole.
    void longnamesstopbeforethebuttons()
    {
        mods.ridezuz.name = QString(300, QLatin1Char('k'));
        fight([&](frmfight* w) {
            QLabel* name = w->Label1[4];
            QVERIFY(name->text().startsWith(QStringLiteral("Name: kkk")));
            QVERIFY(name->text().endsWith(QChar(0x2026)));
            // Command1 is hidden in a city match, but its place still counts, since a practice
            // match shows it there.
            QVERIFY(name->geometry().right() < w->Command1->x());
            QCOMPARE(w->Label1[5]->text(), QStringLiteral("Name: Spud"));
        });
    }

    // The message line fits what it says: a long name wraps inside itself, the
    // lettering shrinks only when the lines would not fit the box, and nothing
    // of the text is left out.
    void messagelinefits_data()
    {
        // Both long names have twenty letters; only the width of the letters differs. The
        // shrinking therefore has to come from measuring the text and not from counting it.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("shrinks");
        QTest::newRow("twenty wide letters") << QString(20, QLatin1Char('W')) << true;
        QTest::newRow("twenty letters") << "Kikikikikikikikikiki" << false;
        QTest::newRow("a short name") << "Kiki" << false;
    }
    void messagelinefits()
    {
        QFETCH(QString, name);
        QFETCH(bool, shrinks);
        mods.ridezuz.name = name;
        mods.opponent.name = QStringLiteral("Mohammad");
        fight([&](frmfight* w) {
            // landblow is called directly with the damage already set, so there are no strength
            // and resistance rolls. Only the text, number 2, and the hit cue are drawn.
            mods.blowdamage = 99;
            scripted().drawint(2, 1, 3);
            scripted().drawint(1, 1, 5);
            w->landblow();
            auto* line = static_cast<MessageLine*>(w->txt);
            QCOMPARE(line->text(), name + QStringLiteral(" whacks Mohammad for 99 point(s)!"));
            const QStringList lines = line->shownlines();
            // Joining without a separator must give back the full text, so the lines keep the
            // blanks at which they were broken.
            QCOMPARE(lines.join(QString()), line->text());
            const QFontMetricsF metrics(line->shownfont(), line);
            // The blank at a break may hang over the edge without being seen, so it is trimmed
            // before the width is measured.
            for (const QString& shown : lines)
                QVERIFY2(metrics.horizontalAdvance(shown.trimmed()) <= line->width(), qPrintable(shown));
            QVERIFY(lines.size() * metrics.height() <= line->height());
            QCOMPARE(line->shownfont().pointSizeF() < line->font().pointSizeF(), shrinks);
        });
    }

    // The lettering follows the text and the box: a line that had to shrink
    // for one text is drawn full size again for a shorter one or a larger box.
    void messagelinefollowsitstext()
    {
        // The window is declared before its child line, so the line is destroyed first. In the
        // other order the window would delete a child that lives on the stack.
        QWidget window;
        MessageLine line(&window, arial(9.75), Qt::white);
        line.setFixedSize(px(1815), px(735));
        const QString longtext = QString(20, QLatin1Char('W')) + QStringLiteral(" whacks Mohammad for 99 point(s)!");
        // The text goes long, short and long again, then the box grows. Full size has to return
        // each time, so the lettering must be worked out from font() and not from the last
        // shrunken size. Neither widget is ever shown, so this must hold without a paint.
        line.setText(longtext);
        QVERIFY(line.shownfont().pointSizeF() < line.font().pointSizeF());
        line.setText(QStringLiteral("Kiki blocks!"));
        QCOMPARE(line.shownfont().pointSizeF(), line.font().pointSizeF());
        line.setText(longtext);
        QVERIFY(line.shownfont().pointSizeF() < line.font().pointSizeF());
        line.setFixedSize(px(5000), px(2000));
        QCOMPARE(line.shownfont().pointSizeF(), line.font().pointSizeF());
    }

    // The interval is (101 - speed) times 10 milliseconds: speed 50 gives 510, 95 gives 60, and
    // the ends 100 and 1 give 10 and 1000. A faster fighter thus fills its gauge sooner.
    void load_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("opponentspeed");
        QTest::addColumn<int>("interval1");
        QTest::addColumn<int>("interval2");
        QTest::newRow("50 against 95") << 50 << 95 << 510 << 60;
        QTest::newRow("fastest against slowest") << 100 << 1 << 10 << 1000;
    }
    void load()
    {
        QFETCH(int, speed);
        QFETCH(int, opponentspeed);
        mods.ridezuz.speed = qint16(speed);
        mods.opponent.speed = qint16(opponentspeed);
        // A label left to guess its format would show this name in italics without the tags. The
        // plain text format keeps what the player typed.
        mods.ridezuz.name = QStringLiteral("<i>Kiki</i>");
        fight([&](frmfight* w) {
            QCOMPARE(w->Label1[0]->text(), QStringLiteral("HP:   20"));
            QCOMPARE(w->Label1[1]->text(), QStringLiteral("HP:   100"));
            QCOMPARE(w->Label1[4]->text(), QStringLiteral("Name: <i>Kiki</i>"));
            QCOMPARE(w->Label1[4]->textFormat(), Qt::PlainText);
            QCOMPARE(w->Label1[5]->text(), QStringLiteral("Name: Spud"));
            QCOMPARE(w->txt->text(), QStringLiteral("<i>Kiki</i> VS Spud"));
            QCOMPARE(w->txt->textFormat(), Qt::PlainText);
            QTEST(w->tmr1->interval(), "interval1");
            QTEST(w->tmr2->interval(), "interval2");
            // Qt's default coarse timers may be off by some five percent, and the race between the
            // gauges depends on their intervals.
            for (QTimer* t : {w->tmr1, w->tmr2, w->tmr3, w->tmr4})
                QCOMPARE(t->timerType(), Qt::PreciseTimer);
            QVERIFY(w->tmr1->isActive() && w->tmr2->isActive());
            // These two run the pause after a match: tmr3 after a win, tmr4 after a loss. Neither
            // may run while both sides stand.
            QVERIFY(!w->tmr3->isActive() && !w->tmr4->isActive());
            QCOMPARE(w->tmr3->interval(), 1000);
            QCOMPARE(w->bar1->value(), 1);
            QCOMPARE(w->bar2->value(), 1);
            QCOMPARE(enabledbuttons(w), QList<bool>({false, false, false}));
            QVERIFY(!w->Command1->isVisible());
            QVERIFY(!w->autotoggle->isChecked());
            // Equal cache keys mean that both pixmaps share the same data, so this compares the
            // pictures without looking at pixels.
            QCOMPARE(w->pic[0]->pixmap().cacheKey(), portraitpicture(4).cacheKey());
            QCOMPARE(w->pic[1]->pixmap().cacheKey(), portraitpicture(7).cacheKey());
            QVERIFY(w->windowFlags().testFlag(Qt::FramelessWindowHint));
            QVERIFY(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        });
        // The showing is the sole event, so loading plays no cue and opens no box.
        QCOMPARE(scripted().events, QStringList{QStringLiteral("modal frmfight")});
    }

    // Kick needs no learning, while Peck and Combo each follow their own flag. The draws 60 and 61
    // lie on either side of the chicken's behavior of 60.
    void manualturn_data()
    {
        QTest::addColumn<bool>("pecking");
        QTest::addColumn<bool>("combos");
        QTest::addColumn<int>("obedience");
        QTest::addColumn<QList<bool>>("enabled");
        QTest::newRow("kick only") << false << false << 60 << QList<bool>{true, false, false};
        QTest::newRow("pecking learned") << true << false << 1 << QList<bool>{true, true, false};
        QTest::newRow("combos learned") << false << true << 30 << QList<bool>{true, false, true};
        QTest::newRow("everything learned") << true << true << 60 << QList<bool>{true, true, true};
        QTest::newRow("refuses") << true << true << 61 << QList<bool>{false, false, false};
    }
    void manualturn()
    {
        QFETCH(bool, pecking);
        QFETCH(bool, combos);
        QFETCH(int, obedience);
        QFETCH(QList<bool>, enabled);
        mods.ridezuz.pecking = pecking ? vbtrue : vbfalse;
        mods.ridezuz.combos = combos ? vbtrue : vbfalse;
        fight([&](frmfight* w) {
            charge(w);
            QCOMPARE(w->bar1->value(), 9);
            QVERIFY(w->tmr1->isActive());
            // The obedience draw is queued after the charge because it is taken on the tick that
            // fills the gauge.
            scripted().drawint(obedience, 1, 100);
            w->tmr1_tick();
            QCOMPARE(enabledbuttons(w), enabled);
            // A refusal costs the turn: the gauge goes back to 1 and keeps running. An obedient
            // chicken holds the gauge at 10 with its timer stopped until a button is clicked.
            if (obedience > 60) {
                QCOMPARE(w->txt->text(), QStringLiteral("Kiki refuses to fight."));
                QCOMPARE(w->bar1->value(), 1);
                QVERIFY(w->tmr1->isActive());
            } else {
                QCOMPARE(w->txt->text(), QStringLiteral("Kiki VS Spud"));
                QCOMPARE(w->bar1->value(), 10);
                QVERIFY(!w->tmr1->isActive());
            }
        });
    }

    // The blow's draws are ones for which the three actions do three different
    // damages, so the damage tells which action was picked.
    void autopicks_data()
    {
        QTest::addColumn<bool>("pecking");
        QTest::addColumn<bool>("combos");
        QTest::addColumn<QList<int>>("picks");
        QTest::addColumn<int>("action");
        QTest::newRow("nothing learned always kicks") << false << false << QList<int>{2, 3, 1} << 0;
        QTest::newRow("peck") << true << true << QList<int>{2} << 1;
        QTest::newRow("combo") << true << true << QList<int>{3} << 2;
        QTest::newRow("pecking only, combo drawn") << true << false << QList<int>{3, 2} << 1;
        QTest::newRow("combos only, peck drawn") << false << true << QList<int>{2, 2, 3} << 2;
    }
    void autopicks()
    {
        QFETCH(bool, pecking);
        QFETCH(bool, combos);
        QFETCH(QList<int>, picks);
        QFETCH(int, action);
        mods.ridezuz.pecking = pecking ? vbtrue : vbfalse;
        mods.ridezuz.combos = combos ? vbtrue : vbfalse;
        const QList<double> draws = blowdraws(0, [](const QList<double>& d) {
            const qint16 kick = damagewith(0, d), peck = damagewith(1, d), combo = damagewith(2, d);
            return kick != peck && peck != combo && combo != kick;
        });
        const int damage = damagewith(action, draws);
        fight([&](frmfight* w) {
            w->autotoggle->click();
            QCOMPARE(mods.autofight, qint16(1));
            charge(w);
            scripted().drawint(1, 1, 100);
            for (int pick : picks)
                scripted().drawint(pick, 1, 3);
            for (double draw : draws)
                scripted().draw(draw);
            w->tmr1_tick();
            QCOMPARE(int(mods.blowdamage), damage);
            QCOMPARE(int(mods.opponent.hp), damage >= 1 ? 100 - damage : 100);
            QCOMPARE(w->bar1->value(), 1);
            QVERIFY(w->tmr1->isActive());
            QCOMPARE(enabledbuttons(w), QList<bool>({false, false, false}));
        });
    }

    // The damage formula: a blow's strength minus its resistance, each drawn
    // from 1 up to its bound. A kick is attack and weapon against the opponent's
    // defense, a peck defense and armor against it, a combo attack and defense
    // against the opponent's attack and defense; the opponent strikes with its
    // attack against the chicken's defense and armor. The one place in the
    // tests that knows it: every other fight test says what a blow does.
    void damageformula_data()
    {
        QTest::addColumn<int>("action");       // -1 is the opponent's blow
        QTest::addColumn<QList<int>>("draws"); // strength, its bound, resistance, its bound
        QTest::addColumn<int>("damage");
        QTest::newRow("kick, strongest") << 0 << QList<int>{17, 17, 1, 5} << 16;
        QTest::newRow("kick, weak") << 0 << QList<int>{2, 17, 5, 5} << -3;
        QTest::newRow("peck, strongest") << 1 << QList<int>{7, 7, 2, 5} << 5;
        QTest::newRow("peck, level") << 1 << QList<int>{3, 7, 3, 5} << 0;
        QTest::newRow("combo, strongest") << 2 << QList<int>{14, 14, 1, 11} << 13;
        QTest::newRow("combo, weakest") << 2 << QList<int>{1, 14, 11, 11} << -10;
        QTest::newRow("opponent, strongest") << -1 << QList<int>{6, 6, 1, 7} << 5;
        QTest::newRow("opponent, 2") << -1 << QList<int>{6, 6, 4, 7} << 2;
        QTest::newRow("opponent, 3") << -1 << QList<int>{5, 6, 2, 7} << 3;
        QTest::newRow("opponent, weak") << -1 << QList<int>{2, 6, 6, 7} << -4;
        QTest::newRow("opponent, weakest") << -1 << QList<int>{1, 6, 7, 7} << -6;
        QTest::newRow("opponent, level") << -1 << QList<int>{3, 6, 3, 7} << 0;
    }
    void damageformula()
    {
        QFETCH(int, action);
        QFETCH(QList<int>, draws);
        QFETCH(int, damage);
        scripted().drawint(draws[0], 1, draws[1]);
        scripted().drawint(draws[2], 1, draws[3]);
        QCOMPARE(int(action < 0 ? opponentroll() : chickenroll(action)), damage);
    }

    // What a blow does once it is rolled: a blow that lands takes its damage
    // off the side struck with one of three texts and a hit cue; one that fails
    // changes nothing but the line, with the block's cue. Both sides, all six texts.
    void blows_data()
    {
        QTest::addColumn<int>("action"); // -1 is the opponent's blow
        QTest::addColumn<int>("damage"); // 0: the blow fails
        QTest::addColumn<int>("pick");   // of its three texts
        QTest::addColumn<QString>("text");
        QTest::newRow("kick lands") << 0 << 9 << 1 << "Kiki does 9 point(s) of damage!";
        QTest::newRow("kick deflected") << 0 << 0 << 1 << "Kiki's attack has been deflected.";
        QTest::newRow("peck lands") << 1 << 3 << 2 << "Kiki whacks Spud for 3 point(s)!";
        QTest::newRow("peck, no damage") << 1 << 0 << 2 << "Kiki does no damage.";
        QTest::newRow("combo lands") << 2 << 7 << 3 << "Kiki attacks for 7 damage!";
        QTest::newRow("combo misses") << 2 << 0 << 3 << "Kiki misses.";
        QTest::newRow("opponent lands 1") << -1 << 3 << 1 << "Spud does 3 point(s) of damage!";
        QTest::newRow("opponent lands 2") << -1 << 2 << 2 << "Spud whacks Kiki for 2 point(s)!";
        QTest::newRow("opponent lands 3") << -1 << 1 << 3 << "Spud attacks for 1 damage!";
        QTest::newRow("opponent deflected") << -1 << 0 << 1 << "Spud's attack has been deflected.";
        QTest::newRow("opponent no damage") << -1 << 0 << 2 << "Spud does no damage.";
        QTest::newRow("opponent misses") << -1 << 0 << 3 << "Spud misses.";
    }
    void blows()
    {
        QFETCH(int, action);
        QFETCH(int, damage);
        QFETCH(int, pick);
        QFETCH(QString, text);
        const bool landed = damage >= 1;
        fight([&](frmfight* w) {
            if (landed)
                scripthit(action, damage, pick);
            else
                scriptmiss(action, pick);
            if (action >= 0)
                w->cmd_click(action);
            else
                w->opponentblow();
            QCOMPARE(mods.blowdamage >= 1, landed);
            if (landed)
                QCOMPARE(int(mods.blowdamage), damage);
            QCOMPARE(w->txt->text(), text);
            QCOMPARE(lastcue(), landed ? QStringLiteral("cue 2.wav") : QStringLiteral("cue 9.wav"));
            const int chickenhp = action < 0 && landed ? 20 - damage : 20;
            const int opponenthp = action >= 0 && landed ? 100 - damage : 100;
            QCOMPARE(int(mods.ridezuz.hp), chickenhp);
            QCOMPARE(int(mods.opponent.hp), opponenthp);
            QCOMPARE(w->Label1[0]->text(), QStringLiteral("HP:   %1").arg(chickenhp));
            QCOMPARE(w->Label1[1]->text(), QStringLiteral("HP:   %1").arg(opponenthp));
            QVERIFY(!w->tmr3->isActive() && !w->tmr4->isActive());
        });
    }

    // The opponent's blow rewrites only the chicken's hit points; the chicken's blow both.
    void hplabels()
    {
        fight([&](frmfight* w) {
            mods.opponent.hp = 90;
            scripthit(opponentside, 3);
            w->opponentblow();
            QCOMPARE(w->Label1[0]->text(), QStringLiteral("HP:   17"));
            QCOMPARE(w->Label1[1]->text(), QStringLiteral("HP:   100"));
            scriptmiss(0);
            w->cmd_click(0);
            QCOMPARE(w->Label1[1]->text(), QStringLiteral("HP:   90"));
        });
    }

    // Hit points show whole at the ends of their range, clear of what stands to
    // their right.
    void hpshowswhole_data()
    {
        // These are the ends of the 16-bit range in which hit points are held, and so the longest
        // numbers a label can be given.
        QTest::addColumn<int>("value");
        QTest::newRow("lowest") << -32768;
        QTest::newRow("highest") << 32767;
    }
    void hpshowswhole()
    {
        QFETCH(int, value);
        mods.ridezuz.hp = qint16(value);
        mods.opponent.hp = qint16(value);
        fight([&](frmfight* w) {
            const QString text = QStringLiteral("HP:   ") + QString::number(value);
            for (QLabel* label : {w->Label1[0], w->Label1[1]}) {
                const char* name = qPrintable(label->objectName());
                QCOMPARE(label->text(), text);
                QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(text) <= label->width(), name);
            }
            // The positions are fixed as well, so a label may not gain room by moving to the left.
            QCOMPARE(w->Label1[0]->pos(), QPoint(px(120), px(1200)));
            QCOMPARE(w->Label1[1]->pos(), QPoint(px(120), px(2880)));
            QVERIFY(w->Label1[0]->geometry().right() < w->cmd[0]->x());
            QVERIFY(w->Label1[1]->geometry().right() < w->txt->x());
            // A blow keeps the whole number too.
            w->newturn();
            QCOMPARE(w->Label1[0]->text(), text);
            QVERIFY(QFontMetrics(w->Label1[0]->font()).horizontalAdvance(text) <= w->Label1[0]->width());
        });
    }

    void knockout_data()
    {
        QTest::addColumn<bool>("opponentstrikes");
        QTest::addColumn<int>("hp"); // of the side struck, before a blow of 9 (chicken) or 3 (opponent)
        QTest::addColumn<bool>("over");
        QTest::addColumn<QString>("label");
        QTest::newRow("opponent left at 0") << false << 9 << true << "HP:   0";
        QTest::newRow("opponent left at 1") << false << 10 << false << "HP:   1";
        QTest::newRow("opponent below 0") << false << 3 << true << "HP:   -6";
        QTest::newRow("chicken left at 0") << true << 3 << true << "HP:   0";
        QTest::newRow("chicken left at 1") << true << 4 << false << "HP:   1";
        QTest::newRow("chicken below 0") << true << 1 << true << "HP:   -2";
    }
    void knockout()
    {
        QFETCH(bool, opponentstrikes);
        QFETCH(int, hp);
        QFETCH(bool, over);
        QFETCH(QString, label);
        (opponentstrikes ? mods.ridezuz.hp : mods.opponent.hp) = qint16(hp);
        fight([&](frmfight* w) {
            if (opponentstrikes) {
                scripthit(opponentside, 3);
                w->opponentblow();
            } else {
                scripthit(0, 9);
                w->cmd_click(0);
            }
            QCOMPARE(w->Label1[opponentstrikes ? 0 : 1]->text(), label);
            QCOMPARE(w->tmr1->isActive(), !over);
            QCOMPARE(w->tmr2->isActive(), !over);
            QCOMPARE(w->tmr3->isActive(), over && !opponentstrikes);
            QCOMPARE(w->tmr4->isActive(), over && opponentstrikes);
            const QString hit = opponentstrikes ? QStringLiteral("Spud does 3 point(s) of damage!")
                                                : QStringLiteral("Kiki does 9 point(s) of damage!");
            QCOMPARE(w->txt->text(), over && !opponentstrikes ? QStringLiteral("Kiki wins the match!") : hit);
            QVERIFY(w->isVisible());
        });
    }

    // The opponent's gauge restarts at once; a refusal or a blow follows.
    void opponentturn()
    {
        fight([&](frmfight* w) {
            chargeopponent(w);
            QCOMPARE(w->bar2->value(), 9);
            scripted().drawint(81, 1, 100);
            w->tmr2_tick();
            QCOMPARE(w->bar2->value(), 1);
            QVERIFY(w->tmr2->isActive());
            QCOMPARE(w->txt->text(), QStringLiteral("Spud refused to fight."));
            chargeopponent(w);
            scripted().drawint(80, 1, 100);
            scripthit(opponentside, 3, 2);
            w->tmr2_tick();
            QCOMPARE(w->bar2->value(), 1);
            QCOMPARE(w->txt->text(), QStringLiteral("Spud whacks Kiki for 3 point(s)!"));
            QCOMPARE(w->bar1->value(), 1); // the chicken's gauge is its own
        });
    }

    // A practice match from the menu, won with Stop: it reaches the prizes as
    // a won kind-0 match and pays nothing.
    void practicewonwithstop()
    {
        // The title window has to exist, because it is what acts on the menu command triggered
        // below.
        frmtitle title;
        givechicken();
        // The answers are queued in the order the boxes appear: the question before the match,
        // then the prize after it.
        scripted().answer(Answer::yes, QStringLiteral("Are you sure?"));
        scripted().answer(Answer::ok, QStringLiteral("You win!"));
        bool closed = false;
        int opponenthp = 0;
        scripted().onmodal(QStringLiteral("frmfight"), [&](QDialog* d) {
            auto* w = static_cast<frmfight*>(d);
            QVERIFY(w->Command1->isVisible());
            // The practice opponent is made by the command and not by init, so its hit points are
            // read here and only the difference of 999 is checked.
            opponenthp = mods.opponent.hp;
            w->Command1->click();
            QCOMPARE(int(mods.opponent.hp), opponenthp - 999);
            QCOMPARE(w->txt->text(), QStringLiteral("Kiki wins the match!"));
            QVERIFY(w->tmr3->isActive());
            QVERIFY(!w->tmr1->isActive() && !w->tmr2->isActive());
            QCOMPARE(scripted().events.size(), 4); // box, select cue, modal, hit cue
            // The tick is called by hand to skip the one-second pause; it closes the window and
            // leaves no timer running that could fire later.
            w->tmr3_tick();
            closed = !w->isVisible();
            for (QTimer* t : {w->tmr1, w->tmr2, w->tmr3, w->tmr4})
                QVERIFY(!t->isActive());
        });
        menus::item(QStringLiteral("mnupractice"))->trigger();
        // A check that failed inside the handler would leave closed at false, so this also catches
        // a body that was cut short.
        QVERIFY(closed);
        QVERIFY(scripted().scriptdone());
        QCOMPARE(scripted().events.last(),
                 QStringLiteral("box You win! | You got 0 bucks and 0 point(s) for winning!"));
        QCOMPARE(mods.tournament, Tournament::none);
        // The win is counted although the match paid nothing: money and points stay at the 300 and
        // 7 the chicken began with.
        QCOMPARE(mods.ridezuz.wins, qint16(1));
        QCOMPARE(mods.ridezuz.money, qint16(300));
        QCOMPARE(mods.ridezuz.points, qint16(7));
    }

    // Once a side is down, Stop changes nothing.
    void stopafterthepause_data()
    {
        QTest::addColumn<bool>("lost");
        QTest::newRow("after a win") << false;
        QTest::newRow("after a loss") << true;
    }
    void stopafterthepause()
    {
        QFETCH(bool, lost);
        mods.tournament = Tournament::practice;
        mods.ridezuz.hp = 3;
        mods.opponent.hp = 9;
        fight([&](frmfight* w) {
            w->Command1->setVisible(true);
            if (lost) {
                scripthit(opponentside, 3);
                w->opponentblow();
            } else {
                w->Command1_click();
            }
            const QString text = w->txt->text();
            const qint16 hp = mods.opponent.hp;
            w->Command1_click();
            w->Command1_click();
            QCOMPARE(mods.opponent.hp, hp);
            QCOMPARE(w->txt->text(), text);
            QCOMPARE(w->tmr3->isActive(), !lost);
            QCOMPARE(w->tmr4->isActive(), lost);
        });
    }

    // Once the chicken is down the match is lost: a Kick in the pause does
    // nothing, and the pause ends in the loss.
    void lossfirst_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("hpafter");
        const QString died = QStringLiteral("box Poor Kiki | Your chicken has died.");
        const QString practice =
            QStringLiteral("box Poor Kiki | Your chicken as died.  Good thing it was only for practice.");
        QTest::newRow("city") << 2 << died << -2;
        QTest::newRow("practice") << 1 << practice << 18;
    }
    void lossfirst()
    {
        QFETCH(int, kind);
        QFETCH(QString, box);
        mods.tournament = Tournament(kind);
        mods.savedhp = 18;
        mods.ridezuz.hp = 1;
        mods.opponent.hp = 9;
        bool closed = false;
        fight([&](frmfight* w) {
            charge(w);
            scripted().drawint(1, 1, 100);
            w->tmr1_tick();
            scripthit(opponentside, 3);
            w->opponentblow();
            QVERIFY(w->tmr4->isActive());
            QCOMPARE(enabledbuttons(w), QList<bool>({false, false, false}));
            const QStringList before = scripted().events;
            w->cmd[0]->click();
            w->cmd_click(0);
            QCOMPARE(scripted().events, before); // no blow, so no cue
            QCOMPARE(mods.opponent.hp, qint16(9));
            QVERIFY(!w->tmr3->isActive());
            QVERIFY(!w->tmr1->isActive());
            scripted().events.clear();
            scripted().answer(Answer::ok, QStringLiteral("Poor Kiki"));
            w->tmr4_tick();
            closed = !w->isVisible();
            for (QTimer* t : {w->tmr1, w->tmr2, w->tmr3, w->tmr4})
                QVERIFY(!t->isActive());
        });
        QVERIFY(closed);
        QVERIFY(scripted().scriptdone());
        QCOMPARE(scripted().events.size(), 2);
        QVERIFY(scripted().events[0] == QLatin1String("cue 6.wav")
                || scripted().events[0] == QLatin1String("cue 8.wav"));
        QCOMPARE(scripted().events[1], box);
        QCOMPARE(mods.ridezuz.wins, qint16(0));
        QTEST(int(mods.ridezuz.hp), "hpafter");
        QCOMPARE(menus::item(QStringLiteral("mnutournament"))->isEnabled(), kind == 1);
    }

    // The Auto toggle is carried from match to match; switching it leaves
    // enabled buttons as they are.
    void autocarried()
    {
        fight([&](frmfight* w) {
            QVERIFY(!w->autotoggle->isChecked());
            charge(w);
            scripted().drawint(1, 1, 100);
            w->tmr1_tick();
            // The toggle is switched while the turn is already waiting for a click. It acts on
            // later turns, so Kick stays enabled and no blow is struck.
            w->autotoggle->click();
            QCOMPARE(mods.autofight, qint16(1));
            QVERIFY(w->cmd[0]->isEnabled());
        });
        // This is a new window, so the setting can have come only through mods.autofight.
        fight([&](frmfight* w) {
            QVERIFY(w->autotoggle->isChecked());
            QCOMPARE(mods.autofight, qint16(1));
            w->autotoggle->click();
            QCOMPARE(mods.autofight, qint16(0));
            // Raised again: the next full gauge waits for a click.
            charge(w);
            scripted().drawint(1, 1, 100);
            w->tmr1_tick();
            QVERIFY(w->cmd[0]->isEnabled());
        });
        // The third showing proves that switching off is carried over as well.
        fight([&](frmfight* w) { QVERIFY(!w->autotoggle->isChecked()); });
    }

    // No button holds the keyboard, when the window opens or after an access
    // key: a stray Return, Enter or Space decides nothing, and the access keys
    // still act.
    void straykeysdecidenothing_data()
    {
        QTest::addColumn<bool>("practice");
        QTest::newRow("practice, with Stop") << true;
        QTest::newRow("a tournament") << false;
    }
    void straykeysdecidenothing()
    {
        QFETCH(bool, practice);
        const auto stray = [](frmfight* w) {
            // There may be no focus widget at all; the keys then go to the window itself, where a
            // dialog would look for a default button.
            QWidget* focus = QApplication::focusWidget();
            QVERIFY2(!qobject_cast<QAbstractButton*>(focus), qPrintable(focus ? focus->objectName() : QString()));
            for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Return})
                QTest::keyClick(focus ? focus : w, key);
            QTest::qWait(150); // what a key would have clicked has been clicked by now
        };
        scripted().onmodal(QStringLiteral("frmfight"), [&](QDialog* d) {
            auto* w = static_cast<frmfight*>(d);
            // The waits below run the event loop, and real ticks would move the gauges and could
            // start a blow during them.
            w->tmr1->stop();
            w->tmr2->stop();
            // Focus and access keys work only in the active window, so the keys have to wait for
            // it.
            QVERIFY(QTest::qWaitForWindowActive(w));
            stray(w);
            QVERIFY(!w->tmr3->isActive());
            QCOMPARE(mods.opponent.hp, qint16(100));
            QVERIFY(!w->autotoggle->isChecked());

            charge(w);
            scripted().drawint(1, 1, 100);
            w->tmr1_tick();
            QVERIFY(w->cmd[0]->isEnabled());
            // Kick is enabled now, so a key that reached it would strike; the gauge still at 10
            // shows that the turn is waiting.
            stray(w);
            QVERIFY(w->cmd[0]->isEnabled());
            QCOMPARE(w->bar1->value(), 10);

            QTest::keyClick(w, Qt::Key_K, Qt::AltModifier);
            // An access key clicks its button with a short delay, so the result is polled for. The
            // rolls are left to chance: a kick takes at most 16 of the opponent's 100, so the
            // match cannot end here.
            QTRY_VERIFY(!w->cmd[0]->isEnabled());
            QCOMPARE(w->bar1->value(), 1);
            stray(w);
            QTest::keyClick(w, Qt::Key_A, Qt::AltModifier);
            QTRY_VERIFY(w->autotoggle->isChecked());
            stray(w);
            QVERIFY(w->autotoggle->isChecked());
            QVERIFY(!w->tmr3->isActive());
            if (practice) {
                QTest::keyClick(w, Qt::Key_S, Qt::AltModifier);
                QTRY_VERIFY(w->tmr3->isActive());
                // The pause is stopped so that it does not run out and open a prize box for which
                // no answer is queued.
                w->tmr3->stop();
            }
            mods.autofight = 0;
        });
        // The window is built here and not through fight(), because Stop has to be visible before
        // the showing begins for it to be able to take the focus.
        frmfight window;
        if (practice)
            window.Command1->setVisible(true);
        platform().showmodal(&window);
    }

    // Minimising is no pause: both gauges keep running while the window is out of sight.
    void minimisedmatchgoeson()
    {
        fight([&](frmfight* w) {
            w->Command2->click();
            QVERIFY(w->isMinimized());
            QVERIFY(w->tmr1->isActive() && w->tmr2->isActive());
        });
    }

    // The window has no close box: neither Escape nor the window system's close
    // (Alt+F4) walks out of a match, only its own end closes it.
    void cannotleave_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("escape") << true;
        QTest::newRow("window system close") << false;
    }
    void cannotleave()
    {
        QFETCH(bool, escape);
        mods.ridezuz.hp = 2;
        fight([&](frmfight* w) {
            scripthit(opponentside, 3);
            w->opponentblow();
            if (escape)
                QTest::keyClick(w, Qt::Key_Escape);
            else
                windowsystemclose(w);
            QVERIFY(w->isVisible());
            QVERIFY(w->tmr4->isActive());
            scripted().answer(Answer::ok, QStringLiteral("Poor Kiki"));
            w->tmr4_tick();
            QVERIFY(!w->isVisible());
        });
        QVERIFY(scripted().scriptdone());
        QCOMPARE(scripted().events.last(), QStringLiteral("box Poor Kiki | Your chicken has died."));
    }

    // A whole automatic city match on the real timers, two fighters at speed
    // 100; the opponent's attack of 1 never lands.
    void automatchonrealtimers()
    {
        // At speed 100 a tick comes every 10 milliseconds and a turn takes nine ticks. Behavior
        // 100 never refuses, as the draw goes no higher. The opponent's strength is 1 at most and
        // the resistance at least 1, so its damage never exceeds 0.
        mods.autofight = 1;
        mods.ridezuz.speed = 100;
        mods.ridezuz.attack = 100;
        mods.ridezuz.behavior = 100;
        mods.opponent = {QStringLiteral("Spud"), 150, 1, 1, 100, 100, 7};
        scripted().answer(Answer::ok, QStringLiteral("You win!"));
        // The wait runs the event loop that drives the timers. The limit of 20 seconds leaves room
        // for unlucky rolls against 150 hit points.
        fight([&](frmfight* w) { QTRY_VERIFY_WITH_TIMEOUT(!w->isVisible(), 20000); });
        QVERIFY(scripted().scriptdone());
        QCOMPARE(scripted().events.last(),
                 QStringLiteral("box You win! | You got 50 bucks and 1 point(s) for winning!"));
        QVERIFY(mods.opponent.hp < 1);
        // The chicken still has its full 20, as no blow landed, and the prize of 50 brings the
        // starting 300 to 350.
        QCOMPARE(mods.ridezuz.hp, qint16(20));
        QCOMPARE(mods.ridezuz.wins, qint16(1));
        QCOMPARE(mods.ridezuz.money, qint16(350));
    }
};

ZEMBROLT_TEST_MAIN(FightTest)
#include "test_fight.moc"
