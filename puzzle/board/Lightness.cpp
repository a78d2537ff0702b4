/*
 * Example: 0x804020 with k = 0.5 gives 0x402010, while 0x80 with k = 3 gives 384, which clamps to
 * 0xFF.
 */
#include "puzzle/board/Lightness.h"

#include <algorithm>

std::int32_t lightness(std::int32_t rgb, float k) {
    if (k == 1.0f) return rgb;
    if (k <= 0.0f) return 0;
    auto channel = [&](int shift) {
        const std::int32_t byte = (rgb >> shift) & 0xFF;
        const auto scaled = static_cast<std::int32_t>(static_cast<float>(byte) * k);
        return std::min(scaled, 255) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}
