#pragma once
// The language the game speaks. English is the game's own; another language is
// the first of the player's that the game has been translated into, with Qt's
// own texts (the Yes and No of a box, the file dialogs) in the same language.
// Nothing stored changes with the language.

#include <QString>
#include <QStringList>
#include <QTranslator>

// The languages the player's desktop asks for, the most wanted first. Linux:
// the list in LANGUAGE, then the first of LC_ALL, LC_MESSAGES and LANG that is
// set ("de_DE.UTF-8" gives "de_DE"). Windows: the display languages.
QStringList desktoplanguages();

class Translations {
public:
    // Takes the first language of the list that the game has a translation of
    // in folder, following Qt's rules from a region to its language ("de_AT"
    // takes "de"; "pt_PT" does not take "pt_BR"). A language the game does not
    // know is passed over; "en", "C" or "POSIX" ends the search in English, as
    // does the end of the list. The chosen language becomes the default locale.
    // True when a translation was taken.
    bool choose(const QStringList& languages, const QString& folder);

    // Puts the chosen translations into the running application; each new
    // application object needs them anew.
    void install();
    // Takes them out of it again: English, as with no translation.
    void remove();

private:
    QTranslator game;
    QTranslator qt;
};
