// Start-up: the splash window, the refusal of a second copy, the main window
// with its whole menu tree, locked for want of a chicken, and quitting.

#include "harness.h"

#include "core/cues.h"
#include "core/subs.h"
#include "windows/splash/frmquennick.h"
#include "windows/title/frmtitle.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTimer>

namespace {

// The menu bar as an outline: one line an item, indented by depth, with its
// caption, shortcut and the states that differ from an enabled, visible,
// unchecked item.
void outline(const QList<QAction*>& actions, int depth, QStringList& lines)
{
    // Walks the tree depth first: an item's line is added before those of its submenu, which gives
    // the order of lockedtree. The suffixes have a fixed order too: shortcut, disabled, hidden,
    // checked.
    for (QAction* action : actions) {
        // The object name is part of the line, so renaming an item fails the comparison just as a
        // changed caption does. Separators have no caption to show and get a dash.
        QString line = QString(depth * 2, QLatin1Char(' ')) + action->objectName() + QLatin1Char(' ')
                       + (action->isSeparator() ? QStringLiteral("-") : action->text());
        if (!action->shortcut().isEmpty())
            line += QStringLiteral(" [") + action->shortcut().toString() + QLatin1Char(']');
        if (!action->isEnabled() && action->isVisible()) // a hidden item also reads as disabled
            line += QStringLiteral(" disabled");
        if (!action->isVisible())
            line += QStringLiteral(" hidden");
        if (action->isChecked())
            line += QStringLiteral(" checked");
        lines << line;
        if (action->menu())
            outline(action->menu()->actions(), depth + 1, lines);
    }
}

// The outline expected while no chicken is in play. It is split at line breaks and compared line
// by line, so the text starts right after the opening parenthesis and ends right before the
// closing one; a blank line at either end would count as an extra item. The universe item reads
// only "hidden", since outline() leaves out "disabled" for hidden items.
const char* const lockedtree = R"(mnugame &Game
  mnunew &New Game [Ctrl+N]
  mnu1 -
  mnuload &Load Game [Ctrl+L]
  mnusave &Save Game [Ctrl+S] disabled
  mnu22 -
  mnuimport &Import Game [Ctrl+I]
  mnuexport &Export Game [Ctrl+E] disabled
  l -
  mnusounds &Sounds [Ctrl+M] checked
  mnujkl -
  mnuend &Quit [Ctrl+Q]
mnutrain &Train disabled
  mnustatus View Status [F12] disabled
  mnuppo -
  mnuconvert &Convert Points [F11] disabled
  mnuipip -
  mnurocks &Throw Rocks disabled
  mnukick &Punch/Kick disabled
  mnuwhip &Whip disabled
  mnutorture Tortu&re disabled
  mnu385 -
  mnuskill &Skills disabled
    mnulearnpecking Research &Pecking ($1000) disabled
    mnucombos Research &Combos ($2500) disabled
mnustore &Store disabled
  mnuweapons &Weapons disabled
    mnuwoodclaw &Wooden Claws ($100) disabled
    mnucopperclaw &Copper Claws ($400) disabled
    mnusilverclaw &Silver Claws ($1000) disabled
    mnugoldclaw &Golden Claws ($2500) disabled
    mnudiamondclaw &Diamond Claws ($6000) disabled
    mnudragonclaw &Dragon Claws ($9500) disabled
  mnuarmor &Armor disabled
    mnucloth &Cloth ($100) disabled
    mnurubber &Rubber ($400) disabled
    mnuleather &Leather ($1000) disabled
    mnuhard &Hard Leather ($2500) disabled
    mnudiamond &Diamond ($6000) disabled
    mnudragonscales &Dragon Scales ($9500) disabled
  mnu8787 -
  mnusnacks &Snacks disabled
    mnugummybears &Gummy Bears ($20) disabled
    mnucookie &Cookie ($50) disabled
    mnubrownie &Brownie ($120) disabled
    mnucheesecake Che&ese Cake ($200) disabled
    mnusdkgjl -
    mnubar Ridezuz Ba&r ($80) [Ctrl+B] disabled
    mnusuperchicken &Super Ridezuz Bar ($1200) disabled
mnutournament Tour&nament disabled
  mnupractice &Practice disabled
  mnubobobo -
  mnucity &City disabled
  mnustate &State disabled
  mnunation &National disabled
  mnuworld &World disabled
  mnuuniverse &Universe? hidden
mnuhelp &Help
  mnuhowplay &How To Play [F1]
  mnu44 -
  mnuabout &About [F2]
  mnu87 -
  mnuhowtogettrainer &Use Trainer [F3] disabled)";

} // namespace

class TitleTest : public QObject {
    Q_OBJECT

private slots:
    // The tests below untick Sounds and unlock Train, while others expect the starting state, so
    // the menus are reset before each test and each data row.
    void init()
    {
        menus::reset();
        freshgame();
    }

    void splashplaysthejingleandhandsover()
    {
        menus::item(QStringLiteral("mnusounds"))->setChecked(false); // the jingle ignores the switch
        frmquennick splash;
        QObject::connect(&splash, &frmquennick::over, &frmtitle::showmain); // as the program does
        QVERIFY(splash.loadedok());
        // The splash has not been shown yet, so the cue is already played while the window is
        // being constructed.
        QCOMPARE(scripted().events, QStringList{"cue 1.wav"});
        QVERIFY(splash.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(splash.Timer1->isActive());
        QCOMPARE(splash.Timer1->interval(), 2200);
        // Qt's default coarse timer may be off by about five percent, some 110 ms either way on
        // 2200; a precise one keeps to the millisecond.
        QCOMPARE(splash.Timer1->timerType(), Qt::PreciseTimer);
        QCOMPARE(splash.size(), QSize(397, 78));
        splash.show();
        // The tick is called directly, which spares the test the wait of 2.2 seconds. It must hide
        // the splash and emit over(), whose connected slot has made the main window by the time
        // the call returns.
        splash.Timer1_tick();
        QVERIFY(!splash.isVisible());
        QVERIFY(frmtitle::current());
        QVERIFY(frmtitle::current()->isVisible());
        // showmain() leaves its window alive after the splash is gone. It is deleted here because
        // secondcopyisrefused() expects that there is no current main window.
        delete frmtitle::current();
    }

    // The splash closed before its time (Escape, the desktop's close) hands over
    // at once: the game must never be left running without a window.
    void splashclosedearlyhandsover_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("close") << false;
    }
    void splashclosedearlyhandsover()
    {
        QFETCH(bool, escape);
        // Qt deletes this window itself once it has closed, because of WA_DeleteOnClose. It
        // therefore has to live on the heap, and the pointer must not be used after the key or the
        // close below.
        auto* splash = new frmquennick;
        splash->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(splash, &frmquennick::over, &frmtitle::showmain);
        splash->show();
        QVERIFY(QTest::qWaitForWindowExposed(splash));
        if (escape)
            QTest::keyClick(splash, Qt::Key_Escape);
        else
            splash->close();
        // Checked without any waiting: the main window has to exist as soon as the closing call
        // returns, not after the timer's remaining time.
        QVERIFY(frmtitle::current());
        QVERIFY(frmtitle::current()->isVisible());
        delete frmtitle::current();
    }

    // Once the splash is gone, the fonts Qt set up for it are let go; the main
    // window, open all along, sets its own up again and letters as before.
    void mainwindowlettersthesameafterthesplash()
    {
        frmtitle title;
        title.show();
        const QImage before = title.grab().toImage();
        {
            frmquennick splash;
            splash.Timer1->stop();
            splash.show();
            QVERIFY(QTest::qWaitForWindowExposed(&splash));
        }
        QCoreApplication::sendPostedEvents();
        QTest::qWait(0);
        title.update();
        QCOMPARE(title.grab().toImage(), before);
    }

    void secondcopyisrefused()
    {
        // Both the flag and the answer are set before the splash is built, since the check for
        // another copy and its box run in the constructor.
        scripted().instancerunning = true;
        scripted().answer(Answer::ok, QStringLiteral("Already Loaded"));
        frmquennick splash;
        QVERIFY(!splash.loadedok());
        QVERIFY(!splash.Timer1->isActive());
        // The list must match in full, so it also shows that no jingle is played before the
        // refusal. The extra parentheses keep the comma between the strings from splitting the
        // macro's arguments.
        QCOMPARE(scripted().events,
                 (QStringList{"box Already Loaded | Zembrolt is currently loaded, you may not open it again.", "end"}));
        QCOMPARE(scripted().boxes.first().icon, Icon::information);
        QVERIFY(!frmtitle::current());
    }

    void mainwindowstartslocked()
    {
        frmtitle title;
        QCOMPARE(title.windowTitle(), QStringLiteral("Zembrolt! - Version 2.15"));
        QVERIFY(title.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(title.windowFlags() & Qt::WindowMaximizeButtonHint));
        QStringList lines;
        outline(title.menuBar()->actions(), 0, lines);
        // Compares captions, shortcuts, states and order of the whole tree at once. A new or
        // changed menu item needs the same change in lockedtree.
        QCOMPARE(lines, QString::fromLatin1(lockedtree).split(QLatin1Char('\n')));
    }

    void quitquery_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No keeps the game") << false;
        QTest::newRow("Yes ends it") << true;
    }
    void quitquery()
    {
        QFETCH(bool, yes);
        frmtitle title;
        title.show();
        // The chicken comes after the window, because the window opens with its menus locked.
        // Giving it now unlocks them, which the check of mnutrain at the end relies on.
        givechicken();
        scripted().answer(yes ? Answer::yes : Answer::no, QStringLiteral("Exit the game?"));
        menus::item(QStringLiteral("mnuend"))->trigger();
        QStringList expected{"box Exit the game? | Are you sure you want to exit?"};
        // Under the harness a quit is recorded as the event "end", so the test goes on running
        // after Yes and can compare the list.
        if (yes)
            expected << "end";
        QCOMPARE(scripted().events, expected);
        QCOMPARE(scripted().boxes.first().buttons, Buttons::yesno);
        // After No the window, the chicken and the unlocked menus must all be as they were; after
        // Yes only the events are checked.
        if (!yes) {
            QVERIFY(title.isVisible());
            QCOMPARE(mods.ridezuz.name, QStringLiteral("Kiki"));
            QVERIFY(menus::item(QStringLiteral("mnutrain"))->isEnabled());
        }
    }

    // Each click on Sounds flips the switch once; the cues follow it.
    void soundscommandflipstheswitch()
    {
        frmtitle title;
        QAction* sounds = menus::item(QStringLiteral("mnusounds"));
        // The switch starts ticked, as in lockedtree, so the first trigger turns the sounds off
        // and the second turns them on again.
        sounds->trigger();
        QVERIFY(!sounds->isChecked());
        playselect();
        QVERIFY(scripted().events.isEmpty());
        sounds->trigger();
        QVERIFY(sounds->isChecked());
        playselect();
        // The list holds one cue although playselect() ran twice: the call made with the switch
        // off left no event.
        QCOMPARE(scripted().events, QStringList{"cue 5.wav"});
    }

    // The switch is kept for the next start, which finds it as it was left;
    // with nothing kept the game starts with its sounds on.
    void soundsswitchiskeptacrossstarts()
    {
        QAction* sounds = menus::item(QStringLiteral("mnusounds"));
        for (const bool kept : {false, true}) {
            {
                frmtitle title;
                QCOMPARE(sounds->isChecked(), !kept);
                sounds->trigger();
                QCOMPARE(scripted().settings, (QHash<QString, bool>{{QStringLiteral("sounds"), kept}}));
            }
            menus::reset(); // a new start: the menus as they are built
            frmtitle title;
            QCOMPARE(sounds->isChecked(), kept);
            scripted().events.clear();
            playselect();
            QCOMPARE(scripted().events, kept ? QStringList{"cue 5.wav"} : QStringList());
            menus::reset();
        }
    }

    void closeboxasksthesame()
    {
        frmtitle title;
        title.show();
        scripted().answer(Answer::no, QStringLiteral("Exit the game?"));
        title.close();
        // Answering No has to make the window ignore the close event, or it would be hidden by
        // now.
        QVERIFY(title.isVisible());
        QVERIFY(scripted().scriptdone());
    }

    // While a top-level menu is locked, the shortcuts of its items do nothing.
    void lockedshortcutsdonothing_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QKeySequence>("keys");
        // Tells what the command opens first, and so which answer is queued before the second key
        // press: "input" gets an empty text, "box" gets No, and "window" needs none.
        QTest::addColumn<QString>("opens");
        QTest::newRow("View Status") << "mnustatus" << QKeySequence(Qt::Key_F12) << "window";
        QTest::newRow("Convert Points") << "mnuconvert" << QKeySequence(Qt::Key_F11) << "input";
        QTest::newRow("Ridezuz Bar") << "mnubar" << QKeySequence(Qt::CTRL | Qt::Key_B) << "box";
    }
    void lockedshortcutsdonothing()
    {
        QFETCH(QString, item);
        QFETCH(QKeySequence, keys);
        QFETCH(QString, opens);
        frmtitle title;
        title.show();
        QVERIFY(QTest::qWaitForWindowExposed(&title));
        title.activateWindow();
        // Qt delivers window shortcuts only to the active window. Without this wait the first
        // press could do nothing for want of focus, and the locked check would pass for the wrong
        // reason.
        QVERIFY(QTest::qWaitForWindowActive(&title));
        QSignalSpy triggered(menus::item(item), &QAction::triggered);
        QTest::keySequence(&title, keys);
        QCOMPARE(triggered.count(), 0);
        QVERIFY(scripted().events.isEmpty());

        // The same key reaches the command once a chicken is in play. Each command
        // opens with a box or a window; answer it so that nothing changes.
        givechicken();
        if (opens == QLatin1String("input"))
            scripted().type(QString());
        else if (opens == QLatin1String("box"))
            scripted().answer(Answer::no);
        QTest::keySequence(&title, keys);
        // The spy has counted since before the first press, so a total of one shows that the key
        // works now and that the locked press added nothing.
        QCOMPARE(triggered.count(), 1);
    }
};

ZEMBROLT_TEST_MAIN(TitleTest)
#include "test_title.moc"
