#include "core/names.h"

QString cleanname(const QString& given)
{
    QString name;
    name.reserve(given.size());
    for (qsizetype i = 0; i < given.size(); ++i) {
        const QChar c = given.at(i);
        if (c == QLatin1Char('\r')) {
            if (i + 1 < given.size() && given.at(i + 1) == QLatin1Char('\n'))
                ++i;
            name += QLatin1Char(' ');
        } else if (c == QLatin1Char('\n') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
            name += QLatin1Char(' ');
        } else if (c.category() != QChar::Other_Control) {
            name += c;
        }
    }
    return name;
}
