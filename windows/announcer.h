#pragma once
// News for a screen reader, spoken as it happens wherever the focus is: a
// blow in a fight, an upgrade on the status card. Each piece of news is a
// notification of its own that appears in the window (an empty, unfocusable
// control named with the news), which Orca speaks on its own without moving
// the focus, and without reading the window's other texts again. Each keeps
// its text, so a reader that comes to it late still reads what it said; the
// last few are kept, older ones go.

#include <QObject>
#include <QPointer>
#include <QStringList>

class QWidget;

class Announcer : public QObject {
    Q_OBJECT
public:
    explicit Announcer(QWidget* window);

    void say(const QString& news);
    // The last news said, for the window's tests.
    QString said() const { return last; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void post(const QString& news);
    void postwaiting();

    QWidget* window;
    QWidget* board; // where the notices appear
    QString last;
    QStringList waiting;              // said before the window was on screen
    QList<QPointer<QWidget>> notices; // the latest first
};
