/*
 * Hands out board images: registry lookups by key, and four images made in code on first call.
 * Those four live in function-local statics whose unique_ptrs own them until the program ends.
 */
#include "puzzle/board/BoardImages.h"

#include "framework/resources/TRes.h"
#include "platform/Graphics.h"
#include "puzzle/CellSkin.h"

#include <memory>

namespace {

constexpr std::int32_t kSideLength = 132;
constexpr std::uint32_t kSideRgb = 0x19316E;

// Centred handles, smooth when stretched.
constexpr std::int32_t kFlags = platform::IMAGE_FILTERED | platform::IMAGE_MIDHANDLE;

// One pixel of the given colour, made with kFlags so that it stays smooth when stretched.
std::unique_ptr<platform::Image> solid(std::uint32_t argb) {
    platform::Pixmap pixels(1, 1);
    pixels.fill(argb);
    return platform::Image::create(std::move(pixels), 0, 0, 0, kFlags);
}

std::unique_ptr<platform::Image> ramp(bool horizontal) {
    platform::Pixmap pixels(horizontal ? kSideLength : 1, horizontal ? 1 : kSideLength);
    for (std::int32_t i = 0; i < kSideLength; ++i) {
        // Alpha climbs one step per pixel: i = 0 gives 124 and i = 131, the last of kSideLength,
        // gives 255, so it always fits the top byte.
        const std::uint32_t alpha = static_cast<std::uint32_t>(124 + i);
        const std::uint32_t argb = (alpha << 24) | kSideRgb;
        pixels.writePixel(horizontal ? i : 0, horizontal ? 0 : i, argb);
    }
    return platform::Image::create(std::move(pixels), 0, 0, 0, kFlags);
}

} // namespace

namespace board_images {

platform::Image* named(std::string_view key) {
    return TRes::instance().image(key);
}

platform::Image* cellCap() {
    return named("cell-cap");
}

platform::Image* cellCross() {
    return named("cell-cross");
}

platform::Image* defaultFill() {
    const CellSkin* skin = CellSkin::instance();
    // An empty skin name, or one the registry lacks, falls back to fill-00.
    if (skin && !skin->last_image.empty()) {
        if (platform::Image* image = named(skin->last_image)) return image;
    }
    return named("fill-00");
}

platform::Image* back() {
    // Built on the first call; later calls return the same image.
    static const std::unique_ptr<platform::Image> image = solid(0xAA222222u);
    return image.get();
}

platform::Image* gridPixel() {
    static const std::unique_ptr<platform::Image> image = solid(0xFF333300u);
    return image.get();
}

platform::Image* sideLeft() {
    static const std::unique_ptr<platform::Image> image = ramp(true);
    return image.get();
}

platform::Image* sideTop() {
    static const std::unique_ptr<platform::Image> image = ramp(false);
    return image.get();
}

} // namespace board_images
