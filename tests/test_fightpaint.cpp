// The fight window as the player sees it: the turn gauges keep the look they
// always had at every value, screen readers meet them as progress bars, and
// what changes within one screen refresh is painted together.

#include "harness.h"

#include "windows/fight/frmfight.h"
#include "windows/fight/turngauge.h"
#include "windows/look.h"
#include "windows/pictures.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QTextLayout>
#include <QTimer>

namespace {

// Shows the fight window with its clocks stopped; false if it never came on screen.
bool showstill(frmfight& w)
{
    w.tmr1->stop();
    w.tmr2->stop();
    w.show();
    return QTest::qWaitForWindowExposed(&w);
}

QList<TurnGauge*> gauges(frmfight& w)
{
    return {w.bar1, w.bar2};
}

// The look the gauges have always had: a progress bar in the game's style, in
// the gauge's place.
QProgressBar* formergauge(QWidget* gauge)
{
    auto* bar = new QProgressBar(gauge->parentWidget());
    bar->setGeometry(gauge->geometry());
    bar->setRange(1, 10);
    bar->setTextVisible(false);
    bar->setStyleSheet(QStringLiteral("QProgressBar { border: 1px solid rgb(192, 192, 192); background: black; }"
                                      "QProgressBar::chunk { background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0,"
                                      " stop: 0 rgb(255, 208, 0), stop: 1 rgb(255, 64, 0)); }"));
    bar->hide();
    return bar;
}

// How often Qt's pooled threads have woken so far: an idle one sleeps without
// a wake-up until it ends, half a minute after its last work.
qint64 pooledwakes()
{
    qint64 wakes = 0;
    const QString tasks = QStringLiteral("/proc/self/task/");
    for (const QString& thread : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks + thread + QStringLiteral("/comm"));
        if (!name.open(QIODevice::ReadOnly) || !name.readAll().startsWith("Thread (pooled)"))
            continue;
        QFile status(tasks + thread + QStringLiteral("/status"));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.contains("ctxt_switches:"))
                wakes += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    }
    return wakes;
}

// What the window shows once its next frame is out.
QImage onscreen(QWidget* window)
{
    QTest::qWait(60);
    return window->screen()->grabWindow(window->winId()).toImage();
}

// Counts the paints a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Gathers the parts of a widget its paints cover.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

// The message line of a window shown afresh with this text, drawn whole at the
// screen's pixels.
QImage lineshownafresh(const QString& text)
{
    frmfight w;
    w.txt->setText(text);
    if (!showstill(w))
        return QImage();
    return w.txt->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

int area(const QRegion& region)
{
    int pixels = 0;
    for (const QRect& part : region)
        pixels += part.width() * part.height();
    return pixels;
}

} // namespace

class FightPaintTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        freshgame();
        givechicken();
        mods.opponent = {QStringLiteral("Spud"), 100, 6, 5, 95, 80, 7};
        mods.tournament = Tournament::city;
    }

    // Every step of the gauges, from each value to each other one, leaves the
    // window as it looked with the former gauges in their place at the new value,
    // compared pixel for pixel (at the scale this runs at): a step repaints only
    // what changes, and what it leaves must already be right.
    void gaugeslookasbefore()
    {
        frmfight w;
        QVERIFY(showstill(w));
        QList<QProgressBar*> formers;
        for (TurnGauge* gauge : gauges(w)) {
            formers << formergauge(gauge);
            gauge->hide();
        }
        QImage before[11];
        for (int value = 1; value <= 10; ++value) {
            for (QProgressBar* former : formers) {
                former->setValue(value);
                former->show();
            }
            before[value] = onscreen(&w);
        }
        for (QProgressBar* former : formers)
            former->hide();
        for (TurnGauge* gauge : gauges(w))
            gauge->show();
        // 1, 2, 1, 3, …, 1, 10, 1, 2, 3, 2, 4, …: every ordered pair of values
        // follows one another somewhere.
        QList<int> steps;
        for (int low = 1; low <= 10; ++low) {
            steps << low;
            for (int high = low + 1; high <= 10; ++high)
                steps << high << low;
        }
        int shown = 1;
        for (int value : steps) {
            for (TurnGauge* gauge : gauges(w))
                gauge->setValue(value);
            const QImage now = onscreen(&w);
            QCOMPARE(now.devicePixelRatio(), w.devicePixelRatioF());
            QVERIFY2(now == before[value], qPrintable(QStringLiteral("from %1 to %2").arg(shown).arg(value)));
            shown = value;
        }
    }

    // Each change of the hit points leaves the window as it looked with
    // see-through labels of the same text in their place, pixel for pixel
    // (at the scale this runs at): the labels paint the backdrop beneath
    // their text themselves.
    void hitpointslookasbefore()
    {
        frmfight w;
        QVERIFY(showstill(w));
        const QList<QLabel*> shown = {w.Label1[0], w.Label1[1]};
        QList<QLabel*> formers;
        for (QLabel* label : shown) {
            QLabel* former = textlabel(&w, QString(), QString(), label->font(), silver);
            former->setGeometry(label->geometry());
            former->hide();
            formers << former;
        }
        const QList<std::pair<qint16, qint16>> values = {{80, 95}, {73, 95}, {73, 88}, {9, 88}, {-4, 1}, {0, -32768}};
        for (const auto& [chicken, opponent] : values) {
            mods.ridezuz.hp = chicken;
            mods.opponent.hp = opponent;
            w.newturn();
            w.tmr1->stop();
            const QImage now = onscreen(&w);
            for (int side = 0; side < 2; ++side) {
                formers[side]->setText(shown[side]->text());
                formers[side]->show();
                shown[side]->hide();
            }
            const QImage before = onscreen(&w);
            for (int side = 0; side < 2; ++side) {
                formers[side]->hide();
                shown[side]->show();
            }
            QVERIFY2(now == before, qPrintable(shown[0]->text() + QLatin1Char(' ') + shown[1]->text()));
        }
    }

    // After any run of messages (one shown again, the lettering changed in
    // between) the line shows exactly what a window drawn afresh shows for the
    // same text.
    void messagelinelooksasdrawnafresh()
    {
        const QString miss = QStringLiteral("Kiki misses.");
        const QString blow = QStringLiteral("Spud whacks Kiki for 12 point(s)!");
        const QFont small = arial(9.75);
        const QFont large = arial(14, true);
        frmfight w;
        QVERIFY(showstill(w));
        const QList<std::pair<QString, QFont>> steps = {{miss, small}, {blow, small}, {miss, small},
                                                        {miss, large}, {blow, large}, {blow, small}};
        for (const auto& [text, font] : steps) {
            w.txt->setFont(font);
            w.txt->setText(text);
            const QImage now = onscreen(&w);
            w.hide();
            QImage fresh;
            {
                frmfight again;
                again.txt->setFont(font);
                again.txt->setText(text);
                QVERIFY(showstill(again));
                fresh = onscreen(&again);
            }
            QVERIFY(showstill(w));
            QVERIFY2(now == fresh, qPrintable(text + QStringLiteral(" in ") + font.toString()));
        }
    }

    // Each text looks as its letters drawn straight onto the bare backdrop
    // look, in the lettering and lines the line chose: when it is first shown
    // (drawn once and kept), shown again from what was kept, and shown again
    // after so many other texts that what was kept for it has gone.
    void everytextlooksasdrawnstraight()
    {
        const QStringList texts = {QStringLiteral("Spud whacks Kiki for 12 point(s)!"),
                                   QStringLiteral("jjj fff WAVy gyp, \u00c5lf \u00cfj's \u201cf\u201d"),
                                   QString(QStringLiteral("Kiki does 9 point(s) of damage! ").repeated(6)),
                                   QStringLiteral("Kiki misses.")};
        const QImage bare = lineshownafresh(QString());
        QVERIFY(!bare.isNull());
        frmfight w;
        QVERIFY(showstill(w));
        QStringList shown = texts + texts;
        for (int damage = 1; damage <= 200; ++damage)
            shown << QStringLiteral("Spud does %1 point(s) of damage!").arg(damage);
        shown += texts;
        for (const QString& text : shown) {
            w.txt->setText(text);
            QImage straight = bare;
            {
                QTextLayout lines(text, w.txt->shownfont(), w.txt);
                QTextOption option;
                option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
                lines.setTextOption(option);
                qreal height = 0;
                lines.beginLayout();
                for (QTextLine line = lines.createLine(); line.isValid(); line = lines.createLine()) {
                    line.setLineWidth(w.txt->width());
                    line.setPosition(QPointF(0, height));
                    height += line.height();
                }
                lines.endLayout();
                QPainter painter(&straight);
                painter.setPen(silver);
                lines.draw(&painter, QPointF(0, 0));
            }
            const QImage now = w.txt->grab().toImage().convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(now == straight, qPrintable(text));
        }
    }

    // The part of the line a text is known to ink, from its layout, holds every
    // pixel the text changes on the bare backdrop: letters that reach past
    // their advance or below the line, accents, and lettering that shrank.
    void inkedpartholdstheletters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("a blow") << QStringLiteral("Spud whacks Kiki for 12 point(s)!");
        QTest::newRow("reaching letters") << QStringLiteral("jjj fff WAVy gyp, Ålf Ïj's \u201cf\u201d");
        QTest::newRow("one long word") << QStringLiteral(
            "Wjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjjf");
        QTest::newRow("shrunk") << QString(QStringLiteral("Kiki does 9 point(s) of damage! ").repeated(6));
    }
    void inkedpartholdstheletters()
    {
        QFETCH(QString, text);
        const QImage bare = lineshownafresh(QString());
        const QImage inked = lineshownafresh(text);
        QVERIFY(!bare.isNull() && !inked.isNull());
        QRect part;
        {
            frmfight w;
            w.txt->setText(text);
            part = w.txt->inkedpart();
        }
        const QRect changed = differingpart(inked, bare);
        QVERIFY(!changed.isEmpty());
        QVERIFY2(part.contains(changed), qPrintable(QStringLiteral("ink at %1,%2 %3x%4 beyond %5,%6 %7x%8")
                                                        .arg(changed.x())
                                                        .arg(changed.y())
                                                        .arg(changed.width())
                                                        .arg(changed.height())
                                                        .arg(part.x())
                                                        .arg(part.y())
                                                        .arg(part.width())
                                                        .arg(part.height())));
    }

    // A new message repaints, and sends to the screen, only the rectangle that
    // holds what the old and the new text ink, not the whole box.
    void amessagerepaintsonlyitsink()
    {
        frmfight w;
        QVERIFY(showstill(w));
        w.txt->setText(QStringLiteral("Kiki misses."));
        onscreen(&w);
        const QRect was = w.txt->inkedpart();
        PaintRecorder recorder(w.txt);
        w.txt->setText(QStringLiteral("Spud misses."));
        onscreen(&w);
        QCOMPARE(recorder.painted, QRegion(was | w.txt->inkedpart()));
        QVERIFY2(area(recorder.painted) * 2 < area(w.txt->rect()), qPrintable(QString::number(area(recorder.painted))));
    }

    void gaugesreadasprogressbars()
    {
        frmfight w;
        QVERIFY(showstill(w));
        QCOMPARE(w.bar1->objectName(), QStringLiteral("bar1"));
        QCOMPARE(w.bar2->objectName(), QStringLiteral("bar2"));
        for (TurnGauge* gauge : gauges(w)) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(gauge);
            QVERIFY(accessible);
            QCOMPARE(accessible->role(), QAccessible::ProgressBar);
            QAccessibleValueInterface* reading = accessible->valueInterface();
            QVERIFY(reading);
            QCOMPARE(reading->minimumValue().toInt(), 1);
            QCOMPARE(reading->maximumValue().toInt(), 10);
            QCOMPARE(reading->currentValue().toInt(), 1);
            gauge->setValue(7);
            QCOMPARE(reading->currentValue().toInt(), 7);
        }
    }

    // Two gauges stepping every millisecond are painted once per screen
    // refresh, not once per step, and the last step is on screen a frame later.
    void stepswithinaframepaintonce()
    {
        frmfight w;
        QVERIFY(showstill(w));
        QTest::qWait(50);
        PaintCounter painted(w.bar1);
        QElapsedTimer clock;
        clock.start();
        int steps = 0;
        while (clock.elapsed() < 170) { // ten refreshes at 60 Hz
            w.bar1->setValue(w.bar1->value() % 10 + 1);
            w.bar2->setValue(w.bar2->value() % 10 + 1);
            ++steps;
            QTest::qWait(1);
        }
#ifdef Q_OS_WIN
        // Windows' timers may tick far more coarsely than a millisecond (under
        // Wine on a busy machine too); then there are too few steps to tell.
        if (steps <= 40)
            QSKIP("the system's timer is too coarse for the steps this test needs");
#endif
        QVERIFY2(steps > 40, qPrintable(QString::number(steps)));
        QVERIFY2(painted.paints >= 3 && painted.paints <= 14, qPrintable(QString::number(painted.paints)));

        w.bar1->setValue(w.bar1->value() == 4 ? 5 : 4);
        const int paints = painted.paints;
        QTRY_VERIFY_WITH_TIMEOUT(painted.paints > paints, 100);
    }

    // The blue backdrop under a new message, and under the whole window, is
    // drawn on the game's own thread: Qt's thread pool would be woken at every
    // message for a few rows of blue (on a scaled screen, and at every scale
    // for the whole window).
    void backdropstaysonthegamesthread()
    {
#ifndef Q_OS_LINUX
        QSKIP("the threads are counted from the system's list of them");
#endif
        frmfight w;
        QVERIFY(showstill(w));
        QTest::qWait(50);
        const qint64 before = pooledwakes();
        for (int blow = 0; blow < 20; ++blow) {
            w.txt->setText(QStringLiteral("Kiki does %1 point(s) of damage!").arg(blow));
            w.repaint();
            QCoreApplication::processEvents();
        }
        const qint64 after = pooledwakes();
        QVERIFY2(after <= before, qPrintable(QStringLiteral("%1 wake-ups of pooled threads").arg(after - before)));
    }
};

ZEMBROLT_TEST_MAIN(FightPaintTest)
#include "test_fightpaint.moc"
