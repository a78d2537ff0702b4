/*
 * Turns WAV and Ogg Vorbis bytes into mixer-format clips, and runs the streamed Ogg Vorbis decoder
 * behind MusicSource. decodeSound picks a path by the leading magic bytes. WAV data has its chunk
 * sizes checked, then is loaded by SDL and converted with SDL_AudioCVT. Ogg data is opened as a
 * MusicSource over memory and read block by block. A MusicSource feeds libvorbisfile through
 * callbacks that read either its FILE or its byte span, using _offset as the cursor. It pushes
 * each decoded chunk into an SDL_AudioStream that converts rate and channel count, and read()
 * pulls from that stream, decoding more only when it runs dry.
 */
#include "platform/Audio.h"
#include "platform/AudioSource.h"
#include "platform/Embedded.h"
#include "platform/Files.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace platform {

namespace {

void setError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

bool isBigEndian() {
    return SDL_BYTEORDER == SDL_BIG_ENDIAN;
}

// --- libvorbisfile callbacks over a MusicSource's memory or file

std::size_t readCb(void* ptr, std::size_t size, std::size_t count, void* source) {
    auto* s = static_cast<MusicSource*>(source);
    // With a file, stdio does the work; the memory path below mimics fread by copying whole items
    // only.
    if (s->_file) return std::fread(ptr, size, count, s->_file);
    // Guards the division by `size` below.
    if (size == 0) return 0;
    const std::size_t left = s->_bytes.size() - s->_offset;
    // Only whole items are copied: with size 4 and 10 bytes left, 2 items (8 bytes) are copied and
    // the cursor stops before the last 2 bytes.
    const std::size_t items = std::min(count, left / size);
    if (items == 0) return 0;
    std::memcpy(ptr, s->_bytes.data() + s->_offset, items * size);
    s->_offset += items * size;
    return items;
}

int seekCb(void* source, ogg_int64_t offset, int whence) {
    auto* s = static_cast<MusicSource*>(source);
    if (s->_file) return std::fseek(s->_file, static_cast<long>(offset), whence);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(s->_offset);
    if (whence == SEEK_END) base = static_cast<ogg_int64_t>(s->_bytes.size());
    const ogg_int64_t to = base + offset;
    // A target before the start or past the end fails with -1 and leaves _offset unchanged.
    // Seeking exactly to the end is allowed, and the next read then returns 0 items, which marks
    // the end of the data.
    if (to < 0 || to > static_cast<ogg_int64_t>(s->_bytes.size())) return -1;
    s->_offset = static_cast<std::size_t>(to);
    return 0;
}

long tellCb(void* source) {
    auto* s = static_cast<MusicSource*>(source);
    if (s->_file) return std::ftell(s->_file);
    return static_cast<long>(s->_offset);
}

// Any code not listed here, including unknown ones, is reported as damaged data.
const char* vorbisError(int code) {
    switch (code) {
    case OV_EREAD:
        return "read error";
    case OV_ENOTVORBIS:
        return "not Ogg Vorbis data";
    case OV_EVERSION:
        return "unsupported Vorbis version";
    case OV_EBADHEADER:
        return "damaged Vorbis header";
    case OV_EFAULT:
        return "decoder fault";
    default:
        return "damaged Ogg Vorbis data";
    }
}

// The first `count` 16-bit samples of `bytes`; none when a conversion left
// nothing (memcpy must not be given the null data of an empty vector).
void takeSamples(const std::vector<std::uint8_t>& bytes, std::size_t count,
                 std::vector<std::int16_t>& out) {
    out.resize(count);
    // Copies count*2 bytes; each caller passes a count whose bytes lie within `bytes`.
    if (count > 0) std::memcpy(out.data(), bytes.data(), count * 2);
}

// Converts PCM of any SDL format to the mixer format.
bool convertToMix(std::vector<std::uint8_t> data, SDL_AudioFormat format, int channels, int rate,
                  std::vector<std::int16_t>& out, std::string* error, const std::string& name) {
    SDL_AudioCVT cvt;
    const int built = SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), rate,
                                        AUDIO_S16SYS, kMixChannels, kMixRate);
    if (built < 0) {
        setError(error, name + ": unsupported sample format (" + SDL_GetError() + ")");
        return false;
    }
    // Whole frames of the source only.
    const std::size_t frame = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(format) / 8 * channels);
    data.resize(data.size() / frame * frame);
    // A result of 0 means the source is already in the mixer format, so its bytes are taken as
    // they are, two per sample.
    if (built == 0) {
        takeSamples(data, data.size() / 2, out);
        return true;
    }
    cvt.len = static_cast<int>(data.size());
    // SDL converts in place and needs len*len_mult bytes of room, which is why `data` is taken by
    // value.
    data.resize(data.size() * static_cast<std::size_t>(cvt.len_mult));
    cvt.buf = data.data();
    if (SDL_ConvertAudio(&cvt) != 0) {
        setError(error, name + ": cannot convert the samples (" + SDL_GetError() + ")");
        return false;
    }
    // len_cvt counts bytes of 16-bit stereo; /4*2 keeps whole frames only, so 10 bytes give 2
    // frames, which is 4 samples.
    takeSamples(data, static_cast<std::size_t>(cvt.len_cvt) / 4 * 2, out);
    return true;
}

// SDL reserves the whole size a WAV chunk claims before it reads the chunk:
// a header claiming gigabytes would cost gigabytes. Each chunk is checked
// against the bytes that really follow it first; the problem, or "".
std::string wavChunkProblem(std::span<const std::uint8_t> bytes) {
    // decodeSound comes here only after seeing "RIFF" and "WAVE" in the first 12 bytes.
    std::size_t at = 12; // past "RIFF", the size and "WAVE"
    while (at + 8 <= bytes.size()) {
        std::uint32_t size = 0;
        for (std::size_t i = 0; i < 4; ++i)
            size |= static_cast<std::uint32_t>(bytes[at + 4 + i]) << (8 * i);
        const std::size_t left = bytes.size() - at - 8;
        // `left` counts the bytes after this chunk's 8-byte header.
        if (size > left)
            return "its \"" + std::string(reinterpret_cast<const char*>(&bytes[at]), 4) +
                   "\" chunk claims " + std::to_string(size) + " bytes, the file has " +
                   std::to_string(left) + " left";
        // For example, a 5-byte chunk puts the next header 8+5+1 = 14 bytes further on.
        at += 8 + size + (size & 1); // chunks are padded to an even size
    }
    return "";
}

std::shared_ptr<const SoundClip> decodeWav(std::span<const std::uint8_t> bytes,
                                           const std::string& name, std::string* error) {
    if (const std::string problem = wavChunkProblem(bytes); !problem.empty()) {
        setError(error, name + ": not a readable WAV file (" + problem + ")");
        return nullptr;
    }
    // The loader is given freesrc 1, so it closes `rw` itself.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec wav_format{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &wav_format, &buffer, &length)) {
        setError(error, name + ": not a readable WAV file (" + SDL_GetError() + ")");
        return nullptr;
    }
    // SDL's buffer is copied and freed at once, so none of SDL's memory outlives this call.
    std::vector<std::uint8_t> data(buffer, buffer + length);
    SDL_FreeWAV(buffer);
    auto clip = std::make_shared<SoundClip>();
    // On failure convertToMix has already filled in `error`.
    if (!convertToMix(std::move(data), wav_format.format, wav_format.channels, wav_format.freq,
                      clip->samples, error, name))
        return nullptr;
    return clip;
}

// Decodes block by block and stops as soon as the sound runs past the cap,
// so a file promising hours costs no more than the cap's worth of samples.
// The stream's stated length is not trusted: the last page may lie.
std::shared_ptr<const SoundClip> decodeOggClip(std::span<const std::uint8_t> bytes,
                                               const std::string& name, std::string* error) {
    MusicSourcePtr source = openMusicMemory(bytes, name, error);
    if (!source) return nullptr;
    // 30 * 44100 = 1,323,000 frames.
    constexpr std::int64_t max_frames = std::int64_t{kMaxClipSeconds} * kMixRate;
    constexpr std::int32_t block_frames = 4096;
    auto clip = std::make_shared<SoundClip>();
    std::vector<std::int16_t> block(block_frames * kMixChannels);
    for (;;) {
        // Read without looping; per MusicSource::read, fewer than block_frames come back only when
        // the stream ended or broke off.
        const std::int32_t got = source->read(block.data(), block_frames, false);
        // The check runs before appending, so the clip never exceeds the cap; a sound of exactly
        // max_frames frames is still accepted.
        if (clip->frames() + got > max_frames) {
            setError(error, name + ": the sound lasts longer than " +
                                std::to_string(kMaxClipSeconds) +
                                " s, too long for a sound effect");
            return nullptr;
        }
        clip->samples.insert(clip->samples.end(), block.begin(),
                             block.begin() + got * kMixChannels);
        // A short block is the last one. A stream that breaks off midway keeps whatever was
        // decoded before the break, without an error.
        if (got < block_frames) break;
    }
    return clip;
}

} // namespace

// --- MusicSource

MusicSource::~MusicSource() {
    // _open is set only after ov_open_callbacks succeeded, so ov_clear never runs on a _vf it did
    // not open. The file is closed even when open() failed, since the source owns it.
    if (_open) ov_clear(&_vf);
    if (_convert) SDL_FreeAudioStream(_convert);
    if (_file) std::fclose(_file);
}

void MusicSourceDeleter::operator()(MusicSource* source) const {
    delete source;
}

bool MusicSource::open(std::span<const std::uint8_t> bytes, std::FILE* file,
                       const std::string& name, std::string* error) {
    // These must be set before ov_open_callbacks, because the callbacks read through them during
    // the open.
    _bytes = bytes;
    _file = file;
    // There is no close callback: the destructor closes the FILE, not libvorbisfile.
    const ov_callbacks callbacks{readCb, seekCb, nullptr, tellCb};
    // `this` is the datasource that each callback receives.
    const int rc = ov_open_callbacks(this, &_vf, nullptr, 0, callbacks);
    if (rc != 0) {
        setError(error, name + ": cannot open the music stream: " + vorbisError(rc));
        return false;
    }
    // Set as soon as the open succeeds, so that the failures below still get _vf cleared by the
    // destructor.
    _open = true;
    const vorbis_info* info = ov_info(&_vf, -1);
    if (!info || info->channels < 1 || info->rate <= 0) {
        setError(error, name + ": the music stream has no usable format");
        return false;
    }
    _convert =
        SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(info->channels),
                           static_cast<int>(info->rate), AUDIO_S16SYS, kMixChannels, kMixRate);
    if (!_convert) {
        setError(error, name + ": unsupported music format (" + SDL_GetError() + ")");
        return false;
    }
    const ogg_int64_t pcm = ov_pcm_total(&_vf, -1);
    // The length in source samples is rescaled to the mixer rate: 22050 samples at 22050 Hz give
    // 44100 frames, one second. A negative result, meaning unknown, becomes 0.
    _total = pcm > 0 ? pcm * kMixRate / info->rate : 0;
    // ov_read fills up to this many bytes per call.
    _chunk.resize(8192);
    return true;
}

bool MusicSource::rewind() {
    // A stream that libvorbisfile does not report as seekable cannot go back, so looping stops at
    // its end.
    return ov_seekable(&_vf) && ov_pcm_seek(&_vf, 0) == 0;
}

bool MusicSource::decodeChunk(bool loop) {
    // Caps the run of holes and rewinds, so a stream that yields no samples even after rewinding
    // cannot loop forever.
    for (int attempt = 0; attempt < 64; ++attempt) {
        int section = 0;
        const long got = ov_read(&_vf, _chunk.data(), static_cast<int>(_chunk.size()),
                                 isBigEndian() ? 1 : 0, 2, 1, &section);
        if (got > 0) {
            SDL_AudioStreamPut(_convert, _chunk.data(), static_cast<int>(got));
            return true;
        }
        if (got == OV_HOLE) continue; // a gap in the data: go on after it
        // The end, or data the decoder cannot go on with.
        if (got == 0 && loop && rewind()) continue;
        return false;
    }
    return false;
}

std::int32_t MusicSource::read(std::int16_t* out, std::int32_t frames, bool loop) {
    std::int32_t done = 0;
    bool flushed = false;
    while (done < frames && !_ended) {
        // Each mixer frame is 4 bytes (2 channels * 2 bytes), and `out` advances by 2 samples per
        // frame.
        const int want = (frames - done) * 4;
        const int got = SDL_AudioStreamGet(_convert, out + done * 2, want);
        if (got > 0) {
            done += got / 4;
            continue;
        }
        // After decoding runs out, the converter is flushed to release the samples it holds back
        // for resampling; an empty Get after that flush means the stream has truly ended. A
        // negative Get also ends it, and once _ended is set every later read returns 0.
        if (got < 0 || flushed) {
            _ended = true;
            break;
        }
        if (!decodeChunk(loop)) {
            SDL_AudioStreamFlush(_convert);
            flushed = true;
        }
    }
    return done;
}

// Only counts time; nothing is decoded and the decoder's position stays put. With a known length,
// looping wraps the count (total 1000, skipped 2500 gives 500), and a non-looping stream ends once
// the count reaches the length. With an unknown length it never ends here.
void MusicSource::skip(std::int64_t frames, bool loop) {
    if (_ended) return;
    _skipped += frames;
    if (_total <= 0) return;
    if (loop)
        _skipped %= _total;
    else if (_skipped >= _total)
        _ended = true;
}

// --- public decoding

std::shared_ptr<const SoundClip> decodeSound(std::span<const std::uint8_t> bytes,
                                             const std::string& name, std::string* error) {
    // Ogg is tried first; for WAV, "RIFF" must sit at offset 0 and "WAVE" at offset 8, the RIFF
    // layout.
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0)
        return decodeOggClip(bytes, name, error);
    if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
        std::memcmp(bytes.data() + 8, "WAVE", 4) == 0)
        return decodeWav(bytes, name, error);
    setError(error, name + ": neither a WAV nor an Ogg Vorbis file");
    return nullptr;
}

std::shared_ptr<const SoundClip> loadSound(const std::string& path, std::string* error) {
    if (isIncbinPath(path)) {
        std::span<const std::uint8_t> bytes = findEmbedded(path);
        // findEmbedded reports a missing file with null data.
        if (!bytes.data()) {
            setError(error, path + ": no such embedded file");
            return nullptr;
        }
        return decodeSound(bytes, path, error);
    }
    // The clip holds its own samples, so the bytes read here may go when this returns.
    std::optional<std::vector<std::uint8_t>> bytes = readFileBytes(path);
    if (!bytes) {
        setError(error, path + ": cannot read the file");
        return nullptr;
    }
    return decodeSound(*bytes, path, error);
}

MusicSourcePtr openMusicMemory(std::span<const std::uint8_t> bytes, const std::string& name,
                               std::string* error) {
    // The source keeps only a view of `bytes`, so they must outlive it; decodeOggClip drops its
    // source before returning.
    MusicSourcePtr source(new MusicSource);
    if (!source->open(bytes, nullptr, name, error)) return nullptr;
    return source;
}

MusicSourcePtr openMusic(const std::string& path, std::string* error) {
    if (isIncbinPath(path)) {
        std::span<const std::uint8_t> bytes = findEmbedded(path);
        if (!bytes.data()) {
            setError(error, path + ": no such embedded file");
            return nullptr;
        }
        return openMusicMemory(bytes, path, error);
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        setError(error, path + ": cannot open the file");
        return nullptr;
    }
    MusicSourcePtr source(new MusicSource);
    // The source owns the file from here on, opened or not.
    if (!source->open({}, file, path, error)) return nullptr;
    return source;
}

std::int32_t musicDurationMs(const MusicSource& source) {
    // For example, 88200 frames give 2000 ms, and an unknown length of 0 stays 0.
    return static_cast<std::int32_t>(source.totalFrames() * 1000 / kMixRate);
}

} // namespace platform
