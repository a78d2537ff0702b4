#pragma once

#include "framework/pools/ObjectFree.h"
#include "platform/Pixmap.h"
#include "widgets/hints/HintBalloon.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class Atom;
class BTween;
class BitmapFont;
class Button;
class ButtonHint;
class DisplayObject;
class DisplayObjectContainer;
class ImageButton;
class Node;
class PowerButton;
class SwitchButton;
class TSprite;
class TTextField;
class TabButton;
class TweenMaker;
namespace platform {
class Image;
}

// The widget factory: dialogs build their backdrops, buttons, switches,
// tabs, labels, hint balloons and sparkles here, in one style. One instance,
// made once the resources are loaded (create()); its art comes from TRes.
//
// Every widget operation returns the widget already added to the given
// layer and bound to the given input node. Frame orders follow the art:
// push buttons 0 out, 1 over, 2 pressed over, 3 pressed out; switches 0-3
// on and 4-7 off in that order.
class TGui : public ObjectFree {
public:
    // The instance, made on the first call (the resources must be loaded).
    static TGui* create();
    // The instance, or nullptr before create().
    static TGui* instance() { return _instance; }

    // --- dialogs
    // A dimming of the whole screen behind a dialog, added to `node`.
    TSprite* dlg_background(Node* node);
    // The dialog's show and hide animations: the atom fades, the window
    // grows in and shrinks out a little.
    void dlg_tweens(Atom* atom, DisplayObject* window, TweenMaker* tm);
    // The caption drops into place at y (fading in) whenever `node` shows.
    BTween* tween_dlg_caption(Node* node, TweenMaker* tm, DisplayObject* caption, float y);

    // --- buttons
    // A text button from the four frames of `image`, the label in `font`
    // (sinking a pixel while pressed), at (x, y).
    PowerButton* btn(Node* node, DisplayObjectContainer* layer, platform::Image* image,
                     BitmapFont* font, const std::string& text, float x, float y);
    // A picture button from the frames of `image`: with 1 frame it is used
    // for every state; 2: out 0, over 1, pressed out 1, pressed over 0;
    // 3: out 0, over 1, both pressed 2; 4 or more: the push-button order.
    ImageButton* img_btn(Node* node, DisplayObjectContainer* layer, platform::Image* image, float x,
                         float y);
    // A switch from an eight-frame strip.
    SwitchButton* switch_(Node* node, DisplayObjectContainer* layer, platform::Image* image,
                          float x, float y, std::int32_t on = 0);
    // A tab from frames of `image` in TabButton::setImages order (selected
    // normal, over, pressed out, pressed over, then unselected).
    TabButton* tab(Node* node, DisplayObjectContainer* layer, platform::Image* image, float x,
                   float y, const std::array<std::int32_t, 8>& frames, std::int32_t selected = 0);
    // The same with the frames of the tab art: five frames (unselected
    // normal, over, pressed, pressed out, selected in every state) or four
    // (the fourth is the selected look and the pressed-out one).
    TabButton* tab(Node* node, DisplayObjectContainer* layer, platform::Image* image, float x,
                   float y, std::int32_t selected = 0);

    // --- text
    // One line at (x, y) with the text alignment `align` (0 centred on x,
    // 1 starting at x, 2 ending at x).
    TTextField* add_label(DisplayObjectContainer* layer, BitmapFont* font, float x, float y,
                          const std::string& text, std::int32_t align);
    // Wrapped text in a box `width` wide, its top-left corner at (x, y).
    TTextField* add_textbox(DisplayObjectContainer* layer, BitmapFont* font,
                            const std::string& text, float x, float y, std::int32_t width,
                            std::int32_t align = 1, std::int32_t indent = 0);

    // --- hints: a balloon below, above, left of, above-left of or right of
    // the button; (ox, oy) moves the point its tail touches.
    ButtonHint* btn_hint_btm(Button* button, DisplayObjectContainer* layer,
                             const std::string& caption, const std::string& text2 = "",
                             float ox = 0, float oy = 0);
    ButtonHint* btn_hint_top(Button* button, DisplayObjectContainer* layer,
                             const std::string& caption, const std::string& text2 = "",
                             float ox = 0, float oy = 0);
    ButtonHint* btn_hint_left(Button* button, DisplayObjectContainer* layer,
                              const std::string& caption, const std::string& text2 = "",
                              float ox = 0, float oy = 0);
    ButtonHint* btn_hint_topleft(Button* button, DisplayObjectContainer* layer,
                                 const std::string& caption, const std::string& text2 = "",
                                 float ox = 0, float oy = 0);
    ButtonHint* btn_hint_right(Button* button, DisplayObjectContainer* layer,
                               const std::string& caption, const std::string& text2 = "",
                               float ox = 0, float oy = 0);
    // The tightest balloon for text of w x h (see hint_balloon::selectBack).
    static platform::Image* select_hor_hint_back(std::span<platform::Image* const> images, float w,
                                                 float h);
    static platform::Image* select_vert_hint_back(std::span<platform::Image* const> images, float w,
                                                  float h);
    // The caption in the hint font and the second line in the hint text
    // font, measured.
    hint_balloon::Labels make_hint_labels(const std::string& caption, const std::string& text2,
                                          std::int32_t align2 = 0);

    // --- sparkles (additive light)
    TSprite* particle(platform::Image* image, float x, float y, DisplayObjectContainer* layer);
    // A random image of `images` (none given: the sparkle images).
    TSprite* rnd_particle(float x, float y, std::span<platform::Image* const> images,
                          DisplayObjectContainer* layer);
    // The same tinted with a random colour of the particle table, at its
    // alpha.
    TSprite* color_particle(float x, float y, std::span<platform::Image* const> images,
                            DisplayObjectContainer* layer);
    // A sparkle's life on `tm`: it rises 2-10 px at 45-135 degrees over
    // `time` seconds while its alpha goes 0 -> its alpha -> 0.07, then it is
    // freed. Started at once.
    BTween* pfx_frame(TSprite* sprite, float time, TweenMaker* tm);

    platform::Pixmap _pxm_bgn;
    std::unique_ptr<platform::Image> _img_bgn;
    TweenMaker* _tm = nullptr;
    TweenMaker* _tmi = nullptr;
    BitmapFont* _fnt_hint = nullptr;
    BitmapFont* _fnt_hint_text = nullptr;
    std::vector<platform::Image*> _tophor_hints_backs;
    std::vector<platform::Image*> _btmhor_hints_backs;
    std::vector<platform::Image*> _hints_backs_left;
    std::vector<platform::Image*> _hints_backs_topleft;
    std::vector<platform::Image*> _hints_backs_right;
    std::vector<std::int32_t> _particle_colors;
    std::vector<float> _particle_alphas;
    std::vector<platform::Image*> _particle_images;

private:
    TGui();
    // A hint whose balloon is chosen from `backs` and placed on `side` of the
    // point (tip_x, tip_y) of the layer.
    ButtonHint* hintAt(Button* button, DisplayObjectContainer* layer, const std::string& caption,
                       const std::string& text2, const std::vector<platform::Image*>& backs,
                       hint_balloon::Side side, float tip_x, float tip_y);

    static inline TGui* _instance = nullptr;
};
