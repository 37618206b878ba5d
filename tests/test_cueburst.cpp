// Cues as a fight at speed 100 plays them, on every system the game runs on
// (under Wine for the Windows build): a burst of cues handed over from the
// game's thread never holds it up, so a gauge's 10 ms clock keeps ticking, and
// once the last cue and its tail have played out no output is left open. An
// output that is not there at first is found once it comes.

#include "harness.h"

#include "platform/cueplayer.h"
#include "platform/waveloader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <QtMath>

#include <algorithm>

#ifdef Q_OS_WIN
#include <windows.h>

#include <mmsystem.h>
#endif

namespace {

// A tone of this length, as the wave loader gives a cue.
QByteArray tone(int ms)
{
    QByteArray samples(cuerate * ms / 1000 * 2, Qt::Uninitialized);
    auto* sample = reinterpret_cast<qint16*>(samples.data());
    for (int index = 0; index < samples.size() / 2; ++index)
        sample[index] = qint16(8000 * qSin(index * 2 * M_PI * 440 / cuerate));
    return samples;
}

// Whether the run has an output the cues should reach: the one the tests
// choose on Linux, a wave-out device the system lists on Windows.
bool outputthere()
{
#ifdef Q_OS_WIN
    return waveOutGetNumDevs() > 0;
#else
    return qEnvironmentVariableIsSet("ZEMBROLT_AUDIO");
#endif
}

} // namespace

class CueBurstTest : public QObject {
    Q_OBJECT

private slots:
    void burstofcues()
    {
        CuePlayer player;
        const QByteArray cue = tone(300);
        QElapsedTimer clock;
        clock.start();
        // The gauge's clock, and a cue every 50 ms (both sides' blows at speed 100).
        QTimer gauge;
        gauge.setTimerType(Qt::PreciseTimer);
        gauge.setInterval(10);
        qint64 lastick = 0;
        qint64 longestgap = 0;
        int ticks = 0;
        connect(&gauge, &QTimer::timeout, [&] {
            const qint64 now = clock.elapsed();
            if (ticks++ > 0)
                longestgap = std::max(longestgap, now - lastick);
            lastick = now;
        });
        QTimer blows;
        blows.setInterval(50);
        qint64 longestcall = 0;
        quint64 given = 0;
        connect(&blows, &QTimer::timeout, [&] {
            QElapsedTimer call;
            call.start();
            player.play(cue);
            ++given;
            longestcall = std::max(longestcall, call.nsecsElapsed());
        });
        gauge.start();
        blows.start();
        QTest::qWait(2000);
        blows.stop();
        gauge.stop();
        // Handing a cue over takes no time worth a tick: the sound system is
        // never waited on from the game's thread.
        QVERIFY2(longestcall < 2000000, qPrintable(QStringLiteral("a play call took %1 us").arg(longestcall / 1000)));
        // The clock ticked on: no tick came much later than the one before
        // (on a shared machine a tick can be a few ms late; a device opened or
        // closed on the game's thread holds it up for tens).
        QVERIFY2(longestgap < 40,
                 qPrintable(QStringLiteral("a gauge tick came %1 ms after the one before").arg(longestgap)));
        QVERIFY2(ticks > 100, qPrintable(QString::number(ticks)));
        // The last cue plays out, then its tail, then the output closes.
        QTRY_VERIFY_WITH_TIMEOUT(!player.sounding(), 2000);
        if (player.started() == 0 && !outputthere()) {
            qWarning("no output took the cues: the run had no audio device");
            return;
        }
        // Each cue woke the player at once and stopped the one sounding: only
        // a cue given while the player was still opening the output may be
        // passed over for the next.
        QVERIFY2(player.started() + 1 >= given,
                 qPrintable(QStringLiteral("%1 of %2 cues sounded").arg(player.started()).arg(given)));
    }

#ifndef Q_OS_WIN
    // A fight's cues go on while no output will open (the cues are sent to a
    // file in a folder not made yet); once there is one, a cue soon reaches it,
    // and the output closes after it as ever.
    void outputthatcomeslater()
    {
        QTemporaryDir scratch;
        const QString folder = scratch.filePath(QStringLiteral("later"));
        const QByteArray chosen = qgetenv("ZEMBROLT_AUDIO");
        qputenv("ZEMBROLT_AUDIO", QFile::encodeName(folder + QStringLiteral("/sounded.raw")));
        CuePlayer player;
        qputenv("ZEMBROLT_AUDIO", chosen);
        const QByteArray cue = tone(30);
        for (int blow = 0; blow < 5; ++blow) {
            player.play(cue);
            QTest::qWait(50);
        }
        QCOMPARE(player.started(), quint64(0));
        QVERIFY(QDir().mkpath(folder));
        QElapsedTimer clock;
        clock.start();
        while (player.started() == 0 && clock.elapsed() < 3000) {
            player.play(cue);
            QTest::qWait(50);
        }
        QVERIFY2(player.started() > 0, "no cue reached the output that came");
        QTRY_VERIFY_WITH_TIMEOUT(!player.sounding(), 2000);
        QVERIFY(QFile(folder + QStringLiteral("/sounded.raw")).size() > 0);
    }
#endif
};

ZEMBROLT_TEST_MAIN(CueBurstTest)
#include "test_cueburst.moc"
