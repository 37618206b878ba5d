/*
 * Trades the chicken's hit points for behavior. Each row of the table becomes a command that asks,
 * runs the training window for the row's sweeps, takes the loss in any case and adds the gain only
 * on a good roll.
 */
#include "windows/title/commands.h"

#include "core/cues.h"
#include "core/mods.h"
#include "core/rules.h"
#include "core/subs.h"
#include "platform/platform.h"
#include "windows/training/frmprogress.h"

namespace {

struct Training {
    const char* item;
    const char* prompt;
    qint16 sweeps; // how long the training window runs
    qint16 loss;   // hit points it costs
    qint16 gain;   // behavior it brings when it works
    const char* success;
    const char* successtitle;
};

constexpr Training trainings[4] = {
    {"mnurocks", "Are you sure you want to throw rocks at your chicken?", 2, 2, 1, "Your chicken knows who's boss.",
     "Behavior Up"},
    {"mnukick", "Are you sure you want to punch/kick your chicken?", 3, 5, 3, "Your chicken knows who's boss.",
     "Behavior Up"},
    {"mnuwhip", "Are you sure you want to whip your chicken?", 4, 10, 7, "Your chicken knows whos boss.",
     "Behavior Up"},
    {"mnutorture", "Are you sure you want to torture your chicken?", 5, 25, 20, "Your chicken knows who's boss.",
     "Ridezuz Behavior Up"},
};

void train(const Training& training)
{
    if (!ask(QString::fromLatin1(training.prompt), QStringLiteral("Are you sure?")))
        return;
    playselect();
    runtraining(training.sweeps);
    // The effect comes only once the window has gone; three times in four it works.
    const int roll = rndint(1, 100);
    Ridezuz& r = mods.ridezuz;
    // The loss can exceed what is left: a chicken with 5 hit points that is whipped stands at -5
    // until checkstats() runs.
    r.hp = clamp16(r.hp - training.loss);
    tell(QStringLiteral("You hit your chicken!  Now he's hurt."), QStringLiteral("Ridezuz HP Down"));
    // For torture, a roll of 26 adds 20 behavior and a roll of 25 adds none; the 25 hit points are
    // gone either way.
    if (roll > 25) {
        r.behavior = clamp16(r.behavior + training.gain);
        tell(QString::fromLatin1(training.success), QString::fromLatin1(training.successtitle));
    }
    // Called even when the training failed, since the loss alone has changed the stats.
    checkstats();
}

} // namespace

CommandRows trainingcommands()
{
    CommandRows rows;
    addcommands(rows, trainings, train);
    return rows;
}
