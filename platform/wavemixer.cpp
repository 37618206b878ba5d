#include "platform/wavemixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

WaveMixer::WaveMixer()
{
    // SDL would otherwise turn SIGINT and SIGTERM into events nobody reads, and
    // the game could no longer be stopped by the system.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return;
    // A small buffer keeps a blow's cue close to the blow.
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 512) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(1);
    open = true;
}

WaveMixer::~WaveMixer()
{
    close();
}

void WaveMixer::close()
{
    if (!open)
        return;
    Mix_HaltChannel(-1);
    for (Mix_Chunk* c : std::as_const(chunks))
        if (c)
            Mix_FreeChunk(c);
    chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open = false;
}

Mix_Chunk* WaveMixer::chunk(const QString& path)
{
    auto found = chunks.constFind(path);
    if (found != chunks.constEnd())
        return *found;
    Mix_Chunk* loaded = Mix_LoadWAV(path.toLocal8Bit().constData());
    chunks.insert(path, loaded);
    return loaded;
}

void WaveMixer::preload(const QString& path)
{
    if (open)
        chunk(path);
}

void WaveMixer::play(const QString& path)
{
    if (!open)
        return; // no sound device: the game runs silent
    if (Mix_Chunk* c = chunk(path))
        Mix_PlayChannel(0, c, 0);
}
