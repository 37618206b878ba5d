// What a save may touch on disk: the chicken file and nothing else of the
// player's, through links only the player made, onto regular files only,
// whatever the length of the file's name.

#include "harness.h"
#include "unixsocket.h"

#include "persist/savegame.h"
#include "windows/title/frmtitle.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// Both texts are compared whole with the last entry of scripted().events, so title, separator and
// spelling have to match what the box shows to the letter.
const QString errorsaving = QStringLiteral("box Error | An error has occured saving the file.");
const QString savedbox = QStringLiteral("box Ridezuz Saved | Your chicken has been saved.");
// A user id that is not the player's (nobody's, on Debian).
constexpr uid_t someoneelse = 65534;

// An empty result means either an empty file or one that could not be opened. Opening a pipe for
// reading can block, so snapshot() calls this only once lstat has reported a regular file.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Missing parent folders are made first, and a file already there is truncated. The result of
// mkpath is not looked at, since a folder that could not be made shows as a failed open.
bool makefile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every entry of a folder with what it is and holds, so any change shows.
QStringList snapshot(const QString& folder)
{
    QStringList out;
    const QDir dir(folder);
    // System brings in pipes, sockets, devices and dangling links, and Hidden the names with a
    // leading dot. Sorting by name lets two snapshots be compared as plain lists.
    for (const QString& name :
         dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)) {
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        // lstat describes a link itself instead of what it leads to, so a link replaced by a file
        // shows. The braces zero the structure, so an entry that cannot be read is given mode 0.
        struct stat info { };
        ::lstat(path.constData(), &info);
        // The octal mode carries the type as well as the permissions: a regular file with 0604
        // that holds "old" becomes "100604 6f6c64".
        QString what = QString::number(info.st_mode, 8);
        if (S_ISREG(info.st_mode))
            what += QLatin1Char(' ') + QString::fromLatin1(contents(dir.filePath(name)).toHex());
        if (S_ISLNK(info.st_mode))
            what += QStringLiteral(" -> ") + QFile::symLinkTarget(dir.filePath(name));
        out << name + QStringLiteral(": ") + what;
    }
    return out;
}

// The name has to fill a line of its own between two line ends, so a chicken cut off at "Ki", or a
// longer name that begins with Kiki, does not count.
bool holdschicken(const QString& path, const QString& name)
{
    return contents(path).contains("\r\n" + name.toUtf8() + "\r\n");
}

// Names a player gives files of their own beside the chicken file, some of them
// close to what a save names its new file.
QStringList lookalikes(const QString& base)
{
    // Gives 15 names: nine built from base and six fixed ones. With base "notes" two of them occur
    // twice, which the caller has to allow for.
    QStringList names;
    for (const char* ending : {".backup", ".251224", ".mybest", ".Ab3xYz", ".XXXXXX", ".2024v2", "~", ".tmp"})
        names << base + QLatin1String(ending);
    // The .zembrolt-save names each miss the form of the leftover in onlythegamesleftoversgo() by
    // one thing: capital digits, four digits instead of sixteen, no leading dot, or something
    // after .part.
    names << QLatin1Char('.') + base + QStringLiteral(".swp") << QStringLiteral("notes.backup")
          << QStringLiteral("notes.2024v2") << QStringLiteral(".zembrolt-save-0123456789ABCDEF.part")
          << QStringLiteral(".zembrolt-save-0123.part") << QStringLiteral("zembrolt-save-0123456789abcdef.part")
          << QStringLiteral(".zembrolt-save-0123456789abcdef.part.keep");
    return names;
}

} // namespace

class SaveTargetTest : public QObject {
    Q_OBJECT

    QTemporaryDir scratch;
    QString at(const QString& name) const { return QDir(scratch.path()).filePath(name); }

    // The answer is queued first because the box comes up while savechicken() runs. A failed
    // QCOMPARE here returns only from this helper: the row is marked as failed, but the calling
    // test goes on to its own checks.
    void save(const QString& path, bool saves)
    {
        mods.gamepath = path;
        scripted().answer(Answer::ok, saves ? QStringLiteral("Ridezuz Saved") : QStringLiteral("Error"));
        savechicken();
        QCOMPARE(scripted().events.value(scripted().events.size() - 1), saves ? savedbox : errorsaving);
    }

private slots:
    void init()
    {
        freshgame();
        QVERIFY(scratch.isValid());
        givechicken(QStringLiteral("Kiki"));
    }
    void cleanup()
    {
        // One QTemporaryDir serves the whole class, so the folder is emptied by removing it and
        // making it again under the same path.
        QDir(scratch.path()).removeRecursively();
        QDir().mkpath(scratch.path());
        QDir(scripted().player).removeRecursively();
        // Checked last, because a failing QVERIFY returns at once and would otherwise leave this
        // row's files for the next.
        QVERIFY(scripted().scriptdone());
    }

    // Save Game and Export leave every other file of the player's as it was:
    // beside the chicken file, and in the folder a link of theirs leads to.
    void theplayersfilesstay_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("target");   // the file Save writes or Export is given; "player": Save's own
        QTest::addColumn<QString>("linkedto"); // where a link at the target leads, or empty
        QTest::addColumn<bool>("oldfile");     // the file is there before the save
        QTest::newRow("Save Game over an old save") << "mnusave"
                                                    << "player" << QString() << true;
        QTest::newRow("Save Game, the first time") << "mnusave"
                                                   << "player" << QString() << false;
        QTest::newRow("Export onto a file of notes") << "mnuexport"
                                                     << "docs/notes" << QString() << true;
        QTest::newRow("Export onto a new file") << "mnuexport"
                                                << "disk/ridezuz.dat" << QString() << false;
        QTest::newRow("Export through the player's link") << "mnuexport"
                                                          << "disk/ridezuz.dat"
                                                          << "kept/best.dat" << true;
    }
    void theplayersfilesstay()
    {
        QFETCH(QString, command);
        QFETCH(QString, target);
        QFETCH(QString, linkedto);
        QFETCH(bool, oldfile);
        frmtitle title;
        givechicken(QStringLiteral("Kiki")); // the main window starts locked
        const QString path = target == QLatin1String("player")
                                 ? QDir(scripted().player).filePath(QStringLiteral("ridezuz.dat"))
                                 : at(target);
        // path is what the game is given, file is where the bytes must land. They differ only in
        // the link row: disk/ridezuz.dat against kept/best.dat.
        const QString file = linkedto.isEmpty() ? path : at(linkedto);
        if (oldfile)
            QVERIFY(makefile(file, "the old file"));
        QStringList folders{QFileInfo(path).path()};
        if (!linkedto.isEmpty()) {
            // QFile::link makes no folders, so the link's own folder has to exist before it.
            QDir().mkpath(QFileInfo(path).path());
            QVERIFY(QFile::link(file, path));
            folders << QFileInfo(file).path();
        }
        // Both folders get the lookalikes of both names: in the link row 24 different files each,
        // nine for either name and the six fixed ones. Names that come up twice are skipped. Where
        // there was no old file, makefile() also creates the folder here.
        for (const QString& folder : folders)
            for (const QString& name : lookalikes(QFileInfo(file).fileName()) + lookalikes(QFileInfo(path).fileName()))
                if (!QFileInfo::exists(QDir(folder).filePath(name)))
                    QVERIFY(makefile(QDir(folder).filePath(name), name.toUtf8() + " is the player's"));
        // Every entry but the chicken file itself.
        const auto others = [&] {
            // The colon and blank matter: "ridezuz.dat: " matches the chicken file alone, while
            // without them "ridezuz.dat.backup" and its like would drop out of the comparison too.
            // A link at path lies in the other folder, so it stays in the list and must survive
            // the save.
            QStringList entries;
            for (const QString& folder : folders)
                for (const QString& entry : snapshot(folder))
                    if (folder != QFileInfo(file).path() || !entry.startsWith(QFileInfo(file).fileName() + ": "))
                        entries << folder + QLatin1Char('/') + entry;
            return entries;
        };
        const QStringList before = others();

        // The answers and the chosen path are queued before trigger(), as the command asks for
        // them while it runs.
        scripted().answer(Answer::yes);
        if (command == QLatin1String("mnuexport"))
            scripted().choose(path);
        scripted().answer(Answer::ok, QStringLiteral("Ridezuz Saved"));
        menus::item(command)->trigger();
        QCOMPARE(scripted().events.value(scripted().events.size() - 1), savedbox);
        QVERIFY(holdschicken(file, QStringLiteral("Kiki")));
        // Equality also rules out additions: a temporary file left beside the chicken file would
        // be one entry more.
        QCOMPARE(others(), before);
    }

    // What an interrupted save of the game's own left behind is cleared by the
    // next save in that folder; anything else of that name is not.
    void onlythegamesleftoversgo_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("removed");
        QTest::newRow("the game's new file") << "file" << true;
        QTest::newRow("a folder of that name") << "folder" << false;
        QTest::newRow("a link of that name") << "link" << false;
        QTest::newRow("a named pipe of that name") << "pipe" << false;
        QTest::newRow("a file with a second name") << "hard link" << false;
        QTest::newRow("someone else's file") << "other's" << false;
    }
    void onlythegamesleftoversgo()
    {
        QFETCH(QString, kind);
        QFETCH(bool, removed);
        // Sixteen lower-case hex digits between the prefix and .part. The rows vary only what
        // stands under this name, not the name.
        const QString leftover = at(QStringLiteral(".zembrolt-save-00c0ffee12345678.part"));
        const QString outside = at(QStringLiteral("outside/kept"));
        QVERIFY(makefile(outside, "kept"));
        if (kind == QLatin1String("file") || kind == QLatin1String("hard link") || kind == QLatin1String("other's"))
            QVERIFY(makefile(leftover, " 2 \r\n 5 \r\nKi"));
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(leftover));
        // The link leads to a file with known bytes, so a clean-up that went through the link
        // would show in the check of outside below.
        if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(outside, leftover));
        if (kind == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(leftover).constData(), 0600), 0);
        // The second name raises the file's link count to 2, though it is still a regular file of
        // the player's.
        if (kind == QLatin1String("hard link"))
            QCOMPARE(::link(QFile::encodeName(leftover).constData(), QFile::encodeName(at("second")).constData()), 0);
        if (kind == QLatin1String("other's")
            && ::chown(QFile::encodeName(leftover).constData(), someoneelse, someoneelse) != 0)
            QSKIP("only root can give a file to someone else here");
        QVERIFY(makefile(at(QStringLiteral("ridezuz.dat")), "old"));
        // An unusual mode on purpose: a file newly made under the common umask of 022 would have
        // 0644, so 0604 afterwards must have been carried over.
        QCOMPARE(::chmod(QFile::encodeName(at(QStringLiteral("ridezuz.dat"))).constData(), 0604), 0);

        save(at(QStringLiteral("ridezuz.dat")), true);
        // exists() follows links and is false for a dangling one, so isSymLink() is asked as well
        // before the entry counts as gone.
        QCOMPARE(!QFileInfo(leftover).exists() && !QFileInfo(leftover).isSymLink(), removed);
        QCOMPARE(contents(outside), QByteArray("kept"));
        // The replaced file keeps the permissions the player gave it.
        struct stat info { };
        QCOMPARE(::stat(QFile::encodeName(at(QStringLiteral("ridezuz.dat"))).constData(), &info), 0);
        // The mask drops the file type: 0100604 becomes 0604.
        QCOMPARE(info.st_mode & 07777, mode_t(0604));
    }

    // A save goes only onto a regular file, reached through links of the
    // player's own; anything else is the save error, with nothing written
    // anywhere.
    void refusedtargets_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a named pipe") << "pipe";
        QTest::newRow("a socket") << "socket";
        QTest::newRow("a device") << "device";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("the player's link to a device") << "link to device";
        QTest::newRow("the player's link to a pipe") << "link to pipe";
        QTest::newRow("the player's link to a folder") << "link to folder";
        QTest::newRow("a link loop") << "loop";
        QTest::newRow("someone else's link to the player's file") << "other's link";
        QTest::newRow("someone else's dangling link") << "other's dangling link";
        QTest::newRow("the player's link to someone else's link") << "link to other's link";
    }
    void refusedtargets()
    {
        QFETCH(QString, kind);
        const QString path = at(QStringLiteral("shared/ridezuz.dat"));
        const QByteArray native = QFile::encodeName(path);
        const QString theirs = at(QStringLiteral("home/letter.txt"));
        // Only a dangling link's target: the test never creates this file, so if it exists
        // afterwards the save made it.
        const QString chosen = at(QStringLiteral("home/planted"));
        QVERIFY(makefile(theirs, "the player's letter"));
        QDir().mkpath(at(QStringLiteral("shared")));
        int sock = -1;
        // lchown changes the owner of the link, where chown would follow it and give away the
        // letter. False means the link could not be made or handed over, and the caller skips the
        // row.
        const auto otherslink = [](const QString& from, const QString& to) {
            if (!QFile::link(to, from))
                return false;
            return ::lchown(QFile::encodeName(from).constData(), someoneelse, someoneelse) == 0;
        };
        if (kind == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        if (kind == QLatin1String("link to pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(at(QStringLiteral("pipe"))).constData(), 0600), 0);
            QVERIFY(QFile::link(at(QStringLiteral("pipe")), path));
        }
        if (kind == QLatin1String("socket"))
            QVERIFY((sock = bindsocket(path)) >= 0);
        if (kind == QLatin1String("device") && ::mknod(native.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP("only root can make a device file here");
        if (kind == QLatin1String("link to device")) {
            // As root, a device of the test's own: a save that went wrong must not
            // replace the system's. Others cannot replace anything in /dev.
            const QString device = at(QStringLiteral("null"));
            // Without the right to make a device the row still runs, against /dev/null, unlike the
            // plain device row, which is skipped.
            const bool own = ::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
            QVERIFY(QFile::link(own ? device : QStringLiteral("/dev/null"), path));
        }
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(path));
        if (kind == QLatin1String("link to folder"))
            QVERIFY(QFile::link(at(QStringLiteral("home")), path));
        // A link's target need not exist when the link is made, so the first can point at the
        // second before that is there.
        if (kind == QLatin1String("loop")) {
            QVERIFY(QFile::link(at(QStringLiteral("shared/loop")), path));
            QVERIFY(QFile::link(path, at(QStringLiteral("shared/loop"))));
        }
        // In the first two kinds the foreign link stands at path itself, leading to the letter or
        // to the absent file. In the third, path is the player's link to shared/theirs, and only
        // that second step belongs to someone else.
        if (kind.startsWith(QLatin1String("other's")) || kind == QLatin1String("link to other's link")) {
            const QString from =
                kind == QLatin1String("link to other's link") ? at(QStringLiteral("shared/theirs")) : path;
            if (!otherslink(from, kind.endsWith(QLatin1String("dangling link")) ? chosen : theirs))
                QSKIP("only root can give a link to someone else here");
            if (from != path)
                QVERIFY(QFile::link(from, path));
        }
        // Taken once the pipe, link or socket is in place, so the obstacle itself must also come
        // through unchanged.
        const QStringList shared = snapshot(at(QStringLiteral("shared")));
        const QStringList home = snapshot(at(QStringLiteral("home")));

        save(path, false);
        QCOMPARE(snapshot(at(QStringLiteral("shared"))), shared);
        QCOMPARE(snapshot(at(QStringLiteral("home"))), home);
        QVERIFY(!QFileInfo::exists(chosen));
        if (sock >= 0)
            ::close(sock);
    }

    // Links the player made are followed, however they name the file.
    void theplayerslinksarefollowed_data()
    {
        QTest::addColumn<QString>("link");    // text of the link at shared/ridezuz.dat
        QTest::addColumn<QString>("lands");   // the file that receives the chicken
        QTest::addColumn<bool>("fileexists"); // the file is there before the save
        QTest::newRow("to a file") << "SCRATCH/home/best.dat"
                                   << "home/best.dat" << true;
        QTest::newRow("relative") << "../home/best.dat"
                                  << "home/best.dat" << true;
        // "second" is relative to shared/, where the test makes a link of that name to
        // home/best.dat.
        QTest::newRow("through a second link") << "second"
                                               << "home/best.dat" << true;
        QTest::newRow("to no file yet") << "../home/new.dat"
                                        << "home/new.dat" << false;
    }
    void theplayerslinksarefollowed()
    {
        QFETCH(QString, link);
        QFETCH(QString, lands);
        QFETCH(bool, fileexists);
        if (fileexists)
            QVERIFY(makefile(at(lands), "old"));
        QDir().mkpath(at(QStringLiteral("shared")));
        QDir().mkpath(at(QStringLiteral("home")));
        QVERIFY(QFile::link(at(QStringLiteral("home/best.dat")), at(QStringLiteral("shared/second"))));
        // The scratch path is known only at run time, so the row carries a placeholder. Texts
        // without it stay relative and are resolved from the link's own folder.
        link.replace(QStringLiteral("SCRATCH"), scratch.path());
        QVERIFY(QFile::link(link, at(QStringLiteral("shared/ridezuz.dat"))));
        save(at(QStringLiteral("shared/ridezuz.dat")), true);
        QVERIFY(holdschicken(at(lands), QStringLiteral("Kiki")));
        // The save must write through the link, not put a regular file in its place.
        QVERIFY(QFileInfo(at(QStringLiteral("shared/ridezuz.dat"))).isSymLink());
        QCOMPARE(QDir(at(QStringLiteral("home"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QFileInfo(lands).fileName()});
    }

    // Every link on the way to the file, not only the last name, is followed
    // only when the player made it: someone else's link to a folder anywhere
    // on the path is the save error, with nothing written where it leads.
    void linksontheway_data()
    {
        QTest::addColumn<QString>("path");  // the path saved to; "theirs" and "mine" are links to home/
        QTest::addColumn<QString>("lands"); // the file that receives the chicken, or empty for the save error
        QTest::newRow("the player's link to a folder") << "shared/mine/best.dat"
                                                       << "home/best.dat";
        QTest::newRow("the player's link, then a folder up and down") << "shared/mine/kept/../best.dat"
                                                                      << "home/best.dat";
        QTest::newRow("folders up and down, no link") << "shared/./kept/../../home/best.dat"
                                                      << "home/best.dat";
        QTest::newRow("someone else's link to a folder") << "shared/theirs/best.dat" << QString();
        QTest::newRow("someone else's link, two folders up the way") << "shared/theirs/kept/best.dat" << QString();
        QTest::newRow("the player's link to someone else's link") << "shared/tothem/best.dat" << QString();
        QTest::newRow("someone else's link to the player's file's folder, left by ..")
            << "shared/theirs/../home/best.dat" << QString();
    }
    void linksontheway()
    {
        QFETCH(QString, path);
        QFETCH(QString, lands);
        QVERIFY(makefile(at(QStringLiteral("home/best.dat")), "the player's best"));
        QVERIFY(makefile(at(QStringLiteral("home/kept/best.dat")), "kept"));
        QVERIFY(makefile(at(QStringLiteral("shared/kept/note")), "shared"));
        QVERIFY(QFile::link(at(QStringLiteral("home")), at(QStringLiteral("shared/mine"))));
        QVERIFY(QFile::link(at(QStringLiteral("home")), at(QStringLiteral("shared/theirs"))));
        QVERIFY(QFile::link(at(QStringLiteral("shared/theirs")), at(QStringLiteral("shared/tothem"))));
        if (::lchown(QFile::encodeName(at(QStringLiteral("shared/theirs"))).constData(), someoneelse, someoneelse) != 0)
            QSKIP("only root can give a link to someone else here");
        const QStringList home = snapshot(at(QStringLiteral("home")));
        const QStringList kept = snapshot(at(QStringLiteral("home/kept")));

        save(at(path), !lands.isEmpty());
        if (!lands.isEmpty()) {
            QVERIFY(holdschicken(at(lands), QStringLiteral("Kiki")));
            return;
        }
        QCOMPARE(snapshot(at(QStringLiteral("home"))), home);
        QCOMPARE(snapshot(at(QStringLiteral("home/kept"))), kept);
    }

    // Save Game's folder and file are the player's alone whatever the umask;
    // an export takes the umask's permissions, or those of the player's own
    // old file, never those of someone else's file it replaces.
    void permissions_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("old"); // the old file at the target: "none", "player's 0640", "someone else's 06777"
        QTest::addColumn<int>("mode");
        QTest::newRow("Save Game, the first time") << "mnusave"
                                                   << "none" << 0600;
        QTest::newRow("Save Game over an open file") << "mnusave"
                                                     << "player's 0644" << 0600;
        QTest::newRow("Export onto a new file") << "mnuexport"
                                                << "none" << 0666;
        QTest::newRow("Export over the player's own file") << "mnuexport"
                                                           << "player's 0640" << 0640;
        QTest::newRow("Export over someone else's open file") << "mnuexport"
                                                              << "someone else's 06777" << 0666;
    }
    void permissions()
    {
        QFETCH(QString, command);
        QFETCH(QString, old);
        QFETCH(int, mode);
        frmtitle title;
        givechicken(QStringLiteral("Kiki")); // the main window starts locked
        const bool saving = command == QLatin1String("mnusave");
        const QString path = saving ? QDir(scripted().player).filePath(QStringLiteral("ridezuz.dat"))
                                    : at(QStringLiteral("open/ridezuz.dat"));
        const QByteArray native = QFile::encodeName(path);
        QVERIFY(QDir().mkpath(at(QStringLiteral("open"))));
        if (old != QLatin1String("none")) {
            QVERIFY(makefile(path, "old"));
            QCOMPARE(::chmod(native.constData(), old.section(QLatin1Char(' '), -1).toUInt(nullptr, 8)), 0);
        }
        if (old.startsWith(QLatin1String("someone else's"))
            && ::chown(native.constData(), someoneelse, someoneelse) != 0)
            QSKIP("only root can give a file to someone else here");
        const mode_t umask = ::umask(0); // nothing masked: what the game sets is what shows

        scripted().answer(Answer::yes);
        if (!saving)
            scripted().choose(path);
        scripted().answer(Answer::ok, QStringLiteral("Ridezuz Saved"));
        menus::item(command)->trigger();
        ::umask(umask);
        QCOMPARE(scripted().events.value(scripted().events.size() - 1), savedbox);
        struct stat info { };
        QCOMPARE(::stat(native.constData(), &info), 0);
        QCOMPARE(int(info.st_mode & 07777), mode);
        QCOMPARE(info.st_uid, ::geteuid());
        if (saving) { // and the game's folder, made now or left open by an earlier version
            QCOMPARE(::stat(QFile::encodeName(scripted().player).constData(), &info), 0);
            QCOMPARE(int(info.st_mode & 07777), 0700);
        }
    }

    // A name as long as the file system takes is saved, and loads back.
    void longnames_data()
    {
        QTest::addColumn<QString>("name");
        // The ending takes four bytes, so 255 is 251 letters and ".dat". Even the shortest name
        // has no room for a seven-byte ending such as ".Ab3xYz": 249 and 7 make 256.
        for (int bytes = 249; bytes <= 255; ++bytes)
            QTest::addRow("%d bytes", bytes) << QString(bytes - 4, u'n') + QStringLiteral(".dat");
        // 127 letters of two bytes in UTF-8 and one blank make 255 bytes but only 128 characters,
        // which tells a limit in bytes from one in characters. The blank at the end would show any
        // trimming.
        QTest::newRow("255 bytes of two-byte letters and a blank") << QString(127, QChar(0xE9)) + QStringLiteral(" ");
    }
    void longnames()
    {
        QFETCH(QString, name);
        QVERIFY(QFile::encodeName(name).size() <= 255);
        const QString path = at(name);
        save(path, true);
        // A single entry with exactly this name: nothing shortened, nothing left over.
        QCOMPARE(QDir(scratch.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{name});
        save(path, true); // over the old one too
        // Clears the chicken in memory, so the name compared below cannot be the one init() gave.
        // save() has left mods.gamepath on this file.
        mods.ridezuz = Ridezuz();
        loadchicken();
        QCOMPARE(mods.ridezuz.name, QStringLiteral("Kiki"));
    }
};

ZEMBROLT_TEST_MAIN(SaveTargetTest)
#include "test_savetarget.moc"
