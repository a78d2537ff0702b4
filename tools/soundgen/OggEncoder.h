#pragma once

#include <cstdint>
#include <vector>

namespace synth {

// Encodes interleaved samples of `channels` channels (-1 .. 1) at `rate` as
// an Ogg Vorbis stream at `quality` (-0.1 .. 1), with `serial` as its stream
// number, so the same samples always give the same bytes. Empty when the
// encoder refuses the format.
std::vector<std::uint8_t> encodeOgg(const std::vector<float>& interleaved, int channels, int rate,
                                    float quality, std::uint32_t serial);

} // namespace synth
