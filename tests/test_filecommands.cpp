// Save Game, Load Game, Export Game and Import Game as the player meets them:
// cue, question, file choice, and what ends up on disk and in the game.

#include "harness.h"

#include "core/passcode.h"
#include "persist/chickenfile.h"
#include "windows/title/frmtitle.h"
#include "windows/trainer/frmtrainer.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTemporaryDir>

// Runs Save, Load, Export and Import Game from their menu items, with scripted answers in place of
// the player's, and checks the recorded events, the game's state in mods and the files written.
// init starts a fresh game before every test and data row. A test then queues its answers in
// scripted(), triggers the item and looks at the result, and cleanup checks that the script is
// done and removes the files. The answers have to be queued before the trigger, because the whole
// command runs inside that call. The tests share scripted(), mods and the one temporary disk.
class FileCommandsTest : public QObject {
    Q_OBJECT

    QTemporaryDir disk; // stands in for the removable disk the player picks

    // These paths are worked out anew at each call, so they follow scripted() when a test changes
    // its folders.
    QString gamefile() const { return QDir(scripted().folder).filePath(QStringLiteral("ridezuz.dat")); }
    QString playerfile() const { return QDir(scripted().player).filePath(QStringLiteral("ridezuz.dat")); }
    // The scratch home folder the player's folder lies in.
    QString playerhome() const { return QDir::cleanPath(scripted().player + QStringLiteral("/../../..")); }
    QString diskfile() const { return QDir(disk.path()).filePath(QStringLiteral("ridezuz.dat")); }

    // The checks in here return only from this helper: a failed write marks the test as failed,
    // but the caller goes on. The file is closed when the helper returns, so a command run
    // afterwards finds it complete.
    static void writefile(const QString& path, const Ridezuz& chicken)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(writechicken(file, chicken, 3, 17));
    }

private slots:
    void init()
    {
        freshgame();
        // A failure in init keeps the test itself from running, so no test writes to a disk folder
        // that could not be made.
        QVERIFY(disk.isValid());
    }
    void cleanup()
    {
        QVERIFY(scripted().scriptdone());
        // Not every test makes these files; removing one that isn't there merely returns false.
        QFile::remove(gamefile());
        QFile::remove(diskfile());
        // Takes away the whole scratch home, three levels above the player's folder, so the next
        // test starts without that folder and can check whether a command makes it.
        QDir(playerhome()).removeRecursively();
    }

    void sequences_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("choice"); // the file dialog's answer: "-" no dialog, "" Cancel
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("gamepath"); // afterwards: "cue only" (the open cue's folder), "player" or "disk"

        const QString save = QStringLiteral("box Save Ridezuz? | Are you sure you want to save your chicken?");
        const QString load = QStringLiteral("box Load Ridezuz? | Are you sure you want to load your chicken?");
        const QString exportq =
            QStringLiteral("box Export Ridezuz? | About to export your chicken to a disk.  Continue?");
        const QString importq =
            QStringLiteral("box Import Ridezuz? | About to import a chicken from disk A:\\.  Continue?");
        // The tail of events that a successful write adds. Rows append it to their own cue,
        // question and dialog, so "Export, Yes" expects six events in all.
        const QStringList saved{"busy on", "busy off", "box Ridezuz Saved | Your chicken has been saved."};
        const QString cue = QStringLiteral("cue 0.wav");
        const QString disk = diskfile();

        QTest::newRow("Save, No") << "mnusave" << false << "-" << QStringList{cue, save} << "cue only";
        QTest::newRow("Save, Yes") << "mnusave" << true << "-" << QStringList{cue, save} + saved << "player";
        QTest::newRow("Load, No") << "mnuload" << false << "-" << QStringList{cue, load} << "cue only";
        // A successful load shows no box of its own, so the question is the last event here; the
        // same goes for the file dialog in "Import, Yes".
        QTest::newRow("Load, Yes") << "mnuload" << true << "-" << QStringList{cue, load} << "player";
        QTest::newRow("Export, No") << "mnuexport" << false << "-" << QStringList{cue, exportq} << "cue only";
        // The empty choice is queued as the dialog's answer, unlike "-", which queues nothing.
        // After Cancel the game's path must still be the bare folder.
        QTest::newRow("Export, Cancel") << "mnuexport" << true << ""
                                        << QStringList{cue, exportq, "savefile Export Ridezuz"} << "cue only";
        QTest::newRow("Export, Yes") << "mnuexport" << true << disk
                                     << QStringList{cue, exportq, "savefile Export Ridezuz"} + saved << "disk";
        QTest::newRow("Import, No") << "mnuimport" << false << "-" << QStringList{cue, importq} << "cue only";
        QTest::newRow("Import, Cancel") << "mnuimport" << true << ""
                                        << QStringList{cue, importq, "openfile Import Ridezuz"} << "cue only";
        QTest::newRow("Import, Yes") << "mnuimport" << true << disk
                                     << QStringList{cue, importq, "openfile Import Ridezuz"} << "disk";
    }
    void sequences()
    {
        QFETCH(QString, item);
        QFETCH(bool, yes);
        QFETCH(QString, choice);
        QFETCH(QStringList, expected);
        QFETCH(QString, gamepath);
        frmtitle title;
        givechicken(QStringLiteral("Kiki"));
        // The hen on disk differs from the one in play only by name, so the name in the game
        // afterwards tells whether a load took place.
        Ridezuz stored = mods.ridezuz;
        stored.name = QStringLiteral("Stored Hen");
        writefile(playerfile(), stored);
        writefile(diskfile(), stored);
        // The bytes are taken before the command runs, and the lambda closes the file again, so no
        // handle is open on it while Export writes.
        const QByteArray ondisk = [this] {
            QFile file(diskfile());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();

        scripted().answer(yes ? Answer::yes : Answer::no);
        if (choice != QLatin1String("-"))
            scripted().choose(choice);
        // The closing box appears only in the rows that write, so its answer is queued only for
        // them; an answer nobody asks for would be left over at cleanup.
        if (expected.last().startsWith(QLatin1String("box Ridezuz Saved")))
            scripted().answer(Answer::ok, QStringLiteral("Ridezuz Saved"));
        menus::item(item)->trigger();

        // The whole list is compared, so an extra, missing or misplaced event fails the row.
        QCOMPARE(scripted().events, expected);
        // The first box is the question, as the cue and the file dialogs are not message boxes.
        QCOMPARE(scripted().boxes.first().buttons, Buttons::yesno);
        QCOMPARE(scripted().boxes.first().icon, Icon::none);
        // For "cue only" the expected path is the game folder with a trailing slash and no file
        // name.
        const QString path = gamepath == QLatin1String("player") ? playerfile()
                             : gamepath == QLatin1String("disk") ? diskfile()
                                                                 : QDir(scripted().folder).path() + QLatin1Char('/');
        QCOMPARE(mods.gamepath, path);
        // Both halves are needed: "Export, Yes" ends with the disk's path but reads nothing, so
        // Kiki stays, and "Load, No" names a loading item but never gets to the file. Only "Load,
        // Yes" and "Import, Yes" bring in Stored Hen.
        const bool loads = gamepath != QLatin1String("cue only")
                           && (item == QLatin1String("mnuload") || item == QLatin1String("mnuimport"));
        QCOMPARE(mods.ridezuz.name, loads ? stored.name : QStringLiteral("Kiki"));
        // An export refused or cancelled must leave the file already on the disk as it was, byte
        // for byte.
        if (item == QLatin1String("mnuexport") && gamepath == QLatin1String("cue only")) {
            QFile file(diskfile());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), ondisk);
        }
    }

    // What one command writes, its partner reads back.
    void savedchickencomesback_data()
    {
        QTest::addColumn<QString>("saveitem");
        QTest::addColumn<QString>("loaditem");
        QTest::addColumn<bool>("dialog");
        QTest::newRow("Save Game, Load Game") << "mnusave"
                                              << "mnuload" << false;
        QTest::newRow("Export Game, Import Game") << "mnuexport"
                                                  << "mnuimport" << true;
    }
    void savedchickencomesback()
    {
        QFETCH(QString, saveitem);
        QFETCH(QString, loaditem);
        QFETCH(bool, dialog);
        frmtitle title;
        // The comma, the quotes and the trailing space would each be lost or cut by a careless
        // split, unquoting or trim.
        givechicken(QStringLiteral("Kiki, \"the\" Hen "));
        mods.ridezuz.wins = 60;
        mods.ridezuz.pecking = vbtrue;
        unlockmenus();
        scripted().answer(Answer::yes);
        if (dialog)
            scripted().choose(diskfile());
        scripted().answer(Answer::ok, QStringLiteral("Ridezuz Saved"));
        menus::item(saveitem)->trigger();
        // Checked before the second run, so that a save that wrote nothing shows up here and not
        // as a puzzling load failure.
        QVERIFY(QFile::exists(dialog ? diskfile() : playerfile()));

        // A fresh run: nothing in the game, the menus locked.
        freshgame();
        scripted().answer(Answer::yes);
        if (dialog)
            scripted().choose(diskfile());
        menus::item(loaditem)->trigger();
        QCOMPARE(mods.ridezuz.name, QStringLiteral("Kiki, \"the\" Hen "));
        QCOMPARE(mods.ridezuz.wins, qint16(60));
        QCOMPARE(mods.ridezuz.pecking, vbtrue);
        QCOMPARE(mods.ridezuz.money, qint16(300));
        // The menus were locked again by the fresh run, so these states can only come from the
        // load: it unlocks the items and sets the check mark from the loaded pecking field.
        QVERIFY(menus::item(QStringLiteral("mnusave"))->isEnabled());
        QVERIFY(menus::item(QStringLiteral("mnuworld"))->isEnabled());
        QVERIFY(menus::item(QStringLiteral("mnulearnpecking"))->isChecked());
    }

    // A name pasted with a line break, into New Game's name box or into the
    // trainer's, is saved on one line and loads back as the same name.
    void pastednamesavesandloads_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("pasted");
        QTest::newRow("New Game, CR LF") << "new game"
                                         << "Kiki\r\nBrawl";
        QTest::newRow("New Game, LF") << "new game"
                                      << "Kiki\nBrawl";
        QTest::newRow("New Game, paragraph separator") << "new game" << QStringLiteral("Kiki\u2029Brawl");
        QTest::newRow("trainer, CR LF") << "trainer"
                                        << "Kiki\r\nBrawl";
        QTest::newRow("trainer, CR") << "trainer"
                                     << "Kiki\rBrawl";
    }
    void pastednamesavesandloads()
    {
        QFETCH(QString, where);
        QFETCH(QString, pasted);
        frmtitle title;
        if (where == QLatin1String("new game")) {
            scripted().answer(Answer::yes, QStringLiteral("Start a new chicken?"));
            scripted().type(pasted, QStringLiteral("Name your chicken"));
            scripted().answer(Answer::yes, QStringLiteral("Is this correct?"));
            menus::item(QStringLiteral("mnunew"))->trigger();
        } else {
            // The trainer changes a chicken that already exists, so one is given first; New Game
            // makes its own.
            givechicken();
            QGuiApplication::clipboard()->setText(pasted);
            scripted().type(passcode(), QStringLiteral("Enter Passcode"));
            scripted().answer(Answer::yes, QStringLiteral("Exit the trainer?"));
            // Runs while the trainer is open, inside the trigger below. Selecting everything first
            // makes the paste replace the old name, and Ctrl+V sends the text through the box's
            // own paste handling, which setText would bypass.
            scripted().onmodal(QStringLiteral("frmtrainer"), [](QDialog* w) {
                QLineEdit* namebox = static_cast<frmtrainer*>(w)->Text1;
                namebox->selectAll();
                QTest::keyClick(namebox, Qt::Key_V, Qt::ControlModifier);
            });
            menus::item(QStringLiteral("mnuhowtogettrainer"))->trigger();
        }
        // A break becomes a single space, even when it is two characters long: "Kiki\r\nBrawl"
        // gives "Kiki Brawl", with one space and not two.
        QCOMPARE(mods.ridezuz.name, QStringLiteral("Kiki Brawl"));

        scripted().answer(Answer::yes, QStringLiteral("Save Ridezuz?"));
        scripted().answer(Answer::ok, QStringLiteral("Ridezuz Saved"));
        menus::item(QStringLiteral("mnusave"))->trigger();
        QFile file(playerfile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Splitting at the line feeds leaves an empty piece after the last one, hence 21 pieces
        // for twenty lines. A line feed kept inside the name would make 22.
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), 21); // twenty lines, each ended
        // The name is the third line. Lines end in CR LF, so the CR stays on the piece after the
        // split.
        QCOMPARE(lines[2], QByteArray("Kiki Brawl\r"));

        // This also empties the record of events: the list compared below holds the load's alone,
        // though a save ran before it.
        freshgame();
        scripted().answer(Answer::yes, QStringLiteral("Load Ridezuz?"));
        menus::item(QStringLiteral("mnuload"))->trigger();
        QCOMPARE(scripted().events,
                 (QStringList{"cue 0.wav", "box Load Ridezuz? | Are you sure you want to load your chicken?"}));
        QCOMPARE(mods.ridezuz.name, QStringLiteral("Kiki Brawl"));
        QVERIFY(menus::item(QStringLiteral("mnusave"))->isEnabled());
    }

    void loadwithoutanyfile()
    {
        frmtitle title;
        scripted().answer(Answer::yes, QStringLiteral("Load Ridezuz?"));
        scripted().answer(Answer::ok, QStringLiteral("Error"));
        menus::item(QStringLiteral("mnuload"))->trigger();
        QCOMPARE(scripted().events.last(), QStringLiteral("box Error | An error has occured loading the file."));
        // With no file found in any place, the path still ends up as the player's own.
        QCOMPARE(mods.gamepath, playerfile());
        QVERIFY(!menus::item(QStringLiteral("mnusave"))->isEnabled());
        QVERIFY(mods.ridezuz.name.isEmpty());
        QVERIFY(!QFileInfo::exists(scripted().player)); // loading makes no folder
    }

    // Which file Load Game reads: the player's own, else one left in the game
    // folder by a build or the original platform, else one left in an earlier
    // install's data folder.
    void loadpicksthefile_data()
    {
        QTest::addColumn<QStringList>("placed"); // where a chicken file lies, each holding a hen of that name
        QTest::addColumn<QString>("loaded");
        QTest::newRow("only the player's") << QStringList{"player"} << "player";
        QTest::newRow("only the game folder's") << QStringList{"game"} << "game";
        QTest::newRow("only the earlier install's") << QStringList{"earlier"} << "earlier";
        QTest::newRow("all: the player's wins") << QStringList{"player", "game", "earlier"} << "player";
        QTest::newRow("the game folder's before the earlier install's") << QStringList{"game", "earlier"} << "game";
    }
    void loadpicksthefile()
    {
        QFETCH(QStringList, placed);
        QFETCH(QString, loaded);
        frmtitle title;
        const auto file = [this](const QString& place) {
            return place == QLatin1String("player") ? playerfile()
                   : place == QLatin1String("game") ? gamefile()
                                                    : QDir(scripted().earlier).filePath(QStringLiteral("ridezuz.dat"));
        };
        givechicken();
        for (const QString& place : placed) {
            // Each file's hen is named after its place, such as "game hen", so the loaded name
            // tells which file was read.
            mods.ridezuz.name = place + QStringLiteral(" hen");
            writefile(file(place), mods.ridezuz);
        }
        // Clears the last name set above, so that the name checked below has to come from a file.
        freshgame();

        scripted().answer(Answer::yes, QStringLiteral("Load Ridezuz?"));
        menus::item(QStringLiteral("mnuload"))->trigger();
        QCOMPARE(mods.ridezuz.name, loaded + QStringLiteral(" hen"));
        // The path names the file that was found, not the player's folder it will later be saved
        // to.
        QCOMPARE(mods.gamepath, file(loaded));
        QVERIFY(menus::item(QStringLiteral("mnusave"))->isEnabled());
        // A hen left here could be found by a later test that expects the load to fail.
        QDir(scripted().earlier).removeRecursively();
    }

    // A chicken loaded from the game folder is saved to the player's folder,
    // made by that first save; the old file stays as it was.
    void firstsavemakestheplayersfolder()
    {
        frmtitle title;
        givechicken(QStringLiteral("Old Hen"));
        writefile(gamefile(), mods.ridezuz);
        const QByteArray old = [this] {
            QFile file(gamefile());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        freshgame();
        scripted().answer(Answer::yes, QStringLiteral("Load Ridezuz?"));
        menus::item(QStringLiteral("mnuload"))->trigger();
        // Makes the chicken in play differ from the old file, so the two files can be told apart
        // after the save.
        mods.ridezuz.wins = 12;

        scripted().answer(Answer::no, QStringLiteral("Save Ridezuz?"));
        menus::item(QStringLiteral("mnusave"))->trigger();
        QVERIFY(!QFileInfo::exists(scripted().player)); // No makes nothing

        scripted().answer(Answer::yes, QStringLiteral("Save Ridezuz?"));
        scripted().answer(Answer::ok, QStringLiteral("Ridezuz Saved"));
        menus::item(QStringLiteral("mnusave"))->trigger();
        QCOMPARE(mods.gamepath, playerfile());
        QFile file(playerfile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        Ridezuz saved;
        // Read directly and not through Load Game, so the check does not depend on which file that
        // command would pick.
        QVERIFY(readchicken(file, saved));
        QCOMPARE(saved.name, QStringLiteral("Old Hen"));
        QCOMPARE(saved.wins, qint16(12));
        QFile oldfile(gamefile());
        QVERIFY(oldfile.open(QIODevice::ReadOnly));
        QCOMPARE(oldfile.readAll(), old);
    }

    // A player's folder that cannot be made (a file stands in its way) is the
    // save's error; the chicken in play is kept.
    void savewhentheplayersfoldercannotbemade()
    {
        frmtitle title;
        givechicken(QStringLiteral("Kiki"));
        // A plain file takes the place of the first folder on the way from the home to the
        // player's folder, so nothing can be made beneath it.
        const QString blocker = playerhome() + QStringLiteral("/.local");
        // The home itself may be gone after the last cleanup, and the blocker needs a folder to
        // lie in.
        QDir().mkpath(playerhome());
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        scripted().answer(Answer::yes, QStringLiteral("Save Ridezuz?"));
        scripted().answer(Answer::ok, QStringLiteral("Error"));
        menus::item(QStringLiteral("mnusave"))->trigger();
        QCOMPARE(scripted().events.last(), QStringLiteral("box Error | An error has occured saving the file."));
        QCOMPARE(mods.ridezuz.name, QStringLiteral("Kiki"));
        QVERIFY(menus::item(QStringLiteral("mnusave"))->isEnabled());
        QFile::remove(blocker);
        QVERIFY(!QFileInfo::exists(gamefile())); // nor is the game folder written instead
    }

    // With no home to keep the player's folder in, Save Game is the save error
    // and Load Game the load error; nothing is written or read elsewhere (the
    // working folder, the root).
    void nohomenoplayersfolder()
    {
        frmtitle title;
        givechicken(QStringLiteral("Kiki"));
        QTemporaryDir working;
        const QString previous = QDir::currentPath();
        // An empty folder name joined to a file name gives a relative path, which would land in
        // the working folder. An empty temporary folder is put there, so that any such file shows.
        QDir::setCurrent(working.path());
        const QString player = scripted().player;
        scripted().player.clear();
        scripted().answer(Answer::yes, QStringLiteral("Save Ridezuz?"));
        scripted().answer(Answer::ok, QStringLiteral("Error"));
        menus::item(QStringLiteral("mnusave"))->trigger();
        scripted().answer(Answer::yes, QStringLiteral("Load Ridezuz?"));
        scripted().answer(Answer::ok, QStringLiteral("Error"));
        menus::item(QStringLiteral("mnuload"))->trigger();
        // Both are put back before the checks, since a failing check leaves the test at once and
        // cleanup still builds its paths from the player's folder. The working folder must also be
        // left before its temporary folder is removed.
        scripted().player = player;
        QDir::setCurrent(previous);
        // The filter drops the cues and questions and keeps the order: the save's error first,
        // then the load's.
        QCOMPARE(scripted().events.filter(QStringLiteral("box Error")),
                 QStringList({QStringLiteral("box Error | An error has occured saving the file."),
                              QStringLiteral("box Error | An error has occured loading the file.")}));
        // Hidden entries are listed too, so a folder whose name starts with a dot would also be
        // noticed.
        QCOMPARE(QDir(working.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        QCOMPARE(mods.ridezuz.name, QStringLiteral("Kiki"));
    }
};

ZEMBROLT_TEST_MAIN(FileCommandsTest)
#include "test_filecommands.moc"
