#include "audio/SoundEffect.h"

#include "platform/System.h"

std::unique_ptr<TSound> loadSoundEffect(const std::string& path) {
    std::string error;
    std::shared_ptr<const platform::SoundClip> clip = platform::loadSound(path, &error);
    if (!clip) {
        platform::printLine("Sound skipped: " + error);
        return nullptr;
    }
    auto sound = std::make_unique<SoundEffect>();
    sound->clip = std::move(clip);
    sound->path = path;
    return sound;
}

std::shared_ptr<const platform::SoundClip> clipOf(const TSound* sound) {
    const auto* effect = dynamic_cast<const SoundEffect*>(sound);
    return effect ? effect->clip : nullptr;
}
