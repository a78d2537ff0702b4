/*
 * Shared steps of the application's dialogs: initModal gives the tween maker and the resize
 * binding, buildWindow then the caller's controls then finishWindow build the window, and
 * freeModal undoes it all before a subclass returns itself to its pool. The order matters:
 * finishWindow attaches the hint layer buildWindow made and reads the caption's position.
 */
#include "screens/help/ModalDialog.h"

#include "framework/display/TSprite.h"
#include "framework/events/FHandler.h"
#include "framework/tweens/TweenMaker.h"
#include "widgets/gui/TGui.h"
#include "widgets/text/TTextField.h"

#include <algorithm>

void ModalDialog::initModal() {
    // Runs on the application's update, so the show and hide tweens go on while the screens get no
    // input.
    tw = TweenMaker::create(APP::update.get());
    keep(APP::resize->bind<&ModalDialog::onResize>(this));
}

void ModalDialog::buildWindow(platform::Image* image, BitmapFont* caption_font,
                              const std::string& caption, float caption_y) {
    TGui* gui = TGui::create();
    _dim = gui->dlg_background(this);
    _window = TSprite::create();
    addChild(_window);
    if (image) _window->addChild(TSprite::create(image));
    _caption_fld = gui->add_label(_window, caption_font, 0, caption_y, caption, 0);
    // The caption's middle sits at caption_y.
    _caption_fld->pos(0, caption_y - static_cast<float>(_caption_fld->height()) * 0.5f);
    // Made now but attached in finishWindow, so it ends up above the controls added in between.
    _lyr_hints = TSprite::create();
}

void ModalDialog::finishWindow() {
    TGui* gui = TGui::create();
    _window->addChild(_lyr_hints);
    gui->dlg_tweens(this, _window, tw);
    // The caption's y, set in buildWindow, is the place it drops to.
    gui->tween_dlg_caption(this, tw, _caption_fld, _caption_fld->_y);
    // Sizes the dimming to the current screen before the first show.
    onResize();
}

void ModalDialog::freeModal() {
    // Keys and handlers go first, so nothing reaches the dialog while its nodes are freed.
    _keys.clear();
    _bindings.clear();
    // The window and every control in it go with the node.
    _pool_clear();
    freeAndNull(tw);
    _window = _lyr_hints = _dim = nullptr;
    _caption_fld = nullptr;
}

std::int32_t ModalDialog::onResize() {
    if (_dim) {
        // The dimming covers the wider of window and layout: at 1280 against 1024 the x scale is
        // 640.
        const float w = static_cast<float>(std::max(APP::width, APP::layout_width));
        _dim->setScale(w / 2, static_cast<float>(APP::height) / 2);
    }
    return 0;
}

std::int32_t ModalDialog::onOpenRequest() {
    show.raise(this);
    return 0;
}
