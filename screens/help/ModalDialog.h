#pragma once

#include "framework/display/ModalNode.h"
#include "framework/events/Binding.h"
#include "framework/input/KeyClick.h"
#include "framework/pools/Pooled.h"
#include "framework/shell/APP.h"

#include <cstdint>
#include <string>
#include <vector>

class BitmapFont;
class FHandler;
class TSprite;
class TTextField;
class TweenMaker;
namespace platform {
class Image;
}

// A dialog of the whole application (options, help, credits, the secret):
// a final node under the root, drawn in the application's screen layer, so
// it opens over the main menu and over the game screen alike. While it is
// shown the screens get no check and no input; their per-frame updates, and
// everything else running on the root's update (hint balloons, the widget
// factory's tweens), go on behind it, so the dialog's own hints appear.
//
// The window is dimmed behind and grows in and shrinks out on the
// application's update.
class ModalDialog : public ModalNode {
public:
    // Dims the screen, adds the window picture `image` centred on the dialog
    // and the caption (its middle at `caption_y`, dropping in at each show).
    void buildWindow(platform::Image* image, BitmapFont* caption_font, const std::string& caption,
                     float caption_y);
    // Puts the hint layer above every control of the window and sets the
    // show and hide animations. Called once the controls are made; their
    // hints are made after it, in `_lyr_hints`.
    void finishWindow();

    // The dimming follows the screen size.
    std::int32_t onResize();
    std::int32_t onOpenRequest();

    TSprite* _window = nullptr;
    TSprite* _lyr_hints = nullptr;
    TTextField* _caption_fld = nullptr;
    TweenMaker* tw = nullptr;

protected:
    // A dialog of type T, hidden, with its tween maker and dimming; the
    // caller builds the window.
    template <class T> static T* createModal() {
        T* dialog = FinalNode::create<T>(APP::root, APP::layer, 0);
        dialog->initModal();
        return dialog;
    }
    void initModal();
    // Binds `key` on the dialog to F of `obj`.
    template <auto F, class O> void key(std::int32_t code, O* obj) {
        _keys.emplace_back(KeyClick::c<F>(this, code, obj));
    }
    void keep(FHandler* handler) { _bindings.keep(handler); }
    // Frees the keys, the handlers, the window with its controls and the
    // tween maker; the subclass then returns itself to its pool.
    void freeModal();

    Bindings _bindings;
    std::vector<Pooled<KeyClick>> _keys;

private:
    TSprite* _dim = nullptr;
};
