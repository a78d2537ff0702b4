#pragma once

#include "framework/pools/ObjectFree.h"

namespace platform {
class Image;
}

// A button label rendered once per state (for one language). The images come
// from PoolOfTImage and go back to it with the record.
class ButtonStatesPixmaps : public ObjectFree {
public:
    // In use from the start: no pool hands it out.
    ButtonStatesPixmaps();
    ~ButtonStatesPixmaps() override;
    // Gives the four images back.
    void teardown() override;

    platform::Image* over = nullptr;
    platform::Image* overPressed = nullptr;
    platform::Image* out = nullptr;
    platform::Image* outPressed = nullptr;
};
