// The Tournament menu, the opponent of every kind of match, the prizes and
// announcements of a won match, and the ending window after the universe final.

#include "harness.h"

#include "core/passcode.h"
#include "windows/ending/frmend.h"
#include "windows/ending/winmatch.h"
#include "windows/fight/frmfight.h"
#include "windows/fight/startmatch.h"
#include "windows/title/frmtitle.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

using Stats = QList<int>; // hp, defense, attack, speed, behavior

namespace {

// Puts the opponent's fields in the order of the lo and hi columns in opponentranges_data(); the
// position in the list is also the field number that a failed range check reports.
Stats opponentstats()
{
    const Opponent& o = mods.opponent;
    return {o.hp, o.defense, o.attack, o.speed, o.behavior};
}

// The chicken of the practice examples: maxhp 80, defense 5, attack 40, speed 30, behavior 70.
void practicechicken()
{
    // The values all differ, so a swapped field shows up. Above all hp is 55 and maxhp 80: the
    // practice opponent's hit points must reach 80, while savedhp must become 55.
    Ridezuz& r = mods.ridezuz;
    r.maxhp = 80;
    r.hp = 55;
    r.defense = 5;
    r.attack = 40;
    r.speed = 30;
    r.behavior = 70;
    r.portrait = 4;
}

// How many stats a kind of match draws before the portrait.
int statdraws(int kind)
{
    // Practice draws all five stats, the behavior among them. City to world have a fixed behavior
    // and draw four, and the universe opponent is fixed throughout. Tests queue this many draws
    // ahead of the portrait, so a wrong count would feed a stat's draw to the portrait or the
    // other way round.
    return kind == 1 ? 5 : kind == 6 ? 0 : 4;
}

// Both texts are compared character for character with the boxes, spelling and double spaces
// included.
const char* const thresholdtext = "Congratulations, your chicken has enough wins to enter the next tournament.";
const char* const universetext = "Congradulations, you have proved yourself worthy.  But in order to prove yourself "
                                 "further, you must beat the chicken master of the universe.  Good luck.";

} // namespace

class TournamentTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        freshgame();
        givechicken();
        practicechicken();
        // Every match here ends at once: the window is closed as by its close box.
        scripted().onmodal(QStringLiteral("frmfight"), [](QDialog*) {});
    }

    void entry_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("yes");
        const struct {
            const char* item;
            const char* kind;
            // The number is the value of Tournament that the menu item must set. The word in the
            // prompt is listed separately because it cannot be derived from the item's name:
            // mnunation asks about the "national" tournament.
            int code;
        } rows[] = {{"mnupractice", "practice", 1}, {"mnucity", "city", 2},   {"mnustate", "state", 3},
                    {"mnunation", "national", 4},   {"mnuworld", "world", 5}, {"mnuuniverse", "universe", 6}};
        for (const auto& row : rows) {
            const QString prompt = QStringLiteral("Enter your chicken in the %1 tournament?").arg(row.kind);
            QTest::addRow("%s yes", row.item) << row.item << prompt << row.code << true;
            QTest::addRow("%s no", row.item) << row.item << prompt << row.code << false;
        }
    }
    void entry()
    {
        QFETCH(QString, item);
        QFETCH(QString, prompt);
        QFETCH(int, code);
        QFETCH(bool, yes);
        frmtitle title;
        givechicken();
        practicechicken();
        // 150 wins open every tournament, the hidden universe one included. They have to be set
        // before unlockmenus(), so that each item of the table can be triggered.
        mods.ridezuz.wins = 150;
        unlockmenus();
        // The kind, savedhp and the name are marks left as if by an earlier match. After No all
        // three must still be there, which shows that nothing was prepared before the question was
        // answered.
        mods.tournament = Tournament::state;
        mods.savedhp = 77;
        mods.opponent.name = QStringLiteral("Earlier");
        int kindinfight = -1;
        // Replaces the empty handler from init() and notes the kind at the moment the fight window
        // runs, so the test sees that the kind was set before the window opened.
        scripted().onmodal(QStringLiteral("frmfight"), [&](QDialog*) { kindinfight = int(mods.tournament); });
        scripted().answer(yes ? Answer::yes : Answer::no, QStringLiteral("Are you sure?"));

        menus::item(item)->trigger();

        QVERIFY(scripted().scriptdone());
        QCOMPARE(scripted().boxes.first().buttons, Buttons::yesno);
        QCOMPARE(scripted().boxes.first().icon, Icon::none);
        const QString box = QStringLiteral("box Are you sure? | ") + prompt;
        if (yes) {
            // The order matters: first the question, then the select sound, then the fight.
            QCOMPARE(scripted().events,
                     QStringList({box, QStringLiteral("cue 5.wav"), QStringLiteral("modal frmfight")}));
            QCOMPARE(kindinfight, code);
            QCOMPARE(mods.tournament, Tournament(code));
        } else {
            QCOMPARE(scripted().events, QStringList({box}));
            QCOMPARE(mods.tournament, Tournament::state);
            QCOMPARE(mods.savedhp, qint16(77));
            QCOMPARE(mods.opponent.name, QStringLiteral("Earlier"));
        }
    }

    // The lowest and highest opponent of every kind; the practice ones follow the chicken.
    void opponentranges_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<Stats>("lo");
        QTest::addColumn<Stats>("hi");
        // The upper ends are the practice chicken's own maxhp, defense, attack, speed and
        // behavior, so this row has to change along with practicechicken().
        QTest::newRow("practice") << 1 << Stats{1, 1, 1, 1, 1} << Stats{80, 5, 40, 30, 70};
        QTest::newRow("city") << 2 << Stats{5, 1, 1, 1, 65} << Stats{14, 2, 5, 12, 65};
        QTest::newRow("state") << 3 << Stats{15, 1, 5, 1, 75} << Stats{34, 10, 16, 26, 75};
        QTest::newRow("national") << 4 << Stats{25, 10, 10, 10, 80} << Stats{74, 29, 49, 49, 80};
        QTest::newRow("world") << 5 << Stats{50, 30, 20, 35, 85} << Stats{199, 79, 94, 89, 85};
        QTest::newRow("universe") << 6 << Stats{650, 100, 195, 95, 95} << Stats{650, 100, 195, 95, 95};
    }
    void opponentranges()
    {
        QFETCH(int, kind);
        QFETCH(Stats, lo);
        QFETCH(Stats, hi);
        mods.tournament = Tournament(kind);

        // The two draws give the ends of each range: 0 the lowest value and 0.999999, just under
        // 1, the highest. For the city's hit points that is 5 and 14. Only the stats are scripted;
        // the portrait and the name are left to unscripted draws.
        for (double r : {0.0, 0.999999}) {
            for (int i = 0; i < statdraws(kind); ++i)
                scripted().draw(r);
            startmatch();
            QCOMPARE(opponentstats(), r == 0.0 ? lo : hi);
        }

        // The same limits have to hold for unscripted draws, over enough matches to meet values
        // between the ends. For the universe lo and hi are equal, so each match must give the very
        // same opponent.
        for (int match = 0; match < 150; ++match) {
            startmatch();
            const Stats stats = opponentstats();
            for (int field = 0; field < 5; ++field)
                QVERIFY2(stats[field] >= lo[field] && stats[field] <= hi[field],
                         qPrintable(QStringLiteral("field %1 is %2").arg(field).arg(stats[field])));
        }
        if (kind == 6) {
            QCOMPARE(mods.opponent.name, QStringLiteral("Ridezuz X"));
            QCOMPARE(mods.opponent.portrait, qint16(15));
        }
    }

    void portraitandname_data()
    {
        QTest::addColumn<int>("chicken");
        QTest::addColumn<QList<int>>("portraitdraws");
        QTest::addColumn<int>("namedraw");
        QTest::addColumn<int>("portrait");
        QTest::addColumn<QString>("name");
        // The chicken wears face 3, so both draws of 3 are thrown away and 7 stands. The name is
        // drawn only after that: number 1, the first of the thirty.
        QTest::newRow("own face twice") << 3 << QList<int>{3, 3, 7} << 1 << 7 << "Spud";
        QTest::newRow("first draw stands") << 3 << QList<int>{0} << 18 << 0 << "Achmad";
        QTest::newRow("own face at the top") << 13 << QList<int>{13, 12} << 23 << 12 << "GeGe";
        // Opponents get faces 0 to 13 only, so a chicken with face 14 or 15 can never match a draw
        // and the first one is kept.
        QTest::newRow("hidden face 14 never redraws") << 14 << QList<int>{13} << 30 << 13 << "Ken";
        QTest::newRow("hidden face 15 never redraws") << 15 << QList<int>{0} << 17 << 0 << "Mohammad";
    }
    void portraitandname()
    {
        QFETCH(int, chicken);
        QFETCH(QList<int>, portraitdraws);
        QFETCH(int, namedraw);
        mods.ridezuz.portrait = qint16(chicken);
        mods.tournament = Tournament::city;
        // The draws are queued in the order startmatch() uses them: four stats, the portrait with
        // its repeats, then the name. The stats' values do not matter here, but they must be used
        // up before the portrait is reached.
        for (int i = 0; i < statdraws(2); ++i)
            scripted().draw(0.5);
        for (int p : portraitdraws)
            scripted().drawint(p, 0, 14);
        scripted().drawint(namedraw, 1, 30);
        startmatch();
        QTEST(int(mods.opponent.portrait), "portrait");
        QTEST(mods.opponent.name, "name");
    }

    void neverthechickensface()
    {
        mods.ridezuz.portrait = 3;
        // Kind 6 is left out because its opponent has the fixed face 15. With 14 faces and 300
        // matches, a missing redraw would show the chicken's face about 21 times, so the test
        // would hardly miss it.
        for (int kind = 1; kind <= 5; ++kind) {
            mods.tournament = Tournament(kind);
            for (int match = 0; match < 60; ++match) {
                startmatch();
                QVERIFY(mods.opponent.portrait != 3);
                QVERIFY(mods.opponent.portrait >= 0 && mods.opponent.portrait <= 13);
            }
        }
    }

    // The fight window is built anew for every match: Stop only in practice.
    void stopandsavedhp_data()
    {
        QTest::addColumn<QList<int>>("kinds");
        QTest::addColumn<bool>("stop");
        QTest::addColumn<int>("savedhp");
        QTest::newRow("practice") << QList<int>{1} << true << 55;
        QTest::newRow("city") << QList<int>{2} << false << 77;
        QTest::newRow("universe") << QList<int>{6} << false << 77;
        // The city match itself saves nothing, so the 55 stored by the practice match before it
        // stays. The Stop button, however, must be gone again in the second window.
        QTest::newRow("city after practice") << QList<int>{1, 2} << false << 55;
    }
    void stopandsavedhp()
    {
        QFETCH(QList<int>, kinds);
        mods.savedhp = 77;
        bool stop = false;
        scripted().onmodal(QStringLiteral("frmfight"), [&](QDialog* w) {
            // A child widget counts as visible only while its window is shown, so this has to be
            // read inside the handler. Each match overwrites the value, and the last one is
            // compared.
            stop = w->findChild<QPushButton*>(QStringLiteral("Command1"))->isVisible();
        });
        for (int kind : kinds) {
            mods.tournament = Tournament(kind);
            startmatch();
        }
        QTEST(stop, "stop");
        QTEST(int(mods.savedhp), "savedhp");
    }

    // What the window shows of the opponent comes from the finished record.
    void fightwindowshowsthedrawnopponent()
    {
        // The universe opponent is the one without random stats, so the exact label texts are
        // known in advance.
        mods.tournament = Tournament::universe;
        QString names, hp;
        scripted().onmodal(QStringLiteral("frmfight"), [&](QDialog* w) {
            names = w->findChild<QLabel*>(QStringLiteral("Label1_5"))->text();
            hp = w->findChild<QLabel*>(QStringLiteral("Label1_1"))->text();
        });
        startmatch();
        QCOMPARE(names, QStringLiteral("Name: Ridezuz X"));
        QCOMPARE(hp, QStringLiteral("HP:   650"));
    }

    void prizes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("money");
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("moneyafter");
        QTest::addColumn<int>("pointsafter");
        QTest::newRow("practice") << 0 << 300 << 7 << "You got 0 bucks and 0 point(s) for winning!" << 300 << 7;
        // 9980 and 50 make 10030, which the money limit cuts to 9990. The box still names the full
        // prize of 50.
        QTest::newRow("city at the money limit")
            << 2 << 9980 << 7 << "You got 50 bucks and 1 point(s) for winning!" << 9990 << 8;
        QTest::newRow("state") << 3 << 100 << 0 << "You got 150 bucks and 2 point(s) for winning!" << 250 << 2;
        QTest::newRow("national") << 4 << 0 << 0 << "You got 350 bucks and 3 point(s) for winning!" << 350 << 3;
        // 98 and 5 make 103, cut to the limit of 100 points, while the 750 bucks are added in
        // full.
        QTest::newRow("world at the points limit")
            << 5 << 500 << 98 << "You got 750 bucks and 5 point(s) for winning!" << 1250 << 100;
        // An empty box text marks the match without a prize box: money and points stay, and the
        // ending window opens instead.
        QTest::newRow("universe") << 6 << 300 << 7 << "" << 300 << 7;
    }
    void prizes()
    {
        QFETCH(int, kind);
        QFETCH(int, money);
        QFETCH(int, points);
        QFETCH(QString, box);
        mods.tournament = Tournament(kind);
        // The fourth win reaches no tournament gate, so no announcement can add to the events
        // compared below.
        mods.ridezuz.wins = 3;
        mods.ridezuz.money = qint16(money);
        mods.ridezuz.points = qint16(points);
        if (!box.isEmpty())
            scripted().answer(Answer::ok, QStringLiteral("You win!"));

        winmatch();

        const QStringList expected = box.isEmpty() ? QStringList{QStringLiteral("modal frmend")}
                                                   : QStringList{QStringLiteral("box You win! | ") + box};
        QCOMPARE(scripted().events, expected);
        if (!box.isEmpty()) {
            QCOMPARE(scripted().boxes.first().buttons, Buttons::ok);
            QCOMPARE(scripted().boxes.first().icon, Icon::none);
        }
        QCOMPARE(mods.ridezuz.wins, qint16(4));
        QTEST(int(mods.ridezuz.money), "moneyafter");
        QTEST(int(mods.ridezuz.points), "pointsafter");
        // winmatch() must leave the kind of match as it found it.
        QCOMPARE(mods.tournament, Tournament(kind));
    }

    // After every won match the tournaments its wins reach are open, as a load
    // opens them (wins set in the trainer included); only the exact counts are
    // announced, after the prize box.
    void thresholds_data()
    {
        QTest::addColumn<int>("winsbefore");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("after"); // what follows the prize box
        QTest::addColumn<QStringList>("open");  // the higher tournaments open afterwards
        QTest::addColumn<int>("winsafter");
        // The two announcements differ in their titles as well: the one for the universe ends with
        // a full stop, the other does not.
        const QString next = QStringLiteral("box New Tournament Opened | ") + QLatin1String(thresholdtext);
        const QString master = QStringLiteral("box New Tournament Opened. | ") + QLatin1String(universetext);
        const QStringList all{"mnustate", "mnunation", "mnuworld", "mnuuniverse"};
        QTest::newRow("9th win") << 8 << 2 << QStringList{} << QStringList{} << 9;
        QTest::newRow("10th win") << 9 << 2 << QStringList{next} << QStringList{"mnustate"} << 10;
        QTest::newRow("11th win") << 10 << 2 << QStringList{} << QStringList{"mnustate"} << 11;
        // The gates stand at 10, 25, 50 and 150 wins. A practice win counts towards them like any
        // other, and every gate at or below the new count is open, here those at 10 and 25.
        QTest::newRow("25th win in practice")
            << 24 << 0 << QStringList{next} << QStringList{"mnustate", "mnunation"} << 25;
        QTest::newRow("50th win") << 49 << 5 << QStringList{next} << QStringList{"mnustate", "mnunation", "mnuworld"}
                                  << 50;
        QTest::newRow("150th win in practice") << 149 << 0 << QStringList{master} << all << 150;
        // Two things follow this win, and their order is fixed: the announcement comes first, then
        // the ending window.
        QTest::newRow("150th win in the universe")
            << 149 << 6 << QStringList{master, QStringLiteral("modal frmend")} << all << 150;
        QTest::newRow("a win past every gate at once") << 998 << 2 << QStringList{} << all << 999;
        // The count stays at 999 instead of reaching 1000, and the gates are still opened.
        QTest::newRow("999 wins held") << 999 << 2 << QStringList{} << all << 999;
    }
    void thresholds()
    {
        QFETCH(int, winsbefore);
        QFETCH(int, kind);
        QFETCH(QStringList, after);
        QFETCH(QStringList, open);
        mods.ridezuz.wins = qint16(winsbefore); // the menus still show a chicken without wins
        mods.tournament = Tournament(kind);
        if (kind != 6)
            scripted().answer(Answer::ok, QStringLiteral("You win!"));
        // Queues an OK for each announced box, in the order they appear. The title is cut out of
        // the event text: from "box New Tournament Opened | Congratulations..." the part before
        // the bar, less its first four characters.
        for (const QString& event : after)
            if (event.startsWith(QLatin1String("box ")))
                scripted().answer(Answer::ok, event.section(QLatin1String(" | "), 0, 0).mid(4));

        winmatch();

        QVERIFY(scripted().scriptdone());
        QStringList events = scripted().events;
        // Takes the prize box off the front, since prizes() checks its wording. The universe match
        // has none, so its list is compared whole.
        if (kind != 6)
            QVERIFY(events.takeFirst().startsWith(QLatin1String("box You win! | ")));
        QCOMPARE(events, after);
        QTEST(int(mods.ridezuz.wins), "winsafter");
        for (const char* gate : {"mnustate", "mnunation", "mnuworld"})
            QCOMPARE(menus::item(QLatin1String(gate))->isEnabled(), open.contains(QLatin1String(gate)));
        // The universe gate is hidden while it is closed, whereas the other three are shown but
        // disabled; hence the different check.
        QCOMPARE(menus::item(QStringLiteral("mnuuniverse"))->isVisible(), open.contains(QStringLiteral("mnuuniverse")));
    }

    void endingwindow()
    {
        // The name holds markup and the "[*]" that Qt treats as a placeholder in window titles.
        // The label must show it letter for letter, which needs the plain text format checked
        // below.
        const QString name = QStringLiteral("<b>Kiki</b> [*]");
        mods.ridezuz.name = name;
        mods.tournament = Tournament::universe;
        // The window can be examined only while its handler runs, so its contents are copied out
        // here and compared after the match.
        QString label2, label3;
        Qt::TextFormat format = Qt::AutoText;
        bool trophy = false, flags = false, closed = false;
        scripted().onmodal(QStringLiteral("frmend"), [&](QDialog* d) {
            auto* w = static_cast<frmend*>(d);
            label2 = w->Label2->text();
            format = w->Label2->textFormat();
            label3 = w->Label3->text();
            trophy = !w->Picture1->pixmap().isNull();
            flags = w->windowFlags().testFlag(Qt::FramelessWindowHint)
                    && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            // Inside the lambda a failed QCOMPARE leaves only the lambda. The button is then not
            // clicked and closed stays false, so the check of closed further down fails as well.
            QCOMPARE(w->Command1->text(), QStringLiteral("&Cool"));
            w->Command1->click();
            closed = !w->isVisible();
        });

        winmatch();

        QCOMPARE(scripted().events, QStringList{QStringLiteral("modal frmend")});
        QCOMPARE(label2, name);
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(label3, QStringLiteral("Use passkey:  ") + passcode());
        QVERIFY(trophy);
        QVERIFY(flags);
        QVERIFY(closed);
        // The universe win is counted too, from 0 to 1, and the name must come through the match
        // unchanged.
        QCOMPARE(mods.ridezuz.wins, qint16(1));
        QCOMPARE(mods.ridezuz.name, name);
    }
};

ZEMBROLT_TEST_MAIN(TournamentTest)
#include "test_tournament.moc"
