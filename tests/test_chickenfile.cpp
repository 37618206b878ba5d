// The chicken file: its exact bytes, round trips, hand-edited and damaged files,
// the death rule after a load, failed saves, names, and the kept fuzzing inputs.

#include "harness.h"
#ifdef Q_OS_UNIX
#include "unixsocket.h"
#endif

#include "persist/chickenfile.h"
#include "persist/savegame.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <csignal>
#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Every field of a chicken, one per entry, so a mismatch shows which one.
QStringList fields(const Ridezuz& r)
{
    // The name goes first and the numbers follow as name=value, so handeditedlines can look up a
    // single entry by its text. A field added to Ridezuz has to be added here too, or a loss of it
    // in a round trip goes unseen.
    QStringList out{QStringLiteral("name=") + r.name};
    // clang-format off
    const std::pair<const char*, qint16> numbers[] = {
        {"attack", r.attack},   {"defense", r.defense},         {"speed", r.speed},
        {"behavior", r.behavior}, {"hp", r.hp},                 {"maxhp", r.maxhp},
        {"edited", r.edited},   {"portrait", r.portrait},       {"wins", r.wins},
        {"money", r.money},     {"points", r.points},           {"weapon", r.weapon},
        {"armor", r.armor},     {"weaponbonus", r.weaponbonus}, {"armorbonus", r.armorbonus},
        {"pecking", r.pecking}, {"combos", r.combos}};
    // clang-format on
    for (const auto& [name, value] : numbers)
        out << QStringLiteral("%1=%2").arg(QLatin1String(name)).arg(value);
    return out;
}

// The enabled and visible state of every item the menu locks touch.
QStringList menustate()
{
    // Lets a test compare the menus before and after a load as one list. An item that is not named
    // here can change without these tests noticing.
    QStringList out;
    for (const char* name : {"mnusave", "mnuexport", "mnutrain", "mnustore", "mnutournament", "mnustate", "mnunation",
                             "mnuworld", "mnuhowtogettrainer", "mnuwoodclaw", "mnucombos"}) {
        const QAction* item = menus::item(QString::fromLatin1(name));
        // The two flags come out as 1 or 0, enabled first and then checked: "mnusave 1 0" is an
        // enabled item without a check mark.
        out << QStringLiteral("%1 %2 %3").arg(QLatin1String(name)).arg(item->isEnabled()).arg(item->isChecked());
    }
    // This item is recorded by whether it is visible and not by whether it is enabled, so its
    // entry has one flag.
    out << QStringLiteral("mnuuniverse %1").arg(menus::item(QStringLiteral("mnuuniverse"))->isVisible());
    return out;
}

// The worked example: Kiki saved with m = 2 and o = 5.
QList<QByteArray> kikilines()
{
    // A number v is stored as (v + o) * m. With m = 2 and o = 5, attack 3 gives 16, behavior 45
    // gives 100 and money 300 gives 610, while 10 stands for 0. The lines are m, o, the name,
    // fifteen numbers from attack to armor bonus, then pecking and combos as words. A number has a
    // blank or a minus sign before it and a blank after it.
    return {" 2 ",  " 5 ",  "Kiki",  " 16 ", " 14 ", " 16 ", " 100 ", " 34 ", " 34 ",  " 10 ",
            " 18 ", " 10 ", " 610 ", " 24 ", " 10 ", " 10 ", " 10 ",  " 10 ", "False", "False"};
}

// Ends every line with CR LF, the last one too, as the game writes it.
QByteArray filetext(const QList<QByteArray>& lines)
{
    QByteArray text;
    for (const QByteArray& line : lines)
        text += line + "\r\n";
    return text;
}

// Written in the form in which ScriptedPlatform records a box, title before prompt. The events are
// compared letter for letter, so any change of wording in the game has to be made here as well.
const QString errorloading = QStringLiteral("box Error | An error has occured loading the file.");
const QString errorsaving = QStringLiteral("box Error | An error has occured saving the file.");
const QString savedbox = QStringLiteral("box Ridezuz Saved | Your chicken has been saved.");

} // namespace

// Most tests go through mods.gamepath and the game's own load and save commands, then check the
// record, the boxes and the bytes on disk; a few call readchicken and writechicken on a buffer.
// The scratch folder lasts for the whole run, so a file left by one test is still there for the
// next.
class ChickenFileTest : public QObject {
    Q_OBJECT

    QTemporaryDir scratch;

    QString scratchfile(const QString& name) const { return QDir(scratch.path()).filePath(name); }

    // Puts the bytes into a file and loads it as the Load command would.
    void loadbytes(const QByteArray& bytes)
    {
        const QString path = scratchfile(QStringLiteral("ridezuz.dat"));
        // Closed before the load, so that all bytes are on disk when the game opens the same path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();
        mods.gamepath = path;
        loadchicken();
    }

    // Saves the chicken with the given m and o.
    void save(int m, int o)
    {
        // The save draws m first and o second, from 1 to 10 and from 1 to 100, and the script
        // hands the draws out in that order. Swapped, the file would start with the wrong two
        // lines.
        scripted().drawint(m, 1, 10);
        scripted().drawint(o, 1, 100);
        scripted().answer(Answer::ok, QStringLiteral("Ridezuz Saved"));
        savechicken();
    }

    // Gives an empty array both for an empty file and for one that cannot be opened, so compare it
    // with bytes that are known not to be empty.
    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void init()
    {
        freshgame();
        QVERIFY(scratch.isValid());
    }
    // Runs after every test and row. A box the script does not expect fails at once, and this
    // catches the reverse: a reply still waiting because its box never came.
    void cleanup() { QVERIFY(scripted().scriptdone()); }

    void workedexamplebyteforbyte()
    {
        givechicken(QStringLiteral("Kiki"));
        mods.gamepath = scratchfile(QStringLiteral("ridezuz.dat"));
        save(2, 5);
        // Compares the whole file, so blanks, line ends and the spelling of False are all fixed by
        // this check.
        QCOMPARE(contents(mods.gamepath), filetext(kikilines()));
        // The busy cursor must be off again before the box appears, or the player would answer it
        // under a waiting cursor.
        QCOMPARE(scripted().events, QStringList({QStringLiteral("busy on"), QStringLiteral("busy off"), savedbox}));
        QCOMPARE(scripted().boxes.last().icon, Icon::none);
    }

    void negativenumbersputthesignforthe_blank()
    {
        Ridezuz r;
        r.name = QStringLiteral("Low");
        r.attack = -32768;
        r.hp = -7;
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        // With m = 1 and o = 1 each number is stored as itself plus 1, so -32768 becomes -32767
        // and -7 becomes -6.
        QVERIFY(writechicken(buffer, r, 1, 1));
        // Split at the line feed alone, so each line keeps its carriage return and the expected
        // texts end in one. Index 3 is attack, 4 defense and 7 hit points.
        const QList<QByteArray> lines = buffer.data().split('\n');
        QCOMPARE(lines[3], QByteArray("-32767 \r"));
        QCOMPARE(lines[7], QByteArray("-6 \r"));
        QCOMPARE(lines[4], QByteArray(" 1 \r"));
    }

    void roundtripeverymultiplierandoffset_data()
    {
        // The rich row puts large values through the largest multiplier and offset: 9990 dollars
        // with m = 10 and o = 100 are stored as 100900. The stored numbers need more than 16 bits,
        // although the fields themselves do not.
        QTest::addColumn<bool>("rich");
        QTest::newRow("Kiki") << false;
        QTest::newRow("everything at its limit, 9990 dollars") << true;
    }
    void roundtripeverymultiplierandoffset()
    {
        QFETCH(bool, rich);
        givechicken(QStringLiteral("Kiki"));
        if (rich) {
            // The values follow the order of the fields in Ridezuz. The bonuses must belong to
            // weapon and armor kind 6, because a load works out the bonus from the kind and would
            // change any other value.
            Ridezuz& r = mods.ridezuz;
            // clang-format off
            r = {QStringLiteral("Big Bertha"), 100, 100, 100, 100, 999, 999, 1, 15, 999, 9990, 100, 6, 6, 30, 30,
                 vbtrue, vbtrue};
            // clang-format on
        }
        const QStringList expected = fields(mods.ridezuz);
        mods.gamepath = scratchfile(QStringLiteral("ridezuz.dat"));
        for (int m = 1; m <= 10; ++m)
            for (int o = 1; o <= 100; ++o) {
                save(m, o);
                // Clears the record before the load, so a load that did nothing could not pass on
                // the values left from the save.
                mods.ridezuz = Ridezuz();
                loadchicken();
                const QByteArray head = QStringLiteral(" %1 \r\n %2 \r\n").arg(m).arg(o).toLatin1();
                QVERIFY2(contents(mods.gamepath).startsWith(head), qPrintable(head));
                QCOMPARE(fields(mods.ridezuz), expected);
            }
        // Ten multipliers times a hundred offsets make 1000 saves. Events pile up over the whole
        // loop, so these two counts cover all of them.
        QCOMPARE(scripted().events.count(savedbox), 1000);
        QCOMPARE(scripted().events.count(errorloading), 0);
    }

    // One line of the worked example replaced, as a player editing the file by hand.
    void handeditedlines_data()
    {
        // The line is counted from 1, as in the file. The value read is stored / m - o, so with m
        // = 2 and o = 5 a stored 20 gives 5.
        QTest::addColumn<int>("line");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("expected");
        // 17 / 2 - 5 = 3.5. A half goes to the even neighbour, which is 4 here and 2 for the 2.5
        // in the next row.
        QTest::newRow("17 is 3.5, rounds to 4") << 4 << QByteArray(" 17 ") << "attack" << 4;
        QTest::newRow("15 is 2.5, rounds to 2") << 4 << QByteArray(" 15 ") << "attack" << 2;
        QTest::newRow("19 is 4.5, rounds to 4") << 4 << QByteArray(" 19 ") << "attack" << 4;
        // The stored number is rounded before the sum: 16.6 becomes 17, then 3.5, then 4. Without
        // the first rounding it would be 3.3 and end as 3.
        QTest::newRow("stored fraction 16.6 is 17") << 4 << QByteArray("16.6") << "attack" << 4;
        QTest::newRow("stored half 14.5 is 14") << 4 << QByteArray("14.5") << "attack" << 2;
        QTest::newRow("plus sign and exponent") << 4 << QByteArray("+1.6e1") << "attack" << 3;
        QTest::newRow("tabs and blanks around") << 4 << QByteArray("\t 20\t ") << "attack" << 5;
        // The rest of the line after the comma is passed over and not reported as damage.
        QTest::newRow("an item ends at a comma") << 4 << QByteArray(" 20 ,junk, 40") << "attack" << 5;
        QTest::newRow("negative") << 12 << QByteArray("-10 ") << "wins" << -10;
        QTest::newRow("behavior 0 is raised to 1") << 7 << QByteArray(" 10 ") << "behavior" << 1;
        // 40010 / 2 - 5 = 20000, which fits 16 bits and is then brought down to the limit of 9990.
        // A value that does not fit 16 bits is refused instead, as the damaged rows show.
        QTest::newRow("20000 dollars are 9990") << 13 << QByteArray(" 40010 ") << "money" << 9990;
        // 65544 / 2 - 5 = 32767, the largest 16-bit value, and the next row gives the smallest.
        // The edited field is used because it is not held to a narrower range.
        QTest::newRow("32767 fits") << 10 << QByteArray(" 65544 ") << "edited" << 32767;
        QTest::newRow("-32768 fits") << 10 << QByteArray("-65526 ") << "edited" << -32768;
        QTest::newRow("TRUE") << 19 << QByteArray("TRUE") << "pecking" << -1;
        QTest::newRow("false") << 20 << QByteArray("false") << "combos" << 0;
        QTest::newRow("tRuE with blanks") << 20 << QByteArray("  tRuE ") << "combos" << -1;
        QTest::newRow("0 is false") << 19 << QByteArray(" 0 ") << "pecking" << 0;
        QTest::newRow("7 is true") << 19 << QByteArray(" 7 ") << "pecking" << -1;
        QTest::newRow("-1 is true") << 20 << QByteArray("-1 ") << "combos" << -1;
        // The offset is not rounded: 14 / 2 - 5.5 = 1.5, which becomes 2. Rounded to 6 first it
        // would give 1.
        QTest::newRow("offset as a fraction") << 2 << QByteArray(" 5.5 ") << "defense" << 2;
        // The multiplier keeps its fraction as well: 16 / 2.5 - 5 = 1.4, which becomes 1. With a
        // multiplier of 2 the speed would be 3.
        QTest::newRow("multiplier as a fraction") << 1 << QByteArray(" 2.5 ") << "speed" << 1;
        // 14 is weapon kind 2, whose bonus is 7. The bonus line of the file still says 0, so the
        // kind wins over it.
        QTest::newRow("weapon kind derives the bonus") << 15 << QByteArray(" 14 ") << "weaponbonus" << 7;
        // 30 / 2 - 5 = 10. The weapon line says kind 0, so there is nothing to work the bonus out
        // from and the file's own number stays.
        QTest::newRow("no weapon keeps the file's bonus") << 17 << QByteArray(" 30 ") << "weaponbonus" << 10;
    }
    void handeditedlines()
    {
        QFETCH(int, line);
        QFETCH(QByteArray, text);
        QFETCH(QString, field);
        QFETCH(int, expected);
        QList<QByteArray> lines = kikilines();
        lines[line - 1] = text;
        loadbytes(filetext(lines));
        // An accepted file loads in silence; any box would be an event here.
        QCOMPARE(scripted().events, QStringList());
        QVERIFY(fields(mods.ridezuz).contains(QStringLiteral("%1=%2").arg(field).arg(expected)));
    }

    void loadopensthemenusforthechicken()
    {
        // Indexes count from 0 here, one less than the line numbers in handeditedlines. 70 / 2 - 5
        // = 30 wins and 14 / 2 - 5 = 2, the weapon kind.
        QList<QByteArray> lines = kikilines();
        lines[11] = " 70 "; // 30 wins
        lines[14] = " 14 "; // copper claws
        lines[18] = "True"; // pecking
        QCOMPARE(menus::item(QStringLiteral("mnusave"))->isEnabled(), false);
        loadbytes(filetext(lines));
        QCOMPARE(scripted().events, QStringList());
        const QStringList state = menustate();
        // 30 wins open mnunation but not mnuworld, and mnuuniverse stays hidden, so both sides of
        // the gates are checked.
        for (const char* expected : {"mnusave 1 0", "mnutrain 1 0", "mnustate 1 0", "mnunation 1 0", "mnuworld 0 0",
                                     "mnuwoodclaw 1 0", "mnuuniverse 0"})
            QVERIFY2(state.contains(QLatin1String(expected)), expected);
        QVERIFY(menus::item(QStringLiteral("mnucopperclaw"))->isChecked());
        QVERIFY(menus::item(QStringLiteral("mnulearnpecking"))->isChecked());
        QCOMPARE(mods.ridezuz.name, QStringLiteral("Kiki"));
        QCOMPARE(mods.ridezuz.weaponbonus, qint16(7));
    }

    void damagedfileschangenothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray kiki = filetext(kikilines());
        auto edited = [](int line, const QByteArray& text) {
            QList<QByteArray> lines = kikilines();
            lines[line - 1] = text;
            return filetext(lines);
        };
        QByteArray binary(4096, Qt::Uninitialized);
        // A fixed seed gives the same 4096 bytes on each run, so a failure can be repeated.
        QRandomGenerator noise(7);
        for (char& c : binary)
            c = char(noise.bounded(256));
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("binary") << binary;
        QTest::newRow("only NUL bytes") << QByteArray(2000, '\0');
        // The literal is split after the NUL, because \04 would be read as a single octal
        // character. The length of 5 is given since the text would otherwise end at the NUL.
        QTest::newRow("NUL inside a number") << edited(5, QByteArray(" 1\0"
                                                                     "4 ",
                                                                     5));
        QTest::newRow("19 lines") << filetext(kikilines().mid(0, 19));
        QTest::newRow("10 lines") << filetext(kikilines().mid(0, 10));
        // A carriage return alone does not end a line, so the reader sees one long line where it
        // needs twenty.
        QTest::newRow("20 lines on one, old Mac endings") << QByteArray(kiki).replace("\r\n", "\r");
        QTest::newRow("huge first line") << QByteArray(100000, '1') + kiki;
        // The longest line read is 98,301 bytes, which is 32,767 characters of three bytes each.
        // This one has 98,302.
        QTest::newRow("name line one byte past the longest the game writes") << edited(3, QByteArray(98302, 'K'));
        QTest::newRow("10 MB without a line end") << QByteArray(10 * 1024 * 1024, 'A');
        QTest::newRow("10 MB of empty lines") << QByteArray(10 * 1024 * 1024, '\n');
        QTest::newRow("attack far above 16 bits") << edited(4, " 1000000 ");
        QTest::newRow("hp far below 16 bits") << edited(8, "-70000 ");
        // 65546 / 2 - 5 = 32768, one more than a 16-bit field holds. With the next row, -65528 / 2
        // - 5 = -32769, it marks both edges from outside.
        QTest::newRow("one above 32767") << edited(4, " 65546 ");
        QTest::newRow("one below -32768") << edited(4, "-65528 ");
        QTest::newRow("1e300") << edited(13, "1e300");
        QTest::newRow("beyond double") << edited(13, "1e999");
        QTest::newRow("m = 0") << edited(1, " 0 ");
        QTest::newRow("m = 0.0") << edited(1, "0.0");
        QTest::newRow("m = -0") << edited(1, "-0");
        // The number can be read and is not zero, but 16 divided by it is beyond the range of a
        // double. Refusing m = 0 alone would not be enough.
        QTest::newRow("m so small the values overflow") << edited(1, "1e-320");
        QTest::newRow("o far out") << edited(2, "1e308");
        QTest::newRow("letters after a number") << edited(6, " 16abc ");
        QTest::newRow("letters only") << edited(6, "sixteen");
        QTest::newRow("hexadecimal") << edited(6, "&H10");
        QTest::newRow("two numbers on the line") << edited(6, " 16 16 ");
        QTest::newRow("nan") << edited(6, "nan");
        QTest::newRow("inf") << edited(1, "inf");
        QTest::newRow("a sign alone") << edited(6, " - ");
        QTest::newRow("an exponent without digits") << edited(6, "16e");
        QTest::newRow("empty number line") << edited(9, "");
        QTest::newRow("blank number line") << edited(9, " \t ");
        QTest::newRow("quoted number") << edited(9, "\"34\"");
        QTest::newRow("a comma first") << edited(9, ", 34");
        QTest::newRow("m written as a word") << edited(1, "two");
        QTest::newRow("unreadable boolean") << edited(19, "Yes");
        // An empty word is damage and not False, although an item of 0 does count as false.
        QTest::newRow("empty boolean") << edited(20, "");
        QTest::newRow("boolean with a tail") << edited(20, "Truee");
    }
    void damagedfileschangenothing()
    {
        QFETCH(QByteArray, bytes);
        givechicken(QStringLiteral("Old Hen"));
        mods.ridezuz.wins = 30;
        mods.ridezuz.combos = vbtrue;
        // Unlocking for 30 wins and then locking gives a menu state that a failed load could
        // disturb in two ways: by opening the menus, or by working out the gates again.
        unlockmenus();
        lockmenus(); // a chicken in the record, the menus locked: both must stay
        const QStringList chicken = fields(mods.ridezuz);
        const QStringList menus = menustate();
        scripted().answer(Answer::ok, QStringLiteral("Error"));
        loadbytes(bytes);
        QCOMPARE(scripted().events, QStringList{errorloading});
        QCOMPARE(scripted().boxes.last().icon, Icon::none);
        QCOMPARE(fields(mods.ridezuz), chicken);
        // The record and the menus are compared after the box has been answered, so nothing may be
        // changed before the whole file has proved good.
        QCOMPARE(menustate(), menus);
    }

    void unopenablefileschangenothing_data()
    {
        // The dot stands for the scratch folder itself, which exists but is no file. The empty
        // name is passed on as an empty path and not joined to the folder.
        QTest::addColumn<QString>("name");
        QTest::newRow("missing file") << "nothing-here.dat";
        QTest::newRow("missing folder") << "no-folder/ridezuz.dat";
        QTest::newRow("a folder") << ".";
        QTest::newRow("no name at all") << "";
    }
    void unopenablefileschangenothing()
    {
        QFETCH(QString, name);
        givechicken(QStringLiteral("Old Hen"));
        const QStringList chicken = fields(mods.ridezuz);
        const QStringList menus = menustate();
        mods.gamepath = name.isEmpty() ? QString() : scratchfile(name);
        scripted().answer(Answer::ok, QStringLiteral("Error"));
        loadchicken();
        QCOMPARE(scripted().events, QStringList{errorloading});
        QCOMPARE(fields(mods.ridezuz), chicken);
        QCOMPARE(menustate(), menus);
    }

    void linesafterthetwentiethareneverread()
    {
        const QByteArray kiki = filetext(kikilines());
        QByteArray bytes = kiki + "garbage, 1e999\r\n" + QByteArray(10 * 1024 * 1024, '\0');
        // The buffer works on bytes itself and makes no copy, so the array has to outlive it.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        Ridezuz chicken;
        QVERIFY(readchicken(buffer, chicken));
        // The reader stops directly behind the twentieth line end. The 10 MB that follow are not
        // read, so junk after the chicken costs neither time nor memory.
        QCOMPARE(buffer.pos(), kiki.size());
        QCOMPARE(chicken.money, qint16(300));

        loadbytes(kiki + "garbage\r\n\r\n");
        QCOMPARE(scripted().events, QStringList());
        QCOMPARE(mods.ridezuz.points, qint16(7));
    }

    void lineendingsthatload_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray kiki = filetext(kikilines());
        QTest::newRow("line feeds only") << QByteArray(kiki).replace("\r\n", "\n");
        // Cuts off the final CR LF, so the last line ends with the file.
        QTest::newRow("no end after the last line") << kiki.chopped(2);
    }
    void lineendingsthatload()
    {
        QFETCH(QByteArray, bytes);
        loadbytes(bytes);
        QCOMPARE(scripted().events, QStringList());
        QCOMPARE(mods.ridezuz.name, QStringLiteral("Kiki"));
        QCOMPARE(mods.ridezuz.combos, vbfalse);
        QCOMPARE(mods.ridezuz.behavior, qint16(45));
    }

    void deadchickenonload_data()
    {
        QTest::addColumn<int>("tournament");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<int>("hp");
        // The last two columns go together: a death outside practice locks the menus and leaves 0
        // hit points, while after practice the menus open and the chicken gets back the 9 kept in
        // savedhp.
        QTest::newRow("after a city match") << 2 << "Your chicken has died." << true << 0;
        QTest::newRow("before any match") << 0 << "Your chicken has died." << true << 0;
        QTest::newRow("after practice") << 1 << "Your chicken as died.  Good thing it was only for practice." << false
                                        << 9;
    }
    void deadchickenonload()
    {
        QFETCH(int, tournament);
        QFETCH(QString, box);
        QFETCH(bool, locked);
        QFETCH(int, hp);
        mods.tournament = Tournament(tournament);
        mods.savedhp = 9;
        QList<QByteArray> lines = kikilines();
        // 10 / 2 - 5 = 0 hit points. The file itself is sound, so it loads, and the death rule is
        // applied afterwards.
        lines[7] = " 10 "; // hp 0
        scripted().answer(Answer::ok, QStringLiteral("Poor Kiki"));
        loadbytes(filetext(lines));
        QCOMPARE(scripted().events.filter(QStringLiteral("box")), QStringList{"box Poor Kiki | " + box});
        QCOMPARE(menus::item(QStringLiteral("mnusave"))->isEnabled(), !locked);
        QCOMPARE(menus::item(QStringLiteral("mnutournament"))->isEnabled(), !locked);
        QCOMPARE(mods.ridezuz.hp, qint16(hp));
    }

    void failedsavekeepsthepreviousfile_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("folder is a regular file") << "blocker/ridezuz.dat";
        QTest::newRow("missing folder") << "no-such-folder/ridezuz.dat";
#ifdef Q_OS_UNIX
        QTest::newRow("disk full") << "ridezuz.dat";
#endif
    }
    void failedsavekeepsthepreviousfile()
    {
        QFETCH(QString, where);
        // A regular file where the path needs a folder. No user can create a file beneath it, so
        // this row fails for root too.
        QFile blocker(scratchfile(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // A good save first, then the chicken changes and the next save fails.
        givechicken(QStringLiteral("Kiki"));
        mods.gamepath = scratchfile(QStringLiteral("ridezuz.dat"));
        save(2, 5);
        const QByteArray previous = contents(mods.gamepath);
        QCOMPARE(previous, filetext(kikilines()));
        // The record now differs from the file, so a save that got through by mistake would show
        // in the bytes compared below.
        mods.ridezuz.money = 9000;
        mods.gamepath = scratchfile(where);
        scripted().events.clear();
        scripted().answer(Answer::ok, QStringLiteral("Error"));
#ifdef Q_OS_UNIX
        if (where == QLatin1String("ridezuz.dat")) {
            // A disk that takes only 40 bytes more (root ignores permission bits,
            // not a file size limit).
            rlimit saved{};
            getrlimit(RLIMIT_FSIZE, &saved);
            // Going over the limit raises SIGXFSZ, which by default ends the program. Ignored, it
            // turns into a failed write that the game can report. It must be ignored before the
            // limit is set, and the limit lifted before the old handler returns.
            const auto oldhandler = std::signal(SIGXFSZ, SIG_IGN);
            rlimit small = saved;
            // Forty bytes are fewer than any chicken file needs, as twenty lines have forty bytes
            // of line ends alone. Only the soft limit is lowered, so it can be raised again
            // without special rights.
            small.rlim_cur = 40;
            setrlimit(RLIMIT_FSIZE, &small);
            savechicken();
            setrlimit(RLIMIT_FSIZE, &saved);
            std::signal(SIGXFSZ, oldhandler);
        } else {
            savechicken();
        }
#else
        savechicken();
#endif
        QCOMPARE(scripted().events.mid(scripted().events.indexOf(QStringLiteral("busy on"))),
                 QStringList({QStringLiteral("busy on"), QStringLiteral("busy off"), errorsaving}));
        QCOMPARE(scripted().boxes.last().icon, Icon::none);
        QCOMPARE(contents(scratchfile(QStringLiteral("ridezuz.dat"))), previous);
        // Lists hidden files as well, so a half-written temporary file left by the failed save
        // would be found.
        QCOMPARE(QDir(scratch.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({QStringLiteral("blocker"), QStringLiteral("ridezuz.dat")}));
        // The scratch folder is shared, and namesatthelimit expects to find the chicken file alone
        // in it.
        QFile::remove(scratchfile(QStringLiteral("blocker")));
    }

    void namescomebackunchanged_data()
    {
        QTest::addColumn<QString>("name");
        // In a number line a comma ends the item. The name takes its whole line, so commas, quotes
        // and outer blanks have to come back as they were.
        QTest::newRow("comma") << "Kiki, the Terrible";
        QTest::newRow("quotes") << "\"Kiki\"";
        QTest::newRow("outer blanks") << "  Kiki  ";
        QTest::newRow("markup") << "<b>Kiki</b> [*]";
        // This name and the next look like the other kinds of line, and must be kept as text.
        QTest::newRow("True") << "True";
        QTest::newRow("a number") << " 16 ";
        QTest::newRow("letters of every script") << QString::fromUtf8("Küken ĳ Цыплёнок 雞 🐔");
        QTest::newRow("empty") << "";
    }
    void namescomebackunchanged()
    {
        QFETCH(QString, name);
        givechicken(name);
        mods.gamepath = scratchfile(QStringLiteral("ridezuz.dat"));
        // No draws are scripted here, so m and o come from the fixed-seed sequence. The name must
        // come back whatever they are.
        scripted().answer(Answer::ok);
        savechicken();
        mods.ridezuz = Ridezuz();
        loadchicken();
        QCOMPARE(mods.ridezuz.name, name);
        QCOMPARE(mods.ridezuz.money, qint16(300));
        // The name stands in the file as plain UTF-8 between two line ends, without quotes or
        // escapes.
        QVERIFY(contents(mods.gamepath).contains("\r\n" + name.toUtf8() + "\r\n"));
    }

    void westerncodepagename()
    {
        QList<QByteArray> lines = kikilines();
        // These bytes are not valid UTF-8, so the reader falls back to the Western code page,
        // where 0x80 is the euro sign.
        lines[2] = "K\xfc"
                   "ken \x80 \xe9t\xe9";
        loadbytes(filetext(lines));
        QCOMPARE(scripted().events, QStringList());
        QCOMPARE(mods.ridezuz.name, QString::fromUtf8("Küken € été"));
    }

    // Every byte of the Western code page's upper half, as the platform the game
    // comes from reads it; the five it leaves unused are control characters
    // there, which a name never holds.
    void westerncodepageeverybyte()
    {
        QByteArray line;
        // The counter is an int, as a byte would wrap around after 0xFF and the loop would not
        // end. The line starts with 0x80, which cannot begin a UTF-8 character, so it is read as
        // Western.
        for (int byte = 0x80; byte <= 0xFF; ++byte)
            line += char(byte);
        QList<QByteArray> lines = kikilines();
        lines[2] = line;
        loadbytes(filetext(lines));
        QCOMPARE(scripted().events, QStringList());
        // 27 characters for the 32 bytes from 0x80 to 0x9F; the five unused ones are dropped from
        // the name.
        const QString upperhalf = QString::fromUtf8("\u20AC\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160"
                                                    "\u2039\u0152\u017D\u2018\u2019\u201C\u201D\u2022\u2013\u2014"
                                                    "\u02DC\u2122\u0161\u203A\u0153\u017E\u0178");
        // From 0xA0 on the code page agrees with Latin-1, so the rest of the line, from index
        // 0x20, can be converted directly.
        QCOMPARE(mods.ridezuz.name, upperhalf + QString::fromLatin1(line.mid(0x20)));
    }

    // Every name the game can give a chicken saves and loads back; a name the
    // reader would not give back whole and the same is a failed save that keeps
    // the file before it.
    void namesatthelimit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("saves");
        const QChar euro(0x20AC);                                    // three bytes in UTF-8
        const QChar hen(0x96DE);                                     // three bytes too
        const QString chick = QString::fromUtf8("\xF0\x9F\x90\xA4"); // beyond the first plane: four bytes
        QTest::newRow("32,767 three-byte characters, 98,301 bytes") << QString(32767, euro) << true;
        QTest::newRow("21,846 CJK characters, past 64 KiB") << QString(21846, hen) << true;
        // 16,383 characters of two UTF-16 units each plus one letter make 32,767 units, but only
        // 65,533 bytes.
        QTest::newRow("the name box full of four-byte characters") << chick.repeated(16383) + QLatin1Char('K') << true;
        QTest::newRow("32,767 letters") << QString(32767, u'K') << true;
        QTest::newRow("one byte past the longest line") << QString(32767, euro) + QLatin1Char('K') << false;
        QTest::newRow("98,302 letters") << QString(98302, u'K') << false;
        QTest::newRow("a line feed") << "Ki\nki" << false;
        // The reader would take this carriage return for a part of the line end and give back Kiki
        // without it.
        QTest::newRow("a carriage return at the end") << "Kiki\r" << false;
        QTest::newRow("CR LF") << "Ki\r\nki" << false;
        // Half a pair has no UTF-8 form. It would be written as a replacement character and come
        // back as a different name.
        QTest::newRow("half a surrogate pair") << QString(QChar(0xD83D)) + QStringLiteral("Kiki") << false;
    }
    void namesatthelimit()
    {
        QFETCH(QString, name);
        QFETCH(bool, saves);
        givechicken(QStringLiteral("Kiki"));
        mods.gamepath = scratchfile(QStringLiteral("ridezuz.dat"));
        save(2, 5);
        const QByteArray previous = contents(mods.gamepath);
        scripted().events.clear();

        mods.ridezuz.name = name;
        scripted().answer(Answer::ok, saves ? QStringLiteral("Ridezuz Saved") : QStringLiteral("Error"));
        savechicken();
        QCOMPARE(scripted().events,
                 QStringList({QStringLiteral("busy on"), QStringLiteral("busy off"), saves ? savedbox : errorsaving}));
        QCOMPARE(QDir(scratch.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("ridezuz.dat")});
        if (!saves) {
            QCOMPARE(contents(mods.gamepath), previous);
            return;
        }
        mods.ridezuz = Ridezuz();
        loadchicken();
        QCOMPARE(scripted().events.size(), 3); // no load error
        // A plain comparison, so a failure does not print two names of 32,767 characters.
        QVERIFY(mods.ridezuz.name == name);
        QCOMPARE(mods.ridezuz.money, qint16(300));
    }

    // Name lines from the game's first home, one byte a character: every line the
    // reader takes loads, and saving it again as UTF-8 (up to three bytes a
    // character) either fits and comes back, or fails and keeps the file.
    // A Western line loads up to the longest line read, its name cut to what a
    // name box holds, and a chicken that loads always saves again.
    void westernnamelinesatthelimit_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("loads");
        QTest::newRow("32,767 euro signs: 98,301 bytes once in UTF-8") << QByteArray(32767, '\x80') << true;
        QTest::newRow("40,000 accented letters") << QByteArray(40000, '\xe9') << true;
        // 32,768 characters, one more than a name holds: the K is cut off, and the euro signs left
        // need exactly the 98,301 bytes a line may have when saved again.
        QTest::newRow("one byte more than UTF-8 takes") << QByteArray(32767, '\x80') + 'K' << true;
        QTest::newRow("a line of 98,301 bytes, the longest read") << QByteArray(98300, '\xe9') + 'K' << true;
        QTest::newRow("a line of 98,302 bytes") << QByteArray(98301, '\xe9') + 'K' << false;
    }
    void westernnamelinesatthelimit()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, loads);
        // The rows hold euro signs, accented e's and K's only.
        const QString name = QString::fromLatin1(line).replace(QChar(0x80), QChar(0x20AC)).left(32767);
        QList<QByteArray> lines = kikilines();
        lines[2] = line;
        const QByteArray file = filetext(lines);
        givechicken(QStringLiteral("Old Hen"));
        if (!loads)
            scripted().answer(Answer::ok, QStringLiteral("Error"));
        loadbytes(file);
        QCOMPARE(scripted().events, loads ? QStringList() : QStringList{errorloading});
        // When the load is refused the record still holds Old Hen, so the comparison is false,
        // just as loads is.
        QCOMPARE(mods.ridezuz.name == name, loads);
        if (!loads)
            return;

        scripted().answer(Answer::ok, QStringLiteral("Ridezuz Saved"));
        savechicken();
        QCOMPARE(scripted().events.last(), savedbox);
        mods.ridezuz = Ridezuz();
        loadchicken();
        QVERIFY(mods.ridezuz.name == name);
        QCOMPARE(mods.ridezuz.behavior, qint16(45));
    }

    // Pipes, sockets, devices and links as a POSIX system has them (the Windows
    // forms have a test of their own).
#ifdef Q_OS_UNIX
    // Only a regular file is read; anything else is the load error at once,
    // never a wait in open() for a writer that will not come.
    void onlyregularfilesload_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a named pipe") << "pipe";
        QTest::newRow("a link to a named pipe") << "link to pipe";
        QTest::newRow("a socket") << "socket";
        QTest::newRow("a device") << "device";
        QTest::newRow("a folder") << "folder";
    }
    void onlyregularfilesload()
    {
        QFETCH(QString, kind);
        QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath(QStringLiteral("ridezuz.dat"));
        const QString pipe = QDir(folder.path()).filePath(QStringLiteral("pipe"));
        int sock = -1;
        // Covers both pipe rows: the pipe is made at the path itself, or beside it with a link at
        // the path leading to it.
        if (kind.endsWith(QLatin1String("pipe")))
            QCOMPARE(::mkfifo(QFile::encodeName(kind == QLatin1String("pipe") ? path : pipe).constData(), 0600), 0);
        if (kind == QLatin1String("link to pipe"))
            QVERIFY(QFile::link(pipe, path));
        if (kind == QLatin1String("socket"))
            QVERIFY((sock = bindsocket(path)) >= 0);
        // /dev/zero can be opened and gives bytes without end, so a successful open is not enough
        // to accept a file.
        if (kind == QLatin1String("device"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(path));

        givechicken(QStringLiteral("Old Hen"));
        const QStringList chicken = fields(mods.ridezuz);
        scripted().answer(Answer::ok, QStringLiteral("Error"));
        mods.gamepath = path;
        loadchicken();
        QCOMPARE(scripted().events, QStringList{errorloading});
        QCOMPARE(fields(mods.ridezuz), chicken);
        if (sock >= 0)
            ::close(sock);
    }

    void alinktoachickenfileloads()
    {
        QTemporaryDir folder;
        const QString real = QDir(folder.path()).filePath(QStringLiteral("kept.dat"));
        QFile file(real);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(filetext(kikilines()));
        file.close();
        const QString path = QDir(folder.path()).filePath(QStringLiteral("ridezuz.dat"));
        QVERIFY(QFile::link(real, path));
        mods.gamepath = path;
        loadchicken();
        QCOMPARE(mods.ridezuz.name, QStringLiteral("Kiki"));

        // Saving goes through the link to the file it names, as before.
        mods.ridezuz.name = QStringLiteral("Linked Hen");
        save(2, 5);
        // A save that put a new file in place of the path would leave a regular file here, and
        // kept.dat would still hold Kiki. The link must stay and its target must change.
        QVERIFY(QFileInfo(path).isSymLink());
        QVERIFY(contents(real).contains("\r\nLinked Hen\r\n"));
    }

#endif

    // Inputs the fuzzer found worth keeping: "ok-" files load and write back the
    // same chicken, "bad-" files are refused and change nothing.
    void keptfuzzinginputs()
    {
        const QString folder = QFINDTESTDATA("corpus");
        QVERIFY(!folder.isEmpty());
        const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Name);
        // An empty folder would pass the loop below with nothing checked.
        QVERIFY(!files.isEmpty());
        for (const QFileInfo& entry : files) {
            QByteArray bytes = contents(entry.absoluteFilePath());
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::ReadOnly);
            Ridezuz chicken;
            // Marks the record, so a refused file that had already changed a part of it is
            // noticed.
            chicken.name = QStringLiteral("before");
            chicken.hp = 77;
            const bool loaded = readchicken(buffer, chicken);
            // The expected result is in the file name, so a new input needs the right prefix:
            // anything that does not start with "ok-" has to be refused.
            QVERIFY2(loaded == entry.fileName().startsWith(QLatin1String("ok-")), qPrintable(entry.fileName()));
            if (!loaded) {
                QCOMPARE(chicken.name, QStringLiteral("before"));
                QCOMPARE(chicken.hp, qint16(77));
                continue;
            }
            QBuffer out;
            out.open(QIODevice::ReadWrite);
            // Uses the largest multiplier and offset. The result is compared with the chicken as
            // it was read and not with the input's bytes, since reading may round or limit the
            // values.
            QVERIFY(writechicken(out, chicken, 10, 100));
            // Writing leaves the position at the end of the buffer; without going back there would
            // be nothing to read.
            out.seek(0);
            Ridezuz again;
            QVERIFY(readchicken(out, again));
            QCOMPARE(fields(again), fields(chicken));
        }
    }
};

ZEMBROLT_TEST_MAIN(ChickenFileTest)
#include "test_chickenfile.moc"
