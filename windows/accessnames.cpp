#include "windows/accessnames.h"

#include "core/mods.h"
#include "windows/pictures.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

namespace {

// The pictures a screen reader reads among a window's texts when the window
// opens, by window and control: a reader passes over a picture there, so it
// is told as a text.
const char* const readpictures[][2] = {
    {"frmstatus", "pic"},
};

QAccessibleInterface* picturesastext(const QString& classname, QObject* object)
{
    if (classname != QLatin1String("QLabel") || !object || !object->parent())
        return nullptr;
    for (const auto& picture : readpictures)
        if (object->parent()->objectName() == QLatin1String(picture[0])
            && object->objectName() == QLatin1String(picture[1]))
            return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StaticText);
    return nullptr;
}

// One row a control. A control name ending in '#' stands for the array
// "name0", "name1", ...; in the texts, <index> is the element's index and
// <picture> what its portrait shows. <chicken> and <opponent> are the
// fighters' names, <chicken's picture> and <opponent's picture> what their
// portraits show. An empty description keeps the control's tooltip.
struct Row {
    const char* window;
    const char* control;
    const char* name;
    const char* description;
};

//: What a screen reader says of a control, then its description. Keep every <...> as it is: the game puts in
//: <index> a number, <picture> what a portrait shows, <chicken> and <opponent> the fighters' names,
//: <chicken's picture> and <opponent's picture> what their portraits show.
const Row rows[] = {
    {"frmpics", "pic#", QT_TRANSLATE_NOOP("accessnames", "Portrait <index>"),
     QT_TRANSLATE_NOOP("accessnames", "<picture>")},

    {"frmstatus", "pic", QT_TRANSLATE_NOOP("accessnames", "<chicken>'s portrait: <chicken's picture>"),
     QT_TRANSLATE_NOOP("accessnames", "<chicken's picture>")},

    {"frmfight", "pic0", QT_TRANSLATE_NOOP("accessnames", "<chicken>'s portrait"),
     QT_TRANSLATE_NOOP("accessnames", "<chicken's picture>")},
    {"frmfight", "pic1", QT_TRANSLATE_NOOP("accessnames", "<opponent>'s portrait"),
     QT_TRANSLATE_NOOP("accessnames", "<opponent's picture>")},
    {"frmfight", "bar1", QT_TRANSLATE_NOOP("accessnames", "<chicken>'s turn gauge"),
     QT_TRANSLATE_NOOP("accessnames", "<chicken> acts when the gauge is full")},
    {"frmfight", "bar2", QT_TRANSLATE_NOOP("accessnames", "<opponent>'s turn gauge"),
     QT_TRANSLATE_NOOP("accessnames", "<opponent> strikes when the gauge is full")},
    {"frmfight", "Command2", QT_TRANSLATE_NOOP("accessnames", "Minimise"),
     QT_TRANSLATE_NOOP("accessnames", "Minimise the fight window")},
    // The line's messages are spoken as they come; its name stays, so a reader
    // says them once. Its description holds the message it shows.
    {"frmfight", "txt", QT_TRANSLATE_NOOP("accessnames", "Fight messages"), ""},

    {"frmtrainer", "scroll1_0", QT_TRANSLATE_NOOP("accessnames", "Att:"), QT_TRANSLATE_NOOP("accessnames", "Attack")},
    {"frmtrainer", "scroll1_1", QT_TRANSLATE_NOOP("accessnames", "Def:"), QT_TRANSLATE_NOOP("accessnames", "Defense")},
    {"frmtrainer", "scroll1_2", QT_TRANSLATE_NOOP("accessnames", "Dex:"), QT_TRANSLATE_NOOP("accessnames", "Speed")},
    {"frmtrainer", "scroll1_3", QT_TRANSLATE_NOOP("accessnames", "Beh:"), QT_TRANSLATE_NOOP("accessnames", "Behavior")},
    {"frmtrainer", "scroll1_4", QT_TRANSLATE_NOOP("accessnames", "Pnt:"), QT_TRANSLATE_NOOP("accessnames", "Points")},
    {"frmtrainer", "scroll1_5", QT_TRANSLATE_NOOP("accessnames", "Win:"), QT_TRANSLATE_NOOP("accessnames", "Wins")},
    {"frmtrainer", "scroll1_6", QT_TRANSLATE_NOOP("accessnames", "$$$:"), QT_TRANSLATE_NOOP("accessnames", "Money")},
    {"frmtrainer", "scroll1_7", QT_TRANSLATE_NOOP("accessnames", "HP:"),
     QT_TRANSLATE_NOOP("accessnames", "Hit points")},
    {"frmtrainer", "scroll1_8", QT_TRANSLATE_NOOP("accessnames", "Max:"),
     QT_TRANSLATE_NOOP("accessnames", "Maximum hit points")},
    {"frmtrainer", "scroll1_10", QT_TRANSLATE_NOOP("accessnames", "Pic:"),
     QT_TRANSLATE_NOOP("accessnames", "Portrait")},
    {"frmtrainer", "scroll1_11", QT_TRANSLATE_NOOP("accessnames", "Wpn:"), QT_TRANSLATE_NOOP("accessnames", "Weapon")},
    {"frmtrainer", "scroll1_12", QT_TRANSLATE_NOOP("accessnames", "Arm:"), QT_TRANSLATE_NOOP("accessnames", "Armor")},
    {"frmtrainer", "Text1", QT_TRANSLATE_NOOP("accessnames", "Name"),
     QT_TRANSLATE_NOOP("accessnames", "The chicken's name")},

    {"frmprogress", "ProgressBar1", QT_TRANSLATE_NOOP("accessnames", "Training progress"),
     QT_TRANSLATE_NOOP("accessnames", "Your chicken is being trained")},
    {"frmprogress", "Label1", QT_TRANSLATE_NOOP("accessnames", "(Training Ridezuz)"),
     QT_TRANSLATE_NOOP("accessnames", "Your chicken is being trained")},

    {"frmend", "Picture1", QT_TRANSLATE_NOOP("accessnames", "Trophy"),
     QT_TRANSLATE_NOOP("accessnames", "The trophy of the Zembrolt Tournament")},

    {"frmtitle", "picture", QT_TRANSLATE_NOOP("accessnames", "Zembrolt title picture"), ""},
    {"frmquennick", "pic", QT_TRANSLATE_NOOP("accessnames", "Zembrolt splash picture"), ""},
    {"frmquennick", "Image1", QT_TRANSLATE_NOOP("accessnames", "Zembrolt emblem"), ""},
};

// The text with its placeholders filled in, in one pass, so a name that
// looks like a placeholder stays as typed.
QString filled(const char* text, int index)
{
    const Ridezuz& chicken = mods.ridezuz;
    const Opponent& opponent = mods.opponent;
    const QString values[][2] = {
        {QStringLiteral("<index>"), QString::number(index)},
        {QStringLiteral("<picture>"), portraitdescription(index)},
        {QStringLiteral("<chicken>"), chicken.name},
        {QStringLiteral("<opponent>"), opponent.name},
        {QStringLiteral("<chicken's picture>"), portraitdescription(chicken.portrait)},
        {QStringLiteral("<opponent's picture>"), portraitdescription(opponent.portrait)},
    };
    const QString source = QCoreApplication::translate("accessnames", text);
    QString result;
    for (qsizetype at = 0; at < source.size();) {
        bool replaced = false;
        for (const auto& value : values) {
            if (QStringView(source).mid(at).startsWith(value[0])) {
                result += value[1];
                at += value[0].size();
                replaced = true;
                break;
            }
        }
        if (!replaced)
            result += source[at++];
    }
    return result;
}

void name(QWidget* control, const Row& row, int index)
{
    control->setAccessibleName(filled(row.name, index));
    // The test reads the first character, so a row without a description must hold "" and not a
    // null pointer.
    if (*row.description)
        control->setAccessibleDescription(filled(row.description, index));
}

} // namespace

void nameaccessibly(QWidget* window)
{
    QAccessible::installFactory(picturesastext); // once: a second install is ignored
    for (const Row& row : rows) {
        if (window->objectName() != QLatin1String(row.window))
            continue;
        QString control = QString::fromLatin1(row.control);
        if (!control.endsWith(QLatin1Char('#'))) {
            if (QWidget* widget = window->findChild<QWidget*>(control))
                name(widget, row, -1);
            continue;
        }
        control.chop(1);
        for (int index = 0;; ++index) {
            QWidget* widget = window->findChild<QWidget*>(control + QString::number(index));
            if (!widget)
                break;
            name(widget, row, index);
        }
    }
}
