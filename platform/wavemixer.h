#pragma once
// Wave playback through SDL's audio: every file is read once and kept in the
// device's own format (mono, 16 bits, 44.1 kHz), and all cues share one queue,
// so a new cue cuts off the one that is sounding. The device is opened for a
// cue and closed again once it has played out, so a quiet game keeps no audio
// thread awake.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QTimer>

class WaveMixer {
public:
    WaveMixer();
    ~WaveMixer();
    WaveMixer(const WaveMixer&) = delete;
    WaveMixer& operator=(const WaveMixer&) = delete;

    void preload(const QString& path);
    void play(const QString& path);
    void close();

    // True while a cue is sounding or playing out (the device is open).
    bool sounding() const;
    // Bytes of the cue still waiting for the device; the benchmark times a
    // cue's start by watching the device take its first samples.
    quint32 waiting() const;

private:
    const QByteArray& samples(const QString& path);
    bool opendevice();
    void closewhenplayedout();

    bool audio = false;              // SDL's audio could start
    quint32 device = 0;              // 0 while closed
    QTimer playedout;                // runs only while a cue is sounding
    QHash<QString, QByteArray> cues; // a file that would not load is kept as empty
};
