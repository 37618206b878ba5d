// What another user of the same machine can do to the player's game: plant
// links and files in a shared folder (world-writable, sticky, as /tmp is) or in
// a folder of their own open to all where the player exports a chicken, read
// what the player saved, and hold or replace the lock of a shared temp folder. The test makes two scratch users of its
// own (it must run as root, as CI does), runs the game's code as each, and removes them afterwards.

#include "harness.h"

#include "persist/savegame.h"
#include "platform/qtplatform.h"
#include "windows/title/frmtitle.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a child run of this program does as the player, named by its first
// argument: export a chicken to the path after it, save one with Save Game into
// the player's folder after it, or start as the game does and say whether it
// was refused.
const char* const exportrole = "--export";
const char* const saverole = "--save";
const char* const startrole = "--start";

// The permissions of what stands at path (not following a link), or -1.
int modeof(const QString& path)
{
    struct stat info { };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct User {
    QString name;
    uid_t uid = 0;
    gid_t gid = 0;
};

bool makeuser(const QString& name, User& user)
{
    if (QProcess::execute(QStringLiteral("useradd"),
                          {QStringLiteral("--system"), QStringLiteral("--no-create-home"), QStringLiteral("--shell"),
                           QStringLiteral("/usr/sbin/nologin"), QStringLiteral("--user-group"), name})
        != 0)
        return false;
    const passwd* entry = ::getpwnam(name.toLocal8Bit().constData());
    if (!entry)
        return false;
    user = User{name, entry->pw_uid, entry->pw_gid};
    return true;
}

} // namespace

class TwoUsersTest : public QObject {
    Q_OBJECT

    QTemporaryDir base;
    User player;
    User other;
    QString program; // a copy of this program both users may run

    QString at(const QString& name) const { return QDir(base.path()).filePath(name); }

    // Runs a command as the user, with the environment given on top of a bare
    // one; returns what it printed, or "failed".
    QByteArray runas(const User& user, const QStringList& command, const QStringList& environment = {}) const
    {
        QProcess child;
        QProcessEnvironment bare;
        bare.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        bare.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        bare.insert(QStringLiteral("ZEMBROLT_AUDIO"), QStringLiteral("null"));
        // The sanitizers' settings name files of this tree that the user may not read.
        bare.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        for (const QString& setting : environment)
            bare.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
        child.setProcessEnvironment(bare);
        child.setWorkingDirectory(QStringLiteral("/"));
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QStringLiteral("setpriv"),
                    QStringList{QStringLiteral("--reuid=%1").arg(user.uid), QStringLiteral("--regid=%1").arg(user.gid),
                                QStringLiteral("--clear-groups"), QStringLiteral("--")}
                        + command);
        if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
            return QByteArrayLiteral("failed");
        return child.readAllStandardOutput().trimmed();
    }

    // A role of this program run as the player, with the usual umask that
    // leaves new files readable by all; prints "saved" or "error".
    QByteArray playeras(const char* role, const QString& path) const
    {
        return runas(player,
                     {QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("umask 022 && exec \"$0\" \"$@\""),
                      program, QString::fromLatin1(role), path},
                     playerhome());
    }

    QStringList playerhome() const
    {
        return {QStringLiteral("HOME=") + at(QStringLiteral("home")),
                QStringLiteral("TMPDIR=") + at(QStringLiteral("home/tmp"))};
    }

private slots:
    void initTestCase()
    {
        if (::geteuid() != 0)
            QSKIP("two scratch users can be made only as root; run as root (as CI does) to try what another user can "
                  "do");
        const QString stamp = QString::number(::getpid());
        if (!makeuser(QStringLiteral("zbplayer") + stamp, player))
            QSKIP("useradd could not make a scratch user here");
        if (!makeuser(QStringLiteral("zbother") + stamp, other))
            QSKIP("useradd could not make a second scratch user here");
        QVERIFY(base.isValid());
        QCOMPARE(::chmod(QFile::encodeName(base.path()).constData(), 0755), 0);
        program = at(QStringLiteral("game"));
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther
                                                   | QFile::ReadGroup | QFile::ExeGroup));
    }
    void cleanupTestCase()
    {
        for (const User* user : {&player, &other})
            if (!user->name.isEmpty())
                QProcess::execute(QStringLiteral("userdel"), {user->name});
    }
    void init()
    {
        for (const QString& name : QDir(base.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            if (name != QLatin1String("game"))
                QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), at(name)});
        // The shared folder, as /tmp is; the other user's folder open to all
        // (not sticky); the player's home, theirs alone.
        QVERIFY(QDir().mkpath(at(QStringLiteral("shared"))));
        QCOMPARE(::chmod(QFile::encodeName(at(QStringLiteral("shared"))).constData(), 01777), 0);
        QVERIFY(QDir().mkpath(at(QStringLiteral("theirs"))));
        QCOMPARE(::chown(QFile::encodeName(at(QStringLiteral("theirs"))).constData(), other.uid, other.gid), 0);
        QCOMPARE(::chmod(QFile::encodeName(at(QStringLiteral("theirs"))).constData(), 0777), 0);
        QVERIFY(QDir().mkpath(at(QStringLiteral("home/tmp"))));
        QFile letter(at(QStringLiteral("home/letter.txt")));
        QVERIFY(letter.open(QIODevice::WriteOnly));
        letter.write("the player's letter");
        letter.close();
        QCOMPARE(QProcess::execute(QStringLiteral("chown"),
                                   {QStringLiteral("-R"), player.name + QLatin1Char(':'), at(QStringLiteral("home"))}),
                 0);
    }

    // Export into the shared folder, after the other user has put something at
    // the name the player picks: only the player's own link is followed, and
    // nothing the other user put there, or names, is written.
    void exportintoasharedfolder_data()
    {
        QTest::addColumn<QString>("planted"); // what the other user (or the player) left at shared/ridezuz.dat
        QTest::addColumn<bool>("saves");
        QTest::newRow("nothing") << "nothing" << true;
        QTest::newRow("the other's link to the player's letter") << "other's link" << false;
        QTest::newRow("the other's dangling link into the player's home") << "other's dangling link" << false;
        QTest::newRow("the other's own file") << "other's file" << false;
        QTest::newRow("the other's file named as a save's new file") << "other's leftover" << true;
        QTest::newRow("the player's own link to their letter") << "player's link" << true;
    }
    void exportintoasharedfolder()
    {
        QFETCH(QString, planted);
        QFETCH(bool, saves);
        const QString target = at(QStringLiteral("shared/ridezuz.dat"));
        const QString letter = at(QStringLiteral("home/letter.txt"));
        const QString chosen = at(QStringLiteral("home/planted.txt"));
        const QString leftover = at(QStringLiteral("shared/.zembrolt-save-0123456789abcdef.part"));
        const QStringList link{QStringLiteral("ln"), QStringLiteral("-s")};
        if (planted == QLatin1String("other's link"))
            QCOMPARE(runas(other, link + QStringList{letter, target}), QByteArray());
        if (planted == QLatin1String("other's dangling link"))
            QCOMPARE(runas(other, link + QStringList{chosen, target}), QByteArray());
        if (planted == QLatin1String("other's file"))
            QCOMPARE(runas(other, {QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("echo theirs > \"$1\""),
                                   QStringLiteral("sh"), target}),
                     QByteArray());
        if (planted == QLatin1String("other's leftover"))
            QCOMPARE(runas(other, {QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("echo theirs > \"$1\""),
                                   QStringLiteral("sh"), leftover}),
                     QByteArray());
        if (planted == QLatin1String("player's link"))
            QCOMPARE(runas(player, link + QStringList{letter, target}), QByteArray());
        const QByteArray before = contents(target);

        const QByteArray outcome = runas(player, {program, QString::fromLatin1(exportrole), target}, playerhome());
        QCOMPARE(outcome, saves ? QByteArray("saved") : QByteArray("error"));
        QCOMPARE(contents(letter).contains("Kiki"), planted == QLatin1String("player's link"));
        QVERIFY(!QFileInfo::exists(chosen));
        if (planted == QLatin1String("nothing") || planted == QLatin1String("other's leftover"))
            QVERIFY(contents(target).contains("\r\nKiki\r\n"));
        else if (planted != QLatin1String("player's link"))
            QCOMPARE(contents(target), before);
        if (planted == QLatin1String("other's leftover"))
            QCOMPARE(contents(leftover), QByteArray("theirs\n"));
    }

    // A link that the other user put anywhere on the way to the file the
    // player picks (a folder of the shared folder, or one in the other's own
    // folder open to all, that leads into the player's home) is the save
    // error, and nothing of the player's is written; the player's own link on
    // the way is followed.
    void linksontheway_data()
    {
        QTest::addColumn<QString>("link");    // the link, under the scratch folder
        QTest::addColumn<QString>("leadsto"); // the folder it names
        QTest::addColumn<QString>("whose");
        QTest::addColumn<QString>("file"); // the file picked, under the link
        QTest::newRow("the other's link in the shared folder to the player's data folder")
            << "shared/zr-usb"
            << "home/.local/share/zembrolt"
            << "other"
            << "ridezuz.dat";
        QTest::newRow("the other's link in their open folder to the player's home") << "theirs/home"
                                                                                    << "home"
                                                                                    << "other"
                                                                                    << "letter.txt";
        QTest::newRow("the other's link to the player's home, two folders up the way")
            << "theirs/usb"
            << "home"
            << "other"
            << ".local/share/zembrolt/ridezuz.dat";
        QTest::newRow("the player's own link in the shared folder") << "shared/mine"
                                                                    << "home/.local/share/zembrolt"
                                                                    << "player"
                                                                    << "ridezuz.dat";
    }
    void linksontheway()
    {
        QFETCH(QString, link);
        QFETCH(QString, leadsto);
        QFETCH(QString, whose);
        QFETCH(QString, file);
        const QString save = at(QStringLiteral("home/.local/share/zembrolt/ridezuz.dat"));
        QCOMPARE(playeras(saverole, QFileInfo(save).path()), QByteArray("saved"));
        const QByteArray saved = contents(save);
        QCOMPARE(runas(whose == QLatin1String("other") ? other : player,
                       {QStringLiteral("ln"), QStringLiteral("-s"), at(leadsto), at(link)}),
                 QByteArray());
        const QString letter = at(QStringLiteral("home/letter.txt"));
        const QString reached = QDir(at(leadsto)).filePath(file);
        const auto entries = [&] {
            return QDir(QFileInfo(reached).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        };
        const QStringList before = entries();

        const QByteArray outcome = playeras(exportrole, QDir(at(link)).filePath(file));
        if (whose == QLatin1String("player")) {
            QCOMPARE(outcome, QByteArray("saved"));
            QVERIFY(contents(reached).contains("\r\nKiki\r\n"));
            QVERIFY(QFileInfo(at(link)).isSymLink());
            return;
        }
        QCOMPARE(outcome, QByteArray("error"));
        QCOMPARE(contents(save), saved);
        QCOMPARE(contents(letter), QByteArray("the player's letter"));
        QCOMPARE(entries(), before);
    }

    // What Save Game writes is the player's alone whatever the umask: the
    // game's folder and the chicken file, also when an earlier version left
    // them open to all; the other user can neither read the chicken nor list
    // the folder.
    void thesaveisprivate_data()
    {
        QTest::addColumn<bool>("earlier"); // an earlier version's open folder and file are there
        QTest::newRow("the first save") << false;
        QTest::newRow("over an earlier version's open folder and file") << true;
    }
    void thesaveisprivate()
    {
        QFETCH(bool, earlier);
        const QString folder = at(QStringLiteral("home/.local/share/zembrolt"));
        const QString save = QDir(folder).filePath(QStringLiteral("ridezuz.dat"));
        if (earlier)
            QCOMPARE(runas(player, {QStringLiteral("sh"), QStringLiteral("-c"),
                                    QStringLiteral("umask 022 && mkdir -p \"$1\" && echo old > \"$1/ridezuz.dat\""),
                                    QStringLiteral("sh"), folder}),
                     QByteArray());
        QCOMPARE(modeof(folder), earlier ? 0755 : -1);

        QCOMPARE(playeras(saverole, folder), QByteArray("saved"));
        QCOMPARE(modeof(folder), 0700);
        QCOMPARE(modeof(save), 0600);
        QVERIFY(contents(save).contains("\r\nKiki\r\n"));
        QCOMPARE(runas(other, {QStringLiteral("cat"), save}), QByteArray("failed"));
        QCOMPARE(runas(other, {QStringLiteral("ls"), folder}), QByteArray("failed"));
    }

    // An export takes the player's usual permissions, never those of a file the
    // other user planted at its name in their folder open to all (not sticky,
    // so the player may replace it): not the planted file's set-id bits and
    // write access for all.
    void exportoveraplantedfile()
    {
        const QString target = at(QStringLiteral("theirs/ridezuz.dat"));
        QCOMPARE(
            runas(other, {QStringLiteral("sh"), QStringLiteral("-c"),
                          QStringLiteral("echo theirs > \"$1\" && chmod 6777 \"$1\""), QStringLiteral("sh"), target}),
            QByteArray());
        QCOMPARE(modeof(target), 06777);

        QCOMPARE(playeras(exportrole, target), QByteArray("saved"));
        QVERIFY(contents(target).contains("\r\nKiki\r\n"));
        QCOMPARE(modeof(target), 0644);
        struct stat info { };
        QCOMPARE(::stat(QFile::encodeName(target).constData(), &info), 0);
        QCOMPARE(info.st_uid, player.uid);
    }

    // With no runtime folder of the player's (none set, and the one Qt would
    // make in the temp folder already taken by the other user), the game never
    // locks in the shared temp folder: the other user's lock there refuses no
    // start, and a link the other user put in its place makes no file. The
    // player's second copy is still refused.
    void anotherusersharedlock_data()
    {
        QTest::addColumn<QString>("planted"); // what else the other user did in the shared temp folder
        QTest::newRow("holds a lock on zembrolt.lock") << "lock";
        QTest::newRow("put a link to the player's chicken file there") << "link";
        QTest::newRow("nothing else") << "nothing";
    }
    void anotherusersharedlock()
    {
        QFETCH(QString, planted);
        const QString shared = at(QStringLiteral("shared"));
        const QString lock = QDir(shared).filePath(QStringLiteral("zembrolt.lock"));
        const QString chickenfile = at(QStringLiteral("home/.local/share/zembrolt/ridezuz.dat"));
        QCOMPARE(runas(other, {QStringLiteral("mkdir"), QStringLiteral("-m"), QStringLiteral("700"),
                               QDir(shared).filePath(QStringLiteral("runtime-") + player.name)}),
                 QByteArray());
        QProcess holder;
        if (planted == QLatin1String("lock")) {
            QProcessEnvironment environment;
            environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
            holder.setProcessEnvironment(environment);
            holder.start(QStringLiteral("setpriv"),
                         {QStringLiteral("--reuid=%1").arg(other.uid), QStringLiteral("--regid=%1").arg(other.gid),
                          QStringLiteral("--clear-groups"), QStringLiteral("--"), QStringLiteral("bash"),
                          QStringLiteral("-c"),
                          // One process from start to end, so killing it ends the other user's part.
                          QStringLiteral("exec 9>\"$1\" && flock -n 9 && echo held && exec sleep 60"),
                          QStringLiteral("holder"), lock});
            QVERIFY(holder.waitForReadyRead(10000));
            QCOMPARE(holder.readAll(), QByteArray("held\n"));
        }
        if (planted == QLatin1String("link"))
            QCOMPARE(runas(other, {QStringLiteral("ln"), QStringLiteral("-s"), chickenfile, lock}), QByteArray());
        const QStringList environment{QStringLiteral("HOME=") + at(QStringLiteral("home")),
                                      QStringLiteral("TMPDIR=") + shared, QStringLiteral("USER=") + player.name};
        const QStringList before = QDir(shared).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

        // Two copies at once: the first holds its lock while the second asks.
        const QByteArray outcome =
            runas(player,
                  {QStringLiteral("sh"), QStringLiteral("-c"),
                   QStringLiteral("\"$1\" --start --stay > \"$2\" & "
                                  "for i in $(seq 100); do [ -s \"$2\" ] && break; sleep 0.1; done; "
                                  "\"$1\" --start >> \"$2\"; wait; cat \"$2\""),
                   QStringLiteral("sh"), program, at(QStringLiteral("home/tmp/started"))},
                  environment);
        if (holder.state() != QProcess::NotRunning) {
            holder.kill();
            holder.waitForFinished();
        }
        QCOMPARE(outcome, QByteArray("started\nrefused"));
        QVERIFY(!QFileInfo::exists(chickenfile));
        QCOMPARE(QDir(shared).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
        QVERIFY(QFileInfo(at(QStringLiteral("home/.cache/zembrolt/zembrolt.lock"))).isFile());
    }
};

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (argc >= 2 && std::strcmp(argv[1], startrole) == 0) {
        QtPlatform game;
        const bool refused = game.anotherinstance();
        std::printf("%s\n", refused ? "refused" : "started");
        std::fflush(stdout);
        if (argc == 3 && !refused) // --stay: hold the lock a while, as a running game does
            ::sleep(4);
        return 0;
    }
    ScriptedPlatform scriptedplatform;
    setplatform(&scriptedplatform);
    if (argc == 3 && std::strcmp(argv[1], saverole) == 0) {
        scriptedplatform.player = QString::fromLocal8Bit(argv[2]);
        frmtitle title;
        givechicken(QStringLiteral("Kiki"));
        scriptedplatform.answer(Answer::yes, QStringLiteral("Save Ridezuz?"));
        scriptedplatform.answer(Answer::ok);
        menus::item(QStringLiteral("mnusave"))->trigger();
        const bool saved = scriptedplatform.events.last().startsWith(QLatin1String("box Ridezuz Saved"));
        std::printf("%s\n", saved ? "saved" : "error");
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], exportrole) == 0) {
        mods.ridezuz.name = QStringLiteral("Kiki");
        mods.gamepath = QString::fromLocal8Bit(argv[2]);
        scriptedplatform.answer(Answer::ok);
        savechicken();
        const bool saved = scriptedplatform.events.last().startsWith(QLatin1String("box Ridezuz Saved"));
        std::printf("%s\n", saved ? "saved" : "error");
        return 0;
    }
    TwoUsersTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_twousers.moc"
