#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

// The sound output: a software mixer fed to the device's callback. When no
// device can be opened (no sound card, no server) the game runs silently:
// audioOpen() stays false, and channels still run on the wall clock, so a
// sound "ends" after its duration and a music track reports its end.
//
// Everything is mixed as 44100 Hz signed 16-bit stereo; effects are
// converted to that format when they are decoded, music while it streams.
// Channels are numbers; a channel that ended (or was stopped) is simply no
// longer known, and every call on it does nothing.
namespace platform {

inline constexpr std::int32_t kMixRate = 44100;
inline constexpr std::int32_t kMixChannels = 2;

bool openAudio();
bool audioOpen();
void closeAudio();

// A decoded sound effect in the mixer format (interleaved stereo).
struct SoundClip {
    std::vector<std::int16_t> samples;
    std::int64_t frames() const { return static_cast<std::int64_t>(samples.size()) / 2; }
    std::int32_t durationMs() const {
        return static_cast<std::int32_t>(frames() * 1000 / kMixRate);
    }
};

// The longest Ogg Vorbis effect decodeSound takes. Effects are decoded
// whole (ours last a few seconds), and a small Ogg file can hold hours of
// sound: one that decodes to more than this is refused.
inline constexpr std::int32_t kMaxClipSeconds = 30;

// Decodes a WAV (RIFF) or Ogg Vorbis file held in memory. On failure
// returns nullptr and says why in `error` (`name` names the file there);
// an Ogg Vorbis file longer than kMaxClipSeconds is such a failure.
std::shared_ptr<const SoundClip> decodeSound(std::span<const std::uint8_t> bytes,
                                             const std::string& name, std::string* error = nullptr);
// The same for a path: embedded behind "incbin::", else a file on disk.
std::shared_ptr<const SoundClip> loadSound(const std::string& path, std::string* error = nullptr);

// An Ogg Vorbis stream, decoded bit by bit while it plays.
class MusicSource;
struct MusicSourceDeleter {
    void operator()(MusicSource* source) const;
};
using MusicSourcePtr = std::unique_ptr<MusicSource, MusicSourceDeleter>;

// Opens a stream over embedded bytes ("incbin::" path) or a file. nullptr
// with a reason in `error` when the file is missing or not Ogg Vorbis.
MusicSourcePtr openMusic(const std::string& path, std::string* error = nullptr);
MusicSourcePtr openMusicMemory(std::span<const std::uint8_t> bytes, const std::string& name,
                               std::string* error = nullptr);
// Length of the stream in milliseconds (0 when unknown).
std::int32_t musicDurationMs(const MusicSource& source);

using AudioChannel = std::uint32_t;
inline constexpr AudioChannel kNoChannel = 0;

// Starts a channel; kNoChannel when the clip is null or every channel is
// taken. Volumes are 0..1.
AudioChannel playSound(std::shared_ptr<const SoundClip> clip, float volume, bool paused = false);
// Plays the stream to its end, or round and round when `loop` is set.
AudioChannel playMusic(MusicSourcePtr source, bool loop, float volume, bool paused = false);
void setChannelVolume(AudioChannel channel, float volume);
void setChannelPaused(AudioChannel channel, bool paused);
void stopChannel(AudioChannel channel);
// True until the channel ended by itself or was stopped; a paused channel
// still plays.
bool channelPlaying(AudioChannel channel);
// How many channels play now.
std::int32_t playingChannels();

// Mixes the next `frames` frames of every channel into `out` (interleaved
// stereo) and advances them. The device's callback calls this; tests and
// benchmarks call it directly together with setAudioManualClock(true).
void mixAudio(std::int16_t* out, std::int32_t frames);
// With the manual clock on, time passes only through mixAudio(): the device
// (if any) hears silence and the wall clock no longer advances channels.
void setAudioManualClock(bool manual);

} // namespace platform
