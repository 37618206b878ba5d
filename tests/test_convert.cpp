// Convert Points: the input box, the refusals, the confirmation with the answer
// as typed, and the whole-number results.

#include "harness.h"

#include "windows/title/frmtitle.h"

#include <QAction>

// Runs one Convert Points dialogue per data row: it sets points and money, scripts the typed
// amount and any reply, triggers the menu item, then compares the boxes shown and the resulting
// balances. The rows fix the rate at ten dollars a point and cover refusals, fractions, negative
// amounts and the 16-bit limits. Replies have to be queued before the trigger, because the boxes
// are answered while it runs.
class ConvertTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every data row, so balances changed by one row do not carry into
    // the next.
    void init() { freshgame(); }

    void convert_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("money");
        QTest::addColumn<QString>("typed");
        // Text rather than a number, because the confirmation shows unrounded dollars such as 2.5
        // while the balance afterwards is whole.
        QTest::addColumn<QString>("box"); // the box after the input box: a confirmation's dollars, "too many" or none
        QTest::addColumn<bool>("yes");    // the answer to a confirmation
        QTest::addColumn<int>("pointsafter");
        QTest::addColumn<int>("moneyafter");
        QTest::newRow("7 of 10") << 10 << 100 << "7"
                                 << "70" << true << 3 << 170;
        QTest::newRow("all 10") << 10 << 100 << "10"
                                << "100" << true << 0 << 200;
        QTest::newRow("11 of 10") << 10 << 100 << "11"
                                  << "too many" << false << 10 << 100;
        QTest::newRow("1 of 0") << 0 << 100 << "1"
                                << "too many" << false << 0 << 100;
        // Zero, the offered default, ends the dialogue without a confirmation, just as a cancel
        // does.
        QTest::newRow("default 0") << 10 << 100 << "0"
                                   << "" << false << 10 << 100;
        QTest::newRow("cancel") << 10 << 100 << ""
                                << "" << false << 10 << 100;
        QTest::newRow("No") << 10 << 100 << "7"
                            << "70" << false << 10 << 100;
        // A negative amount runs the exchange backwards: 10 - (-5) = 15 points and 100 - 50 = 50
        // dollars.
        QTest::newRow("-5") << 10 << 100 << "-5"
                            << "-50" << true << 15 << 50;
        QTest::newRow("-5 into debt") << 10 << 20 << "-5"
                                      << "-50" << true << 15 << -30;
        // Only the final balances are rounded, with halves going to the even number: 3 - 2.5 = 0.5
        // becomes 0 points, while the money gains exactly 25.
        QTest::newRow("2.5 of 3") << 3 << 100 << "2.5"
                                  << "25" << true << 0 << 125;
        QTest::newRow("0.5 of 2") << 2 << 100 << "0.5"
                                  << "5" << true << 2 << 105;
        // 100 + 2.5 = 102.5 rounds down to the even 102, and 10 - 0.25 = 9.75 rounds to 10, so the
        // points look untouched.
        QTest::newRow("0.25: 2.5 dollars, even") << 10 << 100 << "0.25"
                                                 << "2.5" << true << 10 << 102;
        // The counterpart to the row above: 103.5 rounds up to the even 104.
        QTest::newRow("0.35: 3.5 dollars, even") << 10 << 100 << "0.35"
                                                 << "3.5" << true << 10 << 104;
        QTest::newRow("1.1") << 10 << 100 << "1.1"
                             << "11" << true << 9 << 111;
        QTest::newRow("07") << 10 << 100 << "07"
                            << "70" << true << 3 << 170;
        QTest::newRow("blanks around") << 10 << 100 << " 3 "
                                       << "30" << true << 7 << 130;
        QTest::newRow("plus sign") << 10 << 100 << "+4"
                                   << "40" << true << 6 << 140;
        // The sum is stored in full, 9990 + 1000 = 10990, with no clamping.
        QTest::newRow("past the money ceiling") << 100 << 9990 << "100"
                                                << "1000" << true << 0 << 10990;
        QTest::newRow("letters") << 10 << 100 << "abc"
                                 << "" << false << 10 << 100;
        QTest::newRow("digits then letters") << 10 << 100 << "5abc"
                                             << "" << false << 10 << 100;
        QTest::newRow("a blank") << 10 << 100 << " "
                                 << "" << false << 10 << 100;
        QTest::newRow("exponent") << 10 << 100 << "1e1"
                                  << "" << false << 10 << 100;
        QTest::newRow("comma") << 10 << 100 << "2,5"
                               << "" << false << 10 << 100;
        // Too large for any integer type, yet still reported as too many points rather than
        // treated as unreadable.
        QTest::newRow("huge") << 10 << 100 << "99999999999999999999"
                              << "too many" << false << 10 << 100;
        // 100 - 50000 does not fit in 16 bits, so the request ends before any confirmation and
        // both balances stay put.
        QTest::newRow("-5000: money out of range") << 10 << 100 << "-5000"
                                                   << "" << false << 10 << 100;
        QTest::newRow("-40000: points out of range") << 10 << 9990 << "-40000"
                                                     << "" << false << 10 << 9990;
        QTest::newRow("huge negative") << 10 << 100 << "-99999999999999999999"
                                       << "" << false << 10 << 100;
        // Exactly the 16-bit minimum is accepted: 0 - 32768 dollars, and 10 + 3276.8 = 3286.8
        // rounds to 3287 points. The next row goes one dollar lower and is refused.
        QTest::newRow("-3276.8: the lowest money") << 10 << 0 << "-3276.8"
                                                   << "-32768" << true << 3287 << -32768;
        QTest::newRow("-3276.9: below it") << 10 << 0 << "-3276.9"
                                           << "" << false << 10 << 0;
    }
    void convert()
    {
        QFETCH(int, points);
        QFETCH(int, money);
        QFETCH(QString, typed);
        QFETCH(QString, box);
        QFETCH(bool, yes);
        QFETCH(int, pointsafter);
        QFETCH(int, moneyafter);
        frmtitle main;
        givechicken();
        mods.ridezuz.points = qint16(points);
        mods.ridezuz.money = qint16(money);
        scripted().type(typed, QStringLiteral("Enter # of points to convert to cash:"));
        // The trailing 0 is the input box's default. Comparing the whole event list also proves
        // that no extra box appeared.
        QStringList expected{"input Enter # of points to convert to cash: | You have " + QString::number(points)
                             + " available to convert to cash, how many do you wish to convert? | 0"};
        if (box == QLatin1String("too many")) {
            scripted().answer(Answer::ok, QStringLiteral("Too many points"));
            expected << "box Too many points | You have entered too many points!";
        } else if (!box.isEmpty()) {
            // The typed text is repeated unchanged, so "07" and " 3 " must keep their zero and
            // blanks in the question.
            scripted().answer(yes ? Answer::yes : Answer::no, QStringLiteral("Are you sure?"));
            expected << "box Are you sure? | Are you sure you want to convert " + typed + " points into " + box
                            + " dollars?";
        }
        menus::item(QStringLiteral("mnuconvert"))->trigger();
        QCOMPARE(scripted().events, expected);
        // Catches a queued reply that was never used, meaning an expected box did not open.
        QVERIFY(scripted().scriptdone());
        if (box == QLatin1String("too many"))
            QCOMPARE(scripted().boxes.first().icon, Icon::error);
        else if (!box.isEmpty())
            QCOMPARE(scripted().boxes.first().buttons, Buttons::yesno);
        // Checked for refused and declined rows too, where the expected values equal the starting
        // ones.
        QCOMPARE(mods.ridezuz.points, qint16(pointsafter));
        QCOMPARE(mods.ridezuz.money, qint16(moneyafter));
    }
};

ZEMBROLT_TEST_MAIN(ConvertTest)

#include "test_convert.moc"
