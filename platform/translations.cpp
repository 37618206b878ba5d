/*
 * Turns the player's language wishes into two loaded translators, one for the game's texts and one
 * for Qt's. choose() walks the list, stops at the first usable translation and sets the default
 * locale either way. install() registers what choose() loaded, so it has to come after; remove()
 * only unregisters, leaving the texts loaded for another install().
 */
#include "platform/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace {

// "de_DE.UTF-8" and "sr_RS@latin" as Qt reads a locale's name: "de_DE", "sr_RS".
QString localename(const QString& value)
{
    QString name = value.trimmed();
    // "de_DE.UTF-8@euro" is already cut to "de_DE" at the dot, so the second pass finds nothing.
    for (QChar end : {QLatin1Char('.'), QLatin1Char('@')})
        if (const qsizetype at = name.indexOf(end); at >= 0)
            name.truncate(at);
    return name;
}

bool english(const QString& name)
{
    // QLocale gives "C" a language of its own, not English, hence the comparisons by name.
    return name == QLatin1String("C") || name == QLatin1String("POSIX") || QLocale(name).language() == QLocale::English;
}

} // namespace

QStringList desktoplanguages()
{
#ifdef Q_OS_WIN
    return QLocale::system().uiLanguages();
#else
    QStringList languages = qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const char* setting : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(setting);
        // An empty variable counts as unset; with LC_ALL "C" and LANG "de_DE", only "C" is added.
        if (!value.isEmpty()) {
            languages << value;
            break;
        }
    }
    return languages;
#endif
}

bool Translations::choose(const QStringList& languages, const QString& folder)
{
    for (const QString& language : languages) {
        const QString name = localename(language);
        if (english(name))
            break;
        const QLocale locale(name);
        // QLocale turns a name it doesn't recognise into the C locale.
        if (locale.language() == QLocale::C)
            continue;
        // A translation with no text in it yet is no translation.
        if (!game.load(locale, QStringLiteral("zembrolt"), QStringLiteral("_"), folder) || game.isEmpty())
            continue;
        // Qt's own, from the game's folder (the Windows game carries them), else the system's.
        for (const QString& qtfolder : {folder, QLibraryInfo::path(QLibraryInfo::TranslationsPath)})
            if (qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), qtfolder))
                break;
        QLocale::setDefault(QLocale(game.language()));
        return true;
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    return false;
}

void Translations::remove()
{
    QCoreApplication::removeTranslator(&game);
    QCoreApplication::removeTranslator(&qt);
}

void Translations::install()
{
    if (game.isEmpty())
        return;
    // Qt asks the translator installed last first, so the game's texts win over Qt's.
    QCoreApplication::installTranslator(&qt);
    QCoreApplication::installTranslator(&game);
}
