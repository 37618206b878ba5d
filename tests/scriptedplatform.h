#pragma once
// A platform for tests: it answers every box from a script given by the test,
// records every box, cue, document and modal window in order, and fails the
// test at once on a box the script did not expect.

#include "platform/platform.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

class QDialog;

class ScriptedPlatform : public Platform {
public:
    ScriptedPlatform();

    struct Box {
        QString prompt;
        QString title;
        Buttons buttons;
        Icon icon;
    };

    // What the game did, in order:
    //   "box <title> | <prompt>"          a message box
    //   "input <title> | <prompt> | <default>"
    //   "savefile <title>", "openfile <title>"
    //   "cue <file name>"                 a wave file started (its name in the game folder)
    //   "open <path>"                     a document handed to the desktop
    //   "modal <objectName>"              a window shown modally
    //   "busy on", "busy off", "end"
    QStringList events;
    QList<Box> boxes;     // every message box with its buttons and icon
    QStringList cuepaths; // the full path of every cue

    // The script, consumed in order by boxes, input boxes and file choices. A
    // non-empty title must match the box's title.
    void answer(Answer reply, const QString& title = QString());
    void type(const QString& text, const QString& title = QString());
    void choose(const QString& path, const QString& title = QString());
    // True when every scripted reply has been used.
    bool scriptdone() const { return replies.isEmpty(); }

    // Random draws handed out in order; when they run out a fixed-seed sequence follows.
    void draw(double r);
    // The next rndint(lo, span) gives value.
    void drawint(int value, int lo, int span);
    // Runs what with only these draws to take, the scripted ones set aside, and
    // gives how many it took: a test asks a rule what it makes of some draws.
    int trydraws(const QList<double>& draws, const std::function<void()>& what);

    // What a modal window does while it is shown: the handler acts in it (clicks,
    // ticks). A window still open when the handler returns is closed as by its close box.
    void onmodal(const QString& objectname, std::function<void(QDialog*)> handler);

    bool documentopens = true; // what opening a document answers
    bool instancerunning = false;
    double clock = 43200.0; // the time of day
    QString folder;         // the game folder (a scratch folder with the game's data)
    QString player;         // the player's own folder, not made until the game makes it
    QString earlier;        // an earlier install's data folder

    // The player's kept settings, as the next start finds them.
    QHash<QString, bool> settings;

    // Back to an empty script and record, as at the start of a test.
    void reset();

    Answer msgbox(const QString& prompt, const QString& title, Buttons buttons, Icon icon) override;
    QString inputbox(const QString& prompt, const QString& title, const QString& defaulttext) override;
    QString savefilename(const QString& title, const QString& filename) override;
    QString openfilename(const QString& title, const QString& filename) override;
    void playwave(const QString& path) override;
    bool opendocument(const QString& path) override;
    void showmodal(QDialog* window) override;
    void setbusy(bool busy) override;
    double timeofday() override;
    void reseed(double seed) override;
    double random() override;
    QString datafolder() override;
    QString playerfolder() override;
    QString earlierdatafolder() override;
    bool setting(const QString& name, bool otherwise) override;
    void keepsetting(const QString& name, bool on) override;
    bool anotherinstance() override;
    void endprogram() override;

private:
    enum class Kind { box, input, file };
    struct Reply {
        Kind kind;
        QString title;
        Answer answer = Answer::ok;
        QString text;
    };
    bool take(Kind kind, const QString& title, const QString& what, Reply& reply);

    QList<Reply> replies;
    QList<double> scripteddraws;
    QHash<QString, std::function<void(QDialog*)>> modalhandlers;
    quint64 fallback = 0;
    int unexpected = 0;
    QTemporaryDir scratch;
};
