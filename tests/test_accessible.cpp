// What a screen reader finds in each window: every control has a name, the
// controls whose caption does not say what they are are named and described,
// and the gauges and the trainer's bars give their values.

#include "harness.h"

#include "windows/ending/frmend.h"
#include "windows/fight/frmfight.h"
#include "windows/fight/turngauge.h"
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
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QSet>
#include <QTimer>

#include <memory>

namespace {

// A window as the game loads it, for the chicken "Kiki" (portrait 4) against
// "Brute" (portrait 13).
std::unique_ptr<QWidget> loadwindow(const QString& name)
{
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

const char* const windownames[] = {"frmpics",     "frmstatus", "frmfight", "frmtrainer",
                                   "frmprogress", "frmend",    "frmtitle", "frmquennick"};

QAccessibleInterface* accessible(QWidget* window, const QString& control)
{
    QWidget* widget = window->findChild<QWidget*>(control);
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

} // namespace

class AccessibleTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        freshgame();
        givechicken();
        mods.opponent.name = QStringLiteral("Brute");
        mods.opponent.portrait = 13;
        mods.opponent.hp = 20;
        mods.opponent.speed = 5;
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
                                         << "pic"
                                         << "Kiki's portrait" << kiki;
        QTest::newRow("status attack") << "frmstatus"
                                       << "cmd1"
                                       << "Increase attack"
                                       << "Upgrade Strength";
        QTest::newRow("status defense") << "frmstatus"
                                        << "cmd2"
                                        << "Increase defense"
                                        << "Upgrade Defense";
        QTest::newRow("status speed") << "frmstatus"
                                      << "cmd3"
                                      << "Increase speed"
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
        QSet<QString> seen;
        for (int index = 0; index < 16; ++index) {
            const QString description = portraitdescription(index);
            QVERIFY2(!description.isEmpty(), qPrintable(QString::number(index)));
            seen.insert(description);
        }
        QCOMPARE(seen.size(), 16);
        QCOMPARE(portraitdescription(4), QStringLiteral("hen with sunglasses and a gold chain"));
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
        w->show();
        int controls = 0;
        for (QWidget* widget : w->findChildren<QWidget*>()) {
            if (!qobject_cast<QAbstractButton*>(widget) && !qobject_cast<QLabel*>(widget)
                && !qobject_cast<QProgressBar*>(widget) && !qobject_cast<turngauge*>(widget)
                && !qobject_cast<QAbstractSlider*>(widget) && !qobject_cast<QLineEdit*>(widget))
                continue;
            // The toolkit's own helpers that stay hidden (the menu bar's overflow button).
            if (widget->objectName().startsWith(QLatin1String("qt_")) && !widget->isVisible())
                continue;
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(face);
            QVERIFY2(!face->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(widget->objectName()));
            ++controls;
        }
        QVERIFY(controls > 0);
    }

    // A name read aloud is the name as typed, markup and all, even one that
    // looks like a part of the table's texts.
    void namesastyped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("markup") << "<b>Kiki</b>";
        QTest::newRow("table's own words") << "<opponent>";
        QTest::newRow("empty") << "";
    }
    void namesastyped()
    {
        QFETCH(QString, name);
        mods.ridezuz.name = name;
        frmfight w;
        QCOMPARE(QAccessible::queryAccessibleInterface(w.bar1)->text(QAccessible::Name), name + "'s turn gauge");
        QCOMPARE(QAccessible::queryAccessibleInterface(w.bar2)->text(QAccessible::Name),
                 QStringLiteral("Brute's turn gauge"));
    }

    // The gauges and the trainer's bars give their value, and follow it.
    void values()
    {
        frmfight fight;
        fight.tmr1->stop();
        fight.tmr2->stop();
        fight.tmr1_tick();
        fight.tmr1_tick();
        QAccessibleValueInterface* gauge = QAccessible::queryAccessibleInterface(fight.bar1)->valueInterface();
        QVERIFY(gauge);
        QCOMPARE(gauge->currentValue().toInt(), 3);
        QCOMPARE(gauge->minimumValue().toInt(), 1);
        QCOMPARE(gauge->maximumValue().toInt(), 10);
        QVERIFY(QAccessible::queryAccessibleInterface(fight.bar2)->valueInterface());
        QCOMPARE(QAccessible::queryAccessibleInterface(fight.bar2)->valueInterface()->currentValue().toInt(), 1);

        mods.ridezuz.attack = 57;
        frmtrainer trainer;
        QAccessibleValueInterface* bar = QAccessible::queryAccessibleInterface(trainer.scroll1[0])->valueInterface();
        QVERIFY(bar);
        QCOMPARE(bar->currentValue().toInt(), 57);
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
        QTRY_COMPARE(mods.ridezuz.portrait, qint16(8));
        QTRY_VERIFY(!w.isVisible());
    }
};

ZEMBROLT_TEST_MAIN(AccessibleTest)
#include "test_accessible.moc"
