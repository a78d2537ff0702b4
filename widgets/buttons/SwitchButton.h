#pragma once

#include "framework/pools/Pool.h"
#include "widgets/buttons/Button.h"

#include <array>
#include <cstdint>

class PN_SwitchBtn;
class TSprite;

// An on/off switch: eight state pictures in `lyrBtn` and a free layer
// `lyrTop` above them (labels, marks). `on` / `off` are raised with the
// button when the player (or a non-silent setValue) switches it. The switch
// owns its state objects and frees them with itself.
class SwitchButton : public Button {
public:
    // Images in the plug's order: on-out, on-over, on-out-pressed,
    // on-over-pressed, then the same for off; each anchored by `align`.
    static SwitchButton* create(Node* node, DisplayObjectContainer* layer,
                                const std::array<DisplayObject*, 8>& images, std::int32_t on,
                                float x, float y, std::int32_t align = 0, std::int32_t show = 1);

    void teardown() override;
    std::int32_t isMouseOver() override;
    DisplayObject* picture() override;

    // Clicks left before the switch stops reacting (negative: unlimited);
    // with `toggle_while_limited` every counted click flips it, otherwise
    // only the last one.
    SwitchButton* set_toggle_limit(std::int32_t count, std::int32_t toggle_while_limited);
    SwitchButton* no_toggle(std::int32_t toggle_while_limited);
    std::int32_t get_toggle_limit() const;
    // Sets state and image without events.
    void switchTo(std::int32_t on);
    std::int32_t isOn() const;
    std::int32_t getValue() const { return isOn(); }
    void setValue(std::int32_t on, std::int32_t silent);
    std::int32_t setOn(ObjectFree* sender = nullptr, FEvent* event = nullptr);
    std::int32_t setOff(ObjectFree* sender = nullptr, FEvent* event = nullptr);
    std::int32_t setOnSilent(ObjectFree* sender = nullptr, FEvent* event = nullptr);
    std::int32_t setOffSilent(ObjectFree* sender = nullptr, FEvent* event = nullptr);
    // setValue with the other state, not silent.
    std::int32_t toggle(ObjectFree* sender = nullptr, FEvent* event = nullptr);
    void setNoPixelPerfect();
    void setPixelPerfect();

    PN_SwitchBtn* _plug = nullptr;
    Event<Button>* on = nullptr;
    Event<Button>* off = nullptr;
    TSprite* lyrTop = nullptr;
    TSprite* lyrBtn = nullptr;
};

using PoolOfSwitchButton = Pool<SwitchButton>;
