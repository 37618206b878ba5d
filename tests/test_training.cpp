// The four trainings and the training window: the question, the cue, the sweeps
// of the window, the roll after it, the boxes in order and the death rule last.

#include "harness.h"

#include "windows/title/frmtitle.h"
#include "windows/training/frmprogress.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

namespace {

// Ticks the bar until the window closes itself; the number of ticks it took
// (0 when it was still open after far more than any training needs).
int tickuntilclosed(frmprogress* window)
{
    // The longest training has 5 sweeps of 11 ticks, 55 in all, so 1000 is reached only by a
    // window that never closes. Calling the tick directly spares the test the 50 ms between real
    // timer ticks.
    for (int tick = 1; tick <= 1000; ++tick) {
        window->Timer1_tick();
        if (!window->isVisible())
            return tick;
    }
    // No real training takes 0 ticks, so a caller's comparison fails instead of the test hanging.
    return 0;
}

} // namespace

// Most tests choose a training from the main window's menu with the answers and the roll scripted
// beforehand; the later ones build a frmprogress alone and call its tick methods by hand.
class TrainingTest : public QObject {
    Q_OBJECT

    int windowticks = 0;  // ticks the last training window ran
    // Two entries go in for each showing, the bar's value and then sweepcount.
    QList<int> startbars; // the bar's value as each showing began

    // Runs the training window of every showing to its end.
    void drivewindow()
    {
        // The handler runs while the training command is waiting on its modal window, so the
        // window has closed itself before the command goes on to the hp loss and the roll.
        scripted().onmodal(QStringLiteral("frmprogress"), [this](QDialog* w) {
            auto* window = static_cast<frmprogress*>(w);
            startbars << window->ProgressBar1->value() << window->sweepcount;
            windowticks = tickuntilclosed(window);
        });
    }

private slots:
    void init()
    {
        freshgame();
        // Qt Test uses one object for all tests and rows, so values left from the row before would
        // otherwise be carried into the next.
        windowticks = 0;
        startbars.clear();
    }

    void training_data()
    {
        // The rolls 25 and 26 mark the border: behavior rises only above 25. The hp loss applies
        // either way, and an empty success text means that no second box is expected.
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<int>("sweeps");
        QTest::addColumn<int>("roll");
        QTest::addColumn<int>("hp");       // after, from 100
        QTest::addColumn<int>("behavior"); // after, from 45
        QTest::addColumn<QString>("success");
        QTest::addColumn<QString>("title");
        // From 100 hp and behavior 45, rocks cost 2 and gain 1, giving 98 and 46. The kick costs 5
        // and gains 3, the whip 10 and 7, torture 25 and 20.
        QTest::newRow("rocks 26") << "mnurocks"
                                  << "Are you sure you want to throw rocks at your chicken?" << 2 << 26 << 98 << 46
                                  << "Your chicken knows who's boss."
                                  << "Behavior Up";
        QTest::newRow("rocks 25") << "mnurocks"
                                  << "Are you sure you want to throw rocks at your chicken?" << 2 << 25 << 98 << 45
                                  << ""
                                  << "";
        QTest::newRow("kick 26") << "mnukick"
                                 << "Are you sure you want to punch/kick your chicken?" << 3 << 26 << 95 << 48
                                 << "Your chicken knows who's boss."
                                 << "Behavior Up";
        // The box texts are compared exactly, and the whip's success text is spelled differently
        // from the others.
        QTest::newRow("whip 100") << "mnuwhip"
                                  << "Are you sure you want to whip your chicken?" << 4 << 100 << 90 << 52
                                  << "Your chicken knows whos boss."
                                  << "Behavior Up";
        QTest::newRow("whip 1") << "mnuwhip"
                                << "Are you sure you want to whip your chicken?" << 4 << 1 << 90 << 45 << ""
                                << "";
        QTest::newRow("torture 26") << "mnutorture"
                                    << "Are you sure you want to torture your chicken?" << 5 << 26 << 75 << 65
                                    << "Your chicken knows who's boss."
                                    << "Ridezuz Behavior Up";
        QTest::newRow("torture 25") << "mnutorture"
                                    << "Are you sure you want to torture your chicken?" << 5 << 25 << 75 << 45 << ""
                                    << "";
    }
    void training()
    {
        QFETCH(QString, item);
        QFETCH(QString, prompt);
        QFETCH(int, sweeps);
        QFETCH(int, roll);
        QFETCH(int, hp);
        QFETCH(int, behavior);
        QFETCH(QString, success);
        QFETCH(QString, title);
        frmtitle main;
        givechicken();
        // Both are raised from 12 to 100, so that even torture's loss of 25 is not fatal and the
        // death rule stays out of these rows.
        mods.ridezuz.hp = mods.ridezuz.maxhp = 100;
        drivewindow();
        scripted().answer(Answer::yes, QStringLiteral("Are you sure?"));
        scripted().answer(Answer::ok, QStringLiteral("Ridezuz HP Down"));
        // A failed roll shows no box, and an answer queued for it would remain unused and fail the
        // scriptdone() check.
        if (!success.isEmpty())
            scripted().answer(Answer::ok, title);
        // Sets the next whole-number draw together with the range the code must ask for, 1 to 100.
        scripted().drawint(roll, 1, 100);
        menus::item(item)->trigger();

        // The question comes first, then the cue, then the window, and the loss is reported only
        // after the window has closed. The result of the roll follows last.
        QStringList expected{"box Are you sure? | " + prompt, "cue 5.wav", "modal frmprogress",
                             "box Ridezuz HP Down | You hit your chicken!  Now he's hurt."};
        if (!success.isEmpty())
            expected << "box " + title + " | " + success;
        QCOMPARE(scripted().events, expected);
        QVERIFY(scripted().scriptdone());
        QCOMPARE(scripted().boxes.first().buttons, Buttons::yesno);
        for (const ScriptedPlatform::Box& box : scripted().boxes)
            QCOMPARE(box.icon, Icon::none);
        QCOMPARE(mods.trainingcycles, qint16(sweeps));
        // A sweep takes ten ticks to fill the bar and one to empty it, so rocks with 2 sweeps need
        // 22 ticks and torture with 5 needs 55.
        QCOMPARE(windowticks, 11 * sweeps);
        QCOMPARE(mods.ridezuz.hp, qint16(hp));
        QCOMPARE(mods.ridezuz.behavior, qint16(behavior));
        // Training is free: the money is still the 300 the chicken started with.
        QCOMPARE(mods.ridezuz.money, qint16(300));
    }

    void noanswerdoesnothing()
    {
        frmtitle main;
        givechicken();
        // A full copy, not a reference, so the comparison below has the old values to go by.
        const Ridezuz before = mods.ridezuz;
        scripted().answer(Answer::no, QStringLiteral("Are you sure?"));
        menus::item(QStringLiteral("mnutorture"))->trigger();
        // The question is the only event, so after No there is no cue, no window and no roll.
        QCOMPARE(scripted().events, QStringList{"box Are you sure? | Are you sure you want to torture your chicken?"});
        QCOMPARE(mods.ridezuz.hp, before.hp);
        QCOMPARE(mods.ridezuz.behavior, before.behavior);
    }

    // The gain is reported even when behavior is already at its ceiling.
    void behaviorstaysathundred()
    {
        frmtitle main;
        givechicken();
        // Rocks would raise behavior by 1 on a roll of 80, from 100 to 101; the value must stay at
        // 100 while the "Behavior Up" box still appears.
        mods.ridezuz.behavior = 100;
        scripted().answer(Answer::yes);
        scripted().answer(Answer::ok, QStringLiteral("Ridezuz HP Down"));
        scripted().answer(Answer::ok, QStringLiteral("Behavior Up"));
        scripted().drawint(80, 1, 100);
        menus::item(QStringLiteral("mnurocks"))->trigger();
        QVERIFY(scripted().scriptdone());
        QCOMPARE(mods.ridezuz.behavior, qint16(100));
    }

    void torturekillsaweakchicken_data()
    {
        QTest::addColumn<int>("hp");
        QTest::addColumn<int>("roll");
        // 25 - 25 leaves exactly 0, which already counts as dead. The other row goes below zero
        // and has a failed roll, so death does not depend on the roll's result.
        QTest::newRow("hp 25, roll 26") << 25 << 26;
        QTest::newRow("hp 3, roll 25") << 3 << 25;
    }
    void torturekillsaweakchicken()
    {
        QFETCH(int, hp);
        QFETCH(int, roll);
        frmtitle main;
        givechicken();
        mods.ridezuz.hp = qint16(hp);
        scripted().answer(Answer::yes);
        scripted().answer(Answer::ok, QStringLiteral("Ridezuz HP Down"));
        // Even a dying chicken gets the behavior report first if the roll is over 25, because the
        // death rule is applied at the very end.
        if (roll > 25)
            scripted().answer(Answer::ok, QStringLiteral("Ridezuz Behavior Up"));
        scripted().answer(Answer::ok, QStringLiteral("Poor Kiki"));
        scripted().drawint(roll, 1, 100);
        // Must be queued after the training roll, since the cue is drawn later, from 0 to 2; a 0
        // leads to 8.wav.
        scripted().drawint(0, 0, 2); // the death cue
        menus::item(QStringLiteral("mnutorture"))->trigger();

        QStringList expected{"box Are you sure? | Are you sure you want to torture your chicken?", "cue 5.wav",
                             "modal frmprogress", "box Ridezuz HP Down | You hit your chicken!  Now he's hurt."};
        if (roll > 25)
            expected << "box Ridezuz Behavior Up | Your chicken knows who's boss.";
        expected << "cue 8.wav"
                 << "box Poor Kiki | Your chicken has died.";
        QCOMPARE(scripted().events, expected);
        // The hp is not raised to 0 on death: 3 - 25 is stored as -22.
        QCOMPARE(mods.ridezuz.hp, qint16(hp - 25));
        QVERIFY(!menus::item(QStringLiteral("mnutrain"))->isEnabled());
    }

    // Two trainings in a row: each showing starts at 0 and runs all its sweeps.
    void secondtrainingrunsinfull()
    {
        frmtitle main;
        givechicken();
        // Enough hp for both trainings, which take 2 and then 5; from the usual 12 a change in the
        // losses could bring in the death boxes.
        mods.ridezuz.hp = mods.ridezuz.maxhp = 100;
        QList<int> ticks;
        // Replaces drivewindow() here because windowticks keeps only the last showing, while this
        // test needs the ticks of both.
        scripted().onmodal(QStringLiteral("frmprogress"), [&](QDialog* w) {
            auto* window = static_cast<frmprogress*>(w);
            startbars << window->ProgressBar1->value() << window->sweepcount;
            ticks << tickuntilclosed(window);
        });
        for (const char* item : {"mnurocks", "mnukick"}) {
            scripted().answer(Answer::yes);
            scripted().answer(Answer::ok, QStringLiteral("Ridezuz HP Down"));
            // A roll of 1 fails, so each training shows just the question and the hp box.
            scripted().drawint(1, 1, 100);
            menus::item(QString::fromLatin1(item))->trigger();
        }
        QVERIFY(scripted().scriptdone());
        QCOMPARE(ticks, (QList<int>{22, 33}));
        // Bar value and sweepcount for two showings. A count left over from the first training
        // would show up as the third or fourth number and cut the second one short.
        QCOMPARE(startbars, (QList<int>{0, 0, 0, 0}));
    }

    // The training window on its own, driven tick by tick.
    void design()
    {
        frmprogress window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Training"));
        QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(window.windowFlags() & Qt::WindowStaysOnTopHint);
        // Qt's window types share bits, so testing for Qt::Tool with a plain & could also pass for
        // another type. Masking out the type and comparing it whole avoids that.
        QCOMPARE((window.windowFlags() & Qt::WindowType_Mask), Qt::Tool);
        QCOMPARE(window.size(), QSize(300, 48));
        QCOMPARE(window.palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(window.ProgressBar1->minimum(), 0);
        QCOMPARE(window.ProgressBar1->maximum(), 10);
        QCOMPARE(window.ProgressBar1->value(), 0);
        // The bar is wider than the 300 pixel window, so it cannot be seen in full and the window
        // cuts off part of it.
        QVERIFY(window.ProgressBar1->width() > window.width());
        QCOMPARE(window.Label1->text(), QStringLiteral("(Training Ridezuz)"));
        QCOMPARE(window.Label1->palette().color(QPalette::WindowText), QColor(192, 0, 0));
        QVERIFY(window.Label1->font().bold());
        QCOMPARE(window.Label1->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        for (QTimer* timer : {window.Timer1, window.Timer2}) {
            // Both timers run as soon as the window is built; no show() is needed to start them.
            QVERIFY(timer->isActive());
            // Qt's default coarse timers may be off by about 5 percent, so the precise type is
            // asked for by name.
            QCOMPARE(timer->timerType(), Qt::PreciseTimer);
        }
        QCOMPARE(window.Timer1->interval(), 50);
        QCOMPARE(window.Timer2->interval(), 300);
        // The lookups by object name make sure the names and the members refer to the same widgets
        // and timers.
        QCOMPARE(window.findChild<QProgressBar*>(QStringLiteral("ProgressBar1")), window.ProgressBar1);
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("Label1")), window.Label1);
        QCOMPARE(window.findChild<QTimer*>(QStringLiteral("Timer1")), window.Timer1);
        QCOMPARE(window.findChild<QTimer*>(QStringLiteral("Timer2")), window.Timer2);
    }

    // Two sweeps: the bar fills to 10, shows it for one tick, empties; the
    // window closes on tick 22 and its count is back at 0.
    void twosweepsclose()
    {
        // Set before the window is built, as the training commands leave their number of sweeps
        // here for it.
        mods.trainingcycles = 2;
        frmprogress window;
        window.show();
        QList<int> values;
        for (int tick = 1; tick <= 22; ++tick) {
            // Checked before each tick, so closing early at any of the first 21 ticks is reported
            // with the tick it was noticed at.
            QVERIFY2(window.isVisible(), qPrintable(QStringLiteral("closed before tick %1").arg(tick)));
            window.Timer1_tick();
            values << window.ProgressBar1->value();
        }
        // The 10 stays for one tick and the next tick sets 0 without counting, which is why a
        // sweep is 11 ticks long and the second one begins again at 1.
        QCOMPARE(values, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0}));
        QVERIFY(!window.isVisible());
        // The count is cleared on closing, and both timers stop, so nothing goes on ticking in a
        // hidden window.
        QCOMPARE(window.sweepcount, qint16(0));
        QVERIFY(!window.Timer1->isActive());
        QVERIFY(!window.Timer2->isActive());
    }

    void countsweepsinbetween()
    {
        mods.trainingcycles = 3;
        frmprogress window;
        window.show();
        // 22 ticks complete two of the three sweeps; the window would need 33 to close.
        for (int tick = 1; tick <= 22; ++tick)
            window.Timer1_tick();
        QVERIFY(window.isVisible());
        QCOMPARE(window.sweepcount, qint16(2));
    }

    void captionblinks()
    {
        frmprogress window;
        // A child widget reports itself visible only when its window is shown, so without show()
        // all four values would be false.
        window.show();
        QList<bool> shown{window.Label1->isVisible()};
        for (int tick = 0; tick < 3; ++tick) {
            window.Timer2_tick();
            shown << window.Label1->isVisible();
        }
        QCOMPARE(shown, (QList<bool>{true, false, true, false}));
    }

    // The window has no way out but its last sweep: neither Escape nor a close
    // from the window system (Alt+F4) cuts a training short.
    void cannotbecutshort_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("escape") << true;
        QTest::newRow("window system close") << false;
    }
    void cannotbecutshort()
    {
        QFETCH(bool, escape);
        mods.trainingcycles = 2;
        frmprogress window;
        window.show();
        if (escape) {
            QTest::keyClick(&window, Qt::Key_Escape);
        } else {
            QCloseEvent close;
            // Marks the event as coming from the window system, the way Alt+F4 would arrive; a
            // close() call from the program does not carry this mark.
            QSpontaneKeyEvent::setSpontaneous(&close);
            // event() is public in QObject but protected in QWidget, so the call goes through the
            // base class and still reaches the window's own override.
            static_cast<QObject*>(&window)->event(&close);
        }
        QVERIFY(window.isVisible());
        // The timer must still run as well; a window that stayed open with its timer stopped would
        // never reach its last sweep.
        QVERIFY(window.Timer1->isActive());
    }
};

ZEMBROLT_TEST_MAIN(TrainingTest)

#include "test_training.moc"
