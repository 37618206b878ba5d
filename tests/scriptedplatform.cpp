/*
 * Stands in for the desktop while the game runs under test, so nothing waits for a person. Calls
 * that show or play something write a line to events; boxes and file choices then go through take,
 * which hands over the head of the reply queue, while a modal window is driven by the handler kept
 * under its object name. Random draws have a queue of their own with a seeded generator behind it.
 * A test must queue replies, draws and handlers before it drives the game.
 */
#include "scriptedplatform.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <utility>

namespace {

// A file or folder of the game's put into the scratch game folder: linked, or
// on Windows, where a link is a shortcut only the shell follows, copied.
void placeinfolder(const QFileInfo& entry, const QString& place)
{
#ifdef Q_OS_WIN
    if (!entry.isDir()) {
        QFile::copy(entry.absoluteFilePath(), place);
        return;
    }
    QDir().mkpath(place);
    // Leaving out the dot entries keeps the recursion from visiting the folder itself or its
    // parent without end.
    for (const QFileInfo& inner : QDir(entry.absoluteFilePath()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
        placeinfolder(inner, QDir(place).filePath(inner.fileName()));
#else
    QFile::link(entry.absoluteFilePath(), place);
#endif
}

} // namespace

ScriptedPlatform::ScriptedPlatform()
{
    folder = QDir(scratch.path()).filePath(QStringLiteral("game"));
    QDir().mkpath(folder);
    player = QDir(scratch.path()).filePath(QStringLiteral("home/.local/share/zembrolt"));
    earlier = QDir(scratch.path()).filePath(QStringLiteral("earlier"));
    // The game's drawn pictures and its sounds beside the "program", as in a
    // game folder (a name already there is kept: the drawn portraits, not
    // their sources).
    for (const char* variable : {"ZEMBROLT_PICTURES", "ZEMBROLT_DATA"}) {
        const QString data = qEnvironmentVariable(variable);
        // An unset variable must be skipped: a QDir made from an empty string is the current
        // folder, whose files would be placed instead.
        if (!data.isEmpty())
            for (const QFileInfo& entry : QDir(data).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
                if (!QFileInfo::exists(QDir(folder).filePath(entry.fileName())))
                    placeinfolder(entry, QDir(folder).filePath(entry.fileName()));
    }
    // Gives the generator its starting state too, as the header starts it at 0. Files on disk are
    // left alone by a reset, so what one test writes in the scratch folders is still there
    // afterwards.
    reset();
}

void ScriptedPlatform::reset()
{
    events.clear();
    boxes.clear();
    cuepaths.clear();
    replies.clear();
    scripteddraws.clear();
    settings.clear();
    modalhandlers.clear();
    documentopens = true;
    instancerunning = false;
    clock = 43200.0;
    fallback = 12345;
    unexpected = 0;
}

void ScriptedPlatform::answer(Answer reply, const QString& title)
{
    replies.append({Kind::box, title, reply, QString()});
}

void ScriptedPlatform::type(const QString& text, const QString& title)
{
    replies.append({Kind::input, title, Answer::ok, text});
}

void ScriptedPlatform::choose(const QString& path, const QString& title)
{
    replies.append({Kind::file, title, Answer::ok, path});
}

void ScriptedPlatform::draw(double r)
{
    scripteddraws.append(r);
}

void ScriptedPlatform::drawint(int value, int lo, int span)
{
    // The half puts the draw in the middle of the value's step, away from rounding at the edges:
    // value 1 with lo 1 and span 3 gives 0.5 / 3, about 0.167, inside the first third.
    draw((value - lo + 0.5) / span);
}

int ScriptedPlatform::trydraws(const QList<double>& draws, const std::function<void()>& what)
{
    const QList<double> scripted = std::exchange(scripteddraws, draws);
    what();
    // Counts what left the queue, so it never exceeds the number given: once the draws run out,
    // random goes on from the fallback sequence, and that advance is not undone here.
    const int taken = int(draws.size() - scripteddraws.size());
    scripteddraws = scripted;
    return taken;
}

void ScriptedPlatform::onmodal(const QString& objectname, std::function<void(QDialog*)> handler)
{
    modalhandlers.insert(objectname, std::move(handler));
}

bool ScriptedPlatform::take(Kind kind, const QString& title, const QString& what, Reply& reply)
{
    // Just the head is looked at, and a mismatch leaves it queued, so replies must be scripted in
    // the order the game asks.
    if (!replies.isEmpty() && replies.first().kind == kind
        && (replies.first().title.isEmpty() || replies.first().title == title)) {
        reply = replies.takeFirst();
        return true;
    }
    const QString message = QStringLiteral("unexpected %1 (next in the script: %2)")
                                .arg(what, replies.isEmpty() ? QStringLiteral("nothing") : replies.first().title);
    // qFail records the failure but returns, so the game carries on with the caller's default
    // answer.
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    // A game loop that keeps asking would never end the test otherwise.
    if (++unexpected > 50)
        qFatal("the game keeps asking without a script: %s", qPrintable(message));
    return false;
}

Answer ScriptedPlatform::msgbox(const QString& prompt, const QString& title, Buttons buttons, Icon icon)
{
    events.append(QStringLiteral("box %1 | %2").arg(title, prompt));
    boxes.append({prompt, title, buttons, icon});
    Reply reply;
    // The event must be appended before this, as its text is what the failure message quotes.
    if (!take(Kind::box, title, events.last(), reply))
        return buttons == Buttons::ok ? Answer::ok : Answer::no;
    // A box with just OK still uses up its scripted reply, whatever answer that holds.
    if (buttons == Buttons::ok)
        return Answer::ok;
    return reply.answer == Answer::yes ? Answer::yes : Answer::no;
}

QString ScriptedPlatform::inputbox(const QString& prompt, const QString& title, const QString& defaulttext)
{
    events.append(QStringLiteral("input %1 | %2 | %3").arg(title, prompt, defaulttext));
    Reply reply;
    if (!take(Kind::input, title, events.last(), reply))
        return QString();
    return reply.text;
}

QString ScriptedPlatform::savefilename(const QString& title, const QString& filename)
{
    Q_UNUSED(filename);
    events.append(QStringLiteral("savefile %1").arg(title));
    Reply reply;
    return take(Kind::file, title, events.last(), reply) ? reply.text : QString();
}

QString ScriptedPlatform::openfilename(const QString& title, const QString& filename)
{
    Q_UNUSED(filename);
    events.append(QStringLiteral("openfile %1").arg(title));
    Reply reply;
    return take(Kind::file, title, events.last(), reply) ? reply.text : QString();
}

void ScriptedPlatform::playwave(const QString& path)
{
    cuepaths.append(path);
    QString name = path;
    const QString prefix = QDir(folder).path() + QLatin1Char('/');
    if (name.startsWith(prefix))
        name = name.mid(prefix.size());
    events.append(QStringLiteral("cue ") + name);
}

bool ScriptedPlatform::opendocument(const QString& path)
{
    events.append(QStringLiteral("open ") + path);
    return documentopens;
}

void ScriptedPlatform::showmodal(QDialog* window)
{
    events.append(QStringLiteral("modal ") + window->objectName());
    window->show();
    // With no handler the window is shown and closed at once. A handler must not delete the
    // window, which is still used after it returns.
    const auto handler = modalhandlers.value(window->objectName());
    if (handler)
        handler(window);
    if (window->isVisible())
        window->close();
}

void ScriptedPlatform::setbusy(bool busy)
{
    events.append(busy ? QStringLiteral("busy on") : QStringLiteral("busy off"));
}

double ScriptedPlatform::timeofday()
{
    return clock;
}

void ScriptedPlatform::reseed(double seed)
{
    Q_UNUSED(seed);
}

double ScriptedPlatform::random()
{
    if (!scripteddraws.isEmpty())
        return scripteddraws.takeFirst();
    // Unsigned overflow wraps modulo 2^64, which the generator relies on. The top 53 bits, scaled
    // by 2^-53, fit a double exactly and give a value from 0 up to but not including 1.
    fallback = fallback * 6364136223846793005ull + 1442695040888963407ull;
    return (fallback >> 11) * 0x1.0p-53;
}

QString ScriptedPlatform::datafolder()
{
    return folder;
}

QString ScriptedPlatform::earlierdatafolder()
{
    return earlier;
}

QString ScriptedPlatform::playerfolder()
{
    return player;
}

bool ScriptedPlatform::setting(const QString& name, bool otherwise)
{
    return settings.value(name, otherwise);
}

void ScriptedPlatform::keepsetting(const QString& name, bool on)
{
    settings.insert(name, on);
}

bool ScriptedPlatform::anotherinstance()
{
    return instancerunning;
}

void ScriptedPlatform::endprogram()
{
    events.append(QStringLiteral("end"));
}
