// The game state's limits and death rule, the random numbers, the game folder,
// the menu locks, gates and check marks, and the sound cues.

#include "harness.h"

#include "core/cues.h"
#include "core/names.h"
#include "core/rules.h"
#include "core/subs.h"
#include "windows/look.h"

#include <QAction>
#include <QDir>
#include <QSet>
#include <QWidget>

// Checks the rules that work on the global mods and on the menu items, without opening a game
// window. A test puts values into mods.ridezuz, queues random draws or box answers on scripted(),
// calls one rule, then reads back mods, the menu items or the log of events. The queues must be
// filled before the call, because the rule takes from them as it runs. Tests with a _data partner
// run once for each row of it. Cues and boxes share one event log, so their order can be compared
// too.
class CoreTest : public QObject {
    Q_OBJECT

    static bool enabled(const char* name) { return menus::item(QString::fromLatin1(name))->isEnabled(); }
    // One menu item, mnuuniverse, is gated by being shown or hidden instead of greyed, so the
    // gates need this beside enabled().
    static bool visible(const char* name) { return menus::item(QString::fromLatin1(name))->isVisible(); }
    static bool checked(const char* name) { return menus::item(QString::fromLatin1(name))->isChecked(); }

private slots:
    // Qt Test calls init before each test function and again before each data row. unlockmenus
    // never closes a gate, so a row with few wins could otherwise see what an earlier row opened.
    void init() { freshgame(); }

    void startstateisempty()
    {
        // A value other than the default goes in first; without it the check of hp would pass even
        // if reset did nothing.
        mods.ridezuz.hp = 5;
        mods.reset();
        QCOMPARE(mods.ridezuz.hp, qint16(0));
        QVERIFY(mods.ridezuz.name.isEmpty());
        QCOMPARE(mods.ridezuz.pecking, vbfalse);
        QCOMPARE(mods.tournament, Tournament::none);
    }

    // A pasted name keeps to one line: a line break is one blank, any other
    // control character goes; everything else stays as given.
    void cleanname_data()
    {
        // The columns have to be declared before the first row, and a row streams its values in
        // the same order. A plain string literal is stored as a QString.
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Kiki Brawl"
                               << "Kiki Brawl";
        QTest::newRow("line feed") << "Kiki\nBrawl"
                                   << "Kiki Brawl";
        QTest::newRow("carriage return") << "Kiki\rBrawl"
                                         << "Kiki Brawl";
        // CR followed by LF must be taken as a pair before single breaks are replaced, or this
        // name would get two blanks.
        QTest::newRow("CR LF is one break") << "Kiki\r\nBrawl"
                                            << "Kiki Brawl";
        // In this order the two characters are no pair, so each becomes a blank of its own.
        QTest::newRow("LF CR is two") << "Kiki\n\rBrawl"
                                      << "Kiki  Brawl";
        // The first CR stands alone and the second pairs with the LF: three characters give two
        // blanks, not three and not one.
        QTest::newRow("CR, then CR LF") << "Kiki\r\r\nBrawl"
                                        << "Kiki  Brawl";
        QTest::newRow("line separator") << QStringLiteral("Kiki\u2028Brawl") << "Kiki Brawl";
        QTest::newRow("paragraph separator") << QStringLiteral("Kiki\u2029Brawl") << "Kiki Brawl";
        // The blank made from a trailing break stays, so the result is not trimmed.
        QTest::newRow("trailing break") << "Kiki\r\n"
                                        << "Kiki ";
        QTest::newRow("only a break") << "\n"
                                      << " ";
        // A hex escape takes in as many hex digits as follow it; here the letter i ends \x1b, so
        // the i belongs to the name.
        QTest::newRow("tab, bell, escape, delete") << "K\ti\ak\x1bi\x7f"
                                                   << "Kiki";
        // U+0085 counts as a line break in Unicode, but here it is dropped like other controls and
        // leaves no blank.
        QTest::newRow("C1 controls") << QStringLiteral("Ki\u0085ki\u009b") << "Kiki";
        // The result can be empty even though the input was not, so a caller that needs a name has
        // to test the result.
        QTest::newRow("nothing but controls") << "\x01\x02\t"
                                              << "";
        QTest::newRow("blanks, quotes, commas, markup") << "  \"Kiki\", <b>the</b> Brawl  "
                                                        << "  \"Kiki\", <b>the</b> Brawl  ";
        // The last character lies outside the 16-bit range and is held as two UTF-16 units; both
        // must come through together.
        QTest::newRow("letters beyond Latin")
            << QStringLiteral("K\u00efk\u00ee \u9ce5 \U0001F414") << QStringLiteral("K\u00efk\u00ee \u9ce5 \U0001F414");
    }
    void cleanname()
    {
        QFETCH(QString, given);
        // The leading :: reaches the function under test, since inside the class the bare name
        // means this test slot. QTEST compares the result with the column called "name".
        QTEST(::cleanname(given), "name");
    }

    // rndint gives lo plus the whole part of r times span, so it runs from lo to lo + span - 1.
    // For lo 1, span 100 and r 0.2499 that is 1 + 24 = 25. A span of 0 gives lo whatever the draw.
    void rndintranges_data()
    {
        QTest::addColumn<int>("lo");
        QTest::addColumn<int>("span");
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("expected");
        QTest::newRow("2,2 low") << 2 << 2 << 0.0 << 2;
        QTest::newRow("2,2 high") << 2 << 2 << 0.999999 << 3;
        QTest::newRow("0,14 high") << 0 << 14 << 0.999999 << 13;
        QTest::newRow("1,100 quarter") << 1 << 100 << 0.2499 << 25;
        QTest::newRow("5,0 any") << 5 << 0 << 0.7 << 5;
        QTest::newRow("40,20 low") << 40 << 20 << 0.0 << 40;
        QTest::newRow("40,20 high") << 40 << 20 << 0.99999 << 59;
    }
    void rndintranges()
    {
        QFETCH(int, lo);
        QFETCH(int, span);
        QFETCH(double, r);
        QFETCH(int, expected);
        // The draw is queued first because rndint takes the next scripted value when it is called.
        scripted().draw(r);
        QCOMPARE(rndint(lo, span), expected);
    }

    void apppathaddsoneseparator_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "/home/kim/Games/Coop"
                               << "/home/kim/Games/Coop/";
        // The root already ends in a slash, so nothing is added; a second one would make "//".
        QTest::newRow("root") << "/"
                              << "/";
        QTest::newRow("blanks") << "/home/kim/my games"
                                << "/home/kim/my games/";
    }
    void apppathaddsoneseparator()
    {
        QFETCH(QString, folder);
        QFETCH(QString, expected);
        // The real folder is put back before the comparison, because a failing QCOMPARE returns
        // from the function at once and later tests would run with the made-up folder.
        const QString saved = scripted().folder;
        scripted().folder = folder;
        apppath();
        scripted().folder = saved;
        QCOMPARE(mods.gamepath, expected);
    }

    // A path that does not exist gives an empty string, while an existing folder comes back
    // unchanged. A caller can therefore tell a missing file by the empty result.
    void shortpathofmissingfileisempty()
    {
        QCOMPARE(shortpath(QStringLiteral("/no/such/folder/readme.htm")), QString());
        const QString here = QDir(scripted().folder).absolutePath();
        QCOMPARE(shortpath(here), here);
    }

    void fadebackrunsbluetoblack()
    {
        QWidget window;
        window.resize(120, 300);
        fadeback(&window);
        // The lower rows are found from image.height() and not from 300, as a grab on a scaled
        // display holds more pixels than the widget's size says.
        const QImage image = window.grab().toImage();
        const QColor top = image.pixelColor(10, 0);
        const QColor bottom = image.pixelColor(10, image.height() - 1);
        QCOMPARE(top.red(), 0);
        QVERIFY(top.blue() >= 250);
        QVERIFY(bottom.blue() <= 5);
        // Halfway down an even fade from 255 to 0 the blue is about 127; the range allows for
        // rounding and for colour bands.
        const int middle = image.pixelColor(10, image.height() / 2).blue();
        QVERIFY(middle > 110 && middle < 145);
    }

    void lockmenusgreysandhides()
    {
        givechicken();
        // With 200 wins every tournament gate opens first, so each lock checked below has
        // something to close.
        mods.ridezuz.wins = 200;
        unlockmenus();
        lockmenus();
        // The items under a locked menu are locked with it.
        for (const char* name :
             {"mnusave", "mnuexport", "mnutrain", "mnustore", "mnutournament", "mnustate", "mnunation", "mnuworld",
              "mnuhowtogettrainer", "mnupractice", "mnucity", "mnustatus", "mnuwoodclaw", "mnubar", "mnulearnpecking"})
            QVERIFY2(!enabled(name), name);
        QVERIFY(!visible("mnuuniverse"));
        // These nine stay usable after lockmenus. A death locks the menus as well, as deathrules
        // shows, so the player still needs a way on from there.
        for (const char* name :
             {"mnunew", "mnuload", "mnuimport", "mnusounds", "mnuend", "mnuhowplay", "mnuabout", "mnugame", "mnuhelp"})
            QVERIFY2(enabled(name), name);
    }

    // The gates open at 10, 25, 50 and 150 wins, and each is tried at its number and one below it.
    // At 24 wins the state item is open and the nation item is not; at 25 both are.
    void tournamentgates_data()
    {
        QTest::addColumn<int>("wins");
        QTest::addColumn<bool>("state");
        QTest::addColumn<bool>("nation");
        QTest::addColumn<bool>("world");
        QTest::addColumn<bool>("universe");
        QTest::newRow("0") << 0 << false << false << false << false;
        QTest::newRow("9") << 9 << false << false << false << false;
        QTest::newRow("10") << 10 << true << false << false << false;
        QTest::newRow("24") << 24 << true << false << false << false;
        QTest::newRow("25") << 25 << true << true << false << false;
        QTest::newRow("49") << 49 << true << true << false << false;
        QTest::newRow("50") << 50 << true << true << true << false;
        QTest::newRow("149") << 149 << true << true << true << false;
        QTest::newRow("150") << 150 << true << true << true << true;
    }
    void tournamentgates()
    {
        QFETCH(int, wins);
        givechicken();
        mods.ridezuz.wins = qint16(wins);
        // unlockmenus reads the wins at the moment of the call, so they have to be set before it.
        unlockmenus();
        // These items carry no gate: they must be open in every row, even at 0 wins.
        QVERIFY(enabled("mnusave") && enabled("mnuexport") && enabled("mnutrain") && enabled("mnustore")
                && enabled("mnutournament") && enabled("mnuhowtogettrainer"));
        QVERIFY(enabled("mnupractice") && enabled("mnucity"));
        QFETCH(bool, state);
        QFETCH(bool, nation);
        QFETCH(bool, world);
        QFETCH(bool, universe);
        QCOMPARE(enabled("mnustate"), state);
        QCOMPARE(enabled("mnunation"), nation);
        QCOMPARE(enabled("mnuworld"), world);
        QCOMPARE(visible("mnuuniverse"), universe);
    }

    // unlockmenus only opens. When the wins fall from 200 to 5 the gates stay open, and closing
    // them is left to lockmenus.
    void unlockmenusneverlocks()
    {
        givechicken();
        mods.ridezuz.wins = 200;
        unlockmenus();
        mods.ridezuz.wins = 5;
        unlockmenus();
        QVERIFY(enabled("mnustate") && enabled("mnunation") && enabled("mnuworld") && visible("mnuuniverse"));
    }

    void checkmarksfollowequipment()
    {
        const char* weapons[] = {"mnuwoodclaw", "mnucopperclaw",  "mnusilverclaw",
                                 "mnugoldclaw", "mnudiamondclaw", "mnudragonclaw"};
        const char* armors[] = {"mnucloth", "mnurubber", "mnuleather", "mnuhard", "mnudiamond", "mnudragonscales"};
        givechicken();
        // List index i stands for kind i + 1, so kinds 0 and 7 mark no weapon. The armor runs the
        // other way, from 6 down to -1: at kind 2 the copper claw and the fourth armor, mnuhard,
        // are marked. The two differ except at 3, which would show up a mix of the fields.
        for (int kind = 0; kind <= 7; ++kind) {
            mods.ridezuz.weapon = qint16(kind);
            mods.ridezuz.armor = qint16(6 - kind);
            mods.ridezuz.pecking = kind % 2 ? vbtrue : vbfalse;
            mods.ridezuz.combos = kind == 3 ? qint16(1) : vbfalse; // any non-zero value is true
            // The marks follow mods only when CHECK runs. Checking all twelve items in each pass
            // also proves that the mark of the previous kind was taken away.
            CHECK();
            for (int i = 0; i < 6; ++i) {
                QCOMPARE(checked(weapons[i]), kind == i + 1);
                QCOMPARE(checked(armors[i]), 6 - kind == i + 1);
            }
            QCOMPARE(checked("mnulearnpecking"), kind % 2 == 1);
            QCOMPARE(checked("mnucombos"), kind == 3);
        }
    }

    // Triggering a checkable QAction flips its mark by default. Here the mark must stay as it was,
    // since it shows what the chicken owns.
    void clickingamarkeditemleavesitsmarkalone()
    {
        givechicken();
        // No purchase command is listening here: a click must not move the mark by itself.
        menus::item(QStringLiteral("mnuwoodclaw"))->trigger();
        QVERIFY(!checked("mnuwoodclaw"));
    }

    // One row per rule of the limits, in the order they are applied.
    void checkstatslimits_data()
    {
        // The caps differ by field: 999 for maxhp and wins, 9990 for money, 100 for the rest. Of
        // the fields tried below zero, behavior alone is raised, to 1; money and speed keep their
        // negative value.
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("maxhp 1200") << "maxhp" << 1200 << 999;
        QTest::newRow("money 10000") << "money" << 10000 << 9990;
        QTest::newRow("money -50 kept") << "money" << -50 << -50;
        QTest::newRow("behavior 0") << "behavior" << 0 << 1;
        QTest::newRow("behavior -7") << "behavior" << -7 << 1;
        QTest::newRow("behavior 150") << "behavior" << 150 << 100;
        QTest::newRow("attack 0 kept") << "attack" << 0 << 0;
        QTest::newRow("attack 101") << "attack" << 101 << 100;
        QTest::newRow("defense 300") << "defense" << 300 << 100;
        QTest::newRow("speed 120") << "speed" << 120 << 100;
        QTest::newRow("speed -3 kept") << "speed" << -3 << -3;
        QTest::newRow("wins 1000") << "wins" << 1000 << 999;
        QTest::newRow("points 101") << "points" << 101 << 100;
    }
    void checkstatslimits()
    {
        QFETCH(QString, field);
        QFETCH(int, before);
        QFETCH(int, after);
        givechicken();
        Ridezuz& r = mods.ridezuz;
        // The map turns a row's field name into a pointer into the live record, so one test body
        // serves all eight fields. A name missing from it would yield a null pointer and crash the
        // next line.
        QHash<QString, qint16*> fields = {{"maxhp", &r.maxhp},   {"money", &r.money},     {"behavior", &r.behavior},
                                          {"attack", &r.attack}, {"defense", &r.defense}, {"speed", &r.speed},
                                          {"wins", &r.wins},     {"points", &r.points}};
        *fields[field] = qint16(before);
        checkstats();
        QCOMPARE(int(*fields[field]), after);
        // No limit raises a box or a cue; an event here would mean that the death rule had fired.
        QVERIFY(scripted().events.isEmpty());
    }

    // maxhp has to be limited before hp is held to it. Here 1200 becomes 999 and then 1100 becomes
    // 999; the other way round, 1100 would pass under 1200 and end up above the new maximum.
    void hpfollowsclampedmaxhp()
    {
        givechicken();
        mods.ridezuz.maxhp = 1200;
        mods.ridezuz.hp = 1100;
        checkstats();
        QCOMPARE(mods.ridezuz.maxhp, qint16(999));
        QCOMPARE(mods.ridezuz.hp, qint16(999));
    }

    // Kinds 1 to 6 set the bonus outright, so an old 99 at kind 3 becomes 12 and is not added to.
    // Kind 0 and kinds outside the table leave the old bonus alone.
    void bonusesfollowkind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("oldbonus");
        QTest::addColumn<int>("bonus");
        QTest::newRow("none keeps 12") << 0 << 12 << 12;
        QTest::newRow("1") << 1 << 0 << 3;
        QTest::newRow("2") << 2 << 0 << 7;
        QTest::newRow("3 over 99") << 3 << 99 << 12;
        QTest::newRow("4") << 4 << 0 << 18;
        QTest::newRow("5") << 5 << 0 << 24;
        QTest::newRow("6") << 6 << 0 << 30;
        QTest::newRow("7 keeps") << 7 << 5 << 5;
        QTest::newRow("-1 keeps") << -1 << 5 << 5;
    }
    void bonusesfollowkind()
    {
        QFETCH(int, kind);
        QFETCH(int, oldbonus);
        QFETCH(int, bonus);
        givechicken();
        mods.ridezuz.weapon = mods.ridezuz.armor = qint16(kind);
        mods.ridezuz.weaponbonus = mods.ridezuz.armorbonus = qint16(oldbonus);
        checkstats();
        QCOMPARE(int(mods.ridezuz.weaponbonus), bonus);
        QCOMPARE(int(mods.ridezuz.armorbonus), bonus);
    }

    // Death begins at 0, and 1 is still alive. Outside practice the hp stays where it fell and the
    // menus lock; in practice the saved hp comes back and they stay open.
    void deathrules_data()
    {
        QTest::addColumn<int>("tournament");
        QTest::addColumn<int>("hp");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("hpafter");
        QTest::addColumn<bool>("locked");
        QTest::newRow("alive at 1") << 2 << 1 << "" << 1 << false;
        QTest::newRow("city at 0") << 2 << 0 << "box Poor Zed | Your chicken has died." << 0 << true;
        QTest::newRow("no match, -4") << 0 << -4 << "box Poor Zed | Your chicken has died." << -4 << true;
        QTest::newRow("practice at 0") << 1 << 0
                                       << "box Poor Zed | Your chicken as died.  Good thing it was only for practice."
                                       << 9 << false;
    }
    void deathrules()
    {
        QFETCH(int, tournament);
        QFETCH(int, hp);
        QFETCH(QString, box);
        QFETCH(int, hpafter);
        QFETCH(bool, locked);
        givechicken(QStringLiteral("Zed"));
        mods.tournament = Tournament(tournament);
        // The 9 differs from the hp of each row, so it can appear afterwards only if the practice
        // rule put it there.
        mods.savedhp = 9;
        mods.ridezuz.hp = qint16(hp);
        if (!box.isEmpty()) {
            scripted().answer(Answer::ok, QStringLiteral("Poor Zed"));
            scripted().draw(0.9); // the death cue's pick: 6.wav
        }
        checkstats();
        QStringList expected;
        // The cue must sound before the box opens, because the box holds up the game until it is
        // answered.
        if (!box.isEmpty())
            expected << "cue 6.wav" << box;
        QCOMPARE(scripted().events, expected);
        QCOMPARE(int(mods.ridezuz.hp), hpafter);
        QCOMPARE(!enabled("mnutrain"), locked);
        QCOMPARE(!enabled("mnusave"), locked);
        // The living row logs no box, and first() on an empty list is not allowed.
        if (!box.isEmpty()) {
            QCOMPARE(scripted().boxes.first().buttons, Buttons::ok);
            QCOMPARE(scripted().boxes.first().icon, Icon::none);
        }
    }

    // hp is held to maxhp before the death rule runs, so the 50 brought back afterwards stays
    // above the maximum of 12.
    void practicedeathrestoreisnotclampedagain()
    {
        givechicken();
        mods.tournament = Tournament::practice;
        mods.savedhp = 50; // above maxhp 12
        mods.ridezuz.hp = -3;
        scripted().answer(Answer::ok);
        checkstats();
        QCOMPARE(mods.ridezuz.hp, qint16(50));
    }

    // setsfolder tells whether the cue rewrites mods.gamepath. With the sounds off, open and hit
    // leave it alone while select, block and die still set it. The hit draw picks one of five: 0.7
    // times 5 is 3.5, so the fourth file, 7.wav. The die draw picks one of two, split at 0.5.
    void cues_data()
    {
        QTest::addColumn<QString>("cue");
        QTest::addColumn<bool>("sounds");
        QTest::addColumn<double>("draw");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("setsfolder");
        QTest::newRow("open on") << "open" << true << 0.0 << "0.wav" << true;
        QTest::newRow("open off") << "open" << false << 0.0 << "" << false;
        QTest::newRow("select on") << "select" << true << 0.0 << "5.wav" << true;
        QTest::newRow("select off") << "select" << false << 0.0 << "" << true;
        QTest::newRow("block on") << "block" << true << 0.0 << "9.wav" << true;
        QTest::newRow("block off") << "block" << false << 0.0 << "" << true;
        QTest::newRow("hit 1") << "hit" << true << 0.0 << "2.wav" << true;
        QTest::newRow("hit 2") << "hit" << true << 0.3 << "3.wav" << true;
        QTest::newRow("hit 3") << "hit" << true << 0.5 << "4.wav" << true;
        QTest::newRow("hit 4") << "hit" << true << 0.7 << "7.wav" << true;
        QTest::newRow("hit 5") << "hit" << true << 0.9 << "10.wav" << true;
        QTest::newRow("hit off") << "hit" << false << 0.9 << "" << false;
        QTest::newRow("die 0") << "die" << true << 0.2 << "8.wav" << true;
        QTest::newRow("die 1") << "die" << true << 0.7 << "6.wav" << true;
        QTest::newRow("die off") << "die" << false << 0.7 << "" << true;
    }
    void cues()
    {
        QFETCH(QString, cue);
        QFETCH(bool, sounds);
        QFETCH(double, draw);
        QFETCH(QString, file);
        QFETCH(bool, setsfolder);
        menus::item(QStringLiteral("mnusounds"))->setChecked(sounds);
        // A path no cue would produce serves as a marker: if it is still there afterwards, the
        // folder was not set.
        mods.gamepath = QStringLiteral("/elsewhere/ridezuz.dat");
        scripted().draw(draw);
        const QHash<QString, void (*)()> procedures = {
            {"open", playopen}, {"select", playselect}, {"block", playblock}, {"hit", playhit}, {"die", playdie}};
        procedures[cue]();
        // An empty file column stands for silence, so the whole log must then be empty.
        QCOMPARE(scripted().events, file.isEmpty() ? QStringList() : QStringList{QStringLiteral("cue ") + file});
        QCOMPARE(mods.gamepath == QStringLiteral("/elsewhere/ridezuz.dat"), !setsfolder);
        if (!file.isEmpty())
            QCOMPARE(scripted().cuepaths.first(), QDir(scripted().folder).filePath(file));
    }

    void soundsswitchtoggles()
    {
        QVERIFY(soundson());
        menus::item(QStringLiteral("mnusounds"))->trigger(); // nobody else listens here
        QVERIFY(soundson());                                 // a click alone does not flip it: the Sounds command does
        // Two calls return to the start, so togglesounds flips the present state and does not set
        // a fixed one.
        togglesounds();
        QVERIFY(!soundson());
        togglesounds();
        QVERIFY(soundson());
    }
};

// The moc output is included below because a Q_OBJECT class defined in a .cpp needs its
// meta-object compiled in the same place; Qt Test also finds the private slots through it.
ZEMBROLT_TEST_MAIN(CoreTest)
#include "test_core.moc"
