// The game in one language (ZEMBROLT_LANGUAGE, a code such as "de"; English when
// it is unset): every window of the game, in each of its states, checked for
// text that does not fit its room or runs into another control, the access keys
// of every menu and window, Qt's own buttons in the language, the chicken file
// and the passcode, which never change with it. Grabs of every window go to
// ZEMBROLT_GRABS/<code>/ when that is set. CTest runs it once for each language.

#include "harness.h"

#include "core/blows.h"
#include "core/passcode.h"
#include "persist/savegame.h"
#include "platform/qtplatform.h"
#include "platform/translations.h"
#include "windows/ending/frmend.h"
#include "windows/fight/frmfight.h"
#include "windows/fight/messageline.h"
#include "windows/portraits/frmpics.h"
#include "windows/splash/frmquennick.h"
#include "windows/status/frmstatus.h"
#include "windows/title/frmtitle.h"
#include "windows/trainer/frmtrainer.h"
#include "windows/training/frmprogress.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>
#include <utility>

namespace {

QString language()
{
    return qEnvironmentVariable("ZEMBROLT_LANGUAGE");
}

// A caption as shown: "&&" is one "&", any other "&" only marks the access key.
QString shown(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// Where a widget's text is drawn, in its window's coordinates; an empty rect
// for a widget that shows no text.
QRect inked(QWidget* widget)
{
    const QPoint at = widget->mapTo(widget->window(), QPoint(0, 0));
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text().isEmpty() ? QRect() : QRect(at, button->size());
    auto* label = qobject_cast<QLabel*>(widget);
    if (!label || label->text().isEmpty())
        return QRect();
    const QRect room = label->contentsRect();
    const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
    return label->fontMetrics().boundingRect(room, flags, label->text()).translated(at);
}

// Every text of the window that shows, whole, in its room, and none drawn over
// another control's text.
void checkfit(QWidget* window, const QString& state)
{
    QList<QWidget*> texts;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window) || inked(widget).isEmpty())
            continue;
        const QString what = state + QStringLiteral(": ") + widget->objectName() + QStringLiteral(" \"")
                             + (qobject_cast<QLabel*>(widget) ? qobject_cast<QLabel*>(widget)->text()
                                                              : qobject_cast<QAbstractButton*>(widget)->text())
                             + QLatin1Char('"');
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            QStyleOptionButton option;
            option.initFrom(button);
            const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            const int needed = button->fontMetrics().horizontalAdvance(shown(button->text()));
            QVERIFY2(needed <= room.width(),
                     qPrintable(what + QStringLiteral(" needs %1 px of %2").arg(needed).arg(room.width())));
        } else if (auto* label = qobject_cast<QLabel*>(widget); label && !dynamic_cast<MessageLine*>(label)) {
            // The room is what of the label lies inside the window: a text
            // past the window's edge is cut off as surely as one past the label's.
            const QRect room =
                label->contentsRect().intersected(QRect(label->mapFrom(window, QPoint(0, 0)), window->size()));
            const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
            // A last line may reach below its room by its descent (as the
            // trainer's warning does in English): its letters stand whole.
            const QRect needed = label->fontMetrics().boundingRect(QRect(room.topLeft(), QSize(room.width(), 100000)),
                                                                   flags, label->text());
            QVERIFY2(needed.width() <= room.width()
                         && needed.height() <= room.height() + label->fontMetrics().descent(),
                     qPrintable(what
                                + QStringLiteral(" needs %1 x %2 px of %3 x %4")
                                      .arg(needed.width())
                                      .arg(needed.height())
                                      .arg(room.width())
                                      .arg(room.height())));
        }
        texts << widget;
    }
    for (int one = 0; one < texts.size(); ++one)
        for (int other = one + 1; other < texts.size(); ++other)
            QVERIFY2(!inked(texts[one]).intersects(inked(texts[other])),
                     qPrintable(state + QStringLiteral(": ") + texts[one]->objectName() + QStringLiteral(" runs into ")
                                + texts[other]->objectName()));
}

// A menu bar that shows every one of its menus in its width.
void checkmenubar(QMenuBar* bar, const QString& state)
{
    for (QAction* action : bar->actions()) {
        const QRect place = bar->actionGeometry(action);
        QVERIFY2(!place.isEmpty() && place.right() < bar->width(),
                 qPrintable(state + QStringLiteral(": the menu \"") + action->text()
                            + QStringLiteral("\" is not on the menu bar")));
    }
    auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY2(!more || !more->isVisible(), qPrintable(state + QStringLiteral(": the menu bar runs over")));
}

// The picture a player sees, kept for the languages' record.
void grab(QWidget* window, const QString& name)
{
    const QString folder = qEnvironmentVariable("ZEMBROLT_GRABS");
    if (folder.isEmpty())
        return;
    const QString code = language().isEmpty() ? QStringLiteral("en") : language();
    QDir().mkpath(folder + QLatin1Char('/') + code);
    window->grab().save(folder + QLatin1Char('/') + code + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// A window shown as the player sees it, checked and grabbed.
void look(QWidget* window, const QString& state)
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    checkfit(window, state);
    grab(window, state);
}

// English keeps its captions as they always were: "View Status" has no access
// key, Sounds shares Save Game's, Dragon Claws and Dragon Scales their
// Diamond's. Every other language gives each item a key of its own.
bool englishasever(QAction* action)
{
    return language().isEmpty()
           && QStringList{QStringLiteral("mnustatus"), QStringLiteral("mnusounds"), QStringLiteral("mnudragonclaw"),
                          QStringLiteral("mnudragonscales")}
                  .contains(action->objectName());
}

// Access keys: every item of a menu has one, no two share one, and so down
// every submenu.
void checkmenu(const QList<QAction*>& actions, const QString& where)
{
    QSet<int> keys;
    for (QAction* action : actions) {
        if (action->isSeparator())
            continue;
        const QKeySequence key = QKeySequence::mnemonic(action->text());
        if (key.isEmpty()) {
            QVERIFY2(englishasever(action), qPrintable(where + QStringLiteral(": \"") + action->text()
                                                       + QStringLiteral("\" has no access key")));
        } else {
            QVERIFY2(!keys.contains(key[0].toCombined()) || englishasever(action),
                     qPrintable(where + QStringLiteral(": \"") + action->text()
                                + QStringLiteral("\" takes an access key already taken")));
            keys.insert(key[0].toCombined());
        }
        if (action->menu())
            checkmenu(action->menu()->actions(), where + QStringLiteral(" > ") + shown(action->text()));
    }
}

// The buttons of a window: each one named has its own access key.
void checkbuttons(QWidget* window, const QStringList& names, const QList<QKeySequence>& taken = {})
{
    QSet<int> keys;
    for (const QKeySequence& key : taken)
        keys.insert(key[0].toCombined());
    for (const QString& name : names) {
        auto* button = window->findChild<QAbstractButton*>(name);
        QVERIFY2(button, qPrintable(name));
        const QKeySequence key = QKeySequence::mnemonic(button->text());
        QVERIFY2(!key.isEmpty(),
                 qPrintable(name + QStringLiteral(" \"") + button->text() + QStringLiteral("\" has no access key")));
        QVERIFY2(!keys.contains(key[0].toCombined()), qPrintable(name + QStringLiteral(" \"") + button->text()
                                                                 + QStringLiteral("\" shares its access key")));
        keys.insert(key[0].toCombined());
    }
}

// Runs check on the box the real platform is about to show, then closes it.
template <typename Box> void whenshown(std::function<void(Box*)> check)
{
    QTimer::singleShot(0, [check] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<Box*>(w); box && box->isVisible()) {
                check(box);
                box->reject();
                return;
            }
        QFAIL("no box was shown");
    });
}

QString translated(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

} // namespace

class LanguagesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString folder = qEnvironmentVariable("ZEMBROLT_TRANSLATIONS");
        if (language().isEmpty()) {
            // English, as the game chooses it.
            QVERIFY(!translations.choose({}, folder));
            return;
        }
        if (!translations.choose({language()}, folder)) {
            if (qEnvironmentVariable("ZEMBROLT_SKIP_UNTRANSLATED") == QLatin1String("1"))
                QSKIP("nothing of this language is translated yet");
            QFAIL(qPrintable(QStringLiteral("no translation of ") + language() + QStringLiteral(" in ") + folder));
        }
        translations.install();
        QVERIFY(translated("frmtitle", "Are you sure you want to exit?")
                != QLatin1String("Are you sure you want to exit?"));
    }

    void init()
    {
        freshgame();
        givechicken();
        mods.opponent.name = QStringLiteral("Mohammad");
        mods.opponent.portrait = 13;
        mods.opponent.hp = 20;
        mods.opponent.speed = 5;
        mods.opponent.behavior = 100;
    }

    void mainwindowandmenus()
    {
        frmtitle title;
        look(&title, QStringLiteral("main"));
        checkmenubar(title.menuBar(), QStringLiteral("main"));
        checkmenu(title.menuBar()->actions(), QStringLiteral("menu bar"));
        for (QMenu* menu : menus::topmenus()) {
            menu->popup(title.mapToGlobal(QPoint(0, 0)));
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            grab(menu, QStringLiteral("menu-") + menu->objectName());
            menu->hide();
        }
    }

    void splash()
    {
        frmquennick splash;
        look(&splash, QStringLiteral("splash"));
    }

    void chooser()
    {
        frmpics chooser;
        look(&chooser, QStringLiteral("chooser"));
    }

    // The card with everyday values, then the highest ones, with points to
    // spend, and a trainer's chicken.
    void statuscard()
    {
        mods.ridezuz.attack = 57;
        mods.ridezuz.defense = 20;
        mods.ridezuz.speed = 12;
        mods.ridezuz.behavior = 73;
        mods.ridezuz.hp = 40;
        mods.ridezuz.maxhp = 55;
        mods.ridezuz.wins = 12;
        mods.ridezuz.weaponbonus = 12;
        mods.ridezuz.armorbonus = 7;
        frmstatus card;
        look(&card, QStringLiteral("status"));
        // No value shrinks to fit where English needs no shrinking.
        for (QLabel* label : {card.Label1[0], card.Label1[1], card.Label1[2], card.Label1[3], card.Label1[4],
                              card.Label1[5], card.Label1[7], card.Label1[8]})
            QVERIFY2(label->font().pointSizeF() == 9.75, qPrintable(label->text() + QStringLiteral(" is shrunk")));

        Ridezuz& r = mods.ridezuz;
        r.attack = r.defense = r.speed = r.behavior = r.points = 100;
        r.hp = r.maxhp = r.wins = 999;
        r.money = 9990;
        r.weaponbonus = r.armorbonus = 30;
        r.edited = 1;
        card.showstats();
        checkfit(&card, QStringLiteral("status-highest"));
        grab(&card, QStringLiteral("status-highest"));
    }

    void training()
    {
        frmprogress progress;
        look(&progress, QStringLiteral("training"));
        progress.Timer1->stop();
        progress.Timer2->stop();
    }

    // The fight as it opens, in practice with its Stop, on the chicken's turn
    // with every blow it knows, and with every message of its line.
    void fight()
    {
        mods.ridezuz.pecking = vbtrue;
        mods.ridezuz.combos = vbtrue;
        mods.ridezuz.behavior = 100;
        mods.tournament = Tournament::practice;
        frmfight window;
        window.Command1->setVisible(true);
        look(&window, QStringLiteral("fight"));
        for (int tick = 0; tick < 9; ++tick)
            window.tmr1_tick();
        QVERIFY(window.cmd[2]->isEnabled());
        look(&window, QStringLiteral("fight-turn"));
        checkbuttons(&window,
                     {QStringLiteral("cmd0"), QStringLiteral("cmd1"), QStringLiteral("cmd2"),
                      QStringLiteral("Command1"), QStringLiteral("auto")},
                     {QKeySequence(Qt::ALT | Qt::Key_M)});

        // The longest of the opponents' names, and the chicken's, in every message.
        const QString chicken = mods.ridezuz.name;
        const QString opponent = mods.opponent.name;
        QStringList messages = {
            frmfight::tr("%1 VS %2").arg(chicken, opponent), frmfight::tr("%1 refuses to fight.").arg(chicken),
            frmfight::tr("%1 refused to fight.").arg(opponent), frmfight::tr("%1 wins the match!").arg(opponent)};
        for (bool landed : {true, false})
            for (int pick = 1; pick <= 3; ++pick) {
                scripted().drawint(pick, 1, 3);
                messages << blowtext(landed, opponent, chicken, 88);
            }
        auto* line = static_cast<MessageLine*>(window.txt);
        for (const QString& message : messages) {
            line->setText(message);
            QVERIFY2(line->shownfont().pointSizeF() == line->font().pointSizeF(),
                     qPrintable(message + QStringLiteral(" does not fit the message line")));
        }
        grab(&window, QStringLiteral("fight-message"));
        window.tmr1->stop();
        window.tmr2->stop();
    }

    void ending()
    {
        frmend ending;
        look(&ending, QStringLiteral("ending"));
        checkbuttons(&ending, {QStringLiteral("Command1")});
        QVERIFY(ending.Label3->text().endsWith(passcode()));
    }

    void trainer()
    {
        frmtrainer window;
        look(&window, QStringLiteral("trainer"));
        checkmenubar(window.menubar, QStringLiteral("trainer"));
        checkmenu(window.menubar->actions(), QStringLiteral("trainer"));
        window.hide();
    }

    // Qt's own buttons speak the language too: a question's Yes and No, an
    // input box's OK and Cancel; each box keeps its buttons whole.
    void boxes()
    {
        QtPlatform qt;
        const bool english = language().isEmpty();
        const QString yes = translated("QPlatformTheme", "&Yes");
        QVERIFY2(english || yes != QLatin1String("&Yes"), "Qt's own texts are not translated");
        whenshown<QMessageBox>([&](QMessageBox* box) {
            QCOMPARE(box->button(QMessageBox::Yes)->text(), yes);
            QCOMPARE(box->button(QMessageBox::No)->text(), translated("QPlatformTheme", "&No"));
            checkfit(box, QStringLiteral("box-question"));
            grab(box, QStringLiteral("box-question"));
        });
        qt.msgbox(translated("frmtitle", "Are you sure you want to exit?"), translated("frmtitle", "Exit the game?"),
                  Buttons::yesno, Icon::none);
        whenshown<QInputDialog>([&](QInputDialog* box) {
            QVERIFY(english || box->cancelButtonText() != QLatin1String("Cancel"));
            grab(box, QStringLiteral("box-input"));
        });
        qt.inputbox(translated("help", "So you want to use the trainer?  Enter the passcode first:"),
                    translated("help", "Enter Passcode"),
                    translated("help", "I dunno what my passcode is!  I didn't beat zembrolt yet!"));
    }

    // The chicken saved in this language is the file English saves, byte for
    // byte, and loads back whole.
    void chickenfilesameinenglish()
    {
        const QString folder = scripted().folder;
        mods.ridezuz.name = QStringLiteral("Kiki");
        mods.ridezuz.pecking = vbtrue;
        const auto save = [&](const QString& file) {
            mods.gamepath = folder + file;
            scripted().drawint(4, 1, 10);
            scripted().drawint(37, 1, 100);
            scripted().answer(Answer::ok);
            savechicken();
            QFile saved(mods.gamepath);
            return saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray();
        };
        const QByteArray here = save(QStringLiteral("/here.dat"));
        translations.remove();
        const QByteArray english = save(QStringLiteral("/english.dat"));
        translations.install();
        QVERIFY(!here.isEmpty());
        QCOMPARE(here, english);
        QVERIFY(here.contains("True"));
        const Ridezuz before = mods.ridezuz;
        mods.ridezuz = Ridezuz();
        scripted().answer(Answer::ok);
        loadchicken();
        QCOMPARE(mods.ridezuz.name, before.name);
        QCOMPARE(mods.ridezuz.pecking, before.pecking);
        QCOMPARE(mods.ridezuz.points, before.points);
    }

    // How To Play opens the help page of the language, English's readme.htm
    // when the language has none (English itself, with a German page there).
    void howtoplayopensthelanguagespage()
    {
        QTemporaryDir scratch;
        const QString folder = scratch.path() + QLatin1Char('/');
        const QString code = language().isEmpty() ? QStringLiteral("de") : language();
        const QString page = folder + QStringLiteral("translations/readme_") + code + QStringLiteral(".htm");
        QVERIFY(QDir().mkpath(folder + QStringLiteral("translations")));
        for (const QString& file : {folder + QStringLiteral("readme.htm"), page}) {
            QFile written(file);
            QVERIFY(written.open(QIODevice::WriteOnly));
        }
        const QString gamefolder = std::exchange(scripted().folder, scratch.path());
        frmtitle title;
        menus::item(QStringLiteral("mnuhowplay"))->trigger();
        scripted().folder = gamefolder;
        QCOMPARE(scripted().events,
                 QStringList{QStringLiteral("open ")
                             + (language().isEmpty() ? folder + QStringLiteral("readme.htm") : page)});
    }

    // The passcode shown at the end opens the trainer whatever the language.
    void passcodeopensthetrainer()
    {
        frmtitle title;
        mods.ridezuz.edited = 0;
        menus::item(QStringLiteral("mnuhowtogettrainer"))->setEnabled(true);
        scripted().type(passcode(), translated("help", "Enter Passcode"));
        scripted().answer(Answer::no, translated("frmtrainer", "Exit the trainer?"));
        menus::item(QStringLiteral("mnuhowtogettrainer"))->trigger();
        QVERIFY2(scripted().events.contains(QStringLiteral("modal frmtrainer")),
                 qPrintable(scripted().events.join('\n')));
        QVERIFY(scripted().scriptdone());
    }

private:
    Translations translations;
};

ZEMBROLT_TEST_MAIN(LanguagesTest)
#include "test_languages.moc"
