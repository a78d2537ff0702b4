/*
 * Lets a pooled bitmap display own its pixel buffer, build one lazily from its image, or load one
 * from a file.
 */
#include "framework/display/TBitmap.h"

#include "framework/display/BitmapData.h"
#include "platform/Graphics.h"

TBitmap* TBitmap::create(BitmapData* bmd) {
    TBitmap* bitmap = PoolOfBitmap::instance().pop();
    if (bmd) bitmap->setBitmapData(bmd);
    return bitmap;
}

void TBitmap::teardown() {
    _pool_clear();
    PoolOfBitmap::instance().push(this);
}

BitmapData* TBitmap::getBitmapData() {
    // Example: a bitmap that has only an image gets a buffer made from frame 0, then switches to
    // the buffer's own image and keeps the old handle.
    if (!_bmd && _img) {
        _bmd = BitmapData::create(_img->framePixmap(0));
        if (platform::Image* own = _bmd->image(_img->flags())) {
            own->setHandle(_img->handleX(), _img->handleY());
            _img = own;
        }
    }
    return _bmd;
}

void TBitmap::setBitmapData(BitmapData* bmd) {
    // Setting the same buffer again must not free it.
    if (bmd == _bmd) return;
    if (_bmd) _bmd->free();
    _bmd = bmd;
    _img = bmd ? bmd->image() : nullptr;
}

bool TBitmap::Load(const std::string& source, std::int32_t flags) {
    platform::Pixmap pixmap = platform::loadPixmap(source);
    if (pixmap.empty()) return false;
    BitmapData* bmd = BitmapData::create(std::move(pixmap));
    setBitmapData(bmd);
    if (flags >= 0) _img = bmd->image(flags);
    return _img != nullptr;
}

void TBitmap::_pool_clear() {
    DisplayObject::_pool_clear();
    freeAndNull(_bmd);
}
