// The platform the game really runs on: its random source, its single-copy
// lock and its boxes.

#include "platform/qtplatform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Runs check on the box the platform is about to show, then closes the box.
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

} // namespace

class QtPlatformTest : public QObject {
    Q_OBJECT

private slots:
    // Every draw reseeds from the clock; draws within one tick of it must still
    // be independent, not one value repeated.
    void drawsinoneclocktickdiffer()
    {
        QtPlatform qt;
        QSet<double> seen;
        const double sametime = 43200.25;
        for (int i = 0; i < 1000; ++i) {
            qt.reseed(sametime);
            const double r = qt.random();
            QVERIFY(r >= 0.0 && r < 1.0);
            seen.insert(r);
        }
        QCOMPARE(seen.size(), 1000);
    }

    void drawsareuniform()
    {
        QtPlatform qt;
        int buckets[10] = {};
        for (int i = 0; i < 100000; ++i) {
            qt.reseed(qt.timeofday());
            ++buckets[int(qt.random() * 10)];
        }
        for (int count : buckets)
            QVERIFY2(count > 9500 && count < 10500, qPrintable(QString::number(count)));
    }

    void secondcopyfindsthelock()
    {
        QTemporaryDir runtime;
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        QtPlatform first;
        QVERIFY(!first.anotherinstance());
        QVERIFY(!first.anotherinstance()); // asking again (the splash after About) is not a second copy
        QtPlatform second;
        QVERIFY(second.anotherinstance());
    }

    // Nothing a copy that ended can leave behind refuses the next start.
    void leftoverlocksneverrefuse_data()
    {
        QTest::addColumn<QByteArray>("leftover"); // what the lock's place holds; "folder" for a folder
        QTest::newRow("empty file, a start killed before writing") << QByteArray("");
        QTest::newRow("garbage") << QByteArray("\xff\xfe not a lock \x01\n\n");
        QTest::newRow("a copy's process number, host and name") << QByteArray("2147483646\nzembrolt\nelsewhere\n");
        QTest::newRow("a folder of that name") << QByteArray("folder");
    }
    void leftoverlocksneverrefuse()
    {
        QFETCH(QByteArray, leftover);
        QTemporaryDir runtime;
        const QString place = runtime.filePath(QStringLiteral("zembrolt.lock"));
        if (leftover == "folder") {
            QVERIFY(QDir().mkdir(place));
        } else {
            QFile file(place);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(leftover), leftover.size());
        }
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        QtPlatform game;
        QVERIFY(!game.anotherinstance());
    }

    // Another process that holds the lock refuses the start; once it has been
    // killed (no chance to tidy up) the next start goes ahead.
    void onlyalivelockrefuses()
    {
        QTemporaryDir runtime;
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        QProcess holder;
        holder.start(QStringLiteral("bash"),
                     {QStringLiteral("-c"), QStringLiteral("exec 9>\"$1\" && flock -n 9 && echo held && exec sleep 60"),
                      QStringLiteral("holder"), runtime.filePath(QStringLiteral("zembrolt.lock"))});
        QVERIFY(holder.waitForReadyRead(10000));
        QCOMPARE(holder.readAll(), QByteArray("held\n"));
        {
            QtPlatform second;
            QVERIFY(second.anotherinstance());
        }
        holder.kill();
        QVERIFY(holder.waitForFinished(10000));
        QtPlatform next;
        QVERIFY(!next.anotherinstance());
    }

    // A box that shows a very long name stays on the screen, its buttons too:
    // the shown text is broken into lines and shortened in the middle.
    void longnameboxfitsthescreen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("one word of 10,000 letters") << QString(10000, u'W');
        QTest::newRow("10,000 characters in words") << QStringLiteral("Kiki ").repeated(2000);
        QTest::newRow("10,000 wide characters") << QString(10000, QChar(0x96DE));
        QTest::newRow("32,767 characters, all the name box holds") << QString(32767, u'm');
    }
    void longnameboxfitsthescreen()
    {
        QFETCH(QString, name);
        QtPlatform qt;
        whenshown<QMessageBox>([&](QMessageBox* box) {
            const QRect screen = box->screen()->availableGeometry();
            const auto describe = [](const QRect& r) {
                return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
            };
            QVERIFY2(screen.contains(box->frameGeometry()),
                     qPrintable(describe(box->frameGeometry()) + QStringLiteral(" on ") + describe(screen)));
            const QList<QAbstractButton*> buttons = box->buttons();
            QCOMPARE(buttons.size(), 2);
            for (QAbstractButton* button : buttons) {
                QVERIFY(button->isVisible());
                const QRect place(button->mapToGlobal(QPoint(0, 0)), button->size());
                QVERIFY2(screen.contains(place), qPrintable(button->text() + QLatin1Char(' ') + describe(place)));
            }
            const QString shown = box->text().remove(QLatin1Char('\n'));
            QVERIFY(shown.startsWith(QStringLiteral("Is ") + name.left(8)));
            QVERIFY(shown.endsWith(QStringLiteral(" correct?")));
            QVERIFY(shown.size() < name.size());
        });
        QCOMPARE(qt.msgbox(QStringLiteral("Is ") + name + QStringLiteral(" correct?"),
                           QStringLiteral("Is this correct?"), Buttons::yesno, Icon::none),
                 Answer::no);
    }

    // The death box carries the name in its title, which reads as given: the
    // box grows to the screen's width at most, and its button stays on it.
    void longnameintitlekeepsthebuttononscreen()
    {
        QtPlatform qt;
        whenshown<QMessageBox>([&](QMessageBox* box) {
            const QRect screen = box->screen()->availableGeometry();
            QVERIFY(box->frameGeometry().height() <= screen.height());
            QAbstractButton* ok = box->buttons().value(0);
            QVERIFY(ok && screen.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size())));
        });
        qt.msgbox(QStringLiteral("Your chicken has died."), QStringLiteral("Poor ") + QString(10000, u'W'), Buttons::ok,
                  Icon::none);
    }

    // The player's text is shown as typed: no markup is read in boxes or titles.
    void boxesshowplaintext()
    {
        QtPlatform qt;
        const QString name = QStringLiteral("<b>Kiki</b> [*]");
        whenshown<QMessageBox>([&](QMessageBox* box) {
            QCOMPARE(box->textFormat(), Qt::PlainText);
            QCOMPARE(box->text(), QStringLiteral("Is ") + name + QStringLiteral(" correct?"));
            QCOMPARE(box->windowTitle(), QStringLiteral("Poor ") + plaintitle(name));
            QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
            QCOMPARE(box->icon(), QMessageBox::NoIcon);
            QVERIFY(box->windowFlags() & Qt::WindowStaysOnTopHint);
        });
        QCOMPARE(qt.msgbox(QStringLiteral("Is ") + name + QStringLiteral(" correct?"), QStringLiteral("Poor ") + name,
                           Buttons::yesno, Icon::none),
                 Answer::no);

        whenshown<QInputDialog>([&](QInputDialog* box) {
            auto* label = box->findChild<QLabel*>();
            QVERIFY(label);
            QVERIFY(label->text().contains(QStringLiteral("&lt;b&gt;")));
            QCOMPARE(box->textValue(), QStringLiteral("0"));
        });
        QCOMPARE(qt.inputbox(name, QStringLiteral("Name"), QStringLiteral("0")), QString()); // Cancel gives ""
    }

    void errorboxhasitsicon()
    {
        QtPlatform qt;
        whenshown<QMessageBox>([](QMessageBox* box) {
            QCOMPARE(box->icon(), QMessageBox::Critical);
            QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
            QCOMPARE(box->windowTitle(), QStringLiteral("Zembrolt")); // no title of its own: the game's name
        });
        QCOMPARE(qt.msgbox(QStringLiteral("You have entered too many points!"), QString(), Buttons::ok, Icon::error),
                 Answer::ok);
    }

    void timeofdayisinaday()
    {
        QtPlatform qt;
        const double t = qt.timeofday();
        QVERIFY(t >= 0.0 && t < 86400.0);
    }
};

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QtPlatformTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_qtplatform.moc"
