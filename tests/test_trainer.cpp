// Use Trainer: the passcode gate, and the trainer window with its bars, name box,
// random chicken and closing query.

#include "harness.h"

#include "core/equipment.h"
#include "core/passcode.h"
#include "windows/title/frmtitle.h"
#include "windows/trainer/frmtrainer.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollBar>

namespace {

// Number 9 is left out because no bar has it. The order is attack, defense, speed, behavior,
// points, wins, money, hp, maxhp, portrait, weapon, armor, and closingasksonce compares the saved
// chicken in this same order, so a change here must be made there too.
const int indices[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12};

// Boxes are recorded as "box title | prompt", so counting this exact string among the events tells
// how often the closing question was put.
const QString query = QStringLiteral("box Exit the trainer? | Do you wish to use this chicken?");

// Every field the trainer can touch, with the edited mark, as one comparable list.
QStringList fields(const Ridezuz& r)
{
    // The name takes slot 0, so a number's slot is its place in the list below counted from 1.
    // That puts edited in slot 13, which yeswithoutachangemarksthechicken relies on.
    QStringList out{r.name};
    for (qint16 value : {r.attack, r.defense, r.speed, r.behavior, r.points, r.wins, r.money, r.hp, r.maxhp, r.portrait,
                         r.weapon, r.armor, r.edited, r.weaponbonus, r.armorbonus, r.pecking, r.combos})
        out << QString::number(value);
    return out;
}

// The values of the bars in index order, then the name box.
QStringList shown(frmtrainer* w)
{
    // Reads the widgets and not mods.ridezuz, so a test can compare what the window displays with
    // what was stored.
    QStringList out;
    for (int i : indices)
        out << QString::number(w->scroll1[i]->value());
    out << w->Text1->text();
    return out;
}

// Every bar one step away from where it stands, and a new name.
void moveeverything(frmtrainer* w)
{
    for (int i : indices) {
        QScrollBar* bar = w->scroll1[i];
        // Goes to the maximum, or to the minimum when the bar already stands at the maximum.
        // Setting the maximum alone would leave such a bar where it was, and a test for changes
        // would miss it.
        bar->setValue(bar->value() < bar->maximum() ? bar->maximum() : bar->minimum());
    }
    w->Text1->setText(QStringLiteral("Changed"));
}

// Use Trainer with the passcode; inside the window act() runs, and the closing
// query gets the answer given.
void opentrainer(Answer closing, const std::function<void(frmtrainer*)>& act)
{
    // The passcode, the answer and the window handler are all queued before trigger(), because the
    // menu command runs the whole visit, closing query included, before it returns. Callers can
    // therefore check mods.ridezuz right after this function.
    scripted().type(passcode(), QStringLiteral("Enter Passcode"));
    scripted().answer(closing, QStringLiteral("Exit the trainer?"));
    // act is captured by value, so the stored handler owns its copy. If act leaves the window
    // open, the closing query still comes before opentrainer() returns.
    scripted().onmodal(QStringLiteral("frmtrainer"), [act](QDialog* w) { act(static_cast<frmtrainer*>(w)); });
    menus::item(QStringLiteral("mnuhowtogettrainer"))->trigger();
}

} // namespace

// Each test works on the global mods.ridezuz with a main window behind it. Most go through
// opentrainer(), which takes the real menu path; the ones that build a frmtrainer directly look
// only at the window and skip the passcode and the closing query.
class TrainerTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row. The tests count on the
    // chicken made here: named Kiki, behavior 45, money 300, hp 12 of 12, portrait 4.
    void init()
    {
        freshgame();
        title = new frmtitle;
        givechicken();
    }
    void cleanup()
    {
        // The window is deleted before the check because a failing QVERIFY returns at once, and a
        // delete placed after it would be skipped.
        delete title;
        QVERIFY(scripted().scriptdone());
    }

    void gate_data()
    {
        // The near misses pin down an exact comparison: the wrong case or one extra blank at
        // either end keeps the trainer shut. The cancel row hands over a null QString in place of
        // typed text.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("opens");
        QTest::newRow("exact") << passcode() << true;
        QTest::newRow("lower case") << passcode().toLower() << false;
        QTest::newRow("leading blank") << QLatin1Char(' ') + passcode() << false;
        QTest::newRow("trailing blank") << passcode() + QLatin1Char(' ') << false;
        QTest::newRow("default text") << "I dunno what my passcode is!  I didn't beat zembrolt yet!" << false;
        QTest::newRow("cancel") << QString() << false;
    }
    void gate()
    {
        QFETCH(QString, typed);
        QFETCH(bool, opens);
        // Taken before the menu command so that the last comparison shows neither a refused
        // passcode nor a visit closed with No alters the chicken.
        const QStringList before = fields(mods.ridezuz);
        scripted().type(typed, QStringLiteral("Enter Passcode"));
        // The closing question is put only if the window opened, so its answer is queued only
        // then; otherwise it would be left over in the script that cleanup() checks.
        if (opens)
            scripted().answer(Answer::no, QStringLiteral("Exit the trainer?"));
        menus::item(QStringLiteral("mnuhowtogettrainer"))->trigger();

        // The last part of an input event is the text already in the box, the same text the
        // "default text" row sends back unchanged.
        QStringList expected{QStringLiteral("input Enter Passcode | So you want to use the trainer?  Enter the "
                                            "passcode first: | I dunno what my passcode is!  I didn't beat "
                                            "zembrolt yet!")};
        // A refused passcode must leave the input as the sole event: no window and no message box.
        if (opens)
            expected << QStringLiteral("modal frmtrainer") << query;
        QCOMPARE(scripted().events, expected);
        QCOMPARE(fields(mods.ridezuz), before);
    }

    void loadshowsthechicken()
    {
        // The fields are changed through this reference before the window is built, since the bars
        // already hold the chicken's values once the constructor is done.
        Ridezuz& r = mods.ridezuz;
        r.wins = 37;
        r.weapon = 2;
        r.armor = 5;
        frmtrainer w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Zembrolt Trainer"));
        QVERIFY(w.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        // Listed in the order of indices with the name last: 37 is wins, 300 money, 12 and 12 are
        // hp and maxhp, 4 the portrait, 2 the weapon and 5 the armor.
        QCOMPARE(shown(&w), (QStringList{"3", "2", "3", "45", "7", "37", "300", "12", "12", "4", "2", "5", "Kiki"}));
        for (int i : indices)
            QCOMPARE(w.Label1[i]->text(), QString::number(w.scroll1[i]->value()));
        // Guards the gap in the numbering: w.scroll1[9] has no bar behind it, so code that loops
        // over the bars has to skip 9.
        QVERIFY(!w.findChild<QScrollBar*>(QStringLiteral("scroll1_9")));
    }

    void labelsfolloweverychange()
    {
        frmtrainer w;
        for (int i : indices) {
            QScrollBar* bar = w.scroll1[i];
            // The middle comes last so that the step after it has room to move. Bar 0 runs from 1
            // to 100, so (1 + 100) / 2 gives 50 and the single step takes it to 51.
            for (int value : {bar->maximum(), bar->minimum(), (bar->minimum() + bar->maximum()) / 2}) {
                bar->setValue(value);
                QCOMPARE(w.Label1[i]->text(), QString::number(value));
            }
            // Moves the bar by the slider's own action instead of setValue(), so the label is also
            // checked for a step such as an arrow click makes.
            bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            QCOMPARE(w.Label1[i]->text(), QString::number(bar->value()));
        }
    }

    // Every way of closing asks once; Yes takes what the window shows.
    void closingasksonce_data()
    {
        // The "none" row does nothing to close the window, which covers the query that comes when
        // the modal showing is ended from outside.
        QTest::addColumn<QString>("way");
        QTest::newRow("exit") << "exit";
        QTest::newRow("exit shortcut") << "ctrl+x";
        QTest::newRow("close box") << "close";
        QTest::newRow("escape") << "escape";
        QTest::newRow("left open") << "none";
    }
    void closingasksonce()
    {
        QFETCH(QString, way);
        // Filled inside the window, while the widgets still hold the edits, and compared with the
        // chicken after opentrainer() has returned.
        QStringList values;
        opentrainer(Answer::yes, [&](frmtrainer* w) {
            moveeverything(w);
            values = shown(w);
            w->activateWindow();
            if (way == QLatin1String("exit"))
                w->findChild<QAction*>(QStringLiteral("mnuexit"))->trigger();
            else if (way == QLatin1String("ctrl+x")) {
                // A window shortcut is delivered only to the active window, so the key must wait
                // for activation. A failure here leaves only the lambda; the checks after
                // opentrainer() still run.
                QVERIFY(QTest::qWaitForWindowActive(w));
                QTest::keyClick(w, Qt::Key_X, Qt::ControlModifier);
            } else if (way == QLatin1String("close"))
                w->close();
            else if (way == QLatin1String("escape"))
                QTest::keyClick(w, Qt::Key_Escape);
            // With Yes scripted, the window must already be hidden when the closing action
            // returns, not at some later event.
            if (way != QLatin1String("none"))
                QVERIFY(!w->isVisible());
        });
        // Exactly one: an exit action that asked and then closed through a handler that asked
        // again would give 2.
        QCOMPARE(scripted().events.count(query), 1);
        const Ridezuz& r = mods.ridezuz;
        QCOMPARE(r.edited, qint16(1));
        // The order must match shown(), with the fields in the order of indices and the name at
        // the end.
        QCOMPARE(
            (QStringList{QString::number(r.attack), QString::number(r.defense), QString::number(r.speed),
                         QString::number(r.behavior), QString::number(r.points), QString::number(r.wins),
                         QString::number(r.money), QString::number(r.hp), QString::number(r.maxhp),
                         QString::number(r.portrait), QString::number(r.weapon), QString::number(r.armor), r.name}),
            values);
    }

    void noaftermovingeverybarchangesnothing()
    {
        // The snapshot includes edited, both bonuses, pecking and combos, so No must leave those
        // alone as well as the values that have bars.
        const QStringList before = fields(mods.ridezuz);
        opentrainer(Answer::no, [](frmtrainer* w) {
            moveeverything(w);
            w->mnugeneraterandomchicken_click();
            w->mnuexit_click();
        });
        QCOMPARE(fields(mods.ridezuz), before);
    }

    void yeswithoutachangemarksthechicken()
    {
        QStringList expected = fields(mods.ridezuz);
        // Slot 13 is the name plus the twelve values before edited. Answering Yes sets the mark
        // even though nothing was moved, and the other slots must stay the same.
        expected[13] = QStringLiteral("1"); // edited
        opentrainer(Answer::yes, [](frmtrainer*) {});
        QCOMPARE(fields(mods.ridezuz), expected);
    }

    // Ctrl+N in the trainer is its own command, not the main window's New Game.
    void randomchickenfromthedraws()
    {
        QStringList values;
        opentrainer(Answer::no, [&](frmtrainer* w) {
            // Nine draws are used in this order: bars 0 to 4, one for hp and maxhp together, then
            // portrait, weapon and armor. A draw r becomes int(r * n) + 1, so 0.5 gives 51 of 100
            // but 4 of 6, and 0.0101 gives 2 of 100.
            for (double r : {0.0, 0.999999, 0.5, 0.25, 0.0101, 0.999999, 0.0, 0.999999, 0.5})
                scripted().draw(r);
            QVERIFY(QTest::qWaitForWindowActive(w));
            QTest::keyClick(w, Qt::Key_N, Qt::ControlModifier);
            values = shown(w);
        });
        // Wins 0, money 300 and the name are what the chicken had before, since the random command
        // takes no draw for them.
        QCOMPARE(values, (QStringList{"1", "100", "51", "26", "2", "0", "300", "999", "999", "1", "6", "4", "Kiki"}));
        // A New Game started by the same keys would add events of its own, so the count shows that
        // the key reached the trainer alone.
        QCOMPARE(scripted().events.count(), 3); // the passcode, the window, the closing query
    }

    void randomchickenovermanydraws()
    {
        mods.ridezuz.wins = 77;
        frmtrainer w;
        // No draws are scripted here; the many rounds test the limits of each range, where the
        // test above checks exact values.
        for (int round = 0; round < 2000; ++round) {
            w.mnugeneraterandomchicken_click();
            for (int i : {0, 1, 2, 3, 4})
                QVERIFY(w.scroll1[i]->value() >= 1 && w.scroll1[i]->value() <= 100);
            QVERIFY(w.scroll1[8]->value() >= 1 && w.scroll1[8]->value() <= 999);
            // The random chicken starts at full health: the hp bar takes the same number as the
            // maxhp bar.
            QCOMPARE(w.scroll1[7]->value(), w.scroll1[8]->value());
            QVERIFY(w.scroll1[10]->value() >= 1 && w.scroll1[10]->value() <= 15);
            // Weapon and armor are drawn from 1 to 6, never 0, although the weapon bar itself goes
            // down to 0.
            QVERIFY(w.scroll1[11]->value() >= 1 && w.scroll1[11]->value() <= 6);
            QVERIFY(w.scroll1[12]->value() >= 1 && w.scroll1[12]->value() <= 6);
            // Wins, money and name must survive all the rounds. Wins was set to 77 before the
            // window was built so that a reset to 0 would show.
            QCOMPARE(w.scroll1[5]->value(), 77);
            QCOMPARE(w.scroll1[6]->value(), 300);
            QCOMPARE(w.Text1->text(), QStringLiteral("Kiki"));
        }
    }

    void valueoutsidearange_data()
    {
        // The rows go past an end of a bar's range, on either side, and shownvalue is the end
        // nearest to it: money runs from 0 to 9990, hp starts at 1, and the portrait stops at 15.
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("shownvalue");
        QTest::newRow("points 150") << 4 << 150 << 100;
        QTest::newRow("money -20") << 6 << -20 << 0;
        QTest::newRow("money 20000") << 6 << 20000 << 9990;
        QTest::newRow("hp 0") << 7 << 0 << 1;
        QTest::newRow("portrait 16") << 10 << 16 << 15;
        QTest::newRow("weapon -1") << 11 << -1 << 0;
    }
    void valueoutsidearange()
    {
        QFETCH(int, index);
        QFETCH(int, value);
        QFETCH(int, shownvalue);
        // Picks the chicken's field that belongs to the bar number. Weapon is the fallback, so a
        // new row with another index needs a branch of its own here.
        qint16 Ridezuz::*field = index == 4    ? &Ridezuz::points
                                 : index == 6  ? &Ridezuz::money
                                 : index == 7  ? &Ridezuz::hp
                                 : index == 10 ? &Ridezuz::portrait
                                               : &Ridezuz::weapon;
        mods.ridezuz.*field = qint16(value);
        opentrainer(Answer::no, [&](frmtrainer* w) {
            QCOMPARE(w->scroll1[index]->value(), shownvalue);
            QCOMPARE(w->Label1[index]->text(), QString::number(shownvalue));
        });
        // The bar shows a limited value, yet after No the chicken must still hold the original
        // one, such as 150 points shown as 100. Fitting a value into a bar must not write it back.
        QCOMPARE(int(mods.ridezuz.*field), value);
    }

    void universewaitsforunlockmenus()
    {
        // Yes stores the 150 wins but does not refresh the main window's menus; mnuuniverse stays
        // hidden until unlockmenus() looks at the wins.
        opentrainer(Answer::yes, [](frmtrainer* w) { w->scroll1[5]->setValue(150); });
        QCOMPARE(mods.ridezuz.wins, qint16(150));
        QVERIFY(!menus::item(QStringLiteral("mnuuniverse"))->isVisible());
        unlockmenus();
        QVERIFY(menus::item(QStringLiteral("mnuuniverse"))->isVisible());
    }

    void oldweaponbonuskeptuntilcheckstats()
    {
        mods.ridezuz.weapon = 1;
        // Weapon numbers start at 1 and the table at 0, so weapon 1 has its bonus in weapons[0]
        // and weapon 6 in weapons[5].
        mods.ridezuz.weaponbonus = weapons[0].bonus;
        CHECK();
        opentrainer(Answer::yes, [](frmtrainer* w) {
            w->scroll1[11]->setValue(6);
            w->scroll1[7]->setValue(500); // above the maximum of 12
        });
        // Taking the edits stores the bare numbers. The bonus and the menu tick still belong to
        // weapon 1, and hp may stand at 500 with a maximum of 12.
        QCOMPARE(mods.ridezuz.weapon, qint16(6));
        QCOMPARE(mods.ridezuz.weaponbonus, weapons[0].bonus);
        QCOMPARE(mods.ridezuz.hp, qint16(500));
        QVERIFY(menus::item(QStringLiteral("mnuwoodclaw"))->isChecked());
        // checkstats() brings the chicken back in line: the bonus is looked up again for weapon 6,
        // and hp drops from 500 to the maximum of 12.
        checkstats();
        QCOMPARE(mods.ridezuz.weaponbonus, weapons[5].bonus);
        QCOMPARE(mods.ridezuz.hp, qint16(12));
    }

    // The player deletes `erase` characters from the end of the name shown, then types.
    void namebox_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("erase");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // This name has 33 characters, well over the 20 that can be typed.
        const QString longname = QStringLiteral("Sir Cluckington the Third of Coop");
        QTest::newRow("typing stops at 20") << "" << 0 << "ABCDEFGHIJKLMNOPQRSTUVWXY"
                                            << "ABCDEFGHIJKLMNOPQRST";
        QTest::newRow("cleared") << "Kiki" << 4 << ""
                                 << "";
        QTest::newRow("markup stays text") << "<b>Kiki</b>" << 0 << ""
                                           << "<b>Kiki</b>";
        QTest::newRow("long name from new game kept") << longname << 0 << "" << longname;
        QTest::newRow("long name: nothing more can be typed") << longname << 0 << "XYZ" << longname;
        // Erasing 3 of 33 leaves 30, which is still over 20, so the typed letters are refused.
        QTest::newRow("long name shortened: still nothing more") << longname << 3 << "XYZ" << longname.chopped(3);
        QTest::newRow("long name cleared: typing stops at 20")
            << longname << int(longname.size()) << "ABCDEFGHIJKLMNOPQRSTUVWXY"
            << "ABCDEFGHIJKLMNOPQRST";
        // Erasing 33 - 18 = 15 characters leaves 18, so X and Y fit and Z is the 21st and is
        // dropped.
        QTest::newRow("long name cut to 18: two more")
            << longname << int(longname.size()) - 18 << "XYZ" << longname.left(18) + "XY";
    }
    void namebox()
    {
        QFETCH(QString, name);
        QFETCH(int, erase);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        mods.ridezuz.name = name;
        opentrainer(Answer::yes, [&](frmtrainer* w) {
            // The whole name must load, however long. In a QLineEdit a plain maxLength of 20 would
            // cut a 33-character name as it is set, so the limit on typing has to leave loaded
            // text alone.
            QCOMPARE(w->Text1->text(), name);
            // Puts the cursor behind the last character, so that Backspace erases from the end and
            // the typed text is appended.
            QTest::keyClick(w->Text1, Qt::Key_End);
            for (int i = 0; i < erase; ++i)
                QTest::keyClick(w->Text1, Qt::Key_Backspace);
            QTest::keyClicks(w->Text1, typed);
        });
        QCOMPARE(mods.ridezuz.name, stored);
    }

    // The name box has the keyboard: the menu's shortcuts still come first
    // (Ctrl+X exits and never cuts), and the box's other editing keys still edit.
    void menukeysinthenamebox_data()
    {
        // The keys column is a list of steps split at blanks, "asks" says whether the closing
        // query must appear while the steps run, and "stored" is the name after Yes.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<QString>("stored");
        QTest::newRow("Ctrl+X with the name selected") << "select ctrl+x" << true << "Kiki";
        QTest::newRow("Ctrl+X with the cursor in the name") << "ctrl+x" << true << "Kiki";
        QTest::newRow("copy and paste still edit") << "select ctrl+c end ctrl+v" << false << "KikiKiki";
    }
    void menukeysinthenamebox()
    {
        QFETCH(QString, keys);
        QFETCH(bool, asks);
        QFETCH(QString, stored);
        // Known text goes in first so that a copy that did nothing would show: the paste would
        // then give "Kikion the clipboard" instead of "KikiKiki".
        QGuiApplication::clipboard()->setText(QStringLiteral("on the clipboard"));
        opentrainer(Answer::yes, [&](frmtrainer* w) {
            QVERIFY(QTest::qWaitForWindowActive(w));
            w->Text1->setFocus();
            for (const QString& key : keys.split(QLatin1Char(' '))) {
                if (key == QLatin1String("select"))
                    w->Text1->selectAll();
                else if (key == QLatin1String("end"))
                    QTest::keyClick(w->Text1, Qt::Key_End);
                else
                    QTest::keyClick(w->Text1, key.back().toLatin1(), Qt::ControlModifier);
            }
            // Counted while still inside the window, to tell a query raised by the keys from the
            // one that comes when the visit ends.
            QCOMPARE(scripted().events.count(query), asks ? 1 : 0);
            QCOMPARE(w->isVisible(), !asks);
        });
        // One query in total for both kinds of row: Ctrl+X must not lead to a second one, and the
        // copy row gets its query at the end.
        QCOMPARE(scripted().events.count(query), 1);
        QCOMPARE(mods.ridezuz.name, stored);
    }

    // A name pasted into the name box is taken on one line.
    void pastednameononeline_data()
    {
        // A line break becomes one blank, and the CR LF pair counts as a single break, not two.
        // The tab and the bell are dropped with nothing put in their place.
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("stored");
        QTest::newRow("CR LF") << "Kiki\r\nBrawl"
                               << "Kiki Brawl";
        QTest::newRow("LF") << "Kiki\nBrawl"
                            << "Kiki Brawl";
        QTest::newRow("CR") << "Kiki\rBrawl"
                            << "Kiki Brawl";
        QTest::newRow("line separator") << QStringLiteral("Kiki\u2028Brawl") << "Kiki Brawl";
        QTest::newRow("tab and bell") << "Ki\tki\a"
                                      << "Kiki";
    }
    void pastednameononeline()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, stored);
        QGuiApplication::clipboard()->setText(pasted);
        opentrainer(Answer::yes, [&](frmtrainer* w) {
            QVERIFY(QTest::qWaitForWindowActive(w));
            w->Text1->setFocus();
            // With the old name selected, the paste replaces it; otherwise the result would be
            // joined to "Kiki".
            w->Text1->selectAll();
            QTest::keyClick(w->Text1, Qt::Key_V, Qt::ControlModifier);
        });
        QCOMPARE(mods.ridezuz.name, stored);
    }

    // Each value label shows its bar's whole value, clear of the next column.
    void valuelabelsshowwhole_data()
    {
        QTest::addColumn<int>("value");
        // These are the ends of qint16. The bars limit them to their own ranges, so the rows bring
        // each bar to its lowest and its highest value, and with them the widest texts the labels
        // must hold.
        QTest::newRow("lowest") << -32768;
        QTest::newRow("highest") << 32767;
    }
    void valuelabelsshowwhole()
    {
        QFETCH(int, value);
        Ridezuz& r = mods.ridezuz;
        for (qint16* field : {&r.attack, &r.defense, &r.speed, &r.behavior, &r.points, &r.wins, &r.money, &r.hp,
                              &r.maxhp, &r.portrait, &r.weapon, &r.armor})
            *field = qint16(value);
        frmtrainer w;
        w.show();
        for (int i : indices) {
            QLabel* label = w.Label1[i];
            const char* name = qPrintable(label->objectName());
            // Takes the number from the bar and not from the data row, because the bar has already
            // limited it.
            const QString text = QString::number(w.scroll1[i]->value());
            QCOMPARE(label->text(), text);
            QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(text) <= label->width(), name);
            // The left column stops short of the right column's captions.
            const int limit =
                i <= 6 ? w.findChild<QLabel*>(QStringLiteral("Label3_7"))->x() : label->parentWidget()->width();
            QVERIFY2(label->geometry().right() < limit, name);
        }
        // Confirms that limiting really took place, with money as the sample: 0 at the low end and
        // 9990 at the high end.
        QCOMPARE(w.Label1[6]->text(), value < 0 ? QStringLiteral("0") : QStringLiteral("9990"));
    }

    void helpbox()
    {
        // Queued in the order the dialogs appear: the passcode, the help box opened from inside
        // the trainer, then the closing query.
        scripted().type(passcode(), QStringLiteral("Enter Passcode"));
        scripted().answer(Answer::ok, QStringLiteral("Help"));
        scripted().answer(Answer::no, QStringLiteral("Exit the trainer?"));
        scripted().onmodal(QStringLiteral("frmtrainer"),
                           [](QDialog* w) { w->findChild<QAction*>(QStringLiteral("mnuhelp"))->trigger(); });
        menus::item(QStringLiteral("mnuhowtogettrainer"))->trigger();
        // Help is raised while the trainer is open, so it comes before the closing query and is
        // the first of the recorded boxes.
        QCOMPARE(scripted().boxes.first().prompt,
                 QStringLiteral("Use the scroll bars below to edit your chicken.  You can also create a random "
                                "chicken.  Remember that any chickens created will not be able to enter "
                                "multiplayer mode."));
        QCOMPARE(scripted().boxes.first().icon, Icon::information);
        QCOMPARE(scripted().boxes.first().buttons, Buttons::ok);
    }

    void menubar()
    {
        frmtrainer w;
        QStringList lines;
        for (QAction* top : w.menubar->actions()) {
            // A top entry without a submenu is marked "(acts)", since clicking it runs a command
            // directly, as mnuhelp does.
            lines << top->objectName() + QLatin1Char(' ') + top->text() + (top->menu() ? "" : " (acts)");
            if (top->menu())
                for (QAction* item : top->menu()->actions())
                    lines << QStringLiteral("  ") + item->objectName() + QLatin1Char(' ')
                                 + (item->isSeparator() ? QStringLiteral("-") : item->text()) + QLatin1Char(' ')
                                 + item->shortcut().toString();
        }
        QCOMPARE(lines, (QStringList{"mnufile &File", "  mnugeneraterandomchicken &Generate Random Ridezuz Ctrl+N",
                                     "   - ", "  mnuexit E&xit Ctrl+X", "mnuhelp &Help (acts)"}));
    }

private:
    // Made in init() and deleted in cleanup(), so each row gets its own main window; the tests
    // reach its menus through menus::item().
    frmtitle* title = nullptr;

    // The keys move a bar as a value: Right, Up and Page Up raise it, Left, Down
    // and Page Down lower it, Home and End go to its ends; the value label
    // follows. Every bar takes the keyboard focus.
    void barkeys_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("value");
        QTest::newRow("Right") << 0 << int(Qt::Key_Right) << 51;
        QTest::newRow("Left") << 0 << int(Qt::Key_Left) << 49;
        QTest::newRow("Up") << 0 << int(Qt::Key_Up) << 51;
        QTest::newRow("Down") << 0 << int(Qt::Key_Down) << 49;
        QTest::newRow("Page Up") << 0 << int(Qt::Key_PageUp) << 59;
        QTest::newRow("Page Down") << 0 << int(Qt::Key_PageDown) << 41;
        QTest::newRow("Home") << 0 << int(Qt::Key_Home) << 1;
        QTest::newRow("End") << 0 << int(Qt::Key_End) << 100;
        QTest::newRow("money Page Up") << 6 << int(Qt::Key_PageUp) << 1049;
        QTest::newRow("portrait Page Down") << 10 << int(Qt::Key_PageDown) << 3;
    }
    void barkeys()
    {
        QFETCH(int, index);
        QFETCH(int, key);
        mods.ridezuz.attack = 50;
        mods.ridezuz.money = 50;
        mods.ridezuz.portrait = 4;
        frmtrainer w;
        for (QScrollBar* bar : w.findChildren<QScrollBar*>())
            QCOMPARE(bar->focusPolicy(), Qt::StrongFocus);
        QTest::keyClick(w.scroll1[index], Qt::Key(key));
        QTEST(w.scroll1[index]->value(), "value");
        QCOMPARE(w.Label1[index]->text(), QString::number(w.scroll1[index]->value()));
    }
};

// The class uses Q_OBJECT inside a .cpp file, so its moc output has to be included below, after
// the class is complete.
ZEMBROLT_TEST_MAIN(TrainerTest)
#include "test_trainer.moc"
