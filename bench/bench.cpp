// The game's side of the benchmark: each mode runs one part of the game as a
// player meets it and prints what it cost ("name<TAB>value" lines for
// bench/run.sh): the pace of the fight's gauges and of the training window, the
// CPU and wake-ups of a fight (one in which no blow lands, and one in which
// every blow lands) and of an idle main window, the peak memory of a session,
// what each match of a long session costs, and how fast a cue starts.
// Every box is a real one, answered with Return as a player answers it.
//   zembrolt_bench pace <ms> | fight <ms> | landing <ms> | idle <ms> | session | matches <n> | cue <n>
//                  | grabs <folder>

#include "bench/measure.h"
#include "core/cues.h"
#include "core/menus.h"
#include "core/mods.h"
#include "core/rules.h"
#include "core/subs.h"
#include "platform/cueplayer.h"
#include "platform/qtplatform.h"
#include "platform/waveloader.h"
#include "windows/ending/frmend.h"
#include "windows/fight/frmfight.h"
#include "windows/fight/startmatch.h"
#include "windows/fight/turngauge.h"
#include "windows/heldkeys.h"
#include "windows/pictures.h"
#include "windows/portraits/frmpics.h"
#include "windows/splash/frmquennick.h"
#include "windows/status/frmstatus.h"
#include "windows/steadystyle.h"
#include "windows/title/frmtitle.h"
#include "windows/trainer/frmtrainer.h"
#include "windows/training/frmprogress.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using bench::report;
using bench::runfor;

// Answers every message box as it comes on screen with Return (Yes, or OK),
// pressed where a player's key goes: the box's focused button.
class BoxAnswerer : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                QTimer::singleShot(0, box, [box] {
                    QWidget* to = box->focusWidget() ? box->focusWidget() : box;
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
                    QApplication::sendEvent(to, &press);
                    QApplication::sendEvent(to, &release);
                });
            }
        }
        return false;
    }
};

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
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

// A match in which every blow lands, the chicken's and the opponent's, at the
// gauges' fastest: a new text and new hit points at every blow, and hit
// points for several minutes of blows.
void landingmatch()
{
    endlessmatch(100);
    Ridezuz& r = mods.ridezuz;
    r.attack = 20;
    r.defense = 1;
    r.hp = r.maxhp = 30000;
    Opponent& o = mods.opponent;
    o.attack = 20;
    o.defense = 1;
    o.hp = 30000;
}

// How far the mean gap between ticks lies from the nominal interval, in percent.
double drift(const std::vector<qint64>& stamps, double nominal)
{
    if (stamps.size() < 2)
        return 0;
    const double mean = (stamps.back() - stamps.front()) / 1e6 / double(stamps.size() - 1);
    return (mean - nominal) * 100.0 / nominal;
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
    fight.tmr1->stop();
    fight.tmr2->stop();
    std::printf("gauge pace, speed %d, drift %%\t%.3f\n", speed, drift(stamps, (101 - speed) * 10.0));
}

void trainingpace(qint16 sweeps)
{
    mods.trainingcycles = sweeps;
    frmprogress window;
    QElapsedTimer clock;
    std::vector<qint64> stamps;
    QObject::connect(window.Timer1, &QTimer::timeout, [&] { stamps.push_back(clock.nsecsElapsed()); });
    clock.start();
    platform().showmodal(&window);
    std::printf("training pace, %d sweeps, drift %%\t%.3f\n", sweeps, drift(stamps, 50.0));
}

void pace(int ms)
{
    gaugepace(100, ms / 4);
    gaugepace(50, ms);
    trainingpace(std::max(1, ms / 550));
}

void fight(void (*match)(), int ms)
{
    match();
    frmfight window;
    window.show();
    runfor(300);
    bench::measureloop("fight", ms);
    window.tmr1->stop();
    window.tmr2->stop();
}

// The main window after the splash's cue has played out.
void idle(int ms)
{
    frmtitle title;
    title.show();
    apppath();
    platform().playwave(mods.gamepath + QStringLiteral("1.wav"));
    runfor(2500);
    bench::measureloop("idle", ms);
}

// A session: the splash with its cue, the main window, a chicken and its
// status card, then a fight.
void session()
{
    auto* splash = new frmquennick;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();
    runfor(2500); // it closes itself after 2200 ms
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
        frmfight window;
        window.show();
        runfor(3000);
        window.tmr1->stop();
        window.tmr2->stop();
    }
    report("peak memory", bench::peakkib());
}

// City matches one after another, each won with one blow, as a player who
// loaded a chicken and keeps fighting meets them: Tournament, City, Yes, the
// fight on Auto, OK on the win. What each costs, and whether the memory of the
// program's own keeps growing.
void matches(int count)
{
    frmtitle title;
    title.show();
    runfor(500);
    for (int index = 0; index < 16; ++index)
        portraitpicture(index); // the portrait chooser of New Game has drawn the set
    Ridezuz& r = mods.ridezuz;
    r.name = QStringLiteral("Bench");
    r.attack = r.defense = r.speed = 100;
    r.behavior = 100;
    r.hp = r.maxhp = 999;
    r.portrait = 5;
    mods.autofight = 1;
    unlockmenus();
    QAction* city = menus::item(QStringLiteral("mnucity"));
    std::vector<double> cpu;
    std::vector<long> resident;
    for (int match = 0; match < count; ++match) {
        r.hp = 999;
        const double before = bench::cpuseconds();
        city->trigger();
        cpu.push_back((bench::cpuseconds() - before) * 1000.0);
        runfor(50);
        resident.push_back(bench::anonymouskib());
    }
    // The first matches fill the caches of fonts and pictures; growth after
    // them would be a leak.
    const int from = std::min(count, 50) - 1;
    report("match cpu ms", median(cpu));
    report("anonymous after first match kib", resident.front());
    std::printf("growth from match %d kib\t%ld\n", from + 1, resident.back() - resident[from]);
    report("growth per match kib", double(resident.back() - resident[from]) / std::max(1, count - 1 - from));
    for (int match = 25; match <= count; match += 25)
        std::printf("anonymous after match %d kib\t%ld\n", match, resident[match - 1]);
}

// How long after the play call the output takes the cue's first samples.
double firststart(const CuePlayer& player, quint64 before, const QElapsedTimer& clock, qint64 t0)
{
    while (player.started() == before && clock.nsecsElapsed() - t0 < 1000000000LL)
        QThread::usleep(50);
    return (clock.nsecsElapsed() - t0) / 1e6;
}

// A cue after a quiet spell (the output has closed) and one while another is
// sounding (the output is open): how long the play call holds up its handler and
// how soon the output takes the cue's first samples.
void cue(int count)
{
    apppath();
    const QByteArray shortcue = loadwave(mods.gamepath + QStringLiteral("0.wav"));
    const QByteArray longcue = loadwave(mods.gamepath + QStringLiteral("1.wav"));
    CuePlayer player;
    QElapsedTimer clock;
    clock.start();
    for (const bool quiet : {true, false}) {
        std::vector<double> calls;
        std::vector<double> starts;
        for (int i = 0; i < count; ++i) {
            if (quiet) {
                runfor(600);
            } else {
                player.play(longcue);
                runfor(20 + i % 12);
            }
            const quint64 before = player.started();
            const qint64 t0 = clock.nsecsElapsed();
            player.play(shortcue);
            calls.push_back((clock.nsecsElapsed() - t0) / 1e3);
            starts.push_back(firststart(player, before, clock, t0));
        }
        const char* when = quiet ? "after quiet" : "while sounding";
        std::printf("cue call %s us\t%.1f\n", when, median(calls));
        std::printf("cue start %s ms\t%.2f\n", when, median(starts));
    }
}

// What the screen shows of a window once it has been painted.
void grab(QWidget& window, const QString& file)
{
    window.show();
    runfor(300);
    window.screen()->grabWindow(window.winId()).save(file);
}

// Every window, and the fight window at every gauge value, as the screen shows
// them, one PNG each in folder: grabs of two builds must match pixel for pixel.
void grabs(const QString& folder)
{
    const auto file = [&](const QString& name) { return folder + QLatin1Char('/') + name + QStringLiteral(".png"); };
    endlessmatch(100);
    mods.ridezuz.portrait = 5;
    unlockmenus();
    {
        frmquennick splash;
        splash.Timer1->stop();
        grab(splash, file(QStringLiteral("splash")));
    }
    {
        frmtitle title;
        grab(title, file(QStringLiteral("title")));
    }
    {
        frmpics chooser;
        grab(chooser, file(QStringLiteral("portraits")));
    }
    {
        frmstatus status;
        grab(status, file(QStringLiteral("status")));
    }
    {
        frmend ending;
        grab(ending, file(QStringLiteral("ending")));
    }
    {
        frmtrainer trainer;
        grab(trainer, file(QStringLiteral("trainer")));
    }
    {
        frmprogress training;
        training.Timer1->stop();
        training.Timer2->stop();
        grab(training, file(QStringLiteral("training")));
    }
    frmfight window;
    window.tmr1->stop();
    window.tmr2->stop();
    grab(window, file(QStringLiteral("fight")));
    for (int value = 1; value <= 10; ++value) {
        window.bar1->setValue(value);
        window.bar2->setValue(11 - value);
        runfor(100);
        window.screen()->grabWindow(window.winId()).save(file(QStringLiteral("fight-%1").arg(value)));
    }
    // A run of blows that land, each after the one before: new texts (one that
    // shrinks its lettering) and new hit points.
    const QString texts[] = {QStringLiteral("Bench does 12 point(s) of damage!"),
                             QStringLiteral("Dummy whacks Bench for 7 point(s)!"),
                             QStringLiteral("Dummy misses."),
                             QStringLiteral("Bench attacks for 19 damage!"),
                             QStringLiteral("Bench whacks Dummy for 3 point(s)! ").repeated(5),
                             QStringLiteral("Dummy's attack has been deflected.")};
    int blow = 0;
    for (const QString& text : texts) {
        mods.ridezuz.hp = qint16(mods.ridezuz.hp - 7 * blow);
        mods.opponent.hp = qint16(mods.opponent.hp - 9990 * blow);
        window.txt->setText(text);
        window.newturn();
        window.tmr1->stop();
        runfor(100);
        window.screen()->grabWindow(window.winId()).save(file(QStringLiteral("blow-%1").arg(++blow)));
    }
}

} // namespace

int main(int argc, char* argv[])
{
    const std::unique_ptr<QApplication> app = startapplication(argc, argv);
    usesteadystyle();
    QApplication::setQuitOnLastWindowClosed(false);
    const QByteArray mode = argc > 1 ? argv[1] : "";
    const int amount = argc > 2 ? std::atoi(argv[2]) : 0;
    QtPlatform qt;
    setplatform(&qt);
    // The boxes come only in the sessions of matches; every other mode has the
    // application filters the game has once its main window is up, and no more.
    BoxAnswerer answerer;
    if (mode == "session" || mode == "matches")
        app->installEventFilter(&answerer);
    deliverheldkeysaspressed();
    // As the game does once its splash is drawn: every window has the icon.
    QApplication::setWindowIcon(windowicon());
    qt.preloadsounds(cuefiles());

    if (mode == "pace")
        pace(amount);
    else if (mode == "fight")
        fight([] { endlessmatch(100); }, amount);
    else if (mode == "landing")
        fight(landingmatch, amount);
    else if (mode == "idle")
        idle(amount);
    else if (mode == "session")
        session();
    else if (mode == "matches")
        matches(amount);
    else if (mode == "grabs")
        grabs(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("."));
    else if (mode == "cue")
        cue(amount);
    else {
        std::fprintf(stderr, "usage: zembrolt_bench pace <ms> | fight <ms> | landing <ms> | idle <ms> | session | "
                             "matches <n> | cue <n> | grabs <folder>\n");
        return 2;
    }
    std::fflush(stdout);
    std::_Exit(0);
}
