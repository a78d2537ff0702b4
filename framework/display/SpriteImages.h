#pragma once

#include <cstdint>
#include <string>

namespace platform {
class Image;
}

// The images sprites load by path ("incbin::..." or a file). Each (path,
// flags) pair is decoded once and kept for the rest of the run, so every
// sprite of the same picture shares one image. Returns nullptr (after the
// decoder's message) when the file is missing or broken.
platform::Image* loadSpriteImage(const std::string& source, std::int32_t flags);
