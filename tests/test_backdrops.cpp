// Each window's backdrop as the screen shows it: the status card, the fight,
// the ending and the trainer fade from blue at the top to black at the bottom;
// the training window stands on black, the portrait chooser on its menu
// colour. (The splash is its picture, edge to edge.)

#include "harness.h"

#include "windows/ending/frmend.h"
#include "windows/fight/frmfight.h"
#include "windows/portraits/frmpics.h"
#include "windows/status/frmstatus.h"
#include "windows/trainer/frmtrainer.h"
#include "windows/training/frmprogress.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

using Opener = std::function<std::unique_ptr<QWidget>()>;

template <class Window> Opener opener()
{
    return [] { return std::unique_ptr<QWidget>(std::make_unique<Window>()); };
}

// The part of the window its backdrop covers: the trainer's lies under its menu bar.
QWidget* backdroparea(QWidget* window)
{
    auto* area = window->findChild<QWidget*>(QStringLiteral("backdrop"), Qt::FindDirectChildrenOnly);
    return area ? area : window;
}

// A point shows the backdrop where no control stands, or only a label of text
// without a ground of its own (its text lies well inside the window's edge rows).
bool showsbackdrop(const QWidget* on)
{
    const auto* label = qobject_cast<const QLabel*>(on);
    return !on || (label && !label->autoFillBackground() && label->pixmap().isNull());
}

// The first point of the area, row by row from the row given in the
// direction given, that shows the backdrop.
QPoint bare(const QWidget* area, int row, int step)
{
    for (int y = row; y >= 0 && y < area->height(); y += step)
        for (int x = 0; x < area->width(); ++x)
            if (showsbackdrop(area->childAt(x, y)))
                return QPoint(x, y);
    return QPoint(-1, -1);
}

QString rgb(const QColor& colour)
{
    return colour.name();
}

} // namespace

Q_DECLARE_METATYPE(Opener)

class BackdropsTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        freshgame();
        givechicken();
    }

    // The colour of the backdrop's top and bottom rows, where no control stands.
    void eachwindowshowsitsbackdrop_data()
    {
        QTest::addColumn<Opener>("open");
        QTest::addColumn<QColor>("top");
        QTest::addColumn<QColor>("bottom");
        const QColor blue(0, 0, 255);
        const QColor black(0, 0, 0);
        QTest::newRow("status card") << opener<frmstatus>() << blue << black;
        QTest::newRow("fight") << opener<frmfight>() << blue << black;
        QTest::newRow("ending") << opener<frmend>() << blue << black;
        QTest::newRow("trainer") << opener<frmtrainer>() << blue << black;
        QTest::newRow("training") << opener<frmprogress>() << black << black;
        const QColor menu = QApplication::palette("QMenu").color(QPalette::WindowText);
        QTest::newRow("portraits") << opener<frmpics>() << menu << menu;
    }
    void eachwindowshowsitsbackdrop()
    {
        QFETCH(Opener, open);
        QFETCH(QColor, top);
        QFETCH(QColor, bottom);
        const std::unique_ptr<QWidget> window = open();
        for (QTimer* timer : window->findChildren<QTimer*>())
            timer->stop();
        QWidget* area = backdroparea(window.get());
        const QImage image = area->grab().toImage();
        // Within a few steps of the fade: its first and last bands.
        const auto near = [](const QColor& shown, const QColor& wanted) {
            return std::abs(shown.red() - wanted.red()) <= 8 && std::abs(shown.green() - wanted.green()) <= 8
                   && std::abs(shown.blue() - wanted.blue()) <= 8;
        };
        const QPoint first = bare(area, 0, 1);
        const QPoint last = bare(area, area->height() - 1, -1);
        QVERIFY(first.y() >= 0 && first.y() < area->height() / 2 && last.y() >= area->height() / 2);
        const QColor shownatop = image.pixelColor(first);
        const QColor shownatbottom = image.pixelColor(last);
        QVERIFY2(near(shownatop, top), qPrintable(rgb(shownatop) + QStringLiteral(" at the top, not ") + rgb(top)));
        QVERIFY2(near(shownatbottom, bottom),
                 qPrintable(rgb(shownatbottom) + QStringLiteral(" at the bottom, not ") + rgb(bottom)));
    }
};

ZEMBROLT_TEST_MAIN(BackdropsTest)
#include "test_backdrops.moc"
