#pragma once

#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"

#include <cstdint>
#include <memory>
#include <vector>

class DisplayObject;
class TSprite;

namespace platform {
class Image;
class Pixmap;
enum class PixelFormat;
} // namespace platform

// The sufficiently opaque pixels of one image frame, for spawning particles
// at random points of the image's visible shape. Points are pixel
// coordinates of the frame; the handle offset moves them into the
// coordinates the image is drawn in (its handle at the origin).
//
// An area without pixels (a fully transparent frame) gives no points: the
// functions that produce one return 0 and leave their outputs unchanged.
//
// Areas with the same pixels share one read-only list of them: the 160 level
// buttons sparkling around the same frame picture hold it once.
class RandomBitmapArea : public ObjectFree {
public:
    // Draws an integer uniformly from lo..hi (both included).
    using RandomInt = std::int32_t (*)(std::int32_t lo, std::int32_t hi);
    // The random source of every area; tests replace it.
    static RandomInt random_int;

    // Collects the pixels of `frame` whose alpha is at least `alpha`
    // (0..1). Nothing when there is no image or no such frame; a frame
    // without an alpha channel is a programming error.
    static RandomBitmapArea* create(platform::Image* image, std::int32_t frame, float alpha);
    // The same for a pixel buffer (handle offset 0): only the 32-bit layouts
    // with alpha are accepted.
    static RandomBitmapArea* create(const platform::Pixmap& pixels, float alpha);
    // The same for the sprite's image, with the handle taken from the sprite.
    static RandomBitmapArea* create(TSprite* sprite, std::int32_t frame, float alpha);

    RandomBitmapArea* setHandle(float x, float y);
    // Handle from the sprite's image / from `image` shown by `obj`.
    RandomBitmapArea* align(TSprite* sprite);
    RandomBitmapArea* align2(DisplayObject* obj, platform::Image* image);

    // A random point in two steps: first its y, then the x that belongs to
    // that y (any other y is a programming error).
    std::int32_t rnd_y();
    std::int32_t rnd_x(std::int32_t y);
    // A random point (pixel coordinates); 1 when there was one.
    std::int32_t rnd(std::int32_t& x, std::int32_t& y);
    // Adds a random point to (x, y).
    std::int32_t rnd_inc_f(float& x, float& y);
    // (x, y) := (a, b) + a random point.
    std::int32_t out_rndinc_f(float& x, float& y, float a, float b);
    // (x, y) := a random point + the handle offset.
    std::int32_t out_rndf(float& x, float& y);
    // Moves `obj` to a random point + the handle offset.
    std::int32_t place(DisplayObject* obj);

    std::int32_t length() const { return _len; }
    void teardown() override;

    struct Point {
        std::int16_t x, y;
        bool operator==(const Point&) const = default;
    };
    using Points = std::vector<Point>;
    // The list this area draws from (shared with every area of the same
    // pixels), null when it has none.
    const Points* points() const { return _points.get(); }

    std::int32_t _len = 0;
    float _handle_xf = 0, _handle_yf = 0;
    std::int32_t _last_y = 0;
    std::int32_t _last_index = -1;

private:
    static void checkFormat(platform::PixelFormat format);
    // Takes every pixel of a width x height frame whose alpha (read by
    // `alpha_at(x, y)`) reaches the threshold, sharing the list with earlier
    // areas of the same pixels.
    template <class AlphaAt>
    void collect(int width, int height, float alpha, const AlphaAt& alpha_at);
    std::shared_ptr<const Points> _points;
    // Index of a random pixel, or -1 when there are none.
    std::int32_t randomIndex() const;
};

using PoolOfRandomBitmapArea = Pool<RandomBitmapArea>;
