#pragma once
// The platform the game really runs on: Qt boxes and dialogs, the cue player, a
// lock held for the life of the program for the single running copy, and a
// random source that keeps its state and has the clock mixed in at every reseed.

#include "platform/cueplayer.h"
#include "platform/desktop.h"
#include "platform/instancelock.h"
#include "platform/platform.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <memory>

class QtPlatform : public Platform {
public:
    QtPlatform();

    Answer msgbox(const QString& prompt, const QString& title, Buttons buttons, Icon icon) override;
    QString inputbox(const QString& prompt, const QString& title, const QString& defaulttext) override;
    QString savefilename(const QString& title, const QString& filename) override;
    QString openfilename(const QString& title, const QString& filename) override;
    void playwave(const QString& path) override;
    bool opendocument(const QString& path) override;
    void showmodal(QDialog* window) override;
    void setbusy(bool busy) override;
    double timeofday() override;
    void reseed(double seed) override;
    double random() override;
    QString datafolder() override;
    QString playerfolder() override;
    QString earlierdatafolder() override;
    bool setting(const QString& name, bool otherwise) override;
    void keepsetting(const QString& name, bool on) override;
    bool anotherinstance() override;
    void endprogram() override;

    // Reads the wave files once, before the first cue is wanted, and keeps
    // their samples.
    void preloadsounds(const QStringList& paths);

private:
    quint64 randomstate;
    QString datafound; // the data folder, once looked up
    // The local zone's distance from UTC, and when it was last asked (ms since
    // the epoch; never, at first).
    qint64 zoneoffset = 0;
    qint64 zoneasked = 0;
    QHash<QString, QByteArray> cues; // a file that would not load is kept as empty
    CuePlayer player;
    InstanceLock lock;
};

// The game's data folder, found from the program's own place (an application
// object must exist): what datafolder() gives, before there is a platform.
QString programdatafolder();
