#pragma once

#include <cstdint>

namespace platform {
class Image;
}

// Pictures drawn in code for the check scenes, kept for the whole run. White
// parts take the sprite's tint. Handles are at the centre.
namespace demo_images {

// A box with rounded corners, filled with `fill`, with a border of `border`
// (0xAARRGGBB) `border_width` pixels wide.
platform::Image* roundedBox(int width, int height, int radius, std::uint32_t fill,
                            std::uint32_t border, int border_width);
// A filled circle with a soft edge.
platform::Image* disc(int diameter, std::uint32_t argb);
// A white box with a grey arrow pointing right (+x), so its heading shows.
platform::Image* pointer(int width, int height);

} // namespace demo_images
