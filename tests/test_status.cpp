// The status window: the chicken's card, the "+" upgrades and their rules, the
// window's cue, and the View Status command.

#include "harness.h"

#include "core/cues.h"
#include "windows/look.h"
#include "windows/status/frmstatus.h"
#include "windows/title/frmtitle.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

namespace {

// The flags stand in button order: attack, defense, speed. cmd[0] is left out because it is the OK
// button, which has no enabling rule here.
QList<bool> plusstates(const frmstatus& w)
{
    return {w.cmd[1]->isEnabled(), w.cmd[2]->isEnabled(), w.cmd[3]->isEnabled()};
}

} // namespace

// Each test writes the chicken's fields in mods.ridezuz first and builds an frmstatus afterwards,
// because the window fills its labels and sets its buttons while it is constructed; a field
// changed later would not be on the card. Boxes are answered by a script queued before the click
// that opens them, and what the window did is read back from three places: the widgets,
// mods.ridezuz and the list of recorded events. The slots ending in _data supply the rows for the
// slot of the same name.
class StatusTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every row, not just once per test, so the values one row writes
    // into the global chicken cannot reach the next.
    void init()
    {
        freshgame();
        givechicken();
    }

    // The names are object names for findChild. Left and top are design units that labels() passes
    // through px() before comparing, so the rows hold at whatever scale px() applies.
    void labels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("tooltip");
        const QColor silver(192, 192, 192);
        const QColor green(0, 192, 0);
        QTest::newRow("attack") << "Label1_0"
                                << "A: 57" << 120 << 1680 << silver << "Attack";
        QTest::newRow("defense") << "Label1_1"
                                 << "D: 8" << 120 << 1920 << silver << "Defense";
        QTest::newRow("speed") << "Label1_2"
                               << "S: 9" << 120 << 2160 << silver << "Ridezuz Speed";
        QTest::newRow("wins") << "Label1_3"
                              << "Win(s): 12" << 120 << 1320 << silver << "Tournament Wins";
        QTest::newRow("behavior") << "Label1_4"
                                  << "B: 73" << 120 << 2400 << silver << "Ridezuz Behavior";
        QTest::newRow("hit points") << "Label1_5"
                                    << "HP: 40 / 55" << 120 << 960 << silver << "Ridezuz Hit Points";
        QTest::newRow("money") << "Label1_7"
                               << "$300" << 1680 << 120 << silver << "Money";
        QTest::newRow("points") << "Label1_8"
                                << "Point(s): 0" << 120 << 2760 << silver << "Points";
        QTest::newRow("weapon bonus") << "Label3_0"
                                      << "+ 12" << 720 << 1680 << green << "Weapon Bonus";
        // The plus sign is fixed text and not the sign of the number, so a bonus of -3 reads "+
        // -3".
        QTest::newRow("armor bonus") << "Label3_1"
                                     << "+ -3" << 720 << 1920 << green << "Armor Bonus";
        // This row checks the mark's text, place and colour without setting the edited field.
        // findChild also finds hidden children, so the row holds whether or not the mark is
        // showing; cheater() tests when it shows.
        QTest::newRow("cheater") << "cheater"
                                 << "Cheater!" << 1200 << 480 << QColor(255, 0, 0) << "";
    }
    void labels()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(QColor, colour);
        QFETCH(QString, tooltip);
        // A reference, so the assignments below change the global record that the window reads.
        // The stats differ from one another, which makes a label bound to the wrong field fail.
        Ridezuz& r = mods.ridezuz;
        r.attack = 57;
        r.defense = 8;
        r.speed = 9;
        r.wins = 12;
        r.behavior = 73;
        r.hp = 40;
        r.maxhp = 55;
        r.money = 300;
        r.points = 0;
        r.weaponbonus = 12;
        r.armorbonus = -3; // only a damaged file holds one, but it must read right
        frmstatus w;
        QLabel* label = w.findChild<QLabel*>(name);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->pos(), QPoint(px(left), px(top)));
        QCOMPARE(label->palette().color(QPalette::WindowText), colour);
        QCOMPARE(label->toolTip(), tooltip);
        // Left at its default, a QLabel guesses whether its text is rich text. Plain format makes
        // it show markup characters as they are.
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    // The name carries tags so that the title proves it is passed on letter for letter, neither
    // interpreted nor escaped.
    void window()
    {
        mods.ridezuz.name = QStringLiteral("<b>Kiki</b>");
        frmstatus w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Status for: <b>Kiki</b>"));
        QCOMPARE(w.size(), QSize(px(2310), px(3345)));
        QVERIFY(w.windowFlags() & Qt::WindowStaysOnTopHint);
        // Qt::Tool is made of several bits that it shares with other window types, so the type is
        // compared as a whole; testing it with & would also succeed for a plain dialog.
        QVERIFY(w.windowType() == Qt::Tool);
        QVERIFY(!(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // Each entry joins object name, caption and tooltip with blanks: "cmd1 + Upgrade Strength"
        // is the button cmd1 with the caption "+" and the tooltip "Upgrade Strength". That button
        // raises the attack field.
        const QStringList buttons{"cmd0 OK Exit", "cmd1 + Upgrade Strength", "cmd2 + Upgrade Defense",
                                  "cmd3 + Upgrade Speed"};
        for (int index = 0; index < 4; ++index)
            QCOMPARE(w.cmd[index]->objectName() + QLatin1Char(' ') + w.cmd[index]->text() + QLatin1Char(' ')
                         + w.cmd[index]->toolTip(),
                     buttons[index]);
        QCOMPARE(w.pic->toolTip(), QStringLiteral("Ridezuz Portrait"));
        // The backdrop runs from blue at the top to black at the bottom.
        w.show();
        // The last row is taken from the image's own height, since on a scaled display the grabbed
        // picture has more pixels than the widget has units. The margins of 5 in the blue values
        // leave room for rounding in the gradient.
        const QImage image = w.grab().toImage();
        QVERIFY(image.pixelColor(2, 0).blue() >= 250);
        QVERIFY(image.pixelColor(2, image.height() - 1).blue() <= 5);
    }

    // Portraits 0 to 15 have a picture. The rows sit on both edges of that range and one step
    // outside each, where the window must still open, with an empty picture.
    void portrait_data()
    {
        QTest::addColumn<int>("portrait");
        QTest::addColumn<bool>("shown");
        QTest::newRow("0") << 0 << true;
        QTest::newRow("15") << 15 << true;
        QTest::newRow("16") << 16 << false;
        QTest::newRow("-1") << -1 << false;
    }
    void portrait()
    {
        QFETCH(int, portrait);
        QFETCH(bool, shown);
        mods.ridezuz.portrait = qint16(portrait);
        frmstatus w;
        w.show();
        QCOMPARE(!w.pic->pixmap().isNull(), shown);
    }

    // The mark stands for exactly 1. The rows -1 and 2 would fail if the window merely tested for
    // a value other than zero.
    void cheater_data()
    {
        QTest::addColumn<int>("edited");
        QTest::addColumn<bool>("shown");
        QTest::newRow("0") << 0 << false;
        QTest::newRow("1") << 1 << true;
        QTest::newRow("-1") << -1 << false;
        QTest::newRow("2") << 2 << false;
    }
    void cheater()
    {
        QFETCH(int, edited);
        QFETCH(bool, shown);
        mods.ridezuz.edited = qint16(edited);
        frmstatus w;
        // A child widget reports itself visible only once its window is shown, so without this
        // call the row that expects the mark would fail.
        w.show();
        QCOMPARE(w.cheater->isVisible(), shown);
    }

    // A button is enabled when there is at least one point to spend and its own stat is below 100.
    // The 99s in "one point" are the highest stats that can still be raised, and each row with a
    // 100 shows that a full stat blocks its own button and leaves the other two alone.
    void plusbuttons_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("attack");
        QTest::addColumn<int>("defense");
        QTest::addColumn<int>("speed");
        QTest::addColumn<QList<bool>>("enabled");
        QTest::newRow("no points") << 0 << 50 << 50 << 50 << QList<bool>{false, false, false};
        QTest::newRow("points below 0") << -2 << 50 << 50 << 50 << QList<bool>{false, false, false};
        QTest::newRow("one point") << 1 << 99 << 99 << 99 << QList<bool>{true, true, true};
        QTest::newRow("attack 100") << 5 << 100 << 50 << 50 << QList<bool>{false, true, true};
        QTest::newRow("defense 100") << 5 << 50 << 100 << 50 << QList<bool>{true, false, true};
        QTest::newRow("speed 100") << 5 << 50 << 50 << 100 << QList<bool>{true, true, false};
        QTest::newRow("no points, attack 100") << 0 << 100 << 50 << 50 << QList<bool>{false, false, false};
    }
    void plusbuttons()
    {
        QFETCH(int, points);
        QFETCH(int, attack);
        QFETCH(int, defense);
        QFETCH(int, speed);
        QFETCH(QList<bool>, enabled);
        Ridezuz& r = mods.ridezuz;
        r.points = qint16(points);
        r.attack = qint16(attack);
        r.defense = qint16(defense);
        r.speed = qint16(speed);
        frmstatus w;
        QCOMPARE(plusstates(w), enabled);
    }

    // An upgrade costs one point, adds 1 to the stat and takes 1 from behavior, which stops at 1:
    // 40 becomes 39, but 1 stays 1. The last two rows follow the buttons afterwards: spending the
    // only point disables all three, while defense reaching 100 disables just its own.
    void upgrade_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("stat");     // the stat the button raises, before
        QTest::addColumn<int>("behavior"); // before
        QTest::addColumn<int>("behaviorafter");
        QTest::addColumn<QString>("label"); // the stat's label afterwards
        QTest::addColumn<QList<bool>>("enabled");
        QTest::newRow("attack at behavior 40") << 1 << 5 << 50 << 40 << 39 << "A: 51" << QList<bool>{true, true, true};
        QTest::newRow("speed at behavior 1") << 3 << 5 << 50 << 1 << 1 << "S: 51" << QList<bool>{true, true, true};
        QTest::newRow("the last point") << 1 << 1 << 50 << 40 << 39 << "A: 51" << QList<bool>{false, false, false};
        QTest::newRow("defense 99 to 100") << 2 << 5 << 99 << 40 << 39 << "D: 100" << QList<bool>{true, false, true};
    }
    void upgrade()
    {
        QFETCH(int, index);
        QFETCH(int, points);
        QFETCH(int, stat);
        QFETCH(int, behavior);
        Ridezuz& r = mods.ridezuz;
        r.attack = r.defense = r.speed = 50;
        // Indexed by button number, so slot 0, the OK button, has no stat and index must be 1 to
        // 3. The pointers lead into the live record, which lets the checks after the click read
        // the new values through them.
        qint16* const stats[4] = {nullptr, &r.attack, &r.defense, &r.speed};
        *stats[index] = qint16(stat);
        r.points = qint16(points);
        r.behavior = qint16(behavior);
        frmstatus w;
        w.show();
        // Opening the window has already recorded its cue. Clearing the record here leaves the
        // question as the one event expected below. The answer must be queued before the click,
        // because the box is asked and answered inside click().
        scripted().reset();
        scripted().answer(Answer::yes, QStringLiteral("Increase Status?"));
        w.cmd[index]->click();

        QFETCH(int, behaviorafter);
        QFETCH(QString, label);
        QFETCH(QList<bool>, enabled);
        QCOMPARE(scripted().events, QStringList{"box Increase Status? | Increase this status by 1?"});
        QCOMPARE(scripted().boxes[0].buttons, Buttons::yesno);
        QCOMPARE(scripted().boxes[0].icon, Icon::none);
        QCOMPARE(*stats[index], qint16(stat + 1));
        QCOMPARE(r.points, qint16(points - 1));
        QCOMPARE(r.behavior, qint16(behaviorafter));
        // The two stats that were not chosen must still hold the 50 they were given above.
        for (int other = 1; other <= 3; ++other)
            if (other != index)
                QCOMPARE(*stats[other], qint16(50));
        // Stat labels count from 0 and buttons from 1, so button 2, defense, belongs to Label1_1.
        const QLabel* statlabel = w.findChild<QLabel*>(QStringLiteral("Label1_%1").arg(index - 1));
        QCOMPARE(statlabel->text(), label);
        // The labels are read from the window that was clicked, so it has to refresh itself after
        // an upgrade and not only when it is next opened.
        QCOMPARE(w.Label1[8]->text(), QStringLiteral("Point(s): %1").arg(points - 1));
        QCOMPARE(w.Label1[4]->text(), QStringLiteral("B: %1").arg(behaviorafter));
        QCOMPARE(plusstates(w), enabled);
        QVERIFY(w.isVisible());
    }

    void noupgradeonno()
    {
        // A copy, not a reference; otherwise the comparisons below would set the record against
        // itself.
        const Ridezuz before = mods.ridezuz;
        frmstatus w;
        w.show();
        scripted().answer(Answer::no, QStringLiteral("Increase Status?"));
        w.cmd[2]->click();
        QCOMPARE(mods.ridezuz.defense, before.defense);
        QCOMPARE(mods.ridezuz.points, before.points);
        QCOMPARE(mods.ridezuz.behavior, before.behavior);
        QVERIFY(w.isVisible());
    }

    // OK only closes the window: the points are the same afterwards.
    void okcloses()
    {
        const Ridezuz before = mods.ridezuz;
        frmstatus w;
        w.show();
        w.cmd[0]->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(mods.ridezuz.points, before.points);
    }

    void cue_data()
    {
        QTest::addColumn<bool>("sounds");
        QTest::newRow("Sounds on") << true;
        QTest::newRow("Sounds off") << false;
    }
    void cue()
    {
        QFETCH(bool, sounds);
        if (!sounds)
            togglesounds();
        // The window is built and destroyed without being shown, so the cue must come from its
        // construction. Two rounds prove that it plays at each opening and not just at the first.
        for (int opening = 0; opening < 2; ++opening) {
            frmstatus w;
        }
        const QStringList expected = sounds ? QStringList{"cue a.wav", "cue a.wav"} : QStringList();
        QCOMPARE(scripted().events, expected);
        if (sounds)
            QCOMPARE(scripted().cuepaths[0], QDir(scripted().folder).filePath(QStringLiteral("a.wav")));
    }

    // Values only a damaged file or a very long name can bring stay inside the card.
    void extremesstayinside()
    {
        // The lowest 16-bit value gives the longest numbers, sign included. The record must keep
        // all 500 letters of the name, and the card must keep its size however long the title
        // becomes.
        Ridezuz& r = mods.ridezuz;
        r.name = QString(500, QLatin1Char('K'));
        r.attack = r.defense = r.speed = r.behavior = r.hp = r.maxhp = r.wins = r.money = r.points = -32768;
        r.weaponbonus = r.armorbonus = -32768;
        frmstatus w;
        w.show();
        QCOMPARE(w.size(), QSize(px(2310), px(3345)));
        QCOMPARE(r.name.size(), 500);
        // right() is the last pixel inside a label, so it has to be strictly less than the
        // window's width. The second loop holds the stats and bonuses to a tighter limit, the left
        // edge of the "+" buttons.
        for (QLabel* label : w.findChildren<QLabel*>())
            QVERIFY2(label->geometry().right() < w.width(), qPrintable(label->objectName()));
        for (QLabel* label : {w.Label1[0], w.Label1[1], w.Label1[2], w.Label3[0], w.Label3[1]})
            QVERIFY2(label->geometry().right() < w.cmd[1]->x(), qPrintable(label->objectName()));
        QCOMPARE(w.Label1[5]->text(), QStringLiteral("HP: -32768 / -32768"));
    }

    // A number is never cut short: each label shows its whole value, at its
    // place, fully drawn, clear of what stands to its right on the card.
    void numbersshowwhole_data()
    {
        // All the values fit in 16 bits, so narrowing them to qint16 loses nothing and the
        // expected text can be built from the int.
        QTest::addColumn<int>("value");
        QTest::newRow("lowest") << -32768;
        QTest::newRow("highest") << 32767;
        QTest::newRow("money after Convert Points") << 10990;
        QTest::newRow("a debt") << -1700;
    }
    void numbersshowwhole()
    {
        QFETCH(int, value);
        Ridezuz& r = mods.ridezuz;
        const qint16 v = qint16(value);
        r.attack = r.defense = r.speed = r.behavior = r.hp = r.maxhp = r.wins = r.money = r.points = v;
        r.weaponbonus = r.armorbonus = v;
        frmstatus w;
        w.show();
        const QString n = QString::number(value);
        struct Shown {
            QLabel* label;
            QString text;
            int left, top;
            int limit; // the first pixel the text must not reach
        };
        // The limit depends on the neighbour to the right: attack and defense end before their
        // bonus, the bonuses before their "+" button, and speed, which has no bonus, before its
        // own button. The other labels may run to the window's edge.
        const Shown shown[10] = {
            {w.Label1[0], "A: " + n, 120, 1680, w.Label3[0]->x()},
            {w.Label1[1], "D: " + n, 120, 1920, w.Label3[1]->x()},
            {w.Label1[2], "S: " + n, 120, 2160, w.cmd[3]->x()},
            {w.Label1[3], "Win(s): " + n, 120, 1320, w.width()},
            {w.Label1[4], "B: " + n, 120, 2400, w.width()},
            {w.Label1[5], "HP: " + n + " / " + n, 120, 960, w.width()},
            {w.Label1[7], "$" + n, 1680, 120, w.width()},
            {w.Label1[8], "Point(s): " + n, 120, 2760, w.width()},
            {w.Label3[0], "+ " + n, 720, 1680, w.cmd[1]->x()},
            {w.Label3[1], "+ " + n, 720, 1920, w.cmd[2]->x()},
        };
        for (const Shown& s : shown) {
            const char* name = qPrintable(s.label->objectName());
            QCOMPARE(s.label->text(), s.text);
            QCOMPARE(s.label->pos(), QPoint(px(s.left), px(s.top)));
            // Measured in the label's own font, so a label may use smaller type for a long number
            // as long as the whole text fits its width.
            QVERIFY2(QFontMetrics(s.label->font()).horizontalAdvance(s.text) <= s.label->width(), name);
            QVERIFY2(s.label->geometry().right() < s.limit, name);
            QVERIFY2(s.label->isVisibleTo(&w), name);
        }
    }

    // Attack and defense never run into their bonus: a blank's width at least
    // stays between them, at 100 as for the longest numbers.
    void gapbeforebonus_data()
    {
        QTest::addColumn<int>("value");
        QTest::newRow("100") << 100;
        QTest::newRow("lowest") << -32768;
    }
    void gapbeforebonus()
    {
        QFETCH(int, value);
        Ridezuz& r = mods.ridezuz;
        r.attack = r.defense = qint16(value);
        r.weaponbonus = r.armorbonus = 0;
        frmstatus w;
        w.show();
        // The blank is measured in one fixed font and not in the label's, so smaller type in a
        // label does not reduce the gap that is demanded.
        const int blank = QFontMetrics(arial(9.75, true)).horizontalAdvance(QLatin1Char(' '));
        for (int row = 0; row < 2; ++row) {
            QLabel* stat = w.Label1[row];
            // The gap is counted from the end of the text, not from the label's right edge,
            // because a label can be wider than what it shows.
            const int textend = stat->x() + QFontMetrics(stat->font()).horizontalAdvance(stat->text());
            QVERIFY2(w.Label3[row]->x() - textend >= blank, qPrintable(stat->text()));
        }
    }

    // Here the window is reached through the menu. trigger() returns only after the modal window
    // is done, so the handler that plays the user must be registered before it. The cue comes
    // ahead of the modal event because the window is constructed before it is run.
    void viewstatuscommand()
    {
        frmtitle title;
        givechicken();
        mods.ridezuz.points = 1;
        scripted().onmodal(QStringLiteral("frmstatus"), [](QDialog* w) {
            scripted().answer(Answer::yes, QStringLiteral("Increase Status?"));
            static_cast<frmstatus*>(w)->cmd_click(3);
        });
        // Taken before the command runs, since the upgrade happens inside trigger().
        const qint16 speed = mods.ridezuz.speed;
        menus::item(QStringLiteral("mnustatus"))->trigger();
        QCOMPARE(scripted().events,
                 (QStringList{"cue a.wav", "modal frmstatus", "box Increase Status? | Increase this status by 1?"}));
        QCOMPARE(mods.ridezuz.speed, qint16(speed + 1));
    }
};

// The generated moc file is included below because a Q_OBJECT class declared in a .cpp file needs
// its meta-object code compiled in that same file.
ZEMBROLT_TEST_MAIN(StatusTest)
#include "test_status.moc"
