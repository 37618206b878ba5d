// The floor for a fight: two 10 ms timers, half a period apart, step two gauges
// from 1 to 10 over and over, and a window paints the two bars itself, at most
// once per screen refresh.
// This is what any program must pay to show the fight at speed 100.
//   floor_bars <ms>

#include "bench/measure.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class Bars : public QWidget {
public:
    Bars()
    {
        setFixedSize(255, 238);
        setAttribute(Qt::WA_OpaquePaintEvent);
        frame.setSingleShot(true);
        frame.setTimerType(Qt::PreciseTimer);
        connect(&frame, &QTimer::timeout, this, [this] { update(bars); });
        for (int side = 0; side < 2; ++side) {
            ticks[side].setTimerType(Qt::PreciseTimer);
            ticks[side].setInterval(10);
            connect(&ticks[side], &QTimer::timeout, this, [this, side] { step(side); });
        }
        // The two sides run on clocks of their own, as a fight's do: the second
        // starts half a period after the first.
        ticks[0].start();
        QTimer::singleShot(5, Qt::PreciseTimer, &ticks[1], qOverload<>(&QTimer::start));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        for (int side = 0; side < 2; ++side) {
            const QRect bar = barrect(side);
            painter.setPen(QColor(192, 192, 192));
            painter.drawRect(bar.adjusted(0, 0, -1, -1));
            painter.fillRect(bar.x() + 1, bar.y() + 1, (bar.width() - 2) * (values[side] - 1) / 9, bar.height() - 2,
                             QColor(255, 128, 0));
        }
    }

private:
    static QRect barrect(int side) { return QRect(8, side ? 224 : 112, 97, 9); }

    void step(int side)
    {
        values[side] = values[side] == 10 ? 1 : values[side] + 1;
        if (!frame.isActive())
            frame.start(1000 / 60);
    }

    QTimer ticks[2];
    QTimer frame;
    int values[2] = {1, 1};
    QRegion bars = QRegion(barrect(0)) + barrect(1);
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Bars window;
    window.show();
    bench::runfor(300);
    bench::measureloop("fight", argc > 1 ? std::atoi(argv[1]) : 30000);
    std::fflush(stdout);
    std::_Exit(0);
}
