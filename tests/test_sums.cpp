// Every command that adds to the chicken's money, points, wins, hit points or a
// stat, tried with the number at the end of its 16-bit range: the sum stays at
// that end and never wraps round to the other, and the limits then apply as
// for any other value.

#include "harness.h"

#include "windows/ending/winmatch.h"
#include "windows/status/frmstatus.h"
#include "windows/title/frmtitle.h"
#include "windows/training/frmprogress.h"

#include <QAction>

namespace {

// Maps the names used in the rows' before and after strings to the chicken's 16-bit members.
// value() gives a null member pointer for a name that is not listed, and going through that is
// undefined, so a row may use only these names.
const QHash<QString, qint16 Ridezuz::*> fields = {
    {QStringLiteral("attack"), &Ridezuz::attack}, {QStringLiteral("behavior"), &Ridezuz::behavior},
    {QStringLiteral("hp"), &Ridezuz::hp},         {QStringLiteral("maxhp"), &Ridezuz::maxhp},
    {QStringLiteral("wins"), &Ridezuz::wins},     {QStringLiteral("money"), &Ridezuz::money},
    {QStringLiteral("points"), &Ridezuz::points},
};

// "money=32765 points=0" written into the chicken, or compared with it.
void setfields(const QString& values)
{
    // section() cuts at the equals sign: "money=32765" gives the key "money" and the number 32765.
    // The text must fit 16 bits, or the qint16 cast would store another number than the row shows.
    for (const QString& pair : values.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        mods.ridezuz.*fields.value(pair.section(QLatin1Char('='), 0, 0)) =
            qint16(pair.section(QLatin1Char('='), 1).toInt());
}

// Takes only the names and their order from its argument and ignores the numbers in it, so the
// result can be compared directly with the string passed in. With 9990 bucks held, "money=32765"
// reads back as "money=9990".
QString readfields(const QString& values)
{
    QStringList read;
    for (const QString& pair : values.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString name = pair.section(QLatin1Char('='), 0, 0);
        read << name + QLatin1Char('=') + QString::number(mods.ridezuz.*fields.value(name));
    }
    return read.join(QLatin1Char(' '));
}

} // namespace

class SumsTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        freshgame();
        givechicken();
        // The progress window closes after enough ticks, so the handler runs them by hand instead
        // of waiting for the timer. The loop ends only when a tick hides the window.
        scripted().onmodal(QStringLiteral("frmprogress"), [](QDialog* w) {
            auto* window = static_cast<frmprogress*>(w);
            while (window->isVisible())
                window->Timer1_tick();
        });
    }

    void edges_data()
    {
        QTest::addColumn<QString>("command"); // a menu item, "win <kind>" or "status <button>"
        QTest::addColumn<QString>("before");
        QTest::addColumn<QStringList>("script"); // "yes", "ok", "type <text>", "roll <1..100>"
        QTest::addColumn<QString>("after");
        // The world prize is 750, so the sum would be 33515 and a wrapped one -32021. Held at
        // 32767, it is then cut to the money limit of 9990.
        QTest::newRow("world prize at the money end") << "win 5"
                                                      << "money=32765" << QStringList{"ok"} << "money=9990";
        QTest::newRow("city prize at the points end") << "win 2"
                                                      << "points=32767" << QStringList{"ok"} << "points=100";
        QTest::newRow("a win at the wins end") << "win 0"
                                               << "wins=32767" << QStringList{"ok"} << "wins=999";
        QTest::newRow("a snack at the hit-point end")
            << "mnucheesecake"
            << "hp=32767 maxhp=32767" << QStringList{"yes"} << "hp=999 maxhp=999";
        QTest::newRow("a bar at the maximum's end")
            << "mnusuperchicken"
            << "maxhp=32760 hp=50 money=2000" << QStringList{"yes"} << "maxhp=999 hp=50";
        // The same roll costs 25 hit points in the next row, so this sum would be -32785. It stops
        // at -32768, and no higher limit replaces that value.
        QTest::newRow("torture at the hit points' low end")
            << "mnutorture"
            << "hp=-32760 behavior=50" << QStringList{"yes", "roll 26", "ok", "ok", "ok"} << "hp=-32768 behavior=70";
        QTest::newRow("training at the behavior end")
            << "mnutorture"
            << "hp=999 maxhp=999 behavior=32767" << QStringList{"yes", "roll 26", "ok", "ok"} << "hp=974 behavior=100";
        QTest::newRow("an upgrade at the attack end")
            << "status 1"
            << "attack=32767 points=5 behavior=50" << QStringList{"yes"} << "attack=100 points=4 behavior=49";
        QTest::newRow("an upgrade at the behavior's low end")
            << "status 2"
            << "behavior=-32768 points=5" << QStringList{"yes"} << "behavior=1 points=4";
        // A negative amount buys points at ten bucks each: 100 points cost 1000, and -31768 less
        // 1000 lands exactly on -32768, which is still accepted.
        QTest::newRow("converting to the money's low end")
            << "mnuconvert"
            << "points=0 money=-31768" << QStringList{"type -100", "yes"} << "points=100 money=-32768";
        // Here the cost is 1002 and the sum -32769, one past the end. The conversion is refused
        // before its yes/no question, so nothing is scripted for one and both fields keep their
        // values.
        QTest::newRow("converting past the money's low end")
            << "mnuconvert"
            << "points=0 money=-31767" << QStringList{"type -100.2"} << "points=0 money=-31767";
        QTest::newRow("converting past the points' end")
            << "mnuconvert"
            << "points=32767 money=0" << QStringList{"type -0.5"} << "points=32767 money=0";
    }
    void edges()
    {
        QFETCH(QString, command);
        QFETCH(QString, before);
        QFETCH(QStringList, script);
        QFETCH(QString, after);
        frmtitle title;
        unlockmenus(); // the window opens locked; this chicken is in play
        setfields(before);
        // The whole script is queued before the command starts, because the command runs through
        // its boxes and draws without returning here. A word that is none of the known ones counts
        // as "ok".
        for (const QString& step : script) {
            if (step.startsWith(QLatin1String("type ")))
                scripted().type(step.mid(5));
            else if (step.startsWith(QLatin1String("roll ")))
                scripted().drawint(step.mid(5).toInt(), 1, 100);
            else
                scripted().answer(step == QLatin1String("yes") ? Answer::yes : Answer::ok);
        }

        if (command.startsWith(QLatin1String("win "))) {
            // winmatch() takes the kind of match from mods.tournament, so it is set first; "win 5"
            // becomes kind 5. No fight is run.
            mods.tournament = Tournament(command.mid(4).toInt());
            winmatch();
        } else if (command.startsWith(QLatin1String("status "))) {
            frmstatus status;
            status.cmd_click(command.mid(7).toInt());
        } else {
            menus::item(command)->trigger();
        }

        QVERIFY(scripted().scriptdone());
        // Only the fields named in the after column are checked. The city row, for example, says
        // nothing about the money that the same prize adds.
        QCOMPARE(readfields(after), after);
    }
};

ZEMBROLT_TEST_MAIN(SumsTest)
#include "test_sums.moc"
