#include "windows/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace {

const QString noticename = QStringLiteral("notice");
const QString boardname = QStringLiteral("news");

// How many notices a window keeps: enough for a reader to catch up with a
// burst of blows.
constexpr int kept = 8;

QAccessibleInterface* accessiblefactory(const QString& classname, QObject* object)
{
    if (classname != QLatin1String("QWidget") || !object)
        return nullptr;
    if (object->objectName() == noticename)
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    // The notices stand on a board of their own, an alert inside the window: a
    // screen reader speaks a notice with the context of the nearest window or
    // alert that holds it, and a dialog's context is its title and its texts
    // (the fight's message line, every value of the status card) again.
    if (object->objectName() == boardname)
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget* window)
    : QObject(window),
      window(window),
      board(new QWidget(window))
{
    QAccessible::installFactory(accessiblefactory); // once: a second install is ignored
    board->setObjectName(boardname);
    //: What a screen reader calls the hidden control through which a window's news is spoken.
    board->setAccessibleName(QCoreApplication::translate("announcer", "News"));
    board->setFocusPolicy(Qt::NoFocus);
    board->setAttribute(Qt::WA_TransparentForMouseEvents);
    board->setGeometry(0, 0, 0, 0);
    window->installEventFilter(this);
}

void Announcer::say(const QString& news)
{
    last = news;
    // With no screen reader listening there is no one to tell: a fight says
    // something at every blow, and each notice is a control made and shown.
    if (!QAccessible::isActive())
        return;
    if (window->isVisible())
        post(news);
    else
        waiting << news;
}

void Announcer::post(const QString& news)
{
    auto* notice = new QWidget(board);
    notice->setObjectName(noticename);
    notice->setAccessibleName(news);
    notice->setFocusPolicy(Qt::NoFocus);
    notice->setAttribute(Qt::WA_TransparentForMouseEvents);
    notice->setGeometry(0, 0, 0, 0);
    notice->show(); // a screen reader is told that it has appeared
    notices.prepend(notice);
    while (notices.size() > kept)
        delete notices.takeLast();
}

void Announcer::postwaiting()
{
    for (const QString& news : std::exchange(waiting, {}))
        post(news);
}

bool Announcer::eventFilter(QObject* watched, QEvent* event)
{
    // Once the window is on screen, and known to screen readers.
    if (event->type() == QEvent::Show && watched == window && !waiting.isEmpty())
        QTimer::singleShot(0, this, &Announcer::postwaiting);
    return QObject::eventFilter(watched, event);
}
