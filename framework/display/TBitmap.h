#pragma once

#include "framework/display/DisplayObject.h"
#include "framework/pools/Pool.h"

#include <cstdint>
#include <string>

class BitmapData;

// A display object showing a pixel buffer (BitmapData) it owns.
class TBitmap : public DisplayObject {
public:
    static TBitmap* create(BitmapData* bmd = nullptr);

    void teardown() override;
    // The pixels shown; made on first use from the image's first frame.
    BitmapData* getBitmapData();
    // Shows `bmd` (and owns it; the previous one is freed).
    void setBitmapData(BitmapData* bmd);
    // Loads a picture file into a new BitmapData; false when it can't be read.
    bool Load(const std::string& source, std::int32_t flags = -1);
    void _pool_clear() override;

    BitmapData* _bmd = nullptr;
};

using PoolOfBitmap = Pool<TBitmap>;
