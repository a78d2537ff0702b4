#pragma once

#include "framework/pools/Pool.h"
#include "widgets/buttons/PressPlug.h"

#include <array>
#include <cstdint>

class DisplayObject;
class DisplayObjectContainer;
class Button;

// The state logic of an on/off switch: a push button with an image set for
// each state (On / Of; Ovr / Out pointer over or out; P pressed).
//
// A release over the switch flips it (raising `off` or `on` with the node),
// then raises ui_click and click. A toggle limit counts the clicks left:
// with a positive limit the switch flips only on the click that uses the
// count up (or on every click when `_toggle_while_limit` is set) and
// ignores releases once the count is 0; a negative limit means unlimited.
// mouse_over / mouse_out carry the plug, ui_out the layer.
class PN_SwitchBtn : public PressPlug {
public:
    // Images: on-out, on-over, on-out-pressed, on-over-pressed, then the
    // same four for off.
    static PN_SwitchBtn* create(DisplayObjectContainer* layer, Button* node, std::int32_t on,
                                const std::array<DisplayObject*, 8>& images,
                                std::int32_t pixelPerfect = 1);

    void _init(DisplayObjectContainer* layer, Button* node, std::int32_t on,
               const std::array<DisplayObject*, 8>& images, std::int32_t pixelPerfect);
    std::int32_t hitTest() override;
    // Takes every image off the layer.
    void hideImage();
    // Sets the state; on a change shows its image and, unless `silent`,
    // raises `on` / `off` (and mouse_over again when hovered and no clicks
    // are counted any more).
    void setValue(std::int32_t on, std::int32_t silent);
    // Shows the image for the current flags.
    void selectImage();

    DisplayObjectContainer* _layer = nullptr;
    // Data: the button.
    Event<Button> on{"on"};
    Event<Button> off{"off"};
    DisplayObject* _imgOnOvr = nullptr;
    DisplayObject* _imgOnOut = nullptr;
    DisplayObject* _imgOnOvrP = nullptr;
    DisplayObject* _imgOnOutP = nullptr;
    DisplayObject* _imgOfOvr = nullptr;
    DisplayObject* _imgOfOut = nullptr;
    DisplayObject* _imgOfOvrP = nullptr;
    DisplayObject* _imgOfOutP = nullptr;
    std::int32_t _ON = 0;
    std::int32_t _toggle_limit = -1;
    std::int32_t _toggle_while_limit = 0;

protected:
    void clearPlug() override;
    void pushToPool() override;
    void showState() override { selectImage(); }
    void hideStates() override { hideImage(); }
    void releasedOver() override;
    ObjectFree* outData() override;

private:
    std::array<DisplayObject*, 8> images() const;
    // Flips the state and raises `off` / `on`; false when freed meanwhile.
    bool flip();
};

using PoolOfPN_SwitchBtn = Pool<PN_SwitchBtn>;
