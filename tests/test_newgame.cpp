// New Game: the name dialogue, the portrait chooser, the starting values and
// what a new chicken keeps from the old one.

#include "harness.h"

#include "windows/look.h"
#include "windows/portraits/frmpics.h"
#include "windows/portraits/portraitbutton.h"
#include "windows/title/frmtitle.h"

#include <QAction>
#include <QDialog>
#include <QLabel>

namespace {

const QString startbox = QStringLiteral("box Start a new chicken? | Are you sure you want to start a new game?");
// The log holds the question but not the text typed, so this same line stands for each time the
// name is asked.
const QString namebox = QStringLiteral("input Name your chicken | What is your chicken's name? | ");

QString confirmbox(const QString& name)
{
    return QStringLiteral("box Is this correct? | Is ") + name + QStringLiteral(" correct?");
}

bool enabled(const char* name)
{
    return menus::item(QString::fromLatin1(name))->isEnabled();
}

} // namespace

// dialogue() and startingvalues() queue the whole run of answers first, trigger mnunew once and
// read the log and mods afterwards, with handlers looking into the windows that open on the way.
// The other tests build frmpics directly, without a title window, and check how a portrait is
// picked or left: on a pick the number lands in mods.ridezuz.portrait, one cue is logged and the
// window goes.
class NewGameTest : public QObject {
    Q_OBJECT

private slots:
    void init() { freshgame(); }

    // The script: "yes" or "no" answers a box, anything else after "type " is typed.
    void dialogue_data()
    {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("name"); // the name afterwards
        // Two events and no more: dialogue() takes a list of this length to mean that the new game
        // was refused.
        QTest::newRow("no at the start") << QStringList{"no"} << QStringList{"cue 0.wav", startbox} << "Old Hen";
        // Cancel and an empty text look alike here: both hand back nothing and the name is asked
        // again. Two empties, Kiki refused, then Kiki accepted make four name boxes and two
        // confirmations.
        QTest::newRow("cancel, empty, no, then a name")
            << QStringList{"yes", "type ", "type ", "type Kiki", "no", "type Kiki", "yes"}
            << QStringList{"cue 0.wav",     startbox,           namebox,          namebox,
                           namebox,         confirmbox("Kiki"), namebox,          confirmbox("Kiki"),
                           "modal frmpics", "cue a.wav",        "modal frmstatus"}
            << "Kiki";
        // The step is "type " plus one blank, so mid(5) leaves " ". A blank is a name and is not
        // trimmed away, unlike an empty text, which is asked for again.
        QTest::newRow("a single blank") << QStringList{"yes", "type  ", "yes"}
                                        << QStringList{"cue 0.wav",     startbox,    namebox,          confirmbox(" "),
                                                       "modal frmpics", "cue a.wav", "modal frmstatus"}
                                        << " ";
        QTest::newRow("markup shows as typed")
            << QStringList{"yes", "type <b>Kiki</b>", "yes"}
            << QStringList{"cue 0.wav",     startbox,    namebox,          confirmbox("<b>Kiki</b>"),
                           "modal frmpics", "cue a.wav", "modal frmstatus"}
            << "<b>Kiki</b>";
        QTest::newRow("a pasted line break is one blank")
            << QStringList{"yes", "type Kiki\r\nBrawl", "yes"}
            << QStringList{"cue 0.wav",     startbox,    namebox,          confirmbox("Kiki Brawl"),
                           "modal frmpics", "cue a.wav", "modal frmstatus"}
            << "Kiki Brawl";
        // The tab and \x01 are both dropped, which leaves an empty text. Were the tab turned into
        // a blank, the name would be accepted as in the row for a single blank.
        QTest::newRow("control characters only: asked again")
            << QStringList{"yes", "type \t\x01", "type Kiki", "yes"}
            << QStringList{"cue 0.wav",        startbox,        namebox,     namebox,
                           confirmbox("Kiki"), "modal frmpics", "cue a.wav", "modal frmstatus"}
            << "Kiki";
        QTest::newRow("a lone line break is a blank name")
            << QStringList{"yes", "type \n", "yes"}
            << QStringList{"cue 0.wav",     startbox,    namebox,          confirmbox(" "),
                           "modal frmpics", "cue a.wav", "modal frmstatus"}
            << " ";
    }
    void dialogue()
    {
        QFETCH(QStringList, script);
        QFETCH(QStringList, expected);
        QFETCH(QString, name);
        frmtitle title;
        givechicken(QStringLiteral("Old Hen"));
        mods.ridezuz.wins = 30;
        mods.ridezuz.portrait = 9;
        // Called after the wins are set: the refused row expects mnunation to be still enabled,
        // while a chicken with no wins has it locked.
        unlockmenus();
        const Ridezuz before = mods.ridezuz;
        for (const QString& step : script) {
            if (step.startsWith(QLatin1String("type ")))
                scripted().type(step.mid(5));
            else
                scripted().answer(step == QLatin1String("yes") ? Answer::yes : Answer::no);
        }
        QString caption;
        // The caption is read while the window is up. In the refused row this handler goes unused,
        // and scriptdone() must hold all the same.
        scripted().onmodal(QStringLiteral("frmstatus"), [&](QDialog* w) { caption = w->windowTitle(); });

        menus::item(QStringLiteral("mnunew"))->trigger();

        QCOMPARE(scripted().events, expected);
        QVERIFY(scripted().scriptdone());
        QCOMPARE(mods.ridezuz.name, name);
        for (const ScriptedPlatform::Box& box : scripted().boxes) {
            QCOMPARE(box.buttons, Buttons::yesno);
            QCOMPARE(box.icon, Icon::none);
        }
        // The chooser closed by its close box leaves the portrait as it was.
        QCOMPARE(mods.ridezuz.portrait, qint16(9));
        if (expected.size() == 2) {
            QCOMPARE(mods.ridezuz.wins, before.wins);
            QCOMPARE(mods.ridezuz.hp, before.hp);
            QVERIFY(enabled("mnunation"));
        } else {
            QCOMPARE(caption, QStringLiteral("Status for: ") + name);
        }
    }

    void startingvalues_data()
    {
        QTest::addColumn<QList<int>>("draws"); // attack, defense, speed, behavior, hp, points
        // Defense takes the opposite end from attack and speed, so a mix-up with either would
        // show: 2, 3, 2 here and 3, 2, 3 below.
        QTest::newRow("low ends") << QList<int>{2, 3, 2, 40, 10, 5};
        QTest::newRow("high ends") << QList<int>{3, 2, 3, 59, 14, 9};
    }
    void startingvalues()
    {
        QFETCH(QList<int>, draws);
        frmtitle title;
        givechicken(QStringLiteral("Old Hen"));
        Ridezuz& r = mods.ridezuz;
        // Apart from edited, which must stay, these all differ from what a new chicken starts
        // with, so a value left over from the old one is caught.
        r.wins = 60;
        r.weapon = 3;
        r.armor = 2;
        r.weaponbonus = 12;
        r.armorbonus = 7;
        r.pecking = vbtrue;
        r.combos = vbtrue;
        r.edited = 1;
        unlockmenus();
        // State kept beside the chicken, given values of its own so that the checks after the
        // trigger can tell kept from reset.
        mods.savedhp = 33;
        mods.tournament = Tournament::city;
        mods.trainingcycles = 5;
        mods.autofight = 1;
        mods.opponent.name = QStringLiteral("Rex");
        mods.opponent.hp = 77;
        mods.opponent.portrait = 15;

        // Each pair gives the lowest value and how many there are: {40, 20} runs from 40 to 59,
        // {10, 5} from 10 to 14. The pairs stand in the order of the draws column, which is the
        // order New Game must draw in.
        const int ranges[6][2] = {{2, 2}, {2, 2}, {2, 2}, {40, 20}, {10, 5}, {5, 5}};
        for (int i = 0; i < 6; ++i)
            scripted().drawint(draws[i], ranges[i][0], ranges[i][1]);
        scripted().answer(Answer::yes);
        scripted().type(QStringLiteral("Kiki"));
        scripted().answer(Answer::yes);
        scripted().onmodal(QStringLiteral("frmpics"), [](QDialog* w) { static_cast<frmpics*>(w)->pic_click(6); });
        QString wins;
        scripted().onmodal(QStringLiteral("frmstatus"),
                           [&](QDialog* w) { wins = w->findChild<QLabel*>(QStringLiteral("Label1_3"))->text(); });

        menus::item(QStringLiteral("mnunew"))->trigger();

        QCOMPARE(r.name, QStringLiteral("Kiki"));
        QCOMPARE(r.portrait, qint16(6));
        QCOMPARE(r.attack, qint16(draws[0]));
        QCOMPARE(r.defense, qint16(draws[1]));
        QCOMPARE(r.speed, qint16(draws[2]));
        QCOMPARE(r.behavior, qint16(draws[3]));
        QCOMPARE(r.hp, qint16(draws[4]));
        // hp and maxhp share the fifth draw, so six draws fill seven fields.
        QCOMPARE(r.maxhp, qint16(draws[4]));
        QCOMPARE(r.points, qint16(draws[5]));
        QCOMPARE(r.money, qint16(300));
        QCOMPARE(r.wins, qint16(0));
        QCOMPARE(r.weapon, qint16(0));
        QCOMPARE(r.armor, qint16(0));
        QCOMPARE(r.weaponbonus, qint16(0));
        QCOMPARE(r.armorbonus, qint16(0));
        QCOMPARE(r.pecking, vbfalse);
        QCOMPARE(r.combos, vbfalse);
        // The new values must be in place before the status window opens: it already reads 0, not
        // the old 60.
        QCOMPARE(wins, QStringLiteral("Win(s): 0"));

        // What New Game leaves alone.
        QCOMPARE(r.edited, qint16(1));
        QCOMPARE(mods.savedhp, qint16(33));
        QCOMPARE(mods.tournament, Tournament::city);
        QCOMPARE(mods.trainingcycles, qint16(5));
        QCOMPARE(mods.autofight, qint16(1));
        QCOMPARE(mods.opponent.name, QStringLiteral("Rex"));
        QCOMPARE(mods.opponent.hp, qint16(77));
        QCOMPARE(mods.opponent.portrait, qint16(15));

        // The menus of a chicken with no wins and nothing bought.
        QVERIFY(enabled("mnutrain") && enabled("mnustore") && enabled("mnusave") && enabled("mnupractice")
                && enabled("mnucity"));
        QVERIFY(!enabled("mnustate") && !enabled("mnunation") && !enabled("mnuworld"));
        QVERIFY(!menus::item(QStringLiteral("mnuuniverse"))->isVisible());
        // The old chicken had a weapon, armor, pecking and combos, and no tick of theirs may stay.
        // The mark is passed on so that a failure names the item.
        for (const char* mark : {"mnusilverclaw", "mnurubber", "mnulearnpecking", "mnucombos"})
            QVERIFY2(!menus::item(QString::fromLatin1(mark))->isChecked(), mark);
    }

    // Each place of the chooser, clicked where a player would click it.
    void chooserplaces_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("index");
        // In the units that px() takes. A step of 840 is 56 pixels, a portrait of 50 and a gap of
        // 6.
        const int columns[5] = {0, 840, 1680, 2520, 3360};
        for (int column = 0; column < 5; ++column) {
            const int left = columns[column];
            QTest::addRow("top %d", column) << left << 0 << column;
            QTest::addRow("middle %d", column) << left << 840 << 5 + column;
            // The bottom row counts backwards: 14 is on the left and 10 on the right, under 9.
            QTest::addRow("bottom %d", column) << left << 1680 << 14 - column;
        }
    }
    void chooserplaces()
    {
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, index);
        frmpics w;
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("Click a portrait for your chicken:"));
        QCOMPARE(w.size(), QSize(275, 163));
        // childAt() looks for the widget really standing at the middle of the 50 by 50 place, so
        // the click goes to whatever a player would hit there.
        QWidget* image = w.childAt(px(left) + 25, px(top) + 25);
        QVERIFY(image);
        QCOMPARE(image->geometry(), QRect(px(left), px(top), 50, 50));
        QVERIFY(!qobject_cast<PortraitButton*>(image)->pixmap().isNull());
        QTest::mouseClick(image, Qt::LeftButton);
        QCOMPARE(mods.ridezuz.portrait, qint16(index));
        QCOMPARE(scripted().events, QStringList{QStringLiteral("cue 0.wav")});
        QVERIFY(!w.isVisible());
    }

    void hiddenportraitcannotbeclicked()
    {
        frmpics w;
        w.show();
        QVERIFY(!w.findChild<PortraitButton*>(QStringLiteral("pic15"))->isVisible());
        QVERIFY(!w.findChild<PortraitButton*>(QStringLiteral("pic15"))->pixmap().isNull());
        // The gap between pictures 8, 9, 11 and 10, which the hidden picture covers.
        QCOMPARE(w.childAt(221, 109), nullptr);
        QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(221, 109));
        QCOMPARE(mods.ridezuz.portrait, qint16(0));
        QVERIFY(w.isVisible());
    }

    // A portrait is picked like a button: on a release over the portrait that
    // was pressed. A press alone, or a press dragged off and let go elsewhere,
    // picks nothing.
    void pickonclick_data()
    {
        QTest::addColumn<bool>("release");
        QTest::addColumn<QPoint>("releaseat"); // in the pressed portrait's own coordinates
        QTest::addColumn<bool>("picked");
        QTest::newRow("press and release") << true << QPoint(25, 25) << true;
        QTest::newRow("released at its edge") << true << QPoint(49, 0) << true;
        QTest::newRow("press only") << false << QPoint() << false;
        // 25 + 56 = 81 is the middle of portrait 4, one column on from portrait 3, which was
        // pressed.
        QTest::newRow("dragged onto the next portrait") << true << QPoint(25 + 56, 25) << false;
        // Portrait 3 starts 168 pixels in, so -300 is 132 pixels left of the window.
        QTest::newRow("dragged off the window") << true << QPoint(-300, 25) << false;
    }
    void pickonclick()
    {
        QFETCH(bool, release);
        QFETCH(QPoint, releaseat);
        // 12 is neither the portrait pressed nor the one dragged to, so an unwanted pick shows.
        mods.ridezuz.portrait = 12;
        frmpics w;
        w.show();
        QTest::mousePress(w.pic[3], Qt::LeftButton, {}, QPoint(25, 25));
        QCOMPARE(mods.ridezuz.portrait, qint16(12));
        QVERIFY(scripted().events.isEmpty());
        QVERIFY(w.isVisible());
        if (release) {
            // Move and release go to the pressed portrait even when the point lies outside it,
            // since Qt gives a widget the mouse until the button is let go.
            QTest::mouseMove(w.pic[3], releaseat);
            QTest::mouseRelease(w.pic[3], Qt::LeftButton, {}, releaseat);
        }
        QFETCH(bool, picked);
        QCOMPARE(mods.ridezuz.portrait, qint16(picked ? 3 : 12));
        QCOMPARE(scripted().events, picked ? QStringList{QStringLiteral("cue 0.wav")} : QStringList());
        QCOMPARE(w.isVisible(), !picked);
    }

    // Tab takes the fifteen portraits in reading order, the bottom row from 14
    // on the left, and comes back round; the hidden one never takes the focus.
    void tabreadingorder()
    {
        frmpics w;
        w.show();
        QList<int> order;
        // The focus chain is a ring that also passes through the window and the hidden picture, so
        // the walk keeps just the visible widgets that take Tab and ends back at portrait 0.
        // mid(3) turns "pic14" into 14.
        QWidget* widget = w.pic[0];
        do {
            if (widget->isVisible() && (widget->focusPolicy() & Qt::TabFocus))
                order << widget->objectName().mid(3).toInt();
            widget = widget->nextInFocusChain();
        } while (widget != w.pic[0]);
        QCOMPARE(order, QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 13, 12, 11, 10}));
        QCOMPARE(w.pic[15]->focusPolicy(), Qt::NoFocus);
    }

    // Space, Return and Enter on a portrait pick it as a click does.
    void pickwithkeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }
    void pickwithkeys()
    {
        QFETCH(int, key);
        frmpics w;
        w.show();
        QTest::keyClick(w.pic[11], Qt::Key(key));
        QCOMPARE(mods.ridezuz.portrait, qint16(11));
        QCOMPARE(scripted().events, QStringList{QStringLiteral("cue 0.wav")});
        QVERIFY(!w.isVisible());
    }

    void closeboxleavesportrait_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("close box") << false;
        QTest::newRow("Escape") << true;
    }
    void closeboxleavesportrait()
    {
        QFETCH(bool, escape);
        mods.ridezuz.portrait = 12;
        frmpics w;
        w.show();
        // Either way out must leave no cue, since in the chooser a cue goes with a portrait being
        // picked.
        if (escape)
            QTest::keyClick(&w, Qt::Key_Escape);
        else
            w.close();
        QVERIFY(!w.isVisible());
        QCOMPARE(mods.ridezuz.portrait, qint16(12));
        QVERIFY(scripted().events.isEmpty());
    }
};

ZEMBROLT_TEST_MAIN(NewGameTest)
#include "test_newgame.moc"
