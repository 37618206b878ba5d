#include "windows/title/commands.h"

#include "core/mods.h"
#include "platform/platform.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {

// What the typed answer is worth: a plain decimal with an optional sign and
// fraction ("7", "-5", "2.5", "07", " 3 "); any other text is worth nothing.
double answervalue(const QString& answer)
{
    const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+(\\.\\d*)?|\\.\\d+)\\s*$"));
    if (!number.match(answer).hasMatch())
        return 0;
    return answer.trimmed().toDouble();
}

// A plain number: no exponent, no thousands separators, a fraction only when
// there is one (25, 2.5, -50).
QString plainnumber(double value)
{
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

bool inrange(double value)
{
    return value >= -32768 && value <= 32767;
}

void convert()
{
    Ridezuz& r = mods.ridezuz;
    const QString answer =
        //: The input box of Train > Convert Points: %1 the upgrade points the chicken has (a point is ten dollars).
        platform().inputbox(QCoreApplication::translate("convert", "You have %1 available to convert to cash, how "
                                                                   "many do you wish to convert?")
                                .arg(r.points),
                            //: The title of that input box.
                            QCoreApplication::translate("convert", "Enter # of points to convert to cash:"),
                            QStringLiteral("0"));
    const double value = answervalue(answer);
    if (value == 0)
        return;
    if (value > r.points) {
        tell(QCoreApplication::translate("convert", "You have entered too many points!"),
             //: The title of that error box.
             QCoreApplication::translate("convert", "Too many points"), Icon::error);
        return;
    }
    // Ten dollars a point, kept to fifteen digits so 1.1 points read 11 dollars.
    const double dollars = QString::number(10 * value, 'g', 15).toDouble();
    // Halves go to the even neighbour: 3 - 2.5 leaves 0 points, 2 - 0.5 leaves 2.
    const double points = std::nearbyint(r.points - value);
    const double money = std::nearbyint(r.money + dollars);
    // Thousands of points handed back would not fit the chicken's numbers: such
    // an answer is not offered for confirmation and changes nothing.
    if (!inrange(points) || !inrange(money))
        return;
    //: A yes/no box: %1 the points as the player typed them ("2.5"), %2 the dollars they bring.
    if (!ask(QCoreApplication::translate("convert", "Are you sure you want to convert %1 points into %2 dollars?")
                 .arg(answer, plainnumber(dollars)),
             //: The title of that box.
             QCoreApplication::translate("convert", "Are you sure?")))
        return;
    r.points = qint16(points);
    r.money = qint16(money);
}

} // namespace

CommandRows convertcommands()
{
    return {{QStringLiteral("mnuconvert"), convert}};
}
