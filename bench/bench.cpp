// Measures what a player feels: the pace of the fight's gauges and of the
// training window, the CPU a fight and an idle main window cost, the memory of
// a session beside a bare window, and how long playing a cue holds up a handler.
// Each measurement is one mode; bench/run.sh runs them and prints the table.

#include "core/cues.h"
#include "core/mods.h"
#include "core/rules.h"
#include "core/subs.h"
#include "platform/qtplatform.h"
#include "windows/fight/frmfight.h"
#include "windows/status/frmstatus.h"
#include "windows/title/frmtitle.h"
#include "windows/training/frmprogress.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

void runfor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

double cpuseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

long peakkib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// A chicken that can never land a blow against an opponent that can never land
// one either: the match runs on until the bench closes the window.
void endlessmatch(qint16 speed)
{
    Ridezuz& r = mods.ridezuz;
    r.name = QStringLiteral("Bench");
    r.attack = 1;
    r.defense = 100;
    r.speed = speed;
    r.behavior = 100;
    r.hp = r.maxhp = 999;
    Opponent& o = mods.opponent;
    o.name = QStringLiteral("Dummy");
    o.attack = 1;
    o.defense = 100;
    o.speed = speed;
    o.behavior = 100;
    o.hp = 30000;
    o.portrait = 2;
    mods.tournament = Tournament::city;
    mods.autofight = 1;
}

struct Pace {
    double mean;
    double p99late;
};

Pace pace(const std::vector<qint64>& stamps, double nominal)
{
    std::vector<double> gaps;
    for (size_t i = 1; i < stamps.size(); ++i)
        gaps.push_back((stamps[i] - stamps[i - 1]) / 1e6);
    if (gaps.empty())
        return {0, 0};
    double sum = 0;
    std::vector<double> late;
    for (double g : gaps) {
        sum += g;
        late.push_back(g - nominal);
    }
    std::sort(late.begin(), late.end());
    return {sum / gaps.size(), late[std::min(late.size() - 1, size_t(late.size() * 0.99))]};
}

void gaugepace(qint16 speed, int ms)
{
    endlessmatch(speed);
    frmfight fight;
    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> stamps;
    QObject::connect(fight.tmr2, &QTimer::timeout, [&] { stamps.push_back(clock.nsecsElapsed()); });
    fight.show();
    runfor(ms);
    const double nominal = (101 - speed) * 10.0;
    const Pace p = pace(stamps, nominal);
    std::printf("gauge timer, speed %d\t%.1f ms nominal\t%.2f ms mean\t%.2f ms p99 late\n", speed, nominal, p.mean,
                p.p99late);
    fight.tmr1->stop();
    fight.tmr2->stop();
}

void training(qint16 sweeps)
{
    mods.trainingcycles = sweeps;
    frmprogress window;
    QElapsedTimer clock;
    std::vector<qint64> stamps;
    QObject::connect(window.Timer1, &QTimer::timeout, [&] { stamps.push_back(clock.nsecsElapsed()); });
    clock.start();
    platform().showmodal(&window);
    const double total = clock.nsecsElapsed() / 1e9;
    const Pace p = pace(stamps, 50.0);
    std::printf("training window, %d sweeps\t%.2f s nominal\t%.3f s\t%.2f ms mean tick, %.2f ms p99 late\n", sweeps,
                sweeps * 11 * 0.05, total, p.mean, p.p99late);
}

void fightcpu(int ms)
{
    endlessmatch(100);
    frmfight fight;
    fight.show();
    runfor(300);
    const double before = cpuseconds();
    runfor(ms);
    const double used = cpuseconds() - before;
    std::printf("CPU, auto match at speed 100\t%.2f s per minute\n", used * 60000.0 / ms);
    fight.tmr1->stop();
    fight.tmr2->stop();
}

void idlecpu(int ms)
{
    frmtitle title;
    title.show();
    runfor(300);
    const double before = cpuseconds();
    runfor(ms);
    std::printf("CPU, idle main window\t%.3f s per minute\n", (cpuseconds() - before) * 60000.0 / ms);
}

// A session: the main window, a chicken and its status card, then a fight.
void sessionmemory()
{
    frmtitle title;
    title.show();
    runfor(500);
    endlessmatch(100);
    mods.ridezuz.portrait = 5;
    mods.ridezuz.points = 7;
    unlockmenus();
    {
        frmstatus status;
        status.show();
        runfor(500);
    }
    {
        frmfight fight;
        fight.show();
        runfor(3000);
        fight.tmr1->stop();
        fight.tmr2->stop();
    }
    std::printf("peak memory, session\t%ld KiB\n", peakkib());
}

void floormemory()
{
    QWidget window;
    window.resize(302, 120);
    window.show();
    runfor(1000);
    std::printf("peak memory, bare Qt window\t%ld KiB\n", peakkib());
}

void cuelatency(QtPlatform& qt)
{
    apppath();
    const QString cue = mods.gamepath + QStringLiteral("2.wav");
    std::vector<double> times;
    QElapsedTimer clock;
    for (int i = 0; i < 500; ++i) {
        clock.start();
        qt.playwave(cue);
        times.push_back(clock.nsecsElapsed() / 1e3);
        if (i % 50 == 0)
            runfor(5);
    }
    std::sort(times.begin(), times.end());
    std::printf("cue play call\t%.1f us median\t%.1f us p99\n", times[times.size() / 2], times[times.size() * 99 / 100]);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QtPlatform qt;
    setplatform(&qt);
    const QString mode = argc > 1 ? QString::fromLatin1(argv[1]) : QString();
    if (mode != QLatin1String("floor"))
        qt.preloadsounds(cuefiles());

    if (mode == QLatin1String("pace")) {
        gaugepace(100, 5000);
        gaugepace(50, 15000);
        gaugepace(1, 20000);
    } else if (mode == QLatin1String("training")) {
        training(2);
        training(10);
    } else if (mode == QLatin1String("fightcpu")) {
        fightcpu(30000);
    } else if (mode == QLatin1String("idlecpu")) {
        idlecpu(30000);
    } else if (mode == QLatin1String("session")) {
        sessionmemory();
    } else if (mode == QLatin1String("floor")) {
        floormemory();
    } else if (mode == QLatin1String("cue")) {
        cuelatency(qt);
    } else {
        std::fprintf(stderr, "usage: zembrolt_bench pace|training|fightcpu|idlecpu|session|floor|cue\n");
        return 2;
    }
    std::fflush(stdout);
    std::_Exit(0);
}
