#pragma once

#include "framework/events/Binding.h"
#include "framework/pools/Pool.h"
#include "widgets/buttons/PressPlug.h"

#include <array>
#include <cstdint>

class Atom;
class DisplayObject;
class Button;

// The state logic of a tab: a push button that is selected or not, with an
// image set for each ("On" selected, "Of" not; N normal, O pointer over,
// D pressed with the pointer over, E pressed with the pointer gone out).
//
// Releasing over an unselected tab selects it: `slct` (with the node), then
// ui_click and click; `_toggle` is set during that release only. Releasing
// over a selected tab raises ui_click and click only: a tab is never
// deselected by its own click. mouse_over / mouse_out carry the node; ui_out
// carries nothing.
//
// Locked, a tab keeps its image, plays no sound and cannot be pressed, but
// still reports mouse_over / mouse_out (for hints).
class PN_TabBtn : public PressPlug {
public:
    // The images in field order (On N, O, D, E, then Of N, O, D, E);
    // `selected` is the initial selection.
    static PN_TabBtn* Create(Atom* atom, Button* node, std::int32_t selected,
                             const std::array<DisplayObject*, 8>& images,
                             std::int32_t pixelPerfect = 1);

    void _init(Atom* atom, Button* node, std::int32_t selected,
               const std::array<DisplayObject*, 8>& images, std::int32_t pixelPerfect);
    // The tab's atom, or the hit object placed like the atom.
    std::int32_t hitTestPoint(float x, float y);
    std::int32_t hitTest() override;
    std::int32_t onCheckMouseLocked(ObjectFree* sender, FEvent* event);
    std::int32_t onUIOverLocked(ObjectFree* sender, FEvent* event);
    // Shows the image for the current flags / takes all eight off.
    void showImage();
    void hideImage();
    // Replaces the eight images (the old ones are taken off display).
    void _set_images(const std::array<DisplayObject*, 8>& images);
    // Change the selection without events; nothing while locked or when the
    // state does not change.
    void Desel();
    void Sel();
    void lock();
    void unlock();

    Atom* _atom = nullptr;
    Button*& _node = _btn_node;
    // Data: the tab.
    Event<Button> slct{"select"};
    Event<Button> deselect{"deselect"};
    DisplayObject* _imgOn_N = nullptr;
    DisplayObject* _imgOn_O = nullptr;
    DisplayObject* _imgOn_D = nullptr;
    DisplayObject* _imgOn_E = nullptr;
    DisplayObject* _imgOf_N = nullptr;
    DisplayObject* _imgOf_O = nullptr;
    DisplayObject* _imgOf_D = nullptr;
    DisplayObject* _imgOf_E = nullptr;
    std::int32_t _isSelected = 0;
    std::int32_t _isLocked = 0;
    DisplayObject* _hitObject = nullptr;
    std::int32_t _toggle = 0;
    Binding _eh_checkmouse_locked;
    Binding _eh_uiOver_locked;

protected:
    void clearPlug() override;
    void pushToPool() override;
    void showState() override { showImage(); }
    void hideStates() override { hideImage(); }
    void releasedOver() override;
    ObjectFree* hoverData() override;

private:
    std::array<DisplayObject*, 8> images() const;
};

using PoolOfPN_TabBtn = Pool<PN_TabBtn>;
