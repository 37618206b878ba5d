// The ending window's name under the trophy: whole when it fits, shortened
// with "…" when it would reach past the window's edges, at every scale.

#include "harness.h"

#include "windows/ending/frmend.h"

#include <QAccessible>
#include <QLabel>

// Builds the ending window once for each name in a table and checks the label that carries it.
// Every row starts from a fresh game, and the chicken gets its name before the window is built.
// The row's flag then decides whether the label must show the name unchanged or cut.
class EndingTest : public QObject {
    Q_OBJECT

private slots:
    void init() { freshgame(); }

    void namefitsunderthetrophy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("whole");
        QTest::newRow("short") << QStringLiteral("Kiki") << true;
        QTest::newRow("20 letters") << QStringLiteral("WWWWWWWWWWWWWWWWWWWW") << true;
        QTest::newRow("51 letters") << QString(51, u'W') << false;
        // Spaces offer places to wrap, yet this name too must come out cut.
        QTest::newRow("51 characters in words")
            << QStringLiteral("MAXIMILIAN WOLFGANG WHITMORE-MCMANUS OF WEST WALES!") << false;
        QTest::newRow("120 letters") << QString(120, u'X') << false;
    }
    void namefitsunderthetrophy()
    {
        QFETCH(QString, name);
        QFETCH(bool, whole);
        givechicken(name);
        frmend ending;
        ending.show();
        const QLabel* label = ending.Label2;
        const QRect room = ending.rect();
        QVERIFY2(
            room.contains(label->geometry()),
            qPrintable(QStringLiteral("%1 px from %2 in %3 px").arg(label->width()).arg(label->x()).arg(room.width())));
        // A label inside the window could still clip its own text, so the text is measured in the
        // label's font.
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width());
        // Chopping one character drops the "…"; what remains must begin the name, as "WWW…" does
        // for 51 W's.
        if (whole)
            QCOMPARE(label->text(), name);
        else
            QVERIFY2(label->text().endsWith(QChar(0x2026)) && name.startsWith(label->text().chopped(1)),
                     qPrintable(label->text()));
        // A screen reader hears the name whole.
        QCOMPARE(label->accessibleName(), QStringLiteral("Trophy won by ") + name);
    }
};

ZEMBROLT_TEST_MAIN(EndingTest)
#include "test_ending.moc"
