#pragma once

#include <functional>
#include <memory>
#include <string>

// A sound effect as the registry files it. The registry only keeps sounds; the
// audio module decides what a sound holds and how it plays, by deriving from
// this type and installing a SoundLoader (TRes::setSoundLoader).
class TSound {
public:
    virtual ~TSound() = default;
};

// Loads the sound at a path ("incbin::" paths are embedded); nullptr when the
// file is missing or cannot be decoded.
using SoundLoader = std::function<std::unique_ptr<TSound>(const std::string& path)>;
