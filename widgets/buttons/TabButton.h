#pragma once

#include "framework/events/Binding.h"
#include "framework/pools/Pool.h"
#include "widgets/buttons/Button.h"

#include <array>
#include <cstdint>

class Atom;
class PN_TabBtn;
class TSprite;
namespace platform {
class Image;
}

// A selectable tab: its state pictures in `btn_atom`, a free layer
// `top_layer` above them (labels), and `slct` / `deselect` raised with the
// tab. A disabled tab is locked: it keeps its picture and selection but
// still reports mouse_over / mouse_out. The tab owns its state objects.
//
// `_eh_deselect` / `_eh_deselect_silent` are ready-made handlers (not bound
// anywhere) that a group of tabs adds to its other tabs' events.
class TabButton : public Button {
public:
    // A tab without pictures under `node`, shown in `layer` (missing: the
    // node) at (x, y); give it pictures with setImages / setImagesByFrames.
    static TabButton* create(Node* node, DisplayObjectContainer* layer, float x, float y,
                             std::int32_t selected = 0, std::int32_t align = 0,
                             std::int32_t show = 1);

    // Only while it exists: enables and hides the tab, frees its plug,
    // pictures and handlers, and returns it to its pool.
    void teardown() override;
    std::int32_t isMouseOver() override;
    DisplayObject* picture() override;

    // Select and raise `slct` / deselect and raise `deselect`, or the same
    // without the event; all four do nothing while disabled or when the
    // state would not change.
    std::int32_t onSelect(ObjectFree* sender = nullptr, FEvent* event = nullptr);
    std::int32_t selectSilent(ObjectFree* sender = nullptr, FEvent* event = nullptr);
    std::int32_t onDeselect(ObjectFree* sender = nullptr, FEvent* event = nullptr);
    std::int32_t deselectSilent(ObjectFree* sender = nullptr, FEvent* event = nullptr);
    std::int32_t isSelected() const;
    // True only during the release that selected the tab.
    std::int32_t isJustToggled() const;
    std::int32_t disable(ObjectFree* sender = nullptr, FEvent* event = nullptr);
    std::int32_t enable(ObjectFree* sender = nullptr, FEvent* event = nullptr);
    TabButton* pixelPerfect(std::int32_t on);
    TabButton* setAlign(std::int32_t code);
    // Selected normal, over, pressed out, pressed over; then the same
    // unselected. Each is anchored by `_align`; the current one is shown.
    // The pictures it had are freed (unless given again).
    TabButton* setImages(DisplayObject* onN, DisplayObject* onO, DisplayObject* onE,
                         DisplayObject* onD, DisplayObject* ofN, DisplayObject* ofO,
                         DisplayObject* ofE, DisplayObject* ofD);
    // The same from frames of one image, in the same order.
    TabButton* setImagesByFrames(platform::Image* image, const std::array<std::int32_t, 8>& frames);
    // The handle of the selected-normal picture's image ("No image" when
    // there is none).
    float getImageHandleX() const;
    float getImageHandleY() const;
    // Hit tests against `obj` (placed like the pictures) instead.
    TabButton* setHitObject(DisplayObject* obj);
    // The pixel alpha a hit needs, 0 <= v < 1, for the hit object and all
    // eight pictures.
    TabButton* setAlphaCheckValue(float v);

    std::int32_t _isDisabled = 0;
    PN_TabBtn* _plug = nullptr;
    Event<Button>* slct = nullptr;
    Event<Button>* deselect = nullptr;
    std::int32_t _align = 0;
    Atom* btn_atom = nullptr;
    TSprite* top_layer = nullptr;
    Binding _eh_deselect_silent;
    Binding _eh_deselect;
    Event<TabButton> disabled{"disabled"};

private:
    static std::array<DisplayObject*, 8> imagesOf(const PN_TabBtn* plug);
};

using PoolOfTabButton = Pool<TabButton>;
