#pragma once

#include "framework/resources/TSound.h"
#include "platform/Audio.h"

#include <memory>
#include <string>

// A sound effect as the audio module files it in the registry: the decoded
// samples, ready to be handed to a platform channel.
class SoundEffect : public TSound {
public:
    std::shared_ptr<const platform::SoundClip> clip;
    std::string path;
};

// The registry's SoundLoader: decodes a WAV or Ogg file ("incbin::" paths
// are embedded). A file that cannot be decoded is reported on standard
// output and gives nullptr, so the registry skips it.
std::unique_ptr<TSound> loadSoundEffect(const std::string& path);

// The samples of a registry sound, or nullptr for anything else.
std::shared_ptr<const platform::SoundClip> clipOf(const TSound* sound);
