#pragma once

#include "tools/soundgen/OggEncoder.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace audio_test {

// An Ogg Vorbis file in memory: `seconds` of a quiet 440 Hz tone, mono at
// `rate`, at the encoder's lowest quality. A long stretch of it costs only a
// few kilobytes, the way a crafted file can promise far more sound than its
// size suggests.
inline std::vector<std::uint8_t> oggTone(double seconds, int rate) {
    std::vector<float> tone(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = 0.25f * static_cast<float>(std::sin(2.0 * std::numbers::pi * 440.0 *
                                                      static_cast<double>(i) / rate));
    return synth::encodeOgg(tone, 1, rate, -0.1f, 7);
}

} // namespace audio_test
