#include "persist/chickenfile.h"

#include "core/mods.h"
#include "core/names.h"

#include <QByteArray>
#include <QIODevice>
#include <QStringDecoder>

#include <cmath>

namespace {

// Lines 4 to 18, in file order: edited sits between maxhp and portrait, money
// before points.
qint16 Ridezuz::* const numberfields[] = {
    &Ridezuz::attack, &Ridezuz::defense, &Ridezuz::speed,    &Ridezuz::behavior,    &Ridezuz::hp,
    &Ridezuz::maxhp,  &Ridezuz::edited,  &Ridezuz::portrait, &Ridezuz::wins,        &Ridezuz::money,
    &Ridezuz::points, &Ridezuz::weapon,  &Ridezuz::armor,    &Ridezuz::weaponbonus, &Ridezuz::armorbonus};

qint16 Ridezuz::* const skillfields[] = {&Ridezuz::pecking, &Ridezuz::combos};

const QByteArray lineend = QByteArrayLiteral("\r\n");

// The longest name line the game writes: the name box holds 32,767 characters,
// and none of them takes more than three bytes in UTF-8 (a character beyond the
// first plane fills two places of the box and takes four bytes). Every line is
// read up to this length, so every name the game can give a chicken loads; the
// writer refuses a longer one, and a longer line is not a chicken file.
constexpr qint64 longestline = 3 * longestname;

// A number with one blank before and after it; a minus sign takes the place of
// the leading blank.
QByteArray numberline(qint64 number)
{
    return (number < 0 ? "-" : " ") + QByteArray::number(std::llabs(number)) + " " + lineend;
}

// The next line without its ending; false past the end of the file and for a
// line that is too long.
bool nextline(QIODevice& device, QByteArray& line)
{
    if (device.atEnd())
        return false;
    // Room for the longest line and its CR LF (readLine keeps one byte for a NUL).
    line = device.readLine(longestline + 3);
    if (line.endsWith('\n'))
        line.chop(1);
    else if (!device.atEnd())
        return false;
    if (line.endsWith('\r'))
        line.chop(1);
    return line.size() <= longestline;
}

bool blank(char c)
{
    return c == ' ' || c == '\t';
}

// The item on a line: blanks and tabs around it left out, ended by a comma or
// the end of the line.
QByteArray item(const QByteArray& line)
{
    qsizetype end = line.indexOf(',');
    if (end < 0)
        end = line.size();
    qsizetype start = 0;
    while (start < end && blank(line[start]))
        ++start;
    while (end > start && blank(line[end - 1]))
        --end;
    return line.mid(start, end - start);
}

bool digitat(const QByteArray& text, qsizetype at)
{
    return at < text.size() && text[at] >= '0' && text[at] <= '9';
}

// A decimal number: a sign, digits with or without a fraction, and an exponent.
// Anything else on the item (letters, a second number, nothing at all) fails.
bool decimal(const QByteArray& text, double& value)
{
    qsizetype at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    int digits = 0;
    for (; digitat(text, at); ++at)
        ++digits;
    if (at < text.size() && text[at] == '.')
        for (++at; digitat(text, at); ++at)
            ++digits;
    if (digits == 0)
        return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            ++at;
        if (!digitat(text, at))
            return false;
        while (digitat(text, at))
            ++at;
    }
    if (at != text.size())
        return false;
    bool ok = false;
    value = text.toDouble(&ok);
    return ok && std::isfinite(value);
}

// "True" or "False" in any letter case, or a number: 0 is false, any other true.
bool boolean(const QByteArray& text, qint16& value)
{
    const QByteArray word = text.toLower();
    double number = 0;
    if (word == "true")
        value = vbtrue;
    else if (word == "false")
        value = vbfalse;
    else if (decimal(text, number))
        value = number != 0 ? vbtrue : vbfalse;
    else
        return false;
    return true;
}

// Rounded to the nearest whole number, a half going to the even neighbour.
double roundeven(double value)
{
    return std::nearbyint(value);
}

bool unscramble(double stored, double m, double o, qint16& value)
{
    const double unscrambled = roundeven(roundeven(stored) / m - o);
    if (!(unscrambled >= -32768 && unscrambled <= 32767))
        return false;
    value = static_cast<qint16>(unscrambled);
    return true;
}

// Windows-1252, the Western code page: Latin-1 but for 0x80 to 0x9F, where it
// has its own letters and marks. The five bytes it leaves unused stand for the
// control characters of the same number, as on Windows.
const char16_t westernhigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString westerntext(const QByteArray& line)
{
    QString text(line.size(), Qt::Uninitialized);
    for (qsizetype at = 0; at < line.size(); ++at) {
        const uchar byte = uchar(line[at]);
        text[at] = byte >= 0x80 && byte < 0xA0 ? QChar(westernhigh[byte - 0x80]) : QChar(byte);
    }
    return text;
}

// Names are written as UTF-8; a line that is not UTF-8 comes from a file
// written in the Western code page of the game's first home.
QString nametext(const QByteArray& line)
{
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString name = utf8.decode(line);
    if (!utf8.hasError())
        return name;
    return westerntext(line);
}

// Whether the reader gives the name back from this line whole and the same: not
// too long, no line break in it, and nothing lost in the encoding (a lone half
// of a surrogate pair becomes a question mark).
bool namecomesback(const QString& name, const QByteArray& line)
{
    return line.size() <= longestline && !line.contains('\n') && !line.contains('\r') && nametext(line) == name;
}

} // namespace

bool writechicken(QIODevice& device, const Ridezuz& chicken, int m, int o)
{
    const QByteArray nameline = chicken.name.toUtf8();
    if (!namecomesback(chicken.name, nameline))
        return false;
    QByteArray text = numberline(m) + numberline(o) + nameline + lineend;
    for (qint16 Ridezuz::*field : numberfields)
        text += numberline((qint64(chicken.*field) + o) * m);
    for (qint16 Ridezuz::*field : skillfields)
        text += (chicken.*field ? "True" : "False") + lineend;
    return device.write(text) == text.size();
}

bool readchicken(QIODevice& device, Ridezuz& into)
{
    QByteArray line;
    double m = 0;
    double o = 0;
    if (!nextline(device, line) || !decimal(item(line), m) || m == 0)
        return false;
    if (!nextline(device, line) || !decimal(item(line), o))
        return false;
    if (!nextline(device, line))
        return false;
    // Everything goes into a scratch record first, so a file that fails half way
    // leaves the chicken as it was.
    Ridezuz chicken;
    // Cleaned as every name the game takes, so a chicken that loads can be saved.
    chicken.name = cleanname(nametext(line));
    for (qint16 Ridezuz::*field : numberfields) {
        double stored = 0;
        if (!nextline(device, line) || !decimal(item(line), stored) || !unscramble(stored, m, o, chicken.*field))
            return false;
    }
    for (qint16 Ridezuz::*field : skillfields)
        if (!nextline(device, line) || !boolean(item(line), chicken.*field))
            return false;
    into = chicken;
    return true;
}
