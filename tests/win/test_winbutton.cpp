// The status card's OK button under Windows' own styles: its caption is drawn
// whole, as tall as the same text drawn with nothing in its way, at the size
// the card gives the button (run at 96 and at 144 DPI, QT_SCALE_FACTOR=1.5).

#include "tests/harness.h"
#include "windows/status/frmstatus.h"
#include "windows/steadystyle.h"

#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>

namespace {

// The rows of the picture that hold ink, dark pixels, between columns left and
// right, leaving out margin rows at the top and the bottom (a button's edges).
int inkrows(const QImage& image, int left, int right, int margin = 0)
{
    int rows = 0;
    for (int y = margin; y < image.height() - margin; ++y) {
        for (int x = left; x < right; ++x) {
            if (qGray(image.pixel(x, y)) < 96) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

} // namespace

class WindowsButtonTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        freshgame();
        givechicken();
    }

    void okdrawnwhole_data()
    {
        QTest::addColumn<QString>("style");
        QTest::newRow("windowsvista") << QStringLiteral("windowsvista");
        QTest::newRow("windows") << QStringLiteral("windows");
    }
    void okdrawnwhole()
    {
        QFETCH(QString, style);
        QStyle* base = QStyleFactory::create(style);
        QVERIFY2(base, qPrintable(style + QStringLiteral(" is not there")));
        QApplication::setStyle(new SteadyStyle(base));
        frmstatus card;
        auto* ok = card.findChild<QPushButton*>(QStringLiteral("cmd0"));
        QVERIFY(ok);
        QCOMPARE(ok->size(), QSize(137, 13));
        const QImage shot = ok->grab().toImage();
        const qreal scale = shot.devicePixelRatio();

        // The same caption in the same font, drawn on white with room to spare.
        QImage free(shot.width(), shot.height() * 3, QImage::Format_RGB32);
        free.setDevicePixelRatio(scale);
        free.fill(Qt::white);
        {
            QPainter painter(&free);
            painter.setFont(ok->font());
            painter.setPen(Qt::black);
            painter.drawText(QRectF(0, 0, ok->width(), ok->height() * 3), Qt::AlignCenter, QStringLiteral("OK"));
        }
        const int width = qCeil(ok->fontMetrics().horizontalAdvance(QStringLiteral("OK")) * scale);
        const int left = (shot.width() - width) / 2;
        const int whole = inkrows(free, left, left + width);
        QVERIFY(whole >= 6);
        const int drawn = inkrows(shot, left, left + width, qCeil(2 * scale));
        QVERIFY2(drawn >= whole,
                 qPrintable(QStringLiteral("%1 of the caption's %2 rows are drawn").arg(drawn).arg(whole)));
    }
};

ZEMBROLT_TEST_MAIN(WindowsButtonTest)

#include "test_winbutton.moc"
