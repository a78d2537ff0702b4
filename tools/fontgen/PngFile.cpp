/*
 * Saves an RGBA buffer through libpng's simplified write API.
 */
#include "PngFile.h"

#include <png.h>

#include <cstring>
#include <stdexcept>

namespace fontgen {

void writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    png_image image;
    // The simplified API expects a zeroed struct, and the row stride of 0 below means rows packed
    // at width × 4 bytes.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr))
        throw std::runtime_error("Cannot write " + path + ": " + image.message);
}

} // namespace fontgen
