// The platform the game really runs on: its random source, its single-copy
// lock and its boxes.

#include "platform/qtplatform.h"
#include "unixsocket.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Runs check on the box the platform is about to show, then closes the box.
template <typename Box> void whenshown(std::function<void(Box*)> check)
{
    // The zero timer fires once an event loop runs, and the modal box about to open provides that
    // loop. So a test calls this before msgbox() or inputbox(); called after them, it would run
    // too late. The lambda keeps its own copy of check, while what check refers to must live until
    // the box call returns.
    QTimer::singleShot(0, [check] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<Box*>(w); box && box->isVisible()) {
                // A failed QVERIFY inside check returns from check alone, so reject() still runs
                // and the test is not left waiting in the box's loop.
                check(box);
                // Rejecting acts like Escape or Cancel, and this is what the expected answers rest
                // on: no from a yes/no box, ok from a box with one button, an empty string from
                // the input box.
                box->reject();
                return;
            }
        QFAIL("no box was shown");
    });
}

// Keeps the variables a test changes and puts them back afterwards.
class Environment {
public:
    // Build this before the first qputenv() or qunsetenv() of a test, since it records the values
    // as they are at that moment.
    Environment()
    {
        for (const char* name : names)
            saved.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
    }
    // Runs on an early return from a failed QVERIFY or from QSKIP too, so the rows that follow
    // start from the former environment.
    ~Environment()
    {
        for (const Saved& entry : saved)
            if (entry.set)
                qputenv(entry.name, entry.value);
            else
                qunsetenv(entry.name);
    }

private:
    struct Saved {
        const char* name;
        // Tells a variable that was set but empty from one that was not set; the value alone would
        // be empty for both.
        bool set;
        QByteArray value;
    };
    static constexpr const char* names[] = {"HOME", "XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "XDG_DATA_HOME", "TMPDIR"};
    std::vector<Saved> saved;
};

} // namespace

class QtPlatformTest : public QObject {
    Q_OBJECT

    QTemporaryDir home; // the player's home for every case: never the real one

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        qputenv("HOME", QFile::encodeName(home.path()));
        for (const char* name : {"XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
            qunsetenv(name);
    }

    // Every draw reseeds from the clock; draws within one tick of it must still
    // be independent, not one value repeated.
    void drawsinoneclocktickdiffer()
    {
        QtPlatform qt;
        QSet<double> seen;
        // A quarter of a second past noon, given unchanged to all the reseeds, as if the clock
        // stood still for the whole loop.
        const double sametime = 43200.25;
        for (int i = 0; i < 1000; ++i) {
            qt.reseed(sametime);
            const double r = qt.random();
            QVERIFY(r >= 0.0 && r < 1.0);
            seen.insert(r);
        }
        // The set drops duplicates, so a single repeated value makes it smaller than 1000. A
        // source with no more than 2^24 distinct values would already repeat in about 3 runs out
        // of 100.
        QCOMPARE(seen.size(), 1000);
    }

    void drawsareuniform()
    {
        QtPlatform qt;
        int buckets[10] = {};
        for (int i = 0; i < 100000; ++i) {
            qt.reseed(qt.timeofday());
            // The index relies on random() staying below 1.0: 0.9999 gives bucket 9, while 1.0
            // would give 10, one past the end of the array.
            ++buckets[int(qt.random() * 10)];
        }
        // The expected count is 10000 with a standard deviation of about 95 (the root of 100000 *
        // 0.1 * 0.9). The allowed 500 either way is more than five deviations, so chance alone
        // hardly ever fails this.
        for (int count : buckets)
            QVERIFY2(count > 9500 && count < 10500, qPrintable(QString::number(count)));
    }

    void secondcopyfindsthelock()
    {
        // Declared before the platforms so that it is destroyed after them: the folder still
        // exists while a lock in it is held.
        QTemporaryDir runtime;
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        QtPlatform first;
        // The question itself takes the lock, and the object then holds it. That is why the order
        // of the calls matters here: whichever object asks first becomes the first copy.
        QVERIFY(!first.anotherinstance());
        QVERIFY(!first.anotherinstance()); // asking again (the splash after About) is not a second copy
        QtPlatform second;
        // Both objects live in this one process, so the lock has to belong to the opened file. A
        // lock owned by the whole process, such as a POSIX record lock, would let the second
        // object in.
        QVERIFY(second.anotherinstance());
    }

    // Whatever stands at the lock's place (what a copy that ended left, or
    // anything else), the first copy starts, a second is refused, and nothing a
    // link there names is made or changed.
    void whatstandsatthelockpath_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("leftover"); // what a file there holds
        QTest::newRow("empty file, a start killed before writing") << "file" << QByteArray("");
        QTest::newRow("garbage") << "file" << QByteArray("\xff\xfe not a lock \x01\n\n");
        QTest::newRow("a copy's process number, host and name")
            << "file" << QByteArray("2147483646\nzembrolt\nelsewhere\n");
        QTest::newRow("a folder") << "folder" << QByteArray();
        QTest::newRow("a named pipe") << "pipe" << QByteArray();
        QTest::newRow("a socket") << "socket" << QByteArray();
        QTest::newRow("a link to a file of the player's") << "link" << QByteArray();
        QTest::newRow("a dangling link") << "dangling link" << QByteArray();
        QTest::newRow("a link loop") << "loop" << QByteArray();
    }
    void whatstandsatthelockpath()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, leftover);
        QTemporaryDir runtime;
        QTemporaryDir elsewhere;
        const QString place = runtime.filePath(QStringLiteral("zembrolt.lock"));
        const QString players = elsewhere.filePath(QStringLiteral("ridezuz.dat"));
        const QString chosen = elsewhere.filePath(QStringLiteral("made"));
        // In the "file" rows the file stands at the lock's own path. In the others it is the
        // player's file in a separate folder, and the lock's path stays free for the object made
        // below.
        QFile file(kind == QLatin1String("file") ? place : players);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // "kept" is a marker that is read back at the end, after three objects have dealt with the
        // lock's path.
        QCOMPARE(file.write(leftover + "kept"), leftover.size() + 4);
        file.close();
        int sock = -1;
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(place));
        // Nothing holds the other end of this pipe, so an ordinary open for reading or for writing
        // alone would wait without end.
        if (kind == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(place).constData(), 0600), 0);
        if (kind == QLatin1String("socket"))
            QVERIFY((sock = bindsocket(place)) >= 0);
        if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(players, place));
        // The target does not exist yet. Opening the link with permission to create would make it,
        // and the check on chosen below would then fail.
        if (kind == QLatin1String("dangling link"))
            QVERIFY(QFile::link(chosen, place));
        // The two links name each other, so following either one ends in an error and not at a
        // file.
        if (kind == QLatin1String("loop")) {
            QVERIFY(QFile::link(runtime.filePath(QStringLiteral("other")), place));
            QVERIFY(QFile::link(place, runtime.filePath(QStringLiteral("other"))));
        }
        // Must stand before the qputenv() below, or the temporary folder would be saved as the
        // value to put back.
        Environment environment;
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        {
            // The inner block ends the first copy while the temporary folders remain, so that a
            // later start meets whatever that copy left behind.
            QtPlatform game;
            QVERIFY(!game.anotherinstance());
            QtPlatform second;
            QVERIFY(second.anotherinstance());
        }
        // Shows that destroying the holder gives up the lock, and that what is still at the path
        // does not count as a running copy.
        QtPlatform after; // once the first has gone
        QVERIFY(!after.anotherinstance());
        QFile kept(kind == QLatin1String("file") ? place : players);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // In the "file" rows this is the lock's own path, so the bytes there must come through
        // locking unchanged. In the "link" row it shows that the player's file was not written
        // through the link.
        QCOMPARE(kept.readAll(), leftover + "kept");
        QVERIFY(!QFileInfo::exists(chosen));
        if (sock >= 0)
            ::close(sock);
    }

    // The lock lies only where the player alone can write: a valid runtime
    // folder, else the player's cache, else their data folder; never the
    // shared temp folder. A second copy is refused wherever it lies.
    void thelocksplace_data()
    {
        QTest::addColumn<QString>("runtime");   // the runtime folder's state
        QTest::addColumn<QString>("home");      // "home", "cache is a file", or "none"
        QTest::addColumn<QStringList>("locks"); // where lock files land
        const QString cache = QStringLiteral("home/.cache/zembrolt/zembrolt.lock");
        QTest::newRow("a valid runtime folder")
            << "valid"
            << "home" << QStringList{cache, QStringLiteral("runtime/zembrolt.lock")};
        QTest::newRow("no runtime folder") << "unset"
                                           << "home" << QStringList{cache};
        QTest::newRow("a relative runtime folder") << "relative"
                                                   << "home" << QStringList{cache};
        QTest::newRow("a runtime folder open to all") << "1777"
                                                      << "home" << QStringList{cache};
        QTest::newRow("a runtime folder open to the group") << "0770"
                                                            << "home" << QStringList{cache};
        QTest::newRow("someone else's runtime folder") << "someone else's"
                                                       << "home" << QStringList{cache};
        QTest::newRow("no runtime folder, no cache")
            << "unset"
            << "cache is a file" << QStringList{QStringLiteral("home/.local/share/zembrolt/zembrolt.lock")};
        QTest::newRow("a valid runtime folder, no home")
            << "valid"
            << "none" << QStringList{QStringLiteral("runtime/zembrolt.lock")};
        QTest::newRow("no runtime folder, no home") << "unset"
                                                    << "none" << QStringList();
    }
    void thelocksplace()
    {
        QFETCH(QString, runtime);
        QFETCH(QString, home);
        QFETCH(QStringList, locks);
        QTemporaryDir scratch;
        const QString folder = scratch.filePath(QStringLiteral("runtime"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QDir().mkpath(scratch.filePath(QStringLiteral("tmp"))));
        QVERIFY(QDir().mkpath(scratch.filePath(QStringLiteral("home"))));
        const QByteArray native = QFile::encodeName(folder);
        QCOMPARE(
            ::chmod(native.constData(), runtime.startsWith(QLatin1Char('0')) || runtime.startsWith(QLatin1Char('1'))
                                            ? runtime.toUInt(nullptr, 8)
                                            : 0700),
            0);
        if (runtime == QLatin1String("someone else's") && ::chown(native.constData(), 65534, 65534) != 0)
            QSKIP("only root can give a folder to someone else here");
        if (home == QLatin1String("cache is a file")) {
            QFile blocker(scratch.filePath(QStringLiteral("home/.cache")));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }

        Environment environment;
        qunsetenv("XDG_CACHE_HOME");
        qunsetenv("XDG_DATA_HOME");
        qputenv("TMPDIR", QFile::encodeName(scratch.filePath(QStringLiteral("tmp"))));
        if (home == QLatin1String("none"))
            qunsetenv("HOME");
        else
            qputenv("HOME", QFile::encodeName(scratch.filePath(QStringLiteral("home"))));
        if (runtime == QLatin1String("unset"))
            qunsetenv("XDG_RUNTIME_DIR");
        else if (runtime == QLatin1String("relative"))
            qputenv("XDG_RUNTIME_DIR", "runtime");
        else
            qputenv("XDG_RUNTIME_DIR", native);
        const QString working = QDir::currentPath();
        QDir::setCurrent(scratch.path());
        {
            QtPlatform game;
            QVERIFY(!game.anotherinstance());
            QtPlatform second;
            QCOMPARE(second.anotherinstance(), !locks.isEmpty());
        }
        QDir::setCurrent(working);
        // Nothing in the shared temp folder, and nowhere else but the lock's place.
        QCOMPARE(QDir(scratch.filePath(QStringLiteral("tmp"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
        QDirIterator files(scratch.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        QStringList made;
        while (files.hasNext())
            made << QDir(scratch.path()).relativeFilePath(files.next());
        made.removeAll(QStringLiteral("home/.cache"));
        made.sort();
        QCOMPARE(made, locks);
    }

    // One player's copies find each other whether or not they were started
    // with the runtime folder (a copy from "su -" has none), in either order,
    // and the refused copy leaves the running one its locks.
    void copieswithandwithoutaruntimefolder_data()
    {
        QTest::addColumn<bool>("firsthasruntime");
        QTest::newRow("the first with the runtime folder") << true;
        QTest::newRow("the first without it") << false;
    }
    void copieswithandwithoutaruntimefolder()
    {
        QFETCH(bool, firsthasruntime);
        QTemporaryDir runtime;
        Environment environment;
        const auto withruntime = [&](bool set) {
            if (set)
                qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
            else
                qunsetenv("XDG_RUNTIME_DIR");
        };
        withruntime(firsthasruntime);
        QtPlatform first;
        QVERIFY(!first.anotherinstance());
        for (int again = 0; again < 2; ++again) {
            withruntime(!firsthasruntime);
            QtPlatform second;
            QVERIFY(second.anotherinstance());
            withruntime(firsthasruntime);
            QtPlatform third;
            QVERIFY(third.anotherinstance());
        }
    }

    // The player's data folder as the XDG rules give it; a relative setting is
    // ignored, and with no usable home there is none (nothing at the root).
    void playerfolderfollowsthexdgrules_data()
    {
        QTest::addColumn<QString>("datahome"); // "unset", or the value ("SCRATCH" stands for the scratch folder)
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("expected");
        QTest::newRow("the home's") << "unset"
                                    << "SCRATCH/home"
                                    << "SCRATCH/home/.local/share/zembrolt";
        QTest::newRow("an absolute setting") << "SCRATCH/data"
                                             << "SCRATCH/home"
                                             << "SCRATCH/data/zembrolt";
        QTest::newRow("a relative setting is ignored") << "relative/data"
                                                       << "SCRATCH/home"
                                                       << "SCRATCH/home/.local/share/zembrolt";
        QTest::newRow("an empty setting") << ""
                                          << "SCRATCH/home"
                                          << "SCRATCH/home/.local/share/zembrolt";
        QTest::newRow("an absolute setting, no home") << "SCRATCH/data"
                                                      << "unset"
                                                      << "SCRATCH/data/zembrolt";
        QTest::newRow("no home") << "unset"
                                 << "unset" << QString();
        QTest::newRow("a relative home") << "unset"
                                         << "home" << QString();
        QTest::newRow("the root as home") << "unset"
                                          << "/" << QString();
    }
    void playerfolderfollowsthexdgrules()
    {
        QFETCH(QString, datahome);
        QFETCH(QString, home);
        QFETCH(QString, expected);
        QTemporaryDir scratch;
        // Takes its text by value because replace() changes the string in place. "SCRATCH/data"
        // becomes the scratch path followed by /data, and a text without the word comes back as it
        // was.
        const auto place = [&](QString text) { return text.replace(QStringLiteral("SCRATCH"), scratch.path()); };
        Environment environment;
        // The word "unset" removes the variable, while an empty value sets it to nothing; the rows
        // tell these two states apart. The first pair spells out its type so that the list's
        // element type can be deduced.
        for (const auto& [name, value] : {std::pair<const char*, QString>{"XDG_DATA_HOME", datahome}, {"HOME", home}})
            if (value == QLatin1String("unset"))
                qunsetenv(name);
            else
                qputenv(name, QFile::encodeName(place(value)));
        QtPlatform game;
        // The expected text goes through the same replacement as the settings, and an empty one
        // stays empty, which stands for no folder.
        QCOMPARE(game.playerfolder(), place(expected));
    }

    // Another process that holds the lock refuses the start; once it has been
    // killed (no chance to tidy up) the next start goes ahead.
    void onlyalivelockrefuses()
    {
        QTemporaryDir runtime;
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        QProcess holder;
        // In the script $0 is "holder" and $1 the lock's path. Descriptor 9 keeps the file open,
        // and flock -n gives up at once if the lock is taken, so "held" is printed after the lock
        // is really held. The last exec turns the shell into sleep: without it, killing the shell
        // could leave a child with descriptor 9 and the lock.
        holder.start(QStringLiteral("bash"),
                     {QStringLiteral("-c"), QStringLiteral("exec 9>\"$1\" && flock -n 9 && echo held && exec sleep 60"),
                      QStringLiteral("holder"), runtime.filePath(QStringLiteral("zembrolt.lock"))});
        // Waiting for the output orders the two processes; without it the second copy could ask
        // before the lock is taken.
        QVERIFY(holder.waitForReadyRead(10000));
        QCOMPARE(holder.readAll(), QByteArray("held\n"));
        {
            QtPlatform second;
            QVERIFY(second.anotherinstance());
        }
        holder.kill();
        // The lock goes when the killed process's descriptors are closed, so the next start must
        // wait for its end.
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
        // The longest row, to show that the shortening does not depend on a name of about 10,000
        // characters.
        QTest::newRow("32,767 characters, all the name box holds") << QString(32767, u'm');
    }
    void longnameboxfitsthescreen()
    {
        QFETCH(QString, name);
        QtPlatform qt;
        whenshown<QMessageBox>([&](QMessageBox* box) {
            // The box's own screen is used, less panels and the like, and the frame is measured
            // with its title bar.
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
                // A button's position is relative to its parent, so it is mapped to the screen
                // before the comparison.
                const QRect place(button->mapToGlobal(QPoint(0, 0)), button->size());
                QVERIFY2(screen.contains(place), qPrintable(button->text() + QLatin1Char(' ') + describe(place)));
            }
            // The added line breaks are taken out first, since one might fall within the start or
            // the end that is compared. The first 8 characters of the name and the closing words
            // must survive; a text shorter than the name alone proves that the middle was cut.
            const QString shown = box->text().remove(QLatin1Char('\n'));
            QVERIFY(shown.startsWith(QStringLiteral("Is ") + name.left(8)));
            QVERIFY(shown.endsWith(QStringLiteral(" correct?")));
            QVERIFY(shown.size() < name.size());
        });
        QCOMPARE(qt.msgbox(QStringLiteral("Is ") + name + QStringLiteral(" correct?"),
                           QStringLiteral("Is this correct?"), Buttons::yesno, Icon::none),
                 Answer::no);
    }

    // A name too wide for the screen but not too tall (a pasted 120 "X") is
    // shown whole, broken inside the word, in a box that stays on the screen.
    void widenameisshownwhole()
    {
        const QString name(120, u'X');
        const QString prompt = QStringLiteral("Is ") + name + QStringLiteral(" correct?");
        QtPlatform qt;
        whenshown<QMessageBox>([&](QMessageBox* box) {
            const QRect screen = box->screen()->availableGeometry();
            QVERIFY2(
                screen.contains(box->frameGeometry()),
                qPrintable(QStringLiteral("%1 px wide on %2").arg(box->frameGeometry().width()).arg(screen.width())));
            QCOMPARE(box->text().remove(QLatin1Char('\n')), prompt);
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(label);
            for (const QString& line : box->text().split(QLatin1Char('\n')))
                QVERIFY2(label->fontMetrics().horizontalAdvance(line) <= label->contentsRect().width(),
                         qPrintable(line));
        });
        QCOMPARE(qt.msgbox(prompt, QStringLiteral("Is this correct?"), Buttons::yesno, Icon::none), Answer::no);
    }

    // The death box carries the name in its title, which reads as given: the
    // box grows to the screen's width at most, and its button stays on it.
    void longnameintitlekeepsthebuttononscreen()
    {
        QtPlatform qt;
        whenshown<QMessageBox>([&](QMessageBox* box) {
            const QRect screen = box->screen()->availableGeometry();
            // The height alone is checked for the frame; for the width, what matters here is that
            // the button can be reached.
            QVERIFY(box->frameGeometry().height() <= screen.height());
            // value(0) gives null for a box without buttons, which then fails the check below and
            // is not dereferenced.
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
        // Holds two kinds of markup: tags, which Qt would read as rich text, and [*], which Qt
        // takes in a window title as the mark for unsaved changes. So the title is compared
        // through plaintitle(), the box's text directly.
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
            // The prompt's label holds escaped text, so the tags appear as typed letters and not
            // as bold type.
            QVERIFY(label->text().contains(QStringLiteral("&lt;b&gt;")));
            QCOMPARE(box->textValue(), QStringLiteral("0"));
        });
        // The offered "0" is in the field when the box is cancelled, and the result must still be
        // empty and not that default.
        QCOMPARE(qt.inputbox(name, QStringLiteral("Name"), QStringLiteral("0")), QString()); // Cancel gives ""
    }

    // A screen reader reads the input box by its prompt as the player reads it:
    // plain text, blanks as typed, no markup.
    void inputboxnamedbyitsprompt()
    {
        QtPlatform qt;
        // The two blanks after "trainer?" and the tags are there on purpose: rich text would fold
        // the first and swallow the second.
        const QString prompt = QStringLiteral("So you want to use the trainer?  Enter <b>the</b> passcode first:");
        QStringList names;
        whenshown<QInputDialog>([&](QInputDialog* box) {
            // The casts give both parts one common type for the list. Label and field are both
            // asked, because a reader may announce either.
            for (QWidget* part : {static_cast<QWidget*>(box->findChild<QLabel*>()),
                                  static_cast<QWidget*>(box->findChild<QLineEdit*>())})
                names << QAccessible::queryAccessibleInterface(part)->text(QAccessible::Name);
        });
        qt.inputbox(prompt, QStringLiteral("Enter Passcode"), QString());
        // Also fails if no box appeared, as names would then be empty.
        QCOMPARE(names, (QStringList{prompt, prompt}));
    }

    void errorboxhasitsicon()
    {
        QtPlatform qt;
        whenshown<QMessageBox>([](QMessageBox* box) {
            QCOMPARE(box->icon(), QMessageBox::Critical);
            QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
            QCOMPARE(box->windowTitle(), QStringLiteral("Zembrolt")); // no title of its own: the game's name
        });
        // Closing a box whose one button is OK counts as ok, unlike the yes/no boxes, where it
        // counts as no.
        QCOMPARE(qt.msgbox(QStringLiteral("You have entered too many points!"), QString(), Buttons::ok, Icon::error),
                 Answer::ok);
    }

    // The game's clock is the local time of day in seconds, in any zone
    // (Kathmandu is 5:45 from UTC, St. John's 3:30 behind).
    void timeofdayislocal_data()
    {
        QTest::addColumn<QByteArray>("zone");
        for (const char* zone : {"UTC", "Asia/Kathmandu", "America/St_Johns"})
            QTest::newRow(zone) << QByteArray(zone);
    }
    void timeofdayislocal()
    {
        QFETCH(QByteArray, zone);
        // A null value means TZ was not set, which is put back by unsetting it and not by setting
        // it empty.
        const QByteArray before = qgetenv("TZ");
        qputenv("TZ", zone);
        QtPlatform qt;
        const double t = qt.timeofday();
        const double local = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
        // Restored before the checks, because a failing QVERIFY returns at once and would leave
        // the zone changed for later tests.
        before.isNull() ? qunsetenv("TZ") : qputenv("TZ", before);
        QVERIFY(t >= 0.0 && t < 86400.0);
        const double apart = std::abs(t - local);
        // The two clocks are read one after the other, so midnight may fall between them. With
        // 86399.9 against 0.1 the plain difference is 86399.8, but the way round midnight is 0.2,
        // which passes.
        QVERIFY2(std::min(apart, 86400.0 - apart) < 1.0, qPrintable(QStringLiteral("%1 against %2").arg(t).arg(local)));
    }
};

int main(int argc, char* argv[])
{
    // Has to come before QApplication, which picks its platform plugin when constructed. A value
    // set from outside wins, so the tests can also run on a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QtPlatformTest test;
    // The exit code is 0 when no test failed.
    return QTest::qExec(&test, argc, argv);
}
#include "test_qtplatform.moc"
