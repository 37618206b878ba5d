// Saving when the disk lets the game down: the data or the folder cannot be
// forced to the disk, or the game is killed in the middle of a save. The sync
// calls fail through the preloaded library inject_sync.

#include "harness.h"

#include "persist/savegame.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QString errorsaving = QStringLiteral("box Error | An error has occured saving the file.");
const QString savedbox = QStringLiteral("box Ridezuz Saved | Your chicken has been saved.");

// What a child run of this program does when started with it: save a chicken to
// the path after it, with the sync set to never return, so the parent can kill
// the save half way.
const char* const killedsave = "--killed-save";

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList entries(const QTemporaryDir& folder)
{
    return QDir(folder.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class SaveFaultsTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    QString gamefile() const { return QDir(folder.path()).filePath(QStringLiteral("ridezuz.dat")); }

    // A good save of Kiki: the file a failed save must keep.
    QByteArray goodsave()
    {
        givechicken(QStringLiteral("Kiki"));
        mods.gamepath = gamefile();
        scripted().answer(Answer::ok, QStringLiteral("Ridezuz Saved"));
        savechicken();
        const QByteArray saved = contents(gamefile());
        if (!saved.contains("\r\nKiki\r\n") || !scripted().scriptdone())
            qFatal("the first save did not work");
        scripted().events.clear();
        return saved;
    }

private slots:
    void init()
    {
        freshgame();
        QVERIFY(folder.isValid());
        QDir(folder.path()).removeRecursively();
        QVERIFY(QDir().mkpath(folder.path()));
        qunsetenv("INJECT_SYNC");
    }
    void cleanup()
    {
        qunsetenv("INJECT_SYNC");
        QVERIFY(scripted().scriptdone());
    }

    // Without the library in place every other test here would prove nothing.
    void thefaultsarereallyinjected()
    {
        const int file = ::open(QFile::encodeName(gamefile()).constData(), O_WRONLY | O_CREAT, 0600);
        QVERIFY(file >= 0);
        QCOMPARE(::fdatasync(file), 0);
        qputenv("INJECT_SYNC", "fdatasync");
        const int failed = ::fdatasync(file);
        const int error = errno;
        ::close(file);
        QVERIFY2(failed == -1 && error == EIO, "inject_sync is not preloaded");
    }

    void failedsyncisthesaveerror_data()
    {
        QTest::addColumn<QByteArray>("fault");
        QTest::addColumn<bool>("newfileinplace");
        QTest::newRow("the chicken cannot be forced to the disk") << QByteArray("fdatasync") << false;
        QTest::newRow("the folder cannot be forced to the disk") << QByteArray("fsync") << true;
    }
    void failedsyncisthesaveerror()
    {
        QFETCH(QByteArray, fault);
        QFETCH(bool, newfileinplace);
        const QByteArray previous = goodsave();
        mods.ridezuz.name = QStringLiteral("Rich Hen");
        mods.ridezuz.money = 9000;
        qputenv("INJECT_SYNC", fault);
        scripted().answer(Answer::ok, QStringLiteral("Error"));
        savechicken();
        qunsetenv("INJECT_SYNC");
        QCOMPARE(scripted().events, QStringList({QStringLiteral("busy on"), QStringLiteral("busy off"), errorsaving}));
        QCOMPARE(entries(folder), QStringList{QStringLiteral("ridezuz.dat")});
        // A file whose data never reached the disk never replaces the old one;
        // past the rename, the player still learns the save may not last.
        QCOMPARE(contents(gamefile()) == previous, !newfileinplace);
    }

    // A disk that keeps no permissions (a FAT stick for Export) refuses to
    // set them; the chicken is saved all the same.
    void diskwithoutpermissionssaves()
    {
        goodsave();
        mods.ridezuz.name = QStringLiteral("Fat Hen");
        qputenv("INJECT_SYNC", "fchmod");
        scripted().answer(Answer::ok, QStringLiteral("Ridezuz Saved"));
        savechicken();
        qunsetenv("INJECT_SYNC");
        QCOMPARE(scripted().events.last(), savedbox);
        QVERIFY(contents(gamefile()).contains("\r\nFat Hen\r\n"));
        QCOMPARE(entries(folder), QStringList{QStringLiteral("ridezuz.dat")});
    }

    // A save killed while its new file is written leaves the chicken file as
    // it was and every file of the player's beside it. Where the file system
    // makes files without a name nothing else is left at all; elsewhere the new
    // file is left under a name of the game's own, which the next save clears.
    void killedsavetouchesnothingelse_data()
    {
        QTest::addColumn<bool>("unnamed"); // the file system makes files without a name
        QTest::newRow("files without a name") << true;
        QTest::newRow("named new files only") << false;
    }
    void killedsavetouchesnothingelse()
    {
        QFETCH(bool, unnamed);
        const QByteArray previous = goodsave();
        const QStringList players{"ridezuz.dat.backup", "ridezuz.dat.251224", "ridezuz.dat.mybest",
                                  "ridezuz.dat.XXXXXX", "notes.backup",       "notes.2024v2"};
        for (const QString& name : players) {
            QFile file(QDir(folder.path()).filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(name.toUtf8());
        }
        const QStringList before = entries(folder);

        QTemporaryDir childtemp; // where the child's own scratch folders go, removed with it
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("INJECT_SYNC"), QStringLiteral("stall"));
        if (!unnamed)
            environment.insert(QStringLiteral("INJECT_TMPFILE"), QStringLiteral("fail"));
        environment.insert(QStringLiteral("TMPDIR"), childtemp.path());
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(killedsave), gamefile()});
        QVERIFY(child.waitForStarted());
        // The child stalls once its new file is written: it holds a file of the
        // folder open then. Kill it there.
        const QString opened = QStringLiteral("/proc/%1/fd").arg(child.processId());
        bool stalled = false;
        for (int tries = 0; tries < 300 && !stalled; ++tries) {
            QTest::qWait(50);
            for (const QFileInfo& descriptor : QDir(opened).entryInfoList(QDir::AllEntries | QDir::System))
                stalled = stalled || descriptor.symLinkTarget().startsWith(folder.path() + QLatin1Char('/'));
        }
        child.kill();
        QVERIFY(child.waitForFinished());
        QVERIFY2(stalled, "the killed save never had its new file open");
        QCOMPARE(contents(gamefile()), previous);
        QStringList left = entries(folder);
        for (const QString& name : before)
            QVERIFY2(left.removeOne(name), qPrintable(name));
        if (unnamed) {
            QCOMPARE(left, QStringList());
        } else {
            QCOMPARE(left.size(), 1);
            QVERIFY(
                QRegularExpression(QStringLiteral("^\\.zembrolt-save-[0-9a-f]{16}\\.part$")).match(left[0]).hasMatch());
            QVERIFY(contents(QDir(folder.path()).filePath(left[0])).contains("\r\nKilled Hen\r\n"));
        }
        for (const QString& name : players)
            QCOMPARE(contents(QDir(folder.path()).filePath(name)), name.toUtf8());

        mods.ridezuz.name = QStringLiteral("Next Hen");
        scripted().answer(Answer::ok, QStringLiteral("Ridezuz Saved"));
        savechicken();
        QCOMPARE(scripted().events.last(), savedbox);
        QCOMPARE(entries(folder), before);
        QVERIFY(contents(gamefile()).contains("\r\nNext Hen\r\n"));
        for (const QString& name : players)
            QCOMPARE(contents(QDir(folder.path()).filePath(name)), name.toUtf8());
        // The killed child's own scratch folder lay in childtemp, and goes with it.
        QVERIFY(!QDir(childtemp.path()).entryList({QStringLiteral("test_savefaults-*")}, QDir::Dirs).isEmpty());
    }
};

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Zembrolt"));
    QApplication::setQuitOnLastWindowClosed(false);
    ScriptedPlatform scriptedplatform;
    setplatform(&scriptedplatform);
    if (argc == 3 && std::strcmp(argv[1], killedsave) == 0) {
        mods.ridezuz.name = QStringLiteral("Killed Hen");
        mods.gamepath = QString::fromLocal8Bit(argv[2]);
        savechicken(); // never returns: the sync stalls until the parent kills this run
        return 1;
    }
    SaveFaultsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_savefaults.moc"
