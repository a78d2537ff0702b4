/*
 * Hands out pooled pixel buffers and builds their image only when needed: create and changed()
 * mark the buffer dirty, and image() rebuilds the kept image only when it is dirty or asked for
 * different flags.
 */
#include "framework/display/BitmapData.h"

#include <utility>

BitmapData* BitmapData::create(platform::Pixmap pixmap) {
    BitmapData* bmd = PoolOfBitmapData::instance().pop();
    bmd->_pixmap = std::move(pixmap);
    bmd->_dirty = 1;
    return bmd;
}

void BitmapData::teardown() {
    _pixmap = platform::Pixmap();
    if (_image) _image->reset();
    _dirty = 1;
    PoolOfBitmapData::instance().push(this);
}

platform::Image* BitmapData::image(std::int32_t flags) {
    if (_pixmap.empty()) return nullptr;
    // A negative flags value never forces a rebuild; only a dirty buffer does.
    if (_dirty || (_image && flags >= 0 && _image->flags() != flags)) {
        // The image object is kept across changes, so sprites showing it
        // stay valid.
        if (_image)
            _image->assign(_pixmap, flags);
        else
            _image = platform::Image::create(_pixmap, 0, 0, 0, flags);
        _dirty = 0;
    }
    return _image.get();
}
