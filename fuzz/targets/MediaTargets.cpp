// Images through the platform decoders (PNG, JPEG and BMP, told apart by
// their signatures), sound effects (WAV, Ogg Vorbis) and streamed music.
#include "fuzz/targets/FuzzTargets.h"
#include "platform/Audio.h"
#include "platform/AudioSource.h"
#include "platform/Pixmap.h"

#include <array>
#include <cstdlib>

namespace fuzz_targets {

void image(std::span<const std::uint8_t> bytes) {
    int width = 0, height = 0;
    const bool sized = platform::decodeImageSize(bytes, "fuzz", width, height);
    const platform::Pixmap pixmap = platform::decodeImage(bytes, "fuzz");
    if (pixmap.empty()) return;
    // A decoded image is as large as its header says.
    if (!sized || pixmap.width() != width || pixmap.height() != height) std::abort();
    (void)pixmap.readPixel(pixmap.width() - 1, pixmap.height() - 1);
}

void sound(std::span<const std::uint8_t> bytes) {
    (void)platform::decodeSound(bytes, "fuzz");
}

void music(std::span<const std::uint8_t> bytes) {
    platform::MusicSourcePtr source = platform::openMusicMemory(bytes, "fuzz");
    if (!source) return;
    // Play a little, jump on (looping) and play again, as the music channel
    // does with a stream that has been paused in the background.
    std::array<std::int16_t, 2 * 4096> out{};
    for (int i = 0; i < 16 && !source->ended(); ++i)
        source->read(out.data(), 4096, false);
    source->skip(44100, true);
    for (int i = 0; i < 4; ++i)
        source->read(out.data(), 4096, true);
    (void)platform::musicDurationMs(*source);
}

} // namespace fuzz_targets
