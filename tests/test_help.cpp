// How To Play and About, both open to a player without a chicken.

#include "harness.h"

#include "core/cues.h"
#include "windows/splash/frmquennick.h"
#include "windows/title/frmtitle.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// The harness logs a box as "box ", its title, " | " and its text, so the two blanks here stand
// for a box without a title.
const QString unabletorun =
    QStringLiteral("box  | Unable to run the command, either the file was not found or your probably using WindowsNT");
const QString credits = QStringLiteral(
    "Zembrolt was designed by Quennick Rudeziravuz; write to quennick@example.org, and find updates and other games "
    "at https://www.example.org/zembrolt.");

} // namespace

// Each row starts from a fresh game with the title window shown, triggers one menu item and
// compares the scripted platform's log with the events expected, in order. howtoplay() builds a
// folder on disk and points the platform at it; about() steps into the splash window while it is
// up.
class HelpTest : public QObject {
    Q_OBJECT

private slots:
    // Kept because howtoplay() points scripted().folder at a scratch folder in each row, while the
    // original page is copied or linked from here.
    void initTestCase() { datafolder = scripted().folder; }
    void init()
    {
        freshgame();
        title = new frmtitle;
        title->show();
    }
    // Runs even when a check has ended the test function early, so the folder is put back for the
    // next row. The script check comes last: a failing QVERIFY returns at once and would skip what
    // follows it.
    void cleanup()
    {
        delete title;
        scripted().folder = datafolder;
        QVERIFY(scripted().scriptdone());
    }

    void howtoplay_data()
    {
        QTest::addColumn<QString>("foldername");
        QTest::addColumn<QString>("page"); // what stands at readme.htm
        QTest::addColumn<bool>("opener");
        QTest::addColumn<bool>("box");
        QTest::newRow("page opens") << "Zembrolt"
                                    << "file" << true << false;
        QTest::newRow("blanks") << "my games/Zembrolt 2"
                                << "file" << true << false;
#ifdef Q_OS_WIN
        // A Windows folder name cannot hold " | < > * ?; the command prompt's own
        // characters it can.
        QTest::newRow("shell characters") << "a;b %PATH% ^& (x) it's !x! & y"
                                          << "file" << true << false;
#else
        QTest::newRow("shell characters") << "a;b $(touch pwned) `id` it's \"quoted\" & | >x"
                                          << "file" << true << false;
        QTest::newRow("a link to the page") << "Zembrolt"
                                            << "link" << true << false;
        // The path exists, but opening a pipe to read would wait for a writer, so the box must
        // come without any open event.
        QTest::newRow("a named pipe in the page's place") << "Zembrolt"
                                                          << "pipe" << true << true;
#endif
        QTest::newRow("page missing") << "Zembrolt"
                                      << "none" << true << true;
        QTest::newRow("a folder in the page's place") << "Zembrolt"
                                                      << "folder" << true << true;
        // The page is there and the opening is tried, so the log holds the open event first and
        // the box after it.
        QTest::newRow("no opener") << "my games"
                                   << "file" << false << true;
    }
    void howtoplay()
    {
        QFETCH(QString, foldername);
        QFETCH(QString, page);
        QFETCH(bool, opener);
        QFETCH(bool, box);
        QTemporaryDir scratch;
        const QString folder = QDir(scratch.path()).filePath(foldername);
        QVERIFY(QDir().mkpath(folder));
        const QString readme = folder + QStringLiteral("/readme.htm");
        const QString original = QDir(datafolder).filePath(QStringLiteral("readme.htm"));
        if (page == QLatin1String("file"))
            QVERIFY(QFile::copy(original, readme));
        if (page == QLatin1String("link"))
            QVERIFY(QFile::link(original, readme));
#ifdef Q_OS_UNIX
        if (page == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(readme).constData(), 0600), 0);
#endif
        if (page == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(readme));
        scripted().folder = folder;
        scripted().documentopens = opener;
        // Queued just when a box is due, since cleanup() demands that the script is used up.
        if (box)
            scripted().answer(Answer::ok);

        // No chicken: the menus are locked, How To Play is not.
        const QString workingfolder = QDir::currentPath();
        // No check stands between the two setCurrent() calls: a failing one would return and leave
        // the process in a folder that QTemporaryDir removes.
        QDir::setCurrent(scratch.path());
        menus::item(QStringLiteral("mnuhowplay"))->trigger();
        QDir::setCurrent(workingfolder);

        QStringList expected;
        if (page == QLatin1String("file") || page == QLatin1String("link"))
            expected << QStringLiteral("open ") + readme;
        if (box)
            expected << unabletorun;
        QCOMPARE(scripted().events, expected);
        if (box) {
            QCOMPARE(scripted().boxes.first().buttons, Buttons::ok);
            QCOMPARE(scripted().boxes.first().icon, Icon::none);
        }
        QVERIFY(title->isMinimized());
        // A folder or pipe at readme.htm still sets the path, though neither is opened; it stays
        // empty only when nothing is there.
        QCOMPARE(mods.gamepath, page == QLatin1String("none") ? QString() : readme);
        // Nothing ran: a command line would have left its file in the working folder.
        QCOMPARE(QDir(scratch.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{foldername.section(QLatin1Char('/'), 0, 0)});
    }

    void about_data()
    {
        QTest::addColumn<bool>("sounds");
        QTest::newRow("sounds on") << true;
        QTest::newRow("sounds off") << false;
    }
    void about()
    {
        QFETCH(bool, sounds);
        if (!sounds)
            togglesounds();
        // Both start at the value that fails, so the test cannot pass if the splash never comes
        // up.
        bool splashtimed = false;
        bool mainwaits = true;
        scripted().answer(Answer::ok, QStringLiteral("About Zembrolt:"));
        scripted().onmodal(QStringLiteral("frmquennick"), [&](QDialog* w) {
            auto* splash = static_cast<frmquennick*>(w);
            splashtimed = splash->Timer1->isActive() && splash->Timer1->interval() == 2200;
            // Calling the tick by hand spares the 2.2 seconds the timer would take; the splash
            // must then be hidden before the handler returns.
            splash->Timer1_tick();
            mainwaits = splash->isVisible();
        });

        menus::item(QStringLiteral("mnuabout"))->trigger();

        QStringList expected;
        // Turning the sounds off drops the first cue alone; 1.wav is expected in both rows.
        if (sounds)
            expected << QStringLiteral("cue 0.wav");
        expected << QStringLiteral("box About Zembrolt: | ") + credits << QStringLiteral("cue 1.wav")
                 << QStringLiteral("modal frmquennick");
        QCOMPARE(scripted().events, expected);
        QCOMPARE(scripted().boxes.first().buttons, Buttons::ok);
        QCOMPARE(scripted().boxes.first().icon, Icon::none);
        QVERIFY(splashtimed);
        QVERIFY(!mainwaits);
        QVERIFY(title->isVisible());
        QCOMPARE(frmtitle::current(), title);
    }

private:
    frmtitle* title = nullptr;
    QString datafolder;
};

ZEMBROLT_TEST_MAIN(HelpTest)
#include "test_help.moc"
