#pragma once

#include "framework/display/DisplayObjectContainer.h"
#include "framework/pools/Pool.h"

#include <cstdint>
#include <string>

// The ordinary pooled container: an optional image and children.
class TSprite : public DisplayObjectContainer {
public:
    // Where `load(path)` gets its images from; the resource registry may
    // point this at its own image pool.
    using ImageLoader = platform::Image* (*)(const std::string& source, std::int32_t flags);
    static ImageLoader image_loader;

    // A sprite from the pool, showing `image` (or nothing).
    static TSprite* create(platform::Image* image = nullptr);
    // A sprite from the pool, showing the image at `source` (flags -1: the
    // current image defaults).
    static TSprite* create(const std::string& source, std::int32_t flags = -1);

    void teardown() override;

    TSprite* load(platform::Image* image);
    TSprite* load(const std::string& source, std::int32_t flags = -1);
    // Frees every child.
    TSprite* clear();
    // A new sprite sharing the image, the image rectangle and the draw mode,
    // with blend mode `blend`; the position is copied when `keep_position`.
    TSprite* copy(std::int32_t keep_position, std::int32_t blend);
    // The same picture drawn again over itself with another blend mode.
    TSprite* addLight(std::int32_t blend);
    TSprite* frame(std::int32_t index);
};

using PoolOfSprite = Pool<TSprite>;
