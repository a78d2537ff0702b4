#include "platform/Audio.h"

#include "platform/Headless.h"
#include "platform/System.h"

#include <SDL.h>

#include <cstdlib>

namespace platform {

namespace {
SDL_AudioDeviceID g_device = 0;

void silence(void*, Uint8* stream, int len) {
    SDL_memset(stream, 0, len);
}
} // namespace

bool openAudio() {
    if (g_device) return true;
    if (isHeadless()) setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        printLine(std::string("No audio output, playing silently: ") + SDL_GetError());
        return false;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = silence;
    g_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!g_device) {
        printLine(std::string("No audio output, playing silently: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(g_device, 0);
    return true;
}

bool audioOpen() {
    return g_device != 0;
}

void closeAudio() {
    if (!g_device) return;
    SDL_CloseAudioDevice(g_device);
    g_device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace platform
