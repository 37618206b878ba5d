// The Windows forms of the platform's services: the single-copy lock, the
// chicken file on disk, and the folder Export and Import propose.

#include "persist/diskfile.h"
#include "platform/desktop.h"
#include "platform/instancelock.h"
#include "platform/qtplatform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <windows.h>

namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

bool writefile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList entries(const QTemporaryDir& folder)
{
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

class WindowsPlatformTest : public QObject {
    Q_OBJECT

private slots:
    void secondcopyfindsthelock()
    {
        QtPlatform first;
        QVERIFY(!first.anotherinstance());
        QVERIFY(!first.anotherinstance()); // the splash after About is not a second copy
        {
            QtPlatform second;
            QVERIFY(second.anotherinstance());
        }
        QVERIFY(!first.anotherinstance());
    }

    // A lock goes with the copy that held it, and each folder has its own.
    void lockendswithitsholder()
    {
        QTemporaryDir one;
        QTemporaryDir two;
        {
            InstanceLock held;
            QCOMPARE(held.take(one.path()), InstanceLock::Outcome::taken);
            InstanceLock again;
            QCOMPARE(again.take(one.path()), InstanceLock::Outcome::heldbyanother);
            QCOMPARE(again.take(one.path().toUpper()), InstanceLock::Outcome::heldbyanother);
            InstanceLock other;
            QCOMPARE(other.take(two.path()), InstanceLock::Outcome::taken);
        }
        InstanceLock next;
        QCOMPARE(next.take(one.path()), InstanceLock::Outcome::taken);
        QCOMPARE(entries(one), QStringList()); // nothing is left on the disk
    }

    void saveputsthewholefileinplace()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("ridezuz.dat"));
        QVERIFY(replacefile(path, "first\r\n"));
        QCOMPARE(contents(path), QByteArray("first\r\n"));
        QVERIFY(replacefile(path, "second, longer\r\n"));
        QCOMPARE(contents(path), QByteArray("second, longer\r\n"));
        QCOMPARE(entries(folder), QStringList{QStringLiteral("ridezuz.dat")});
    }

    // What a save killed half way leaves is cleared by the next save; files of
    // the player's that look alike are not touched.
    void leftoverofakilledsaveiscleared()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("ridezuz.dat"));
        QVERIFY(writefile(folder.filePath(QStringLiteral(".zembrolt-save-00000000deadbeef.part")), "half a chick"));
        QVERIFY(writefile(folder.filePath(QStringLiteral(".zembrolt-save-0123456789abcdef.part")), "half a chick"));
        const QStringList own = {QStringLiteral("ridezuz.dat.backup"), QStringLiteral("ridezuz.dat.zembrolt-saving"),
                                 QStringLiteral(".zembrolt-save-mine.part"),
                                 QStringLiteral(".zembrolt-save-00000000deadbeef.part.txt")};
        for (const QString& name : own)
            QVERIFY(writefile(folder.filePath(name), "mine"));
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral(".zembrolt-save-1111111111111111.part")));
        QVERIFY(replacefile(path, "whole\r\n"));
        QCOMPARE(contents(path), QByteArray("whole\r\n"));
        QStringList expected =
            own + QStringList{QStringLiteral("ridezuz.dat"), QStringLiteral(".zembrolt-save-1111111111111111.part")};
        expected.sort(Qt::CaseInsensitive);
        QStringList found = entries(folder);
        found.sort(Qt::CaseInsensitive);
        QCOMPARE(found, expected);
    }

    // A name as long as the disk allows is saved and read like any other: the
    // new file's name beside it does not grow with it.
    void longnames_data()
    {
        QTest::addColumn<int>("length");
        for (const int length : {200, 240, 250, 255})
            QTest::newRow(qPrintable(QString::number(length))) << length;
    }
    void longnames()
    {
        QFETCH(int, length);
        QTemporaryDir folder;
        const QString name = QString(length - 4, u'k') + QStringLiteral(".dat");
        const QString path = folder.filePath(name);
        QVERIFY(replacefile(path, "first\r\n"));
        QVERIFY(replacefile(path, "second\r\n"));
        QCOMPARE(entries(folder), QStringList{name});
        QFile file;
        QVERIFY(openregularfile(path, file));
        QCOMPARE(file.readAll(), QByteArray("second\r\n"));
    }

    // A save that cannot be put in place is the save error; the old file stays
    // as it was and nothing new is left beside it.
    void failedsavekeepstheoldfile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("ridezuz.dat"));
        QVERIFY(writefile(path, "old\r\n"));
        QVERIFY(SetFileAttributesW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()),
                                   FILE_ATTRIBUTE_READONLY));
        QVERIFY(!replacefile(path, "new\r\n"));
        SetFileAttributesW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()),
                           FILE_ATTRIBUTE_NORMAL);
        QCOMPARE(contents(path), QByteArray("old\r\n"));
        QCOMPARE(entries(folder), QStringList{QStringLiteral("ridezuz.dat")});

        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("chickens")));
        QVERIFY(!replacefile(folder.filePath(QStringLiteral("chickens")), "new\r\n"));
        QVERIFY(!replacefile(folder.filePath(QStringLiteral("missing/ridezuz.dat")), "new\r\n"));
    }

    // Names Windows gives to devices, in any folder, and the device and pipe
    // namespaces: never read, never written, and at once.
    void devicesandfolders_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("CON") << QStringLiteral("CON");
        QTest::newRow("nul in lower case") << QStringLiteral("nul");
        QTest::newRow("COM1") << QStringLiteral("COM1");
        QTest::newRow("LPT1 with an extension") << QStringLiteral("LPT1.dat");
        QTest::newRow("COM with a superscript one") << QStringLiteral("COM\u00b9");
        QTest::newRow("com with a superscript two") << QStringLiteral("com\u00b2");
        QTest::newRow("LPT with a superscript three and an extension") << QStringLiteral("LPT\u00b3.dat");
        QTest::newRow("con.dat") << QStringLiteral("con.dat");
        QTest::newRow("AUX with a colon") << QStringLiteral("AUX:");
        QTest::newRow("CONIN$") << QStringLiteral("CONIN$");
        QTest::newRow("the device namespace") << QStringLiteral("\\\\.\\NUL");
        QTest::newRow("a folder") << QStringLiteral("chickens");
    }
    void devicesandfolders()
    {
        QFETCH(QString, name);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("chickens")));
        const QString path = name.startsWith(QLatin1Char('\\')) ? name : folder.filePath(name);
        QFile file;
        QVERIFY(!openregularfile(path, file));
        QVERIFY(!file.isOpen());
        QVERIFY(!replacefile(path, "chicken\r\n"));
        QCOMPARE(entries(folder), QStringList{QStringLiteral("chickens")});
    }

    // A named pipe waiting for a client is refused without waiting on it.
    void pipeisrefused()
    {
        const QString name = QStringLiteral("\\\\.\\pipe\\zembrolt-test-") + QString::number(GetCurrentProcessId());
        HANDLE pipe = CreateNamedPipeW(reinterpret_cast<const wchar_t*>(name.utf16()), PIPE_ACCESS_DUPLEX,
                                       PIPE_TYPE_BYTE | PIPE_WAIT, 1, 512, 512, 0, nullptr);
        QVERIFY(pipe != INVALID_HANDLE_VALUE);
        QFile file;
        QVERIFY(!openregularfile(name, file));
        QVERIFY(!openregularfile(QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')), file));
        CloseHandle(pipe);
    }

    void regularfileisread()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("ridezuz.dat"));
        QVERIFY(writefile(path, "2\r\n5\r\nKiki\r\n"));
        QFile file;
        QVERIFY(openregularfile(path, file));
        QCOMPARE(file.readAll(), QByteArray("2\r\n5\r\nKiki\r\n"));
        QFile none;
        QVERIFY(!openregularfile(folder.filePath(QStringLiteral("missing.dat")), none));
    }

    // A path rooted without its drive (\folder\file, as a data folder named
    // in the environment may be) is read from the drive Qt gives it.
    void pathwithoutdrive()
    {
        const QString program = QCoreApplication::applicationFilePath();
        QVERIFY(program.at(1) == QLatin1Char(':'));
        QFile whole(program);
        QVERIFY(whole.open(QIODevice::ReadOnly));
        QFile file;
        QVERIFY(openregularfile(program.mid(2), file));
        QCOMPARE(file.read(4096), whole.read(4096));
    }

    // Export and Import propose drive A: when there is one, else the first
    // removable drive, else the player's Documents folder.
    void mediafolder_data()
    {
        QTest::addColumn<quint32>("drives");
        QTest::addColumn<QString>("removable"); // the removable drives' letters
        QTest::addColumn<QString>("proposed");
        const auto bit = [](char letter) { return quint32(1) << (letter - 'A'); };
        QTest::newRow("A: and C:") << (bit('A') | bit('C')) << QString() << QStringLiteral("A:/");
        QTest::newRow("A: and a stick on E:")
            << (bit('A') | bit('C') | bit('E')) << QStringLiteral("E") << QStringLiteral("A:/");
        QTest::newRow("sticks on E: and F:")
            << (bit('C') | bit('E') | bit('F')) << QStringLiteral("FE") << QStringLiteral("E:/");
        QTest::newRow("fixed drives only") << (bit('C') | bit('D')) << QString() << QStringLiteral("documents");
        QTest::newRow("a removable letter with no drive")
            << bit('C') << QStringLiteral("G") << QStringLiteral("documents");
    }
    void mediafolder()
    {
        QFETCH(quint32, drives);
        QFETCH(QString, removable);
        QFETCH(QString, proposed);
        const auto isremovable = [&](int drive) { return removable.contains(QChar(u'A' + drive)); };
        QCOMPARE(proposedmediafolder(drives, isremovable, QStringLiteral("documents")), proposed);
    }
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    WindowsPlatformTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_winplatform.moc"
