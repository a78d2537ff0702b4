/*
 * Builds, from the alpha channel of an image frame or a pixel buffer, the list of pixel
 * coordinates opaque enough to use, and draws random points from it to place objects. collect()
 * scans rows top to bottom into one reused buffer and interns the result. Areas with identical
 * lists therefore share one read-only vector through shared_ptr, and the map of weak pointers
 * drops entries once no area holds them. Draws go through the replaceable random_int. The handle
 * offset, set at creation or by align2(), shifts points into drawing coordinates, and teardown()
 * releases the list and returns the area to the pool.
 */
#include "framework/ticks/RandomBitmapArea.h"

#include "framework/display/DisplayObject.h"
#include "framework/display/TSprite.h"
#include "platform/Graphics.h"
#include "platform/Pixmap.h"
#include "platform/System.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_map>

RandomBitmapArea::RandomInt RandomBitmapArea::random_int = &platform::randomInt;

RandomBitmapArea* RandomBitmapArea::create(platform::Image* image, std::int32_t frame,
                                           float alpha) {
    // A null image or a missing frame gives null rather than an empty area; checkFormat throws for
    // layouts other than the two 32-bit ones.
    if (!image || !image->hasFrame(frame)) return nullptr;
    checkFormat(image->sheet().format());
    RandomBitmapArea* area = PoolOfRandomBitmapArea::instance().pop();
    // Alpha is taken as the top 8 bits of the 32-bit value the image returns.
    area->collect(image->width(), image->height(), alpha,
                  [&](int x, int y) { return image->pixel(frame, x, y) >> 24; });
    // The handle is negated, so points become offsets from where the image's handle is drawn.
    area->setHandle(-image->handleX(), -image->handleY());
    return area;
}

RandomBitmapArea* RandomBitmapArea::create(const platform::Pixmap& pixels, float alpha) {
    checkFormat(pixels.format());
    RandomBitmapArea* area = PoolOfRandomBitmapArea::instance().pop();
    area->collect(pixels.width(), pixels.height(), alpha,
                  [&](int x, int y) { return pixels.readPixel(x, y) >> 24; });
    area->setHandle(0, 0);
    return area;
}

void RandomBitmapArea::checkFormat(platform::PixelFormat format) {
    if (format != platform::PixelFormat::Rgba8888 && format != platform::PixelFormat::Bgra8888)
        throw std::runtime_error("RandomBitmapArea - Unsupported image format: " +
                                 std::to_string(static_cast<int>(format)));
}

RandomBitmapArea* RandomBitmapArea::create(TSprite* sprite, std::int32_t frame, float alpha) {
    if (!sprite) return nullptr;
    // Null when the sprite's image lacks the frame; align2 sets the handle again from that same
    // image.
    RandomBitmapArea* area = create(sprite->_img, frame, alpha);
    if (area) area->align2(sprite, sprite->_img);
    return area;
}

namespace {

// Point lists by a hash of their contents; each entry lives as long as an
// area holds it.
std::unordered_map<std::size_t, std::vector<std::weak_ptr<const RandomBitmapArea::Points>>>&
internedPoints() {
    static std::unordered_map<std::size_t,
                              std::vector<std::weak_ptr<const RandomBitmapArea::Points>>>
        lists;
    return lists;
}

std::size_t hashOf(const RandomBitmapArea::Points& points) {
    // Seeded with the count, then each point, packed with x in the high and y in the low 16 bits,
    // is folded in. Equal lists always hash equal, and intern() settles collisions by full
    // comparison.
    std::size_t hash = points.size();
    for (const RandomBitmapArea::Point& p : points) {
        const auto packed = static_cast<std::uint32_t>(static_cast<std::uint16_t>(p.x)) << 16 |
                            static_cast<std::uint16_t>(p.y);
        hash = hash * 1099511628211ull ^ packed;
    }
    return hash;
}

// The shared list equal to `points`, made from it when there is none.
std::shared_ptr<const RandomBitmapArea::Points> intern(const RandomBitmapArea::Points& points) {
    auto& bucket = internedPoints()[hashOf(points)];
    // Expired entries are pruned on each lookup, so a bucket keeps only lists some area still
    // holds.
    std::erase_if(bucket, [](const auto& weak) { return weak.expired(); });
    for (const auto& weak : bucket)
        if (auto shared = weak.lock(); shared && *shared == points) return shared;
    auto made = std::make_shared<const RandomBitmapArea::Points>(points);
    bucket.push_back(made);
    return made;
}

} // namespace

template <class AlphaAt>
void RandomBitmapArea::collect(int width, int height, float alpha, const AlphaAt& alpha_at) {
    // A negative threshold takes every pixel, like 0.
    const auto threshold = static_cast<std::uint32_t>(
        std::max(0, static_cast<std::int32_t>(255.0f * std::min(alpha, 1.0f))));
    // A new list invalidates any y picked by rnd_y(), so rnd_x() throws until rnd_y() runs again.
    _last_y = 0;
    _last_index = -1;
    // Gathered in one buffer kept between calls, then shared at its size.
    static Points gathered;
    // Static, so its capacity carries over between scans; intern() copies it at its exact size.
    gathered.clear();
    // Points are 16-bit: frames reach at most 16384 pixels a side.
    constexpr int MAX_SIDE = 32767;
    // The scan stops at 32767 per side, the largest coordinate an int16 holds; pixels beyond that
    // are not collected.
    for (int y = 0; y < std::min(height, MAX_SIDE); ++y) {
        for (int x = 0; x < std::min(width, MAX_SIDE); ++x) {
            if (alpha_at(x, y) < threshold) continue;
            gathered.push_back({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)});
        }
    }
    // An all-transparent frame leaves no list, and _len 0 then makes every draw return 0.
    _points = gathered.empty() ? nullptr : intern(gathered);
    _len = static_cast<std::int32_t>(gathered.size());
}

RandomBitmapArea* RandomBitmapArea::setHandle(float x, float y) {
    _handle_xf = x, _handle_yf = y;
    return this;
}

RandomBitmapArea* RandomBitmapArea::align(TSprite* sprite) {
    return sprite ? align2(sprite, sprite->_img) : this;
}

RandomBitmapArea* RandomBitmapArea::align2(DisplayObject* obj, platform::Image* image) {
    if (!image && obj) image = obj->_img;
    // Children of the object are placed relative to its position, where the
    // image's handle is drawn.
    if (image) setHandle(-image->handleX(), -image->handleY());
    return this;
}

std::int32_t RandomBitmapArea::randomIndex() const {
    if (_len <= 0) return -1;
    // random_int(1, _len) - 1 spans 0.._len-1; the clamp keeps a replaced generator that strays
    // out of range inside the list.
    const std::int32_t index = random_int(1, _len) - 1;
    return std::clamp(index, 0, _len - 1);
}

std::int32_t RandomBitmapArea::rnd_y() {
    const std::int32_t index = randomIndex();
    if (index < 0) return 0;
    _last_index = index;
    // The index is kept so that rnd_x() returns the x of this same point.
    _last_y = (*_points)[static_cast<std::size_t>(index)].y;
    return _last_y;
}

std::int32_t RandomBitmapArea::rnd_x(std::int32_t y) {
    if (_len <= 0) return 0;
    // With no points it returns 0 before checking; otherwise only the y just returned by rnd_y()
    // is accepted.
    if (_last_index < 0 || y != _last_y)
        throw std::runtime_error("RandomBitmapArea: wrong Y value");
    return (*_points)[static_cast<std::size_t>(_last_index)].x;
}

std::int32_t RandomBitmapArea::rnd(std::int32_t& x, std::int32_t& y) {
    const std::int32_t index = randomIndex();
    if (index < 0) return 0;
    const Point& p = (*_points)[static_cast<std::size_t>(index)];
    x = p.x, y = p.y;
    return 1;
}

std::int32_t RandomBitmapArea::rnd_inc_f(float& x, float& y) {
    std::int32_t px = 0, py = 0;
    if (!rnd(px, py)) return 0;
    x += static_cast<float>(px), y += static_cast<float>(py);
    return 1;
}

std::int32_t RandomBitmapArea::out_rndinc_f(float& x, float& y, float a, float b) {
    std::int32_t px = 0, py = 0;
    if (!rnd(px, py)) return 0;
    x = a + static_cast<float>(px), y = b + static_cast<float>(py);
    return 1;
}

std::int32_t RandomBitmapArea::out_rndf(float& x, float& y) {
    return out_rndinc_f(x, y, _handle_xf, _handle_yf);
}

std::int32_t RandomBitmapArea::place(DisplayObject* obj) {
    float x = 0, y = 0;
    if (!obj || !out_rndf(x, y)) return 0;
    obj->pos(x, y);
    return 1;
}

void RandomBitmapArea::teardown() {
    // Dropping this area's hold may let the list's intern entry expire.
    _points.reset();
    _len = 0;
    _last_index = -1;
    PoolOfRandomBitmapArea::instance().push(this);
}
