// A name is cleaned the same way wherever the game takes one (New Game, the
// trainer, Load, Import): on one line, without control characters, a
// byte-order mark or half a character, and never longer than a name box holds.
// Whatever way it came in, the chicken then saves and loads back unchanged.

#include "harness.h"

#include "persist/chickenfile.h"
#include "persist/savegame.h"
#include "windows/title/frmtitle.h"
#include "windows/trainer/frmtrainer.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLineEdit>

namespace {

const QString hen = QStringLiteral("\U0001F414");

QString hens(int count)
{
    return hen.repeated(count);
}

// A whole chicken file whose name line holds these bytes.
QByteArray filewithname(const QByteArray& line)
{
    Ridezuz chicken;
    chicken.name = QStringLiteral("@name@");
    chicken.attack = chicken.defense = chicken.speed = 3;
    chicken.behavior = 45;
    chicken.hp = chicken.maxhp = 12;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    writechicken(buffer, chicken, 3, 17);
    QByteArray text = buffer.data();
    return text.replace("@name@", line);
}

} // namespace

class NamesTest : public QObject {
    Q_OBJECT

    QString file() const { return QDir(scripted().folder).filePath(QStringLiteral("names.dat")); }

    // Saves the chicken, spoils its name, loads it again: the name must come back.
    void saveandload()
    {
        const QString name = mods.ridezuz.name;
        mods.gamepath = file();
        scripted().answer(Answer::ok, QStringLiteral("Ridezuz Saved"));
        savechicken();
        mods.ridezuz.name = QStringLiteral("spoilt");
        loadchicken();
        QVERIFY(scripted().scriptdone());
        QCOMPARE(mods.ridezuz.name, name);
        QFile::remove(file());
    }

private slots:
    void init()
    {
        freshgame();
        givechicken();
    }

    // What the player types or pastes into New Game's name box and into the
    // trainer's, which takes 20 units.
    void typed_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("name");    // after New Game
        QTest::addColumn<QString>("trainer"); // after the trainer
        QTest::newRow("line breaks") << "Ki\r\nki\nBr\raw"
                                     << "Ki ki Br aw"
                                     << "Ki ki Br aw";
        QTest::newRow("C0, DEL, C1") << QStringLiteral("K\u0000i\u001b\u0007k\u007fi\u0085\u009b") << "Kiki"
                                     << "Kiki";
        QTest::newRow("byte-order marks") << QStringLiteral("\uFEFFKi\uFEFFki") << "Kiki"
                                          << "Kiki";
        QTest::newRow("lone halves of pairs")
            << QChar(0xD83D) + QStringLiteral("Ki") + QChar(0xDC14) + QStringLiteral("ki") + QChar(0xD83D) << "Kiki"
            << "Kiki";
        QTest::newRow("whole pairs") << QStringLiteral("Kiki ") + hens(3) << QStringLiteral("Kiki ") + hens(3)
                                     << QStringLiteral("Kiki ") + hens(3);
        // The input box keeps 32,767 units; the trainer's box 20.
        QTest::newRow("a box's limit falls inside a pair")
            << QStringLiteral("a") + hens(16384) << QStringLiteral("a") + hens(16383) << QStringLiteral("a") + hens(9);
    }
    void typed()
    {
        QFETCH(QString, given);
        frmtitle title;
        scripted().answer(Answer::yes, QStringLiteral("Start a new chicken?"));
        // What the real input box hands back: no more than it holds.
        scripted().type(given.left(32767), QStringLiteral("Name your chicken"));
        scripted().answer(Answer::yes, QStringLiteral("Is this correct?"));
        menus::item(QStringLiteral("mnunew"))->trigger();
        QTEST(mods.ridezuz.name, "name");
        saveandload();

        mods.ridezuz.name = QStringLiteral("Kiki");
        {
            frmtrainer trainer;
            trainer.Text1->clear();
            trainer.Text1->insert(given);
            scripted().answer(Answer::yes, QStringLiteral("Exit the trainer?"));
            trainer.close();
        }
        QTEST(mods.ridezuz.name, "trainer");
        saveandload();
    }

    // Typing at the trainer box's limit: a character with no room left is not
    // cut in two, and the cursor stays where the typing goes on.
    void trainerboxlimit()
    {
        frmtrainer trainer;
        trainer.Text1->setText(QStringLiteral("a").repeated(19));
        trainer.Text1->insert(hen);
        QCOMPARE(trainer.Text1->text(), QStringLiteral("a").repeated(19));
        trainer.Text1->setText(QStringLiteral("a").repeated(18));
        trainer.Text1->setCursorPosition(0);
        trainer.Text1->insert(hen);
        trainer.Text1->insert(hen);
        QCOMPARE(trainer.Text1->text(), hen + QStringLiteral("a").repeated(18));
        QCOMPARE(trainer.Text1->cursorPosition(), 2);
        scripted().answer(Answer::no, QStringLiteral("Exit the trainer?"));
    }

    // The name line of a file, as Load and Import read it.
    void filed_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("name");
        QTest::newRow("a lone carriage return") << QByteArray("Ki\rki") << "Ki ki";
        QTest::newRow("a carriage return at the end") << QByteArray("Kiki\r") << "Kiki ";
        QTest::newRow("NUL, BEL, ESC, DEL") << QByteArray("K\0i\ak\x1bi\x7f", 9) << "Kiki";
        QTest::newRow("C1 codes in UTF-8") << QByteArray("Ki\xc2\x85ki\xc2\x9b") << "Kiki";
        QTest::newRow("C1 codes of the Western code page")
            << QByteArray("K\xefki\x81\x8d") << QStringLiteral("K\u00efki");
        QTest::newRow("a leading byte-order mark") << QByteArray("\xef\xbb\xbfKiki") << "Kiki";
        QTest::newRow("longer than a name box holds")
            << (QByteArray("a") + hens(16384).toUtf8()) << QStringLiteral("a") + hens(16383);
    }
    void filed()
    {
        QFETCH(QByteArray, line);
        frmtitle title;
        const QString chickenfile = QDir(scripted().player).filePath(QStringLiteral("ridezuz.dat"));
        QDir().mkpath(scripted().player);
        for (const char* item : {"mnuload", "mnuimport"}) {
            QFile written(chickenfile);
            QVERIFY(written.open(QIODevice::WriteOnly | QIODevice::Truncate));
            written.write(filewithname(line));
            written.close();
            mods.ridezuz.name = QStringLiteral("Old Hen");
            scripted().answer(Answer::yes);
            if (qstrcmp(item, "mnuimport") == 0)
                scripted().choose(chickenfile);
            menus::item(QLatin1String(item))->trigger();
            QVERIFY2(scripted().scriptdone(), item);
            QTEST(mods.ridezuz.name, "name");
            saveandload();
        }
        QFile::remove(chickenfile);
    }
};

ZEMBROLT_TEST_MAIN(NamesTest)
#include "test_names.moc"
