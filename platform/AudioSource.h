#pragma once

#include "platform/Audio.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

// The streamed Ogg Vorbis decoder behind MusicSource (platform-internal).
namespace platform {

class MusicSource {
public:
    MusicSource() = default;
    ~MusicSource();
    MusicSource(const MusicSource&) = delete;
    MusicSource& operator=(const MusicSource&) = delete;

    // Opens over memory (`file` null) or a file it then owns; false with a
    // reason in `error`.
    bool open(std::span<const std::uint8_t> bytes, std::FILE* file, const std::string& name,
              std::string* error);

    // Decodes up to `frames` mixer frames into `out`; from the start again
    // at the end when `loop` is set. Fewer frames only when the stream ended
    // (or broke off), after which ended() is true.
    std::int32_t read(std::int16_t* out, std::int32_t frames, bool loop);
    // Moves on by `frames` mixer frames without decoding (time passing with
    // no device to hear it).
    void skip(std::int64_t frames, bool loop);
    bool ended() const { return _ended; }
    // Length in mixer frames; 0 when unknown.
    std::int64_t totalFrames() const { return _total; }

    // Where the bytes come from: memory or the file.
    std::span<const std::uint8_t> _bytes;
    std::size_t _offset = 0;
    std::FILE* _file = nullptr;

private:
    // Decodes one chunk into the converter; false at the end of the data.
    bool decodeChunk(bool loop);
    bool rewind();

    OggVorbis_File _vf{};
    bool _open = false;
    SDL_AudioStream* _convert = nullptr;
    std::vector<char> _chunk;
    std::int64_t _total = 0;
    std::int64_t _skipped = 0;
    bool _ended = false;
};

} // namespace platform
