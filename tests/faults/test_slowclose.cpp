// The fight keeps its pace whatever the sound output costs: with an output that
// takes long to close after every cue, no gauge step comes late. The build wraps
// ALSA's close (-Wl,--wrap=snd_pcm_close) so that it sleeps first, as a busy
// sound server can.

#include "core/menus.h"
#include "core/mods.h"
#include "platform/qtplatform.h"
#include "windows/fight/frmfight.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <alsa/asoundlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

constexpr auto closetime = std::chrono::milliseconds(200);
std::atomic<int> closes{0};

// The real platform, with the game's cue files from the source tree.
class SoundingPlatform : public QtPlatform {
public:
    QString datafolder() override { return qEnvironmentVariable("ZEMBROLT_DATA"); }
};

// Runs the event loop as the game does (QTest::qWait would sleep between
// its rounds and make the steps late itself).
void runfor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

extern "C" int __real_snd_pcm_close(snd_pcm_t* pcm);
extern "C" int __wrap_snd_pcm_close(snd_pcm_t* pcm)
{
    std::this_thread::sleep_for(closetime);
    ++closes;
    return __real_snd_pcm_close(pcm);
}

class SlowCloseTest : public QObject {
    Q_OBJECT

private slots:
    // Two fighters at speed 90 (110 ms a step, a turn about every second) who
    // can never hurt each other: every blow plays the block cue, which has
    // played out and closed the output well before the next turn.
    void gaugestepsstayontime_data()
    {
        QTest::addColumn<bool>("sounds");
        QTest::newRow("sounds on") << true;
        QTest::newRow("sounds off") << false;
    }
    void gaugestepsstayontime()
    {
        QFETCH(bool, sounds);
        if (qEnvironmentVariableIsEmpty("ZEMBROLT_DATA"))
            QSKIP("the game's data folder is not known here");
        mods.reset();
        menus::reset();
        menus::item(QStringLiteral("mnusounds"))->setChecked(sounds);
        Ridezuz& r = mods.ridezuz;
        r.name = QStringLiteral("Steady");
        r.attack = 1;
        r.defense = 100;
        r.speed = 90;
        r.behavior = 100;
        r.hp = r.maxhp = 999;
        Opponent& o = mods.opponent;
        o.name = QStringLiteral("Wall");
        o.attack = 1;
        o.defense = 100;
        o.speed = 90;
        o.behavior = 100;
        o.hp = 30000;
        mods.autofight = 1;

        runfor(1000); // what an earlier case played has closed
        const int before = closes;
        frmfight fight;
        QElapsedTimer clock;
        std::vector<qint64> steps[2];
        QObject::connect(fight.tmr1, &QTimer::timeout, [&] { steps[0].push_back(clock.nsecsElapsed()); });
        QObject::connect(fight.tmr2, &QTimer::timeout, [&] { steps[1].push_back(clock.nsecsElapsed()); });
        clock.start();
        fight.show();
        runfor(8000);
        fight.tmr1->stop();
        fight.tmr2->stop();
        const int closed = closes - before;

        // How late each step came after the one before it.
        std::vector<double> late;
        for (const std::vector<qint64>& stamps : steps)
            for (size_t i = 1; i < stamps.size(); ++i)
                late.push_back((stamps[i] - stamps[i - 1]) / 1e6 - 110.0);
        QVERIFY(late.size() > 100);
        std::sort(late.begin(), late.end());
        const double p99 = late[late.size() * 99 / 100];
        const double worst = late.back();
        qInfo("%s: %zu steps, output closed %d times, lateness p99 %.2f ms, worst %.2f ms",
              sounds ? "sounds on" : "sounds off", late.size(), closed, p99, worst);
        if (sounds)
            QVERIFY2(closed >= 4, "the output did not close between the turns");
        else
            QCOMPARE(closed, 0);
        // A close on the game's thread would hold a step back by all of its 200 ms.
        QVERIFY2(worst < 100.0, qPrintable(QString::number(worst)));
    }
};

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    SoundingPlatform platform;
    setplatform(&platform);
    SlowCloseTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_slowclose.moc"
