// The floor for a fight: two 10 ms timers, half a period apart, step two gauges
// from 1 to 10 over and over, and a window paints the two bars itself, at most
// once per screen refresh.
// This is what any program must pay to show the fight at speed 100.
// With "messages", each side's full gauge is a blow as well, as in a fight in
// which every blow lands: a new text in a 121x49 box and new hit points, drawn
// with Qt's plain drawText in the frames that show them anew, which is what any
// careful Qt program pays to show them.
//   floor_bars <ms> [messages]

#include "bench/measure.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class Bars : public QWidget {
public:
    explicit Bars(bool messages)
        : messages(messages)
    {
        setFixedSize(255, 238);
        setAttribute(Qt::WA_OpaquePaintEvent);
        frame.setSingleShot(true);
        frame.setTimerType(Qt::PreciseTimer);
        connect(&frame, &QTimer::timeout, this, [this] {
            update(bars + blown);
            blown = QRegion();
        });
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
    void paintEvent(QPaintEvent* event) override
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
        if (!messages)
            return;
        // Only what the frame shows anew: most frames step the bars alone.
        painter.setPen(QColor(192, 192, 192));
        painter.setFont(textfont);
        if (event->region().intersects(textbox))
            painter.drawText(textbox, Qt::TextWordWrap, text);
        painter.setFont(hpfont);
        for (int side = 0; side < 2; ++side) {
            if (event->region().intersects(hpbox(side)))
                painter.drawText(hpbox(side), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("HP: %1").arg(hp[side]));
        }
    }

private:
    static QRect barrect(int side) { return QRect(8, side ? 224 : 112, 97, 9); }
    static QRect hpbox(int side) { return QRect(8, side ? 192 : 80, 80, 16); }

    void step(int side)
    {
        values[side] = values[side] == 10 ? 1 : values[side] + 1;
        if (messages && values[side] == 10) {
            hp[1 - side] -= 20;
            text = QStringLiteral("Floor %1 kicks Floor %2 for 20 damage, leaving it %3!")
                       .arg(side + 1)
                       .arg(2 - side)
                       .arg(hp[1 - side]);
            blown += textbox;
            blown += hpbox(1 - side);
        }
        if (!frame.isActive())
            frame.start(1000 / 60);
    }

    QTimer ticks[2];
    QTimer frame;
    int values[2] = {1, 1};
    QRegion bars = QRegion(barrect(0)) + barrect(1);
    QRegion blown; // what the blows since the last frame changed

    const bool messages;
    const QRect textbox = QRect(120, 144, 121, 49);
    const QFont textfont = font(false);
    const QFont hpfont = font(true);
    QString text;
    int hp[2] = {30000, 30000};

    static QFont font(bool bold)
    {
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(9.75);
        font.setBold(bold);
        return font;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Bars window(argc > 2 && qstrcmp(argv[2], "messages") == 0);
    window.show();
    bench::runfor(300);
    bench::measureloop("fight", argc > 1 ? std::atoi(argv[1]) : 30000);
    std::fflush(stdout);
    std::_Exit(0);
}
