/*
 * Loads sound effects for the registry and decodes them only when they play. loadSoundEffect takes
 * an embedded file in place or reads a disk file into a vector, decodes it once just to check it,
 * and stores the undecoded bytes in a SoundEffect. clip() then decodes on demand and shares the
 * samples through a weak pointer while some play holds them. clipOf reaches those samples from a
 * generic TSound.
 */
#include "audio/SoundEffect.h"

#include "platform/Embedded.h"
#include "platform/Files.h"
#include "platform/System.h"

#include <optional>
#include <utility>

SoundEffect::SoundEffect(std::shared_ptr<const platform::SoundClip> clip)
    : _kept(std::move(clip)) {}

SoundEffect::SoundEffect(std::string path_, std::span<const std::uint8_t> bytes,
                         std::vector<std::uint8_t> file)
    : path(std::move(path_)), _file(std::move(file)), _bytes(bytes) {
    // The span is re-pointed at the member vector once the file has been moved in, so it views
    // storage this object owns.
    if (!_file.empty()) _bytes = _file;
}

std::shared_ptr<const platform::SoundClip> SoundEffect::clip() const {
    if (_kept) return _kept;
    // Reuses samples that another play still holds; after the last holder lets go, the next call
    // decodes again.
    if (std::shared_ptr<const platform::SoundClip> playing = _playing.lock()) return playing;
    if (_bytes.empty()) return nullptr;
    std::shared_ptr<const platform::SoundClip> decoded = platform::decodeSound(_bytes, path);
    _playing = decoded;
    return decoded;
}

std::unique_ptr<TSound> loadSoundEffect(const std::string& path) {
    std::span<const std::uint8_t> bytes;
    std::vector<std::uint8_t> file;
    if (platform::isIncbinPath(path)) {
        bytes = platform::findEmbedded(path);
        if (!bytes.data()) {
            platform::printLine("Sound skipped: " + path + ": no such embedded file");
            return nullptr;
        }
    } else if (std::optional<std::vector<std::uint8_t>> read = platform::readFileBytes(path)) {
        file = std::move(*read);
    } else {
        platform::printLine("Sound skipped: " + path + ": cannot read the file");
        return nullptr;
    }
    std::string error;
    // Embedded files leave `file` empty and are checked in place.
    const std::span<const std::uint8_t> stored = file.empty() ? bytes : std::span(file);
    // The decoded clip is thrown away; only whether decoding succeeds matters here.
    if (!platform::decodeSound(stored, path, &error)) {
        platform::printLine("Sound skipped: " + error);
        return nullptr;
    }
    return std::make_unique<SoundEffect>(path, bytes, std::move(file));
}

std::shared_ptr<const platform::SoundClip> clipOf(const TSound* sound) {
    // Any TSound that is not a SoundEffect gives nullptr.
    const auto* effect = dynamic_cast<const SoundEffect*>(sound);
    return effect ? effect->clip() : nullptr;
}
