#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fontgen {

// Writes 8-bit RGBA pixels (straight alpha) as a PNG file; throws on failure.
void writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

} // namespace fontgen
