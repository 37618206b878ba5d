#include "windows/title/commands.h"

#include "core/cues.h"
#include "core/mods.h"
#include "core/rules.h"
#include "core/subs.h"
#include "platform/platform.h"
#include "windows/training/frmprogress.h"

#include <QCoreApplication>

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
    //: The yes/no boxes of the Train menu, then the box when the training worked and its title.
    {"mnurocks", QT_TRANSLATE_NOOP("training", "Are you sure you want to throw rocks at your chicken?"), 2, 2, 1,
     QT_TRANSLATE_NOOP("training", "Your chicken knows who's boss."), QT_TRANSLATE_NOOP("training", "Behavior Up")},
    {"mnukick", QT_TRANSLATE_NOOP("training", "Are you sure you want to punch/kick your chicken?"), 3, 5, 3,
     QT_TRANSLATE_NOOP("training", "Your chicken knows who's boss."), QT_TRANSLATE_NOOP("training", "Behavior Up")},
    //: "whos" is the game's own typo after Whip; translate it as the other trainings' "who's boss".
    {"mnuwhip", QT_TRANSLATE_NOOP("training", "Are you sure you want to whip your chicken?"), 4, 10, 7,
     QT_TRANSLATE_NOOP("training", "Your chicken knows whos boss."), QT_TRANSLATE_NOOP("training", "Behavior Up")},
    //: "Ridezuz" is the game's own word for the chicken.
    {"mnutorture", QT_TRANSLATE_NOOP("training", "Are you sure you want to torture your chicken?"), 5, 25, 20,
     QT_TRANSLATE_NOOP("training", "Your chicken knows who's boss."),
     QT_TRANSLATE_NOOP("training", "Ridezuz Behavior Up")},
};

void train(const Training& training)
{
    if (!ask(QCoreApplication::translate("training", training.prompt),
             QCoreApplication::translate("training", "Are you sure?")))
        return;
    playselect();
    runtraining(training.sweeps);
    // The effect comes only once the window has gone; three times in four it works.
    const int roll = rndint(1, 100);
    Ridezuz& r = mods.ridezuz;
    r.hp = clamp16(r.hp - training.loss);
    //: A box after every training, whether it worked or not: it cost hit points.
    tell(QCoreApplication::translate("training", "You hit your chicken!  Now he's hurt."),
         //: The title of that box ("HP" hit points).
         QCoreApplication::translate("training", "Ridezuz HP Down"));
    if (roll > 25) {
        r.behavior = clamp16(r.behavior + training.gain);
        tell(QCoreApplication::translate("training", training.success),
             QCoreApplication::translate("training", training.successtitle));
    }
    checkstats();
}

} // namespace

CommandRows trainingcommands()
{
    CommandRows rows;
    addcommands(rows, trainings, train);
    return rows;
}
