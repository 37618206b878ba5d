#pragma once
// News for a screen reader, spoken as it happens wherever the focus is: a
// blow in a fight, an upgrade on the status card. The announcer is an empty,
// unfocusable control of the window that screen readers meet as a
// notification; each piece of news is its name, sent as a notification that
// has just appeared (what Orca speaks on its own, without moving the focus).

#include <QWidget>

class announcer : public QWidget {
    Q_OBJECT
public:
    explicit announcer(QWidget* window);

    void say(const QString& news);
    // The last news said, for the window's tests.
    QString said() const { return accessibleName(); }
};
