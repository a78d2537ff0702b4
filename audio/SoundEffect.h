#pragma once

#include "framework/resources/TSound.h"
#include "platform/Audio.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

// A sound effect as the audio module files it in the registry. A sound from
// a file keeps the file as it is stored (embedded files stay in the program,
// others are read once) and decodes its samples when it plays: plays at
// once share them, and they go when the last of them ends. Decoded, every
// effect together would hold about four times the bytes of its files.
class SoundEffect : public TSound {
public:
    SoundEffect() = default;
    // Samples decoded already, kept as they are.
    explicit SoundEffect(std::shared_ptr<const platform::SoundClip> clip);
    // The stored file `bytes` named `path`, decoded when played. `file`
    // holds the bytes when they are not the program's own (then `bytes` is
    // empty).
    SoundEffect(std::string path, std::span<const std::uint8_t> bytes,
                std::vector<std::uint8_t> file = {});
    // The bytes may be its own: never copied.
    SoundEffect(const SoundEffect&) = delete;
    SoundEffect& operator=(const SoundEffect&) = delete;

    // The samples to play: the kept ones, those of a play still going on, or
    // freshly decoded (nullptr when the file no longer decodes).
    std::shared_ptr<const platform::SoundClip> clip() const;

    std::string path;

private:
    std::shared_ptr<const platform::SoundClip> _kept;
    std::vector<std::uint8_t> _file;
    std::span<const std::uint8_t> _bytes;
    mutable std::weak_ptr<const platform::SoundClip> _playing;
};

// The registry's SoundLoader: a WAV or Ogg file ("incbin::" paths are
// embedded), decoded once to check it. A file that cannot be decoded is
// reported on standard output and gives nullptr, so the registry skips it.
std::unique_ptr<TSound> loadSoundEffect(const std::string& path);

// The samples of a registry sound, or nullptr for anything else.
std::shared_ptr<const platform::SoundClip> clipOf(const TSound* sound);
