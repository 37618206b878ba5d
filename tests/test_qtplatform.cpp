// The platform the game really runs on: its random source, its single-copy
// lock and its sound, without any window.

#include "platform/qtplatform.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>

class QtPlatformTest : public QObject {
    Q_OBJECT

private slots:
    // Every draw reseeds from the clock; draws within one tick of it must still
    // be independent, not one value repeated.
    void drawsinoneclocktickdiffer()
    {
        QtPlatform qt;
        QSet<double> seen;
        const double sametime = 43200.25;
        for (int i = 0; i < 1000; ++i) {
            qt.reseed(sametime);
            const double r = qt.random();
            QVERIFY(r >= 0.0 && r < 1.0);
            seen.insert(r);
        }
        QCOMPARE(seen.size(), 1000);
    }

    void drawsareuniform()
    {
        QtPlatform qt;
        int buckets[10] = {};
        for (int i = 0; i < 100000; ++i) {
            qt.reseed(qt.timeofday());
            ++buckets[int(qt.random() * 10)];
        }
        for (int count : buckets)
            QVERIFY2(count > 9500 && count < 10500, qPrintable(QString::number(count)));
    }

    void secondcopyfindsthelock()
    {
        QTemporaryDir runtime;
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        QtPlatform first;
        QVERIFY(!first.anotherinstance());
        QVERIFY(!first.anotherinstance()); // asking again (the splash after About) is not a second copy
        QtPlatform second;
        QVERIFY(second.anotherinstance());
    }

    void missingwaveplaysnothing()
    {
        QtPlatform qt;
        qt.playwave(QStringLiteral("/no/such/folder/2.wav"));
        qt.playwave(QString());
    }

    void timeofdayisinaday()
    {
        QtPlatform qt;
        const double t = qt.timeofday();
        QVERIFY(t >= 0.0 && t < 86400.0);
    }
};

QTEST_GUILESS_MAIN(QtPlatformTest)
#include "test_qtplatform.moc"
