/*
 * Hands out images that each hold one pixmap and reuses the ones given back. A pop with a pixmap
 * takes the most recently returned image, or makes one, and fill() loads the pixmap, flags and
 * handle into it. _is_waiting records each image the pool made, so push() can skip foreign images
 * and a second return of the same one. _owned keeps owning the images, so a pointer stays valid
 * after it is given back.
 */
#include "framework/resources/PoolOfTImage.h"

#include <new>
#include <stdexcept>

PoolOfTImage& PoolOfTImage::instance() {
    // Never destroyed: images may still be given back while other statics
    // shut down, in whatever order that happens.
    alignas(PoolOfTImage) static unsigned char storage[sizeof(PoolOfTImage)];
    static PoolOfTImage* pool = ::new (static_cast<void*>(storage)) PoolOfTImage;
    return *pool;
}

platform::Image* PoolOfTImage::pop(platform::Image* source) {
    return source;
}

platform::Image* PoolOfTImage::pop(platform::Pixmap source, std::int32_t flags, bool midHandle) {
    if (source.empty()) {
        throw std::runtime_error("ERROR (ImgPool::pop) Can't load pixmap Pixmap " +
                                 std::to_string(source.width()) + "x" +
                                 std::to_string(source.height()));
    }
    return fill(take(), std::move(source), flags, midHandle);
}

platform::Image* PoolOfTImage::pop(const std::string& path, std::int32_t flags, bool midHandle) {
    platform::Pixmap source = platform::loadPixmap(path);
    if (source.empty()) throw std::runtime_error("ERROR (ImgPool::pop) Can't load pixmap " + path);
    return fill(take(), std::move(source), flags, midHandle);
}

// A reused image is marked as handed out again, so its next push is accepted.
platform::Image* PoolOfTImage::take() {
    if (!_waiting.empty()) {
        platform::Image* image = _waiting.back();
        _waiting.pop_back();
        _is_waiting[image] = false;
        return image;
    }
    return make();
}

platform::Image* PoolOfTImage::make() {
    // Images are only made from a pixmap; a fresh one is emptied at once.
    auto image = platform::Image::create(platform::Pixmap(1, 1));
    image->reset();
    _owned.push_back(std::move(image));
    _is_waiting[_owned.back().get()] = false;
    return _owned.back().get();
}

platform::Image* PoolOfTImage::fill(platform::Image* image, platform::Pixmap source,
                                    std::int32_t flags, bool midHandle) {
    if (flags < 0) flags = platform::IMAGE_FILTERED;
    image->assign(std::move(source), flags);
    image->setHandle(0, 0);
    if (midHandle || (flags & platform::IMAGE_MIDHANDLE)) image->midHandle();
    return image;
}

void PoolOfTImage::push(platform::Image* image) {
    if (!image) return;
    auto found = _is_waiting.find(image);
    if (found == _is_waiting.end() || found->second) return;
    image->reset();
    found->second = true;
    _waiting.push_back(image);
}

// Each pass adds one waiting image: with 2 waiting, cache(5) makes 3, and an n at or below count()
// makes none.
void PoolOfTImage::cache(std::int32_t n) {
    while (count() < n)
        push(make());
}
