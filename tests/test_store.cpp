// The store and the skills: the question, the cue, the money test, the effect,
// and the check marks moving with what the chicken owns.

#include "harness.h"

#include "windows/title/frmtitle.h"
#include "windows/training/frmprogress.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QSet>

namespace {

// One row of the price table: the menu item's object name, the exact text of its question, and the
// price in dollars. The prompt is compared character for character with the box the store shows,
// so a change to the wording in the store has to be made here as well.
struct Purchase {
    const char* item;
    const char* prompt;
    int price;
};

// All twenty purchases, by menu item.
const Purchase purchases[] = {
    {"mnuwoodclaw", "Are you sure you want to purchase wooden claws?", 100},
    {"mnucopperclaw", "Are you sure you want to purchase copper claws?", 400},
    {"mnusilverclaw", "Are you sure you want to purchase silver claws?", 1000},
    {"mnugoldclaw", "Are you sure you want to purchase golden claws?", 2500},
    {"mnudiamondclaw", "Are you sure you want to purchase diamond claws?", 6000},
    {"mnudragonclaw", "Are you sure you want to purchase dragon claws?", 9500},
    {"mnucloth", "Are you sure you want to purchase cloth armor?", 100},
    {"mnurubber", "Are you sure you want to purchase rubber armor?", 400},
    {"mnuleather", "Are you sure you want to purchase leather armor?", 1000},
    {"mnuhard", "Are you sure you want to purchase hard leather armor?", 2500},
    {"mnudiamond", "Are you sure you want to purchase diamond armor?", 6000},
    {"mnudragonscales", "Are you sure you want to purchase dragon scales?", 9500},
    {"mnugummybears", "Are you sure you want to feed your chicken gummy bears?", 20},
    {"mnucookie", "Are you sure you want to feed your chicken a cookie?", 50},
    {"mnubrownie", "Are you sure you want to feed your chicken a brownie?", 120},
    {"mnucheesecake", "Are you sure you want to feed your chicken a cheese cake?", 200},
    {"mnubar", "Are you sure you want to feed your chicken a chicken bar?", 80},
    {"mnusuperchicken", "Are you sure you want to feed your chicken a super chicken bar?", 1200},
    {"mnulearnpecking", "Are you sure you want to teach your chicken the art of Pecking?", 1000},
    {"mnucombos", "Are you sure you want to teach your chicken the art of Peckin?", 2500},
};

// The order matters in two places. equipment_data reaches weapons at index 0 to 5 and armor at 6
// to 11 by arithmetic, so a new entry in the middle would pair items with the wrong bonus.
// checkeditems() also reports names in this order, and the lists it is compared with must follow
// it. The two skills come last because they have no kind or bonus.
const char* const equipmentitems[] = {
    "mnuwoodclaw", "mnucopperclaw", "mnusilverclaw", "mnugoldclaw", "mnudiamondclaw",  "mnudragonclaw",   "mnucloth",
    "mnurubber",   "mnuleather",    "mnuhard",       "mnudiamond",  "mnudragonscales", "mnulearnpecking", "mnucombos"};

// The items that carry a check mark.
QStringList checkeditems()
{
    // Reads the marks from the live menu actions rather than from the chicken's fields, so a
    // purchase that changes the chicken but leaves the menus stale is caught. The result is in
    // table order, not in order of purchase.
    QStringList names;
    for (const char* name : equipmentitems)
        if (menus::item(QString::fromLatin1(name))->isChecked())
            names << QString::fromLatin1(name);
    return names;
}

// A message box as it stands in the recorded events: the word box, the title, a bar, then the
// text. Both title and text have to match for a comparison to succeed.
const QString refusal = QStringLiteral("box Not enough money. | Sorry, but you do not have enough money.");

} // namespace

// Each test sets up a chicken, queues the answers to the boxes it expects, triggers the menu item,
// and then compares the recorded events and the chicken's fields. Answers have to be queued before
// trigger(), because the boxes come up while that call is still running.
class StoreTest : public QObject {
    Q_OBJECT

    frmtitle* main = nullptr;

    // A chicken with room below its hit-point maximum and the given money.
    void chickenwith(int money)
    {
        // givechicken() comes first so that the values below overwrite what it sets up. With hp at
        // 100 of 500, a snack's full gain shows without meeting the maximum. Money is narrowed to
        // qint16, so an amount above 32767 would not survive; the tests stay at 9990 or less.
        givechicken();
        mods.ridezuz.hp = 100;
        mods.ridezuz.maxhp = 500;
        mods.ridezuz.money = qint16(money);
    }

    void buy(const QString& item, Answer reply = Answer::yes)
    {
        // Queues an answer for the question only. A purchase that brings up a further box, such as
        // a skill or a refusal, needs its second answer queued too, so those tests script the
        // boxes themselves instead of calling this.
        scripted().answer(reply, QStringLiteral("Are you sure?"));
        menus::item(item)->trigger();
    }

    static void everypurchase()
    {
        // Shared by the data functions that run over the whole price table. The columns are
        // declared before any row is added, and each row streams its values in the same order as
        // the columns. The item name doubles as the row's label in the test report.
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<int>("price");
        for (const Purchase& p : purchases)
            QTest::newRow(p.item) << p.item << p.prompt << p.price;
    }

private slots:
    void init()
    {
        // Qt Test runs init() before every data row, not just once per test, so money, equipment
        // and marks from one purchase can't leak into the next. The game state is reset before the
        // window is built on top of it.
        freshgame();
        main = new frmtitle;
    }
    void cleanup()
    {
        // Runs even when a check fails and the test returns early, which is why the window is held
        // in a member and freed here instead of at the end of each test.
        delete main;
        main = nullptr;
    }

    void exactpricebuys_data() { everypurchase(); }
    // Gives the chicken exactly the price, the smallest amount that must be accepted. For wooden
    // claws that is 100 in hand and 0 left afterwards.
    void exactpricebuys()
    {
        QFETCH(QString, item);
        QFETCH(QString, prompt);
        QFETCH(int, price);
        chickenwith(price);
        scripted().answer(Answer::yes, QStringLiteral("Are you sure?"));
        // The skills end with a message box that the other purchases don't have, so a second
        // answer is queued for them alone.
        if (item.startsWith(QLatin1String("mnulearn")) || item == QLatin1String("mnucombos"))
            scripted().answer(Answer::ok, QStringLiteral("Ridezuz Skill Learned"));
        menus::item(item)->trigger();
        QVERIFY(scripted().scriptdone());
        // Only the first two events are compared, since what follows differs: equipment and food
        // add nothing more, while a skill goes on to its own message.
        QCOMPARE(scripted().events.mid(0, 2), (QStringList{"box Are you sure? | " + prompt, "cue 5.wav"}));
        QVERIFY(!scripted().events.contains(refusal));
        QCOMPARE(scripted().boxes.first().buttons, Buttons::yesno);
        QCOMPARE(mods.ridezuz.money, qint16(0));
        // The caption shows the price the store charges.
        QVERIFY2(menus::item(item)->text().endsWith(QStringLiteral(" ($%1)").arg(price)),
                 qPrintable(menus::item(item)->text()));
    }

    // The cue plays before the money test; then the refusal, and nothing changes.
    void refused_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<int>("money");
        for (const Purchase& p : purchases) {
            // One below the price is the largest amount that must be refused, such as 99 for
            // wooden claws. The row below uses a negative balance, which has to be refused in the
            // same way.
            QTest::addRow("%s, a dollar short", p.item) << p.item << p.prompt << p.price - 1;
            QTest::addRow("%s, in debt", p.item) << p.item << p.prompt << -50;
        }
    }
    void refused()
    {
        QFETCH(QString, item);
        QFETCH(QString, prompt);
        QFETCH(int, money);
        chickenwith(money);
        // A copy, not a reference: the store changes mods.ridezuz in place, so a reference would
        // compare the chicken with itself and the checks below could not fail.
        const Ridezuz before = mods.ridezuz;
        scripted().answer(Answer::yes, QStringLiteral("Are you sure?"));
        scripted().answer(Answer::ok, QStringLiteral("Not enough money."));
        menus::item(item)->trigger();
        QCOMPARE(scripted().events, (QStringList{"box Are you sure? | " + prompt, "cue 5.wav", refusal}));
        QCOMPARE(scripted().boxes.last().buttons, Buttons::ok);
        QCOMPARE(scripted().boxes.last().icon, Icon::none);
        const Ridezuz& after = mods.ridezuz;
        QCOMPARE(after.money, before.money);
        QCOMPARE(after.hp, before.hp);
        QCOMPARE(after.maxhp, before.maxhp);
        QCOMPARE(after.weapon, before.weapon);
        QCOMPARE(after.armor, before.armor);
        QCOMPARE(after.pecking, before.pecking);
        QCOMPARE(after.combos, before.combos);
        QCOMPARE(checkeditems(), QStringList());
    }

    void noanswerdoesnothing_data() { everypurchase(); }
    void noanswerdoesnothing()
    {
        QFETCH(QString, item);
        QFETCH(QString, prompt);
        // 9990 covers the dearest item at 9500, so it is the answer No that stops the purchase and
        // not a lack of money. The single event expected below also shows that no cue is played.
        chickenwith(9990);
        buy(item, Answer::no);
        QCOMPARE(scripted().events, QStringList{"box Are you sure? | " + prompt});
        QCOMPARE(mods.ridezuz.money, qint16(9990));
    }

    void equipment_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("armor");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("bonus");
        const int bonuses[6] = {3, 7, 12, 18, 24, 30};
        // Kinds count from 1 while the arrays count from 0. Kind 1 takes entry 0, wooden claws,
        // and entry 6, cloth, both with bonus 3; kind 6 takes entries 5 and 11 with bonus 30.
        // Weapons and armor share one scale of bonuses.
        for (int kind = 1; kind <= 6; ++kind) {
            QTest::newRow(equipmentitems[kind - 1]) << equipmentitems[kind - 1] << false << kind << bonuses[kind - 1];
            QTest::newRow(equipmentitems[kind + 5]) << equipmentitems[kind + 5] << true << kind << bonuses[kind - 1];
        }
    }
    void equipment()
    {
        QFETCH(QString, item);
        QFETCH(bool, armor);
        QFETCH(int, kind);
        QFETCH(int, bonus);
        chickenwith(9990);
        buy(item);
        const Ridezuz& r = mods.ridezuz;
        QCOMPARE(armor ? r.armor : r.weapon, qint16(kind));
        QCOMPARE(armor ? r.armorbonus : r.weaponbonus, qint16(bonus));
        // The other slot must still be 0, so a weapon can't be written into the armor field or the
        // other way round.
        QCOMPARE(armor ? r.weapon : r.armor, qint16(0));
        QCOMPARE(checkeditems(), QStringList{item});
        QCOMPARE(r.hp, qint16(100));
    }

    // Dragon Claws give way to Wooden Claws; the armour's mark stays.
    void cheaperweaponreplacesdearer()
    {
        chickenwith(500);
        mods.ridezuz.weapon = 6;
        mods.ridezuz.weaponbonus = 30;
        mods.ridezuz.armor = 2;
        mods.ridezuz.armorbonus = 7;
        // The fields above were set directly, without the store, so the marks have to be brought
        // in line with them here. The purchase then starts from dragon claws and rubber both
        // marked, and has a mark to take away.
        CHECK();
        buy(QStringLiteral("mnuwoodclaw"));
        QCOMPARE(mods.ridezuz.weapon, qint16(1));
        QCOMPARE(mods.ridezuz.weaponbonus, qint16(3));
        QCOMPARE(mods.ridezuz.money, qint16(400));
        QCOMPARE(checkeditems(), (QStringList{"mnuwoodclaw", "mnurubber"}));
    }

    void sameweaponagaincostsagain()
    {
        // Owning the item already is no bar to buying it: 1000 less 400 twice leaves 200, and the
        // weapon is still kind 2.
        chickenwith(1000);
        buy(QStringLiteral("mnucopperclaw"));
        buy(QStringLiteral("mnucopperclaw"));
        QCOMPARE(mods.ridezuz.money, qint16(200));
        QCOMPARE(mods.ridezuz.weapon, qint16(2));
    }

    void hpsnacks_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("hp");
        QTest::addColumn<int>("money");   // after, from 1000
        QTest::addColumn<int>("hpafter"); // maxhp is 500
        QTest::newRow("gummy bears") << "mnugummybears" << 100 << 980 << 103;
        QTest::newRow("cookie") << "mnucookie" << 100 << 950 << 110;
        QTest::newRow("brownie") << "mnubrownie" << 100 << 880 << 125;
        QTest::newRow("cheese cake") << "mnucheesecake" << 100 << 800 << 150;
        // The gain is cut off at the maximum: 480 plus 50 would be 530, but hp stops at 500. The
        // next row shows that a chicken with nothing to gain still pays the 20.
        QTest::newRow("cheese cake near the top") << "mnucheesecake" << 480 << 800 << 500;
        QTest::newRow("gummy bears at full hp") << "mnugummybears" << 500 << 980 << 500;
    }
    void hpsnacks()
    {
        QFETCH(QString, item);
        QFETCH(int, hp);
        QFETCH(int, money);
        QFETCH(int, hpafter);
        chickenwith(1000);
        mods.ridezuz.hp = qint16(hp);
        buy(item);
        // The question and the cue, and nothing after them: food brings no closing message.
        QCOMPARE(scripted().events.size(), 2);
        QCOMPARE(mods.ridezuz.hp, qint16(hpafter));
        QCOMPARE(mods.ridezuz.maxhp, qint16(500));
        QCOMPARE(mods.ridezuz.money, qint16(money));
    }

    void bars_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("maxhp");
        QTest::addColumn<int>("maxhpafter");
        QTest::addColumn<int>("money"); // after, from 2000
        QTest::newRow("bar at 500") << "mnubar" << 500 << 501 << 1920;
        QTest::newRow("bar at 998") << "mnubar" << 998 << 999 << 1920;
        QTest::newRow("super bar at 500") << "mnusuperchicken" << 500 << 515 << 800;
        // The maximum itself has a ceiling of 999: 990 plus 15 would be 1005 and is cut to 999, at
        // the full price of 1200.
        QTest::newRow("super bar at 990") << "mnusuperchicken" << 990 << 999 << 800;
    }
    void bars()
    {
        QFETCH(QString, item);
        QFETCH(int, maxhp);
        QFETCH(int, maxhpafter);
        QFETCH(int, money);
        chickenwith(2000);
        mods.ridezuz.maxhp = qint16(maxhp);
        buy(item);
        QCOMPARE(scripted().events.size(), 2);
        QCOMPARE(mods.ridezuz.maxhp, qint16(maxhpafter));
        // A bar raises the maximum only; the hit points the chicken has now stay as they were.
        QCOMPARE(mods.ridezuz.hp, qint16(100));
        QCOMPARE(mods.ridezuz.money, qint16(money));
    }

    // A full chicken is turned away before the cue, even without the money.
    void barsrefusedatceiling_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<int>("money");
        QTest::newRow("bar") << "mnubar"
                             << "Are you sure you want to feed your chicken a chicken bar?" << 2000;
        QTest::newRow("super bar") << "mnusuperchicken"
                                   << "Are you sure you want to feed your chicken a super chicken bar?" << 2000;
        // With no money both refusals would apply. The message expected is the one about max HP,
        // which fixes the order of the two tests in the store.
        QTest::newRow("bar, no money") << "mnubar"
                                       << "Are you sure you want to feed your chicken a chicken bar?" << 0;
    }
    void barsrefusedatceiling()
    {
        QFETCH(QString, item);
        QFETCH(QString, prompt);
        QFETCH(int, money);
        chickenwith(money);
        mods.ridezuz.maxhp = 999;
        scripted().answer(Answer::yes, QStringLiteral("Are you sure?"));
        scripted().answer(Answer::ok, QStringLiteral("Ridezuz MAXHP full"));
        menus::item(item)->trigger();
        QCOMPARE(scripted().events,
                 (QStringList{"box Are you sure? | " + prompt,
                              "box Ridezuz MAXHP full | Your chicken has max HP and cannot eat any more bars."}));
        QCOMPARE(scripted().boxes.last().icon, Icon::none);
        QCOMPARE(mods.ridezuz.money, qint16(money));
        QCOMPARE(mods.ridezuz.maxhp, qint16(999));
    }

    // Combos needs no Pecking; the window runs ten sweeps before the message.
    // Only an item the chicken has carries a mark: the others show no empty
    // box beside them, as the menus draw them (Sounds too, when it is off).
    void onlyownedshowamark_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("owned"); // the one item that is checked, or none
        QTest::newRow("weapons, silver claws") << "mnuweapons"
                                               << "mnusilverclaw";
        QTest::newRow("armor, none") << "mnuarmor"
                                     << "";
        QTest::newRow("skills, combos") << "mnuskill"
                                        << "mnucombos";
        QTest::newRow("sounds on") << "mnugame"
                                   << "mnusounds";
        QTest::newRow("sounds off") << "mnugame"
                                    << "";
    }
    void onlyownedshowamark()
    {
        QFETCH(QString, menu);
        QFETCH(QString, owned);
        // One weapon and one skill are owned and no armor, so the same setup serves every row:
        // each row looks at a single menu and names the item that should be marked there.
        mods.ridezuz.weapon = 3;
        mods.ridezuz.combos = vbtrue;
        CHECK();
        // Sounds is not something the chicken owns, so its mark is set by hand. In the rows for
        // other menus this has no bearing, as only the menu under test is drawn and examined.
        menus::item(QStringLiteral("mnusounds"))->setChecked(!owned.isEmpty());
        QMenu* shown = menus::item(menu)->menu();
        const QImage picture = shown->grab().toImage();
        for (QAction* action : shown->actions()) {
            if (!action->isCheckable())
                continue;
            // The column left of the caption: one colour unless a mark is drawn.
            const QRect row = shown->actionGeometry(action);
            // The column for the mark is taken to be about as wide as the text is high. With a
            // font height of 15 and a row starting at 0, the caption is assumed to begin at 19 and
            // x runs from 2 to 18. The margin of two pixels keeps the row's edges out of the
            // count.
            const int captionleft = row.left() + shown->fontMetrics().height() + 4;
            QSet<QRgb> colours;
            for (int y = row.top() + 2; y < row.bottom() - 1; ++y)
                for (int x = row.left() + 2; x < captionleft; ++x)
                    colours.insert(
                        picture.pixel(x * picture.width() / shown->width(), y * picture.height() / shown->height()));
            QCOMPARE(colours.size() > 1, action->objectName() == owned);
        }
    }

    void comboswithoutpecking()
    {
        chickenwith(3000);
        int ticks = 0;
        // The handler drives the training window while it is open, calling its tick directly so
        // that the test doesn't wait for real time. The limit of 1000 ends the loop if the window
        // never closes itself, and the tick count below then fails instead of the test hanging.
        scripted().onmodal(QStringLiteral("frmprogress"), [&](QDialog* w) {
            auto* window = static_cast<frmprogress*>(w);
            while (window->isVisible() && ticks < 1000) {
                window->Timer1_tick();
                ++ticks;
            }
        });
        scripted().answer(Answer::yes, QStringLiteral("Are you sure?"));
        scripted().answer(Answer::ok, QStringLiteral("Ridezuz Skill Learned"));
        menus::item(QStringLiteral("mnucombos"))->trigger();
        QCOMPARE(scripted().events,
                 (QStringList{"box Are you sure? | Are you sure you want to teach your chicken the art of Peckin?",
                              "cue 5.wav", "modal frmprogress",
                              "box Ridezuz Skill Learned | Your chicken now knows the art of Combos!"}));
        // Ten sweeps in 110 ticks makes eleven ticks a sweep. The count also shows that the window
        // closed by itself, well short of the loop's limit.
        QCOMPARE(ticks, 110);
        QCOMPARE(mods.trainingcycles, qint16(10));
        QCOMPARE(mods.ridezuz.combos, vbtrue);
        QCOMPARE(mods.ridezuz.pecking, vbfalse);
        QCOMPARE(mods.ridezuz.money, qint16(500));
        QCOMPARE(checkeditems(), QStringList{"mnucombos"});
    }

    void peckingtwicecoststwice()
    {
        chickenwith(2500);
        // A skill already known is sold again in full, question and message included: 2500 less
        // 1000 twice leaves 500. Each round queues its own pair of answers.
        for (int time = 0; time < 2; ++time) {
            scripted().answer(Answer::yes, QStringLiteral("Are you sure?"));
            scripted().answer(Answer::ok, QStringLiteral("Ridezuz Skill Learned"));
            menus::item(QStringLiteral("mnulearnpecking"))->trigger();
        }
        QVERIFY(scripted().scriptdone());
        QCOMPARE(scripted().events.count(
                     QStringLiteral("box Ridezuz Skill Learned | Your chicken now knows the art of Pecking!")),
                 2);
        QCOMPARE(mods.ridezuz.money, qint16(500));
        QCOMPARE(mods.ridezuz.pecking, vbtrue);
        QCOMPARE(checkeditems(), QStringList{"mnulearnpecking"});
    }
};

ZEMBROLT_TEST_MAIN(StoreTest)

#include "test_store.moc"
