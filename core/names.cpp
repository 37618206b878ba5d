/*
 * Builds a clean name in one pass, testing each character first as a surrogate pair, then as a
 * line break, then as one to drop.
 */
#include "core/names.h"

namespace {

bool linebreak(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar::LineSeparator
           || c == QChar::ParagraphSeparator;
}

bool dropped(QChar c)
{
    return c.category() == QChar::Other_Control || c == QChar::ByteOrderMark || c.isSurrogate();
}

} // namespace

QString cleanname(const QString& given, qsizetype limit)
{
    QString name;
    name.reserve(qMin(given.size(), limit));
    for (qsizetype i = 0; i < given.size(); ++i) {
        const QChar c = given.at(i);
        QString character(c);
        // A whole pair is joined before dropped() is asked, which would discard both halves.
        if (c.isHighSurrogate() && i + 1 < given.size() && given.at(i + 1).isLowSurrogate())
            character += given.at(++i);
        else if (linebreak(c))
            character = QStringLiteral(" ");
        else if (dropped(c))
            continue;
        // With one unit left, a two-unit pair ends the name, even if a shorter character follows.
        if (name.size() + character.size() > limit)
            break;
        name += character;
        // CR LF is one line break.
        if (c == QLatin1Char('\r') && i + 1 < given.size() && given.at(i + 1) == QLatin1Char('\n'))
            ++i;
    }
    return name;
}
