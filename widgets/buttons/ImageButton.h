#pragma once

#include "framework/pools/Pool.h"
#include "widgets/buttons/Button.h"

#include <cstdint>

class PN_Button;

// A push button showing one picture per state. The button owns its four
// state objects (one object may serve several states) and frees them with
// itself.
class ImageButton : public Button {
public:
    // A button under `node`, shown in `layer` (missing: the node) at (x, y);
    // every state image is anchored by the RectAlign code `align`.
    static ImageButton* create(Node* node, DisplayObjectContainer* layer, DisplayObject* out,
                               DisplayObject* over, DisplayObject* outPressed,
                               DisplayObject* overPressed, float x, float y, std::int32_t align = 0,
                               std::int32_t blend = 3, std::int32_t show = 1);

    void teardown() override;
    std::int32_t isMouseOver() override;

    PN_Button* _button = nullptr;
};

using PoolOfImageButton = Pool<ImageButton>;
