#pragma once
// Everything that waits on the player or touches the system goes through here:
// boxes, file choices, sound, opening a document, modal windows, the clock and
// the random source. The game runs on the Qt implementation; tests script it.

#include <QString>

class QDialog;

enum class Buttons { ok, yesno };
enum class Icon { none, information, error };
enum class Answer { ok, yes, no };

class Platform {
public:
    virtual ~Platform() = default;

    // A modal message box; the title may be empty (the game's name is shown then).
    virtual Answer msgbox(const QString& prompt, const QString& title, Buttons buttons, Icon icon) = 0;
    // A modal input box; Cancel gives the empty text.
    virtual QString inputbox(const QString& prompt, const QString& title, const QString& defaulttext) = 0;
    // File choices for Export and Import, proposing a file name in a fitting folder;
    // Cancel gives the empty text.
    virtual QString savefilename(const QString& title, const QString& filename) = 0;
    virtual QString openfilename(const QString& title, const QString& filename) = 0;

    // Starts a wave file and returns at once; a new cue cuts off the one sounding.
    virtual void playwave(const QString& path) = 0;
    // Opens a document with the desktop's program for it; false when none could be started.
    virtual bool opendocument(const QString& path) = 0;

    // Shows a game window modally and returns when it has closed.
    virtual void showmodal(QDialog* window) = 0;
    // The hourglass pointer while the chicken is written.
    virtual void setbusy(bool busy) = 0;

    // Seconds since midnight, with the fraction.
    virtual double timeofday() = 0;
    // Mixes a seed into the random source (it never restarts the sequence).
    virtual void reseed(double seed) = 0;
    // A uniform draw in [0, 1).
    virtual double random() = 0;

    // The game's data folder (pictures, sounds, help page): beside the program
    // in a build folder, the installed data folder found from the program's own
    // place once installed.
    virtual QString datafolder() = 0;
    // The player's own folder for the chicken file; it may not exist yet, and it
    // is never the data folder. Empty when the player has no home to keep it in.
    virtual QString playerfolder() = 0;
    // Where an earlier install kept the game's data, in which a chicken file may
    // have been left; empty when there is no such folder.
    virtual QString earlierdatafolder() = 0;
    // A switch of the player's kept from one run to the next (in their config
    // folder; the registry on Windows), or otherwise when none is kept.
    virtual bool setting(const QString& name, bool otherwise) = 0;
    virtual void keepsetting(const QString& name, bool on) = 0;
    // True when another copy of the game is already running.
    virtual bool anotherinstance() = 0;
    // Ends the program at once.
    virtual void endprogram() = 0;
};

Platform& platform();
void setplatform(Platform* implementation);

// A yes/no question in a message box; true on Yes.
bool ask(const QString& prompt, const QString& title);
// A notice in a message box with an OK button.
void tell(const QString& prompt, const QString& title, Icon icon = Icon::none);

// Text from the player shown in a window caption: Qt would read "[*]" as a mark.
QString plaintitle(const QString& text);
