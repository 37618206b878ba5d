#pragma once
// Wave playback through SDL2_mixer: every file is decoded once and kept, and all
// cues share one channel, so a new cue cuts off the one that is sounding.

#include <QHash>
#include <QString>

struct Mix_Chunk;

class WaveMixer {
public:
    WaveMixer();
    ~WaveMixer();
    WaveMixer(const WaveMixer&) = delete;
    WaveMixer& operator=(const WaveMixer&) = delete;

    void preload(const QString& path);
    void play(const QString& path);
    void close();

private:
    Mix_Chunk* chunk(const QString& path);

    bool open = false;
    QHash<QString, Mix_Chunk*> chunks; // a file that would not load is kept as null
};
