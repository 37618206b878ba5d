#include "windows/fight/framepacer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

FramePacer::FramePacer(QWidget* window)
    : QObject(window),
      window(window)
{
    nextframe.setSingleShot(true);
    nextframe.setTimerType(Qt::PreciseTimer);
    // The held-back request, handed over as the frame is due: Qt paints
    // everything that became dirty meanwhile.
    connect(&nextframe, &QTimer::timeout, this, [this] {
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(this->window, &request);
    });
    window->installEventFilter(this);
}

int FramePacer::frameinterval()
{
    if (interval == 0) {
        const QScreen* screen = window->screen();
        const qreal hz = screen && screen->refreshRate() >= 1 ? screen->refreshRate() : 60;
        interval = int(1000 / hz);
    }
    return interval;
}

bool FramePacer::eventFilter(QObject* watched, QEvent* event)
{
    // The screen is asked for its refresh once, and again when the window
    // has moved to another screen or is shown again.
    if (watched == window && (event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::Show))
        interval = 0;
    // Qt asks a window to repaint what became dirty with one update request,
    // and asks again only once that has been painted: a request held back here
    // gathers every change until the next frame.
    if (watched == window && event->type() == QEvent::UpdateRequest) {
        const int interval = frameinterval();
        if (sinceframe.isValid() && sinceframe.elapsed() + 1 < interval) {
            if (!nextframe.isActive())
                nextframe.start(int(interval - sinceframe.elapsed()));
            return true;
        }
        nextframe.stop();
        sinceframe.start();
    }
    return QObject::eventFilter(watched, event);
}
