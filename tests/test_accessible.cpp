// What a screen reader finds in each window: every control has a name, the
// controls whose caption does not say what they are are named and described,
// and the gauges and the trainer's bars give their values.

#include "harness.h"
#include "scriptedblows.h"

#include "windows/accessiblepress.h"
#include "windows/announcer.h"
#include "windows/ending/frmend.h"
#include "windows/fight/frmfight.h"
#include "windows/fight/turngauge.h"
#include "windows/heldkeys.h"
#include "windows/menuitems.h"
#include "windows/pictures.h"
#include "windows/portraits/frmpics.h"
#include "windows/portraits/portraitbutton.h"
#include "windows/splash/frmquennick.h"
#include "windows/status/frmstatus.h"
#include "windows/title/frmtitle.h"
#include "windows/trainer/frmtrainer.h"
#include "windows/training/frmprogress.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTimer>

#include <memory>

namespace {

// A window as the game loads it, for the chicken "Kiki" (portrait 4) against
// "Brute" (portrait 13).
std::unique_ptr<QWidget> loadwindow(const QString& name)
{
    // A name that matches no case ends up as frmtitle, so a misspelt window name gives no error of
    // its own. A row of names() then fails because its control is not found in the title window.
    if (name == QLatin1String("frmpics"))
        return std::make_unique<frmpics>();
    if (name == QLatin1String("frmstatus"))
        return std::make_unique<frmstatus>();
    if (name == QLatin1String("frmfight"))
        return std::make_unique<frmfight>();
    if (name == QLatin1String("frmtrainer"))
        return std::make_unique<frmtrainer>();
    if (name == QLatin1String("frmprogress"))
        return std::make_unique<frmprogress>();
    if (name == QLatin1String("frmend"))
        return std::make_unique<frmend>();
    if (name == QLatin1String("frmquennick"))
        return std::make_unique<frmquennick>();
    return std::make_unique<frmtitle>();
}

// Each entry has to match a case in loadwindow letter for letter, frmtitle being the one served by
// its last line. With a wrong name everycontrolnamed would check the title window a second time
// and still pass, so add a new window in both places.
const char* const windownames[] = {"frmpics",     "frmstatus", "frmfight", "frmtrainer",
                                   "frmprogress", "frmend",    "frmtitle", "frmquennick"};

// Null when the window has no child with that objectName. Otherwise the interface belongs to Qt,
// which drops it together with its widget: keep the window alive while the result is in use, and
// do not delete it.
QAccessibleInterface* accessible(QWidget* window, const QString& control)
{
    QWidget* widget = window->findChild<QWidget*>(control);
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

// A screen reader's press on a control or a menu item.
void press(QObject* control)
{
    // A failed QVERIFY leaves this helper but not the test that called it. The test is marked as
    // failed and still runs on, so its later checks may report failures that follow from this one.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    QVERIFY(face);
    QVERIFY(face->actionInterface());
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

} // namespace

class AccessibleTest : public QObject {
    Q_OBJECT

private slots:
    // As the main window does before the first window shows.
    void initTestCase()
    {
        accessiblemenuitems();
        accessiblebuttons();
    }

    void init()
    {
        // The order counts: freshgame leaves a game without a chicken and with locked menus, which
        // lockeditemsdonothing relies on, and givechicken then adds Kiki. The opponent's values
        // are set last, and tests refer to them by number, such as the 20 hit points in fightnews.
        freshgame();
        givechicken();
        mods.opponent.name = QStringLiteral("Brute");
        mods.opponent.portrait = 13;
        mods.opponent.hp = 20;
        mods.opponent.speed = 5;
    }

    // With no screen reader listening (none runs offscreen) news makes no
    // notice control, and the window keeps what was said. The notices a
    // listening reader gets are checked over AT-SPI (atspi_game.py).
    void nonoticeswithoutalistener()
    {
        // A precondition rather than a result: with a listener active, say() may make a notice,
        // and the last check would fail because of the machine the test runs on.
        QVERIFY(!QAccessible::isActive());
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Announcer news(&window);
        news.say(QStringLiteral("Brute blocks!"));
        QCOMPARE(news.said(), QStringLiteral("Brute blocks!"));
        QVERIFY(window.findChildren<QWidget*>(QStringLiteral("notice")).isEmpty());
    }

    void names_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        for (int index = 0; index < 16; ++index)
            QTest::addRow("portrait %d", index)
                << "frmpics" << QStringLiteral("pic%1").arg(index) << QStringLiteral("Portrait %1").arg(index)
                << portraitdescription(index);
        const QString kiki = portraitdescription(4);
        const QString brute = portraitdescription(13);

        QTest::newRow("status portrait") << "frmstatus"
                                         << "pic" << QStringLiteral("Kiki's portrait: ") + kiki << kiki;
        QTest::newRow("status attack") << "frmstatus"
                                       << "cmd1"
                                       << "Increase attack, now 3, bonus 0"
                                       << "Upgrade Strength";
        QTest::newRow("status defense") << "frmstatus"
                                        << "cmd2"
                                        << "Increase defense, now 2, bonus 0"
                                        << "Upgrade Defense";
        QTest::newRow("status speed") << "frmstatus"
                                      << "cmd3"
                                      << "Increase speed, now 3"
                                      << "Upgrade Speed";
        QTest::newRow("status OK") << "frmstatus"
                                   << "cmd0"
                                   << "OK"
                                   << "Exit";

        QTest::newRow("fight chicken") << "frmfight"
                                       << "pic0"
                                       << "Kiki's portrait" << kiki;
        QTest::newRow("fight opponent") << "frmfight"
                                        << "pic1"
                                        << "Brute's portrait" << brute;
        QTest::newRow("fight chicken gauge") << "frmfight"
                                             << "bar1"
                                             << "Kiki's turn gauge"
                                             << "Kiki acts when the gauge is full";
        QTest::newRow("fight opponent gauge") << "frmfight"
                                              << "bar2"
                                              << "Brute's turn gauge"
                                              << "Brute strikes when the gauge is full";
        QTest::newRow("fight minimise") << "frmfight"
                                        << "Command2"
                                        << "Minimise"
                                        << "Minimise the fight window";
        QTest::newRow("fight kick") << "frmfight"
                                    << "cmd0"
                                    << "Kick"
                                    << "";
        QTest::newRow("fight auto") << "frmfight"
                                    << "auto"
                                    << "Auto"
                                    << "";

        const char* const bars[][3] = {
            {"0", "Att:", "Attack"},    {"1", "Def:", "Defense"},   {"2", "Dex:", "Speed"},
            {"3", "Beh:", "Behavior"},  {"4", "Pnt:", "Points"},    {"5", "Win:", "Wins"},
            {"6", "$$$:", "Money"},     {"7", "HP:", "Hit points"}, {"8", "Max:", "Maximum hit points"},
            {"10", "Pic:", "Portrait"}, {"11", "Wpn:", "Weapon"},   {"12", "Arm:", "Armor"},
        };
        for (const auto& bar : bars)
            QTest::addRow("trainer bar %s", bar[0])
                << "frmtrainer" << QStringLiteral("scroll1_%1").arg(bar[0]) << bar[1] << bar[2];
        QTest::newRow("trainer name") << "frmtrainer"
                                      << "Text1"
                                      << "Name"
                                      << "The chicken's name";

        QTest::newRow("training bar") << "frmprogress"
                                      << "ProgressBar1"
                                      << "Training progress"
                                      << "Your chicken is being trained";
        QTest::newRow("training caption") << "frmprogress"
                                          << "Label1"
                                          << "(Training Ridezuz)"
                                          << "Your chicken is being trained";
        QTest::newRow("ending trophy") << "frmend"
                                       << "Picture1"
                                       << "Trophy"
                                       << "The trophy of the Zembrolt Tournament";
        QTest::newRow("ending button") << "frmend"
                                       << "Command1"
                                       << "Cool"
                                       << "";
        QTest::newRow("title picture") << "frmtitle"
                                       << "picture"
                                       << "Zembrolt title picture"
                                       << "";
        QTest::newRow("splash picture") << "frmquennick"
                                        << "pic"
                                        << "Zembrolt splash picture"
                                        << "";
        QTest::newRow("splash emblem") << "frmquennick"
                                       << "Image1"
                                       << "Zembrolt emblem"
                                       << "";
    }
    void names()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        std::unique_ptr<QWidget> w = loadwindow(window);
        QAccessibleInterface* face = accessible(w.get(), control);
        QVERIFY2(face, qPrintable(control));
        QTEST(face->text(QAccessible::Name), "name");
        QTEST(face->text(QAccessible::Description), "description");
    }

    // Each portrait is described by what its picture shows, no two alike; the
    // hidden sixteenth too, and nothing past the set.
    void portraitdescriptions()
    {
        // Duplicates fall together in the set, so a size of 16 after 16 insertions proves that no
        // two descriptions are alike.
        QSet<QString> seen;
        for (int index = 0; index < 16; ++index) {
            const QString description = portraitdescription(index);
            QVERIFY2(!description.isEmpty(), qPrintable(QString::number(index)));
            seen.insert(description);
        }
        QCOMPARE(seen.size(), 16);
        QCOMPARE(portraitdescription(4), QStringLiteral("hen with sunglasses and a gold chain"));
        // One step outside either end of 0 to 15 must give an empty text and not read past the
        // table.
        QVERIFY(portraitdescription(-1).isEmpty());
        QVERIFY(portraitdescription(16).isEmpty());
    }

    // Every control of every window says what it is.
    void everycontrolnamed_data()
    {
        QTest::addColumn<QString>("window");
        for (const char* name : windownames)
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void everycontrolnamed()
    {
        QFETCH(QString, window);
        std::unique_ptr<QWidget> w = loadwindow(window);
        // Needed for the isVisible test below. In a window that was not shown every child counts
        // as hidden, and a toolkit helper the user can really see would be skipped unnamed.
        w->show();
        int controls = 0;
        for (QWidget* widget : w->findChildren<QWidget*>()) {
            // Only kinds of widget that a user reads or operates are checked; plain containers
            // pass by. A new kind of control that derives from none of these has to be added here,
            // or it goes unchecked. Game controls that are hidden, such as the sixteenth portrait,
            // are still checked, because the next test skips only names beginning with qt_.
            if (!qobject_cast<QAbstractButton*>(widget) && !qobject_cast<QLabel*>(widget)
                && !qobject_cast<QProgressBar*>(widget) && !qobject_cast<TurnGauge*>(widget)
                && !qobject_cast<QAbstractSlider*>(widget) && !qobject_cast<QLineEdit*>(widget))
                continue;
            // The toolkit's own helpers that stay hidden (the menu bar's overflow button).
            if (widget->objectName().startsWith(QLatin1String("qt_")) && !widget->isVisible())
                continue;
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(face);
            // Trimmed first, so a name made of blanks counts as no name. The message gives the
            // objectName of the control at fault.
            QVERIFY2(!face->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(widget->objectName()));
            ++controls;
        }
        // Without this count a window whose controls were all filtered out would pass with nothing
        // checked.
        QVERIFY(controls > 0);
    }

    // A name read aloud is the name as typed, markup and all, even one that
    // looks like a part of the table's texts.
    void namesastyped_data()
    {
        QTest::addColumn<QString>("name");
        // Would lose its tags if the name were treated as rich text on its way to the screen
        // reader.
        QTest::newRow("markup") << "<b>Kiki</b>";
        // Looks like a placeholder. If the chicken's name were put in first and the result
        // searched again for the opponent's place, this name would turn into Brute.
        QTest::newRow("table's own words") << "<opponent>";
        QTest::newRow("empty") << "";
    }
    void namesastyped()
    {
        QFETCH(QString, name);
        mods.ridezuz.name = name;
        frmfight w;
        // With the empty name the expected text is just "'s turn gauge": nothing is put in the
        // name's place.
        QCOMPARE(QAccessible::queryAccessibleInterface(w.bar1)->text(QAccessible::Name), name + "'s turn gauge");
        QCOMPARE(QAccessible::queryAccessibleInterface(w.bar2)->text(QAccessible::Name),
                 QStringLiteral("Brute's turn gauge"));
    }

    // The gauges and the trainer's bars give their value, and follow it.
    void values()
    {
        frmfight fight;
        // With both timers stopped the gauges move only by the ticks made below, so the values do
        // not depend on how fast the test runs.
        fight.tmr1->stop();
        fight.tmr2->stop();
        fight.tmr1_tick();
        fight.tmr1_tick();
        QAccessibleValueInterface* gauge = QAccessible::queryAccessibleInterface(fight.bar1)->valueInterface();
        QVERIFY(gauge);
        // The gauge starts at its minimum of 1 and each tick adds 1, so two ticks give 3. The
        // opponent's gauge had no tick and is still at 1.
        QCOMPARE(gauge->currentValue().toInt(), 3);
        QCOMPARE(gauge->minimumValue().toInt(), 1);
        QCOMPARE(gauge->maximumValue().toInt(), 10);
        QVERIFY(QAccessible::queryAccessibleInterface(fight.bar2)->valueInterface());
        QCOMPARE(QAccessible::queryAccessibleInterface(fight.bar2)->valueInterface()->currentValue().toInt(), 1);

        // Set before the trainer is built, since the bars take their starting values from the
        // record.
        mods.ridezuz.attack = 57;
        frmtrainer trainer;
        QAccessibleValueInterface* bar = QAccessible::queryAccessibleInterface(trainer.scroll1[0])->valueInterface();
        QVERIFY(bar);
        QCOMPARE(bar->currentValue().toInt(), 57);
        // The interface was fetched before the change and is asked again after it, so it has to
        // read the bar each time and not keep a copy. The label beside the bar must follow as
        // well.
        trainer.scroll1[0]->setValue(58);
        QCOMPARE(bar->currentValue().toInt(), 58);
        QCOMPARE(QAccessible::queryAccessibleInterface(trainer.Label1[0])->text(QAccessible::Name),
                 QStringLiteral("58"));
    }

    // The portraits are buttons to a screen reader, which can press them.
    void portraitsarebuttons()
    {
        frmpics w;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w.pic[8]);
        QCOMPARE(face->role(), QAccessible::Button);
        QVERIFY(face->actionInterface());
        QVERIFY(face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        w.show();
        face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Waits instead of checking at once, because a press may return before its command has
        // run. Kiki starts with portrait 4, so 8 can come only from this press.
        QTRY_COMPARE(mods.ridezuz.portrait, qint16(8));
        QTRY_VERIFY(!w.isVisible());
    }

    // The chooser takes its first pick only: a second press or click, even one
    // made before the first pick had closed it, picks nothing and plays nothing.
    void firstpickisfinal()
    {
        frmpics w;
        w.show();
        scripted().events.clear();
        press(w.pic[1]);
        press(w.pic[2]);
        QTRY_VERIFY(!w.isVisible());
        w.pic[3]->click();
        w.pic_click(5);
        QTest::qWait(20);
        QCOMPARE(mods.ridezuz.portrait, qint16(1));
        QCOMPARE(scripted().events, QStringList({"cue 0.wav"}));
    }

    // While a top-level menu is locked its items are not enabled for anyone:
    // a screen reader sees them greyed, and neither its press nor a trigger
    // from code runs the command. Opening the menus gives them back, each
    // with its own state (a closed gate stays closed).
    void lockeditemsdonothing_data()
    {
        QTest::addColumn<QString>("item");
        for (const char* item : {"mnustatus", "mnuconvert", "mnurocks", "mnulearnpecking", "mnuwoodclaw", "mnubar",
                                 "mnupractice", "mnucity"})
            QTest::newRow(item) << QString::fromLatin1(item);
    }
    void lockeditemsdonothing()
    {
        QFETCH(QString, item);
        // A second fresh game takes away the chicken that init gave, and with it the menus are
        // locked again.
        freshgame();
        frmtitle title;
        QAction* action = menus::item(item);
        // Fetched while the item is locked and used again after givechicken, so its state must
        // follow the menu and not stay as first seen.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(action);
        QVERIFY(face);
        QVERIFY(face->state().disabled);
        QVERIFY(!action->isEnabled());
        press(action);
        action->trigger();
        // A press runs its command a little later, so the events are looked at after the event
        // loop has had 20 ms. Checked at once, the list would be empty even if the command were on
        // its way.
        QTest::qWait(20);
        QVERIFY2(scripted().events.isEmpty(), qPrintable(scripted().events.join(QLatin1Char(' '))));

        givechicken();
        QVERIFY(!face->state().disabled);
        // Unlocking the menus does not open every item: with 0 wins mnustate stays closed.
        QVERIFY(!menus::item(QStringLiteral("mnustate"))->isEnabled());
        lockmenus();
        // The wins change while the menus are locked, and unlockmenus must work out the gate anew
        // from the 10 wins. Restoring the state the item had before the lock would leave it
        // closed.
        mods.ridezuz.wins = 10;
        unlockmenus();
        QVERIFY(menus::item(QStringLiteral("mnustate"))->isEnabled());
    }

    // A screen reader's press on a menu item is answered before the command
    // opens its box; the command follows at once.
    void pressreturnsatonce()
    {
        frmtitle title;
        givechicken();
        // Scripted before the press, as a box without a waiting reply fails the test. The answer
        // no ends the command there, so exactly one event is expected.
        scripted().answer(Answer::no, QStringLiteral("Are you sure?"));
        press(menus::item(QStringLiteral("mnupractice")));
        // Checked before the event loop runs again. Had the command run inside the press, its box
        // would already be in the list, and a screen reader would be left waiting until the box
        // was closed.
        QVERIFY(scripted().events.isEmpty());
        QTRY_COMPARE(scripted().events.size(), 1);
        QVERIFY(scripted().events.first().startsWith(QLatin1String("box ")));
    }

    // Hidden controls cannot be pressed: Stop outside practice, the sixteenth
    // portrait; Stop shown for practice can.
    void hiddencontrolsdonothing()
    {
        mods.opponent.hp = 50;
        frmfight fight;
        fight.show();
        QVERIFY(!fight.Command1->isEnabled());
        // Three ways in: the screen reader's press, the widget's own click and a direct call of
        // the handler. The direct call goes past the disabled button, so the handler has to refuse
        // by itself too.
        press(fight.Command1);
        fight.Command1->click();
        fight.Command1_click();
        QCOMPARE(mods.opponent.hp, qint16(50));
        QVERIFY(!fight.tmr3->isActive());
        // Showing the button must also enable it; nothing here calls setEnabled.
        fight.Command1->setVisible(true);
        QVERIFY(fight.Command1->isEnabled());
        press(fight.Command1);
        QTRY_VERIFY(fight.tmr3->isActive());
        // Stop takes 999 hit points from the opponent, so 50 becomes -949. Hit points may go below
        // zero and are not cut off there.
        QCOMPARE(mods.opponent.hp, qint16(50 - 999));

        frmpics pics;
        pics.show();
        QVERIFY(!pics.pic[15]->isEnabled());
        press(pics.pic[15]);
        pics.pic[15]->click();
        pics.pic_click(15);
        // Gives a delayed press time to take effect, so that the unchanged portrait and the open
        // window mean something.
        QTest::qWait(20);
        QCOMPARE(mods.ridezuz.portrait, qint16(4));
        QVERIFY(pics.isVisible());
    }

    // While a modal window is open over a window (a box, the training, a
    // fight) a screen reader's press on that window's controls and items does
    // nothing, as a key or a click does nothing there; a press made just before
    // the modal window opened does nothing either. Once it has closed the same
    // press works.
    void blockedwindowstakenopress_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("done");
        QTest::newRow("a menu item") << "frmtitle"
                                     << "mnupractice"
                                     << "box Are you sure?";
        QTest::newRow("a status card's +") << "frmstatus"
                                           << "cmd1"
                                           << "box Increase Status?";
        QTest::newRow("a portrait") << "frmpics"
                                    << "pic3"
                                    << "cue 0.wav";
        QTest::newRow("the fight's Stop") << "frmfight"
                                          << "Command1"
                                          << "";
    }
    void blockedwindowstakenopress()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, done);
        mods.tournament = Tournament::practice;
        std::unique_ptr<QWidget> shown = loadwindow(window);
        QObject* pressed = window == QLatin1String("frmtitle") ? static_cast<QObject*>(menus::item(control))
                                                               : shown->findChild<QWidget*>(control);
        QVERIFY(pressed);
        if (auto* stop = qobject_cast<QWidget*>(pressed))
            stop->setVisible(true);
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        unlockmenus(); // the main window locks them as it loads
        scripted().events.clear();
        const qint16 opponenthp = mods.opponent.hp;
        QDialog modal;
        for (bool early : {false, true}) {
            if (early)
                press(pressed);
            modal.setWindowModality(Qt::ApplicationModal);
            modal.show();
            QVERIFY(QApplication::activeModalWidget() == &modal);
            if (!early)
                press(pressed);
            QTest::qWait(150);
            QVERIFY2(scripted().events.isEmpty(), qPrintable(scripted().events.join(QLatin1Char(' '))));
            QCOMPARE(mods.ridezuz.portrait, qint16(4));
            QCOMPARE(mods.opponent.hp, opponenthp);
            modal.hide();
        }
        scripted().answer(Answer::no);
        press(pressed);
        if (done.isEmpty())
            QTRY_VERIFY(mods.opponent.hp != opponenthp);
        else
            QTRY_VERIFY(!scripted().events.isEmpty() && scripted().events.first().startsWith(done));
    }

    // Once the match is decided (its pause, and after the window has closed)
    // no action is taken, however it is pressed.
    void decidedmatchtakesnoorders_data()
    {
        // The two flags give four cases: lost picks the side that is beaten, and closed says
        // whether the orders come during the pause or after the window has gone.
        QTest::addColumn<bool>("lost");
        QTest::addColumn<bool>("closed");
        QTest::newRow("win pause") << false << false;
        QTest::newRow("loss pause") << true << false;
        QTest::newRow("after a win, closed") << false << true;
        QTest::newRow("after a loss, closed") << true << true;
    }
    void decidedmatchtakesnoorders()
    {
        QFETCH(bool, lost);
        QFETCH(bool, closed);
        mods.tournament = Tournament::practice;
        mods.ridezuz.pecking = -1;
        mods.ridezuz.combos = -1;
        mods.ridezuz.behavior = 100;
        frmfight fight;
        fight.Command1->setVisible(true);
        fight.show();
        fight.tmr1->stop();
        fight.tmr2->stop();
        // The gauge starts at 1 and is full at 10, so nine ticks bring the chicken's turn.
        for (int tick = 0; tick < 9; ++tick)
            fight.tmr1_tick(); // the chicken's turn: its actions are open
        // Shows that the actions were open before the match was decided. Otherwise finding them
        // disabled later would prove nothing.
        QVERIFY(fight.cmd[2]->isEnabled());
        if (lost) {
            mods.ridezuz.hp = 1;
            mods.opponent.attack = 100;
            // A blow can miss, so it is repeated until tmr4 starts. With 1 hit point left the
            // first blow that lands decides the match, and the limit of 200 keeps a fault from
            // looping forever.
            for (int tries = 0; tries < 200 && !fight.tmr4->isActive(); ++tries)
                fight.opponentblow();
            QVERIFY(fight.tmr4->isActive());
        } else {
            fight.Command1_click();
            QVERIFY(fight.tmr3->isActive());
        }
        // Both timers are stopped before closing, so neither pause can run out later and act on
        // the closed window.
        if (closed) {
            fight.tmr3->stop();
            fight.tmr4->stop();
            fight.close();
        }
        // Taken after the match is decided, since the deciding blow itself changes the hit points
        // and the line of text.
        const qint16 opponenthp = mods.opponent.hp;
        const qint16 autofight = mods.autofight;
        const QString line = fight.txt->text();
        scripted().events.clear();
        for (QPushButton* control : {fight.cmd[0], fight.cmd[1], fight.cmd[2], fight.Command1, fight.autotoggle}) {
            QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
            press(control);
            control->click();
        }
        // Calls the handlers directly, past the disabled buttons, so their own check for a decided
        // match is tested as well.
        for (int index = 0; index < 3; ++index)
            fight.cmd_click(index);
        fight.Command1_click();
        QTest::qWait(20);
        QCOMPARE(mods.opponent.hp, opponenthp);
        QCOMPARE(mods.autofight, autofight);
        QCOMPARE(fight.txt->text(), line);
        QVERIFY(scripted().events.isEmpty());
        // During a pause the timer that belongs to the result must still run, so the orders did
        // not cut it short. After closing neither may run, so no order started one again. The
        // other side's timer stays off in all four cases.
        QCOMPARE(fight.tmr3->isActive(), !lost && !closed);
        QCOMPARE(fight.tmr4->isActive(), lost && !closed);
    }

    // What a screen reader speaks as the fight goes on: each message, both
    // fighters' hit points after a blow, whose turn it is, and the result.
    void fightnews()
    {
        mods.ridezuz.behavior = 100;
        mods.opponent.hp = 20;
        frmfight fight;
        fight.tmr1->stop();
        fight.tmr2->stop();
        QCOMPARE(fight.news->said(), QStringLiteral("Kiki VS Brute"));
        for (int tick = 0; tick < 9; ++tick)
            fight.tmr1_tick();
        QCOMPARE(fight.news->said(), QStringLiteral("Your turn: Kick."));
        scripthit(0, 2);
        fight.cmd_click(0);
        QCOMPARE(fight.news->said(), QStringLiteral("Kiki does 2 point(s) of damage! Kiki HP 12, Brute HP 18."));
        scriptmiss(opponentside, 3);
        fight.opponentblow();
        QCOMPARE(fight.news->said(), QStringLiteral("Brute misses. Kiki HP 12, Brute HP 18."));
        mods.blowdamage = 999;
        scripted().drawint(1, 1, 3);
        fight.landblow();
        QCOMPARE(fight.news->said(),
                 QStringLiteral("Kiki does 999 point(s) of damage! Kiki HP 12, Brute HP -981. Kiki wins the match!"));
        QCOMPARE(fight.txt->text(), QStringLiteral("Kiki wins the match!"));
    }

    // On the status card every value has a name that says it, each "+" the
    // stat and its value, and an upgrade's new value and points left are spoken.
    void statusvalues()
    {
        // Set without a weapon, which is enough for the card to show a bonus. It must appear both
        // in the attack value and in the name of its "+" button.
        mods.ridezuz.weaponbonus = 2;
        frmstatus status;
        const char* const spoken[][2] = {
            {"Label1_7", "Money: 300 dollars"},          {"Label1_5", "Hit points: 12 of 12"},
            {"Label1_3", "Tournament wins: 0"},          {"Label1_0", "Attack: 3, weapon bonus 2"},
            {"Label1_1", "Defense: 2, armor bonus 0"},   {"Label1_2", "Speed: 3 of 100"},
            {"Label1_4", "Behavior: 45 of 100"},         {"Label1_8", "Points to spend: 7"},
            {"cmd1", "Increase attack, now 3, bonus 2"},
        };
        for (const auto& row : spoken)
            QCOMPARE(accessible(&status, QString::fromLatin1(row[0]))->text(QAccessible::Name),
                     QString::fromLatin1(row[1]));
        // Tab from OK reaches every value, in the card's order.
        status.show();
        // Key presses go to the widget with the focus, and there is none until the window is
        // active.
        QVERIFY(QTest::qWaitForWindowActive(&status));
        QStringList order;
        // Twelve steps for twelve stops: the round starts on OK and has to end there, so a control
        // that is missing or visited twice shows up in the list.
        for (int step = 0; step < 12; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(order, QStringList({"Label1_7", "Label1_5", "Label1_3", "Label1_0", "cmd1", "Label1_1", "cmd2",
                                     "Label1_2", "cmd3", "Label1_4", "Label1_8", "cmd0"}));
        scripted().answer(Answer::yes, QStringLiteral("Increase Status?"));
        // Index 2 is defense, which goes from 2 to 3 while the points fall from 7 to 6. The
        // button's own name must follow too, or a screen reader would go on giving the old value.
        status.cmd_click(2);
        QCOMPARE(status.news->said(), QStringLiteral("Defense now 3, points left 6."));
        QCOMPARE(accessible(&status, QStringLiteral("cmd2"))->text(QAccessible::Name),
                 QStringLiteral("Increase defense, now 3, bonus 0"));
    }

    // The ending names the chicken among the texts read when it opens.
    void endingnamesthechicken()
    {
        frmend ending;
        // The title bar keeps its plain text; the chicken's name is found in Label2 instead.
        QCOMPARE(ending.windowTitle(), QStringLiteral("Form1"));
        QCOMPARE(accessible(&ending, QStringLiteral("Label2"))->text(QAccessible::Name),
                 QStringLiteral("Trophy won by Kiki"));
    }

    // A reader names the ending for what it is, the trophy and its winner,
    // while its title stays as it always was.
    void endingsayswhatitis()
    {
        frmend ending;
        QCOMPARE(ending.windowTitle(), QStringLiteral("Form1"));
        QCOMPARE(QAccessible::queryAccessibleInterface(&ending)->text(QAccessible::Name),
                 QStringLiteral("Zembrolt Tournament: Trophy won by Kiki"));
    }

    // With a screen reader listening, Qt posts each key to its window late, as
    // a copy. The copy of the Alt of Alt+N, pressed before the menu opened,
    // leaves the menu open; a key pressed in the menu works there.
    void latekeysgowherepressed()
    {
        deliverheldkeysaspressed();
        frmtitle title;
        title.show();
        QVERIFY(QTest::qWaitForWindowActive(&title));
        unlockmenus();
        QMenu* tournament = menus::item(QStringLiteral("mnutournament"))->menu();
        title.menuBar()->setActiveAction(tournament->menuAction());
        QTRY_VERIFY(tournament->isVisible());
        QCoreApplication::postEvent(title.windowHandle(),
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier));
        QCoreApplication::postEvent(title.windowHandle(),
                                    new QKeyEvent(QEvent::KeyRelease, Qt::Key_N, Qt::AltModifier));
        QTest::qWait(50);
        QVERIFY(tournament->isVisible());
        scripted().answer(Answer::no, QStringLiteral("Are you sure?"));
        QCoreApplication::postEvent(tournament->windowHandle(),
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier, QStringLiteral("p")));
        QTRY_COMPARE(scripted().events.size(), 1);
        QVERIFY(scripted().events.first().startsWith(QLatin1String("box Are you sure?")));
    }

    // F10 opens the main window's first menu.
    void f10opensthemenus()
    {
        frmtitle title;
        title.show();
        QVERIFY(QTest::qWaitForWindowActive(&title));
        QTest::keyClick(&title, Qt::Key_F10);
        QTRY_VERIFY(title.menuBar()->activeAction() == menus::item(QStringLiteral("mnugame")));
    }
};

// The moc file below is included because the class with Q_OBJECT is declared in this source file
// and not in a header. Without it the program does not link.
ZEMBROLT_TEST_MAIN(AccessibleTest)
#include "test_accessible.moc"
