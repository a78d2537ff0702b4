#pragma once

#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"
#include "platform/Graphics.h"
#include "platform/Pixmap.h"

#include <cstdint>
#include <memory>

// A pixel buffer that can be shown: the image made from it is kept with it
// and remade after the pixels were changed.
class BitmapData : public ObjectFree {
public:
    static BitmapData* create(platform::Pixmap pixmap);

    void teardown() override;
    // The image of the current pixels (flags -1: the image defaults); none
    // for an empty buffer.
    platform::Image* image(std::int32_t flags = -1);
    // Call after writing to `_pixmap`: the next image() shows the change.
    void changed() { _dirty = 1; }

    platform::Pixmap _pixmap;

private:
    std::unique_ptr<platform::Image> _image;
    std::int32_t _dirty = 1;
};

using PoolOfBitmapData = Pool<BitmapData>;
