#pragma once

#include "framework/display/TSprite.h"
#include "framework/events/Event.h"
#include "framework/pools/Pool.h"
#include "framework/pools/Pooled.h"
#include "framework/pools/Rectangle.h"
#include "widgets/buttons/UIRec.h"

#include <cstdint>

class FHandler;
class Node;
namespace platform {
class Image;
}

// A horizontal value bar (0..1): a filled bar on the left and an empty one on
// the right, cut at the value; `_gap_start` / `_gap_end` are inactive
// margins at the ends of the bar picture. The player clicks or drags on the
// bar, or drags the optional knob. `change` is raised with the slider when
// the value changes, `change_end` when the mouse button is let go after a
// click or drag. Only the left mouse button drags.
//
// The slider is not added anywhere: put it into a layer of the node it was
// made for. Its pictures are its children and are freed with it.
class HorSlider : public TSprite {
public:
    static HorSlider* Create(Node* node, TSprite* fore, TSprite* back, float x, float y,
                             float value, float gap_start, float gap_end);
    // The same with images, wrapped into sprites (frame 0).
    static HorSlider* Create(Node* node, platform::Image* fore, platform::Image* back, float x,
                             float y, float value, float gap_start, float gap_end);

    // Clamps to 0..1 (not a number: 0); nothing happens when the value stays.
    HorSlider* SetValue(float v);
    // Where the slider stands, 0..1.
    float value() const { return _value; }
    // The knob, from three images / three frames of one image / three
    // sprites (normal, pointer over, held down).
    HorSlider* AddButton(Node* node, platform::Image* normal, platform::Image* over,
                         platform::Image* down);
    HorSlider* AddButton_3f(Node* node, platform::Image* frames);
    HorSlider* AddButton_3s(Node* node, TSprite* normal, TSprite* over, TSprite* down);

    std::int32_t OnMouseDn(ObjectFree* sender, FEvent* event);
    std::int32_t OnCheckMouseX(ObjectFree* sender, FEvent* event);
    std::int32_t OnMouseUpX(ObjectFree* sender, FEvent* event);
    std::int32_t OnBreak(ObjectFree* sender, FEvent* event);
    std::int32_t OnBnMouseMove(ObjectFree* sender, FEvent* event);
    std::int32_t OnOtherOver(ObjectFree* sender, FEvent* event);
    std::int32_t OnBnDn(ObjectFree* sender, FEvent* event);
    std::int32_t OnBnUp(ObjectFree* sender, FEvent* event);
    std::int32_t OnBnDrag(ObjectFree* sender, FEvent* event);

    void teardown() override;

    Event<HorSlider> change{"change"};
    Event<HorSlider> change_end{"change end"};
    float _value = 0;
    TSprite* _imgFore = nullptr;
    TSprite* _imgBack = nullptr;
    float _length = 0;
    Pooled<Rectangle> _rect_f;
    Pooled<Rectangle> _rect_b;
    float _gap_start = 0;
    float _gap_end = 0;
    std::int32_t _is_mouse_dn = 0;
    Binding _eh_mdn;
    Binding _ex_mup;
    Binding _ex_checkMouse;
    Binding _eh_break;
    TSprite* _btn = nullptr;
    TSprite* _bn_n = nullptr;
    TSprite* _bn_o = nullptr;
    TSprite* _bn_d = nullptr;
    Pooled<UIRec> uiOver;
    Binding _eh_bn_mmove;
    Binding _ex_bn_mmove;
    Binding _ex_bn_mdn;
    Binding _ex_bn_mup;
    Binding _eh_ui_over;
    float _drag_x = 0;
    float _drag_y = 0;
    std::int32_t _is_bn_over = 0;
    std::int32_t _clicked = 0;

private:
    // Places the knob at the value.
    void _moveButton();
    // The knob back to normal, not hovered.
    void _resetButton();
    // The knob hovered (sounds unless right after a click).
    void _setBnOverState();
    // Shows one knob sprite.
    void showKnob(TSprite* sprite);
    std::int32_t knobHit() const;
    // The pointer in the empty bar's image coordinates.
    void pointerOnBar(float& x, float& y) const;
    void startDrag(FHandler* check, FHandler* up);
    void endDrag(FEvent* event);
    void holdDrag();
    // The knob's handlers, made with the knob.
    void wireKnob(Node* node);
};

using PoolOfHorSlider = Pool<HorSlider>;
