#include "windows/title/commands.h"

#include "core/cues.h"
#include "core/mods.h"
#include "core/passcode.h"
#include "core/subs.h"
#include "platform/platform.h"
#include "windows/splash/frmquennick.h"
#include "windows/title/frmtitle.h"
#include "windows/trainer/frmtrainer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

namespace {

// The help page in the game's language when the game folder has one
// (translations/readme_<code>.htm: "de" for German, "pt_BR" for Brazilian
// Portuguese), else the English page, readme.htm.
QString helppage(const QString& folder)
{
    for (const QString& language : QLocale().uiLanguages()) {
        // "pt-Latn-BR", then "pt-Latn", then "pt".
        for (QStringList parts = language.split(QLatin1Char('-')); !parts.isEmpty(); parts.removeLast()) {
            const QString page = QStringLiteral("translations/readme_%1.htm").arg(parts.join(QLatin1Char('_')));
            if (QFileInfo::exists(folder + page))
                return page;
        }
    }
    return QStringLiteral("readme.htm");
}

// The help page opens in the desktop's program for it; the main window makes way.
void howtoplay()
{
    if (frmtitle* main = frmtitle::current())
        main->showMinimized();
    apppath();
    mods.gamepath = shortpath(mods.gamepath + helppage(mods.gamepath));
    // A missing page leaves nothing to open. Only a regular file is offered to
    // the browser: a pipe or a device in the page's place would hold it up.
    if (mods.gamepath.isEmpty() || !QFileInfo(mods.gamepath).isFile() || !platform().opendocument(mods.gamepath))
        //: A box when the help page could not be opened. "your probably" is the game's own typo; translate it
        //: correctly spelt, and keep the joke about an old Windows.
        tell(QCoreApplication::translate("help", "Unable to run the command, either the file was not found or your "
                                                 "probably using WindowsNT"),
             QString());
}

void about()
{
    playopen();
    //: The About box; keep the name, the address and the web address as they are.
    tell(QCoreApplication::translate("help", "Zembrolt was designed by Quennick Rudeziravuz; write to "
                                             "quennick@example.org, and find updates and other games at "
                                             "https://www.example.org/zembrolt."),
         //: The About box's title.
         QCoreApplication::translate("help", "About Zembrolt:"));
    frmquennick splash;
    QObject::connect(&splash, &frmquennick::over, &frmtitle::showmain);
    if (splash.loadedok())
        platform().showmodal(&splash);
}

// Only the passcode from the ending window, exactly as shown, opens the trainer.
void usetrainer()
{
    const QString answer = platform().inputbox(
        //: The input box of Help > Use Trainer; the passcode itself never changes with the language.
        QCoreApplication::translate("help", "So you want to use the trainer?  Enter the passcode first:"),
        //: The title of that input box.
        QCoreApplication::translate("help", "Enter Passcode"),
        //: The text already typed in that input box, which the player replaces with the passcode.
        QCoreApplication::translate("help", "I dunno what my passcode is!  I didn't beat zembrolt yet!"));
    if (answer != passcode())
        return;
    frmtrainer trainer;
    platform().showmodal(&trainer);
}

} // namespace

CommandRows helpcommands()
{
    return {
        {QStringLiteral("mnuhowplay"), howtoplay},
        {QStringLiteral("mnuabout"), about},
        {QStringLiteral("mnuhowtogettrainer"), usetrainer},
    };
}
