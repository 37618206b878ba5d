// The game's pictures as the windows get them: drawn for the screen's scale at
// their place's size, the window icon at every size, and an empty picture,
// at once, for anything in a picture's place that is not a readable picture.

#include "harness.h"

#include "windows/look.h"
#include "windows/pictures.h"
#include "windows/title/frmtitle.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>

namespace {

QString gamefile(const QString& name)
{
    return QDir(scripted().folder).filePath(name);
}

// The scale the pictures are drawn for on this screen: at least 2, at most 4.
int expectedscale()
{
    return std::clamp(int(std::ceil(qApp->devicePixelRatio())), 2, 4);
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void init() { freshgame(); }

    // Each picture at the size of its place in its window, sharp at the
    // scale this runs at.
    void drawnforthescreen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("title") << QStringLiteral("title") << QSize(302, 96);
        QTest::newRow("splash") << QStringLiteral("splash") << QSize(398, 78);
        QTest::newRow("emblem") << QStringLiteral("emblem") << QSize(40, 39);
        QTest::newRow("trophy") << QStringLiteral("trophy") << QSize(32, 32);
        for (int index = 0; index < 16; ++index)
            QTest::newRow(qPrintable(QStringLiteral("portrait %1").arg(index)))
                << QStringLiteral("portraits/%1").arg(index) << QSize(50, 50);
    }

    void drawnforthescreen()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QPixmap picture = loadpicture(name);
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.devicePixelRatio(), qreal(expectedscale()));
        QCOMPARE(picture.deviceIndependentSize().toSize(), size);
        QCOMPARE(gamepicture(name).cacheKey(), gamepicture(name).cacheKey());
    }

    // The main window keeps its title only as the screen shows it: on a 1x
    // screen at the screen's pixels, drawn from the 2x picture exactly as the
    // label drew it (over the label's black); on finer screens the picture
    // itself.
    void titlekeptasshown()
    {
        QLabel former;
        former.setFixedSize(302, 96);
        paintbackground(&former, Qt::black);
        former.setAlignment(Qt::AlignCenter);
        former.setPixmap(loadpicture(QStringLiteral("title")));
        frmtitle title;
        auto* picture = title.findChild<QLabel*>(QStringLiteral("picture"));
        QVERIFY(picture);
        const QPixmap kept = picture->pixmap();
        const qreal screen = picture->devicePixelRatioF();
        QCOMPARE(kept.devicePixelRatio(), std::min(screen, qreal(expectedscale())));
        QCOMPARE(kept.deviceIndependentSize().toSize(), QSize(302, 96));
        QCOMPARE(picture->grab().toImage(), former.grab().toImage());
    }

    void portraitsbyindex()
    {
        QCOMPARE(portraitpicture(7).cacheKey(), gamepicture(QStringLiteral("portraits/7")).cacheKey());
        for (const int index : {-1, 16, 255})
            QVERIFY2(portraitpicture(index).isNull(), qPrintable(QString::number(index)));
    }

    void windowiconateverysize()
    {
        const QList<QSize> sizes = windowicon().availableSizes();
        for (const int side : {16, 24, 32, 48, 64, 128, 256})
            QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
    }

    // What stands in a picture's place: the game shows an empty picture, and
    // never waits on it (opening a pipe that has no writer would hold the
    // start for ever).
    void onlyregularpicturesload_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("named pipe") << QStringLiteral("fifo");
        QTest::newRow("folder") << QStringLiteral("folder");
        QTest::newRow("device") << QStringLiteral("device");
        QTest::newRow("missing") << QStringLiteral("missing");
        QTest::newRow("not a picture") << QStringLiteral("text");
        QTest::newRow("cut short") << QStringLiteral("truncated");
    }

    void onlyregularpicturesload()
    {
        QFETCH(QString, kind);
        const QString name = QStringLiteral("title");
        const QString file = gamefile(name + QStringLiteral("@%1x.png").arg(expectedscale()));
        const QString drawn = QFile::symLinkTarget(file);
        QVERIFY(QFile::remove(file));
        if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(file));
        } else if (kind == QLatin1String("device")) {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), file));
        } else if (kind != QLatin1String("missing")) {
            QFile bytes(drawn);
            QVERIFY(bytes.open(QIODevice::ReadOnly));
            QFile replaced(file);
            QVERIFY(replaced.open(QIODevice::WriteOnly));
            replaced.write(kind == QLatin1String("text") ? QByteArray("not a picture\n")
                                                         : bytes.read(bytes.size() / 2));
        }
        const bool empty = loadpicture(name).isNull();
        QFileInfo(file).isDir() ? QDir().rmdir(file) : QFile::remove(file);
        QVERIFY(QFile::link(drawn, file));
        QVERIFY(empty);
        QVERIFY(!loadpicture(name).isNull());
    }
};

ZEMBROLT_TEST_MAIN(PicturesTest)
#include "test_pictures.moc"
