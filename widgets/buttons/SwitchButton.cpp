/*
 * Builds and tears down the pooled on/off switch. create takes a switch from its pool, anchors the
 * eight state images and adds the picture layer and the top layer. It then hands the images to a
 * PN_SwitchBtn plug and exposes that plug's events through the switch's pointers. Every query and
 * setter forwards to the plug, so these calls need a live plug between create and teardown.
 * teardown copies the plug's image pointers, clears its own fields, frees the layers, then the
 * images, and returns the switch to the pool.
 */
#include "widgets/buttons/SwitchButton.h"

#include "framework/display/TSprite.h"
#include "widgets/buttons/OwnedImages.h"
#include "widgets/buttons/PN_SwitchBtn.h"
#include "widgets/text/RectAlign.h"

#include <vector>

SwitchButton* SwitchButton::create(Node* node, DisplayObjectContainer* layer,
                                   const std::array<DisplayObject*, 8>& images, std::int32_t on,
                                   float x, float y, std::int32_t align, std::int32_t show) {
    SwitchButton* button = PoolOfSwitchButton::instance().pop();
    button->initButton(node, layer);
    button->pos(x, y);
    for (DisplayObject* img : images)
        RectAlign::AlignImageOf(align, img, 1);
    button->lyrBtn = TSprite::create();
    button->lyrTop = TSprite::create();
    // lyrBtn is added before lyrTop, so anything placed on lyrTop sits above the state pictures.
    button->addChild(button->lyrBtn);
    button->addChild(button->lyrTop);
    button->_plug = PN_SwitchBtn::create(button->lyrBtn, button, on, images, 1);
    // These event pointers point into the plug, so they are valid only while the plug exists;
    // teardown clears them together with _plug.
    button->click = &button->_plug->click;
    button->_mouse_over = &button->_plug->mouse_over;
    button->_mouse_out = &button->_plug->mouse_out;
    button->on = &button->_plug->on;
    button->off = &button->_plug->off;
    // show is raised only after the plug and every event pointer are set.
    if (show) button->show.raise();
    return button;
}

void SwitchButton::teardown() {
    // The image pointers are copied out while the plug can still be read, because _pool_clear
    // frees the plug with its layer.
    std::vector<DisplayObject*> images;
    if (PN_SwitchBtn* plug = _plug)
        images = {plug->_imgOnOvr, plug->_imgOnOut, plug->_imgOnOvrP, plug->_imgOnOutP,
                  plug->_imgOfOvr, plug->_imgOfOut, plug->_imgOfOvrP, plug->_imgOfOutP};
    _plug = nullptr;
    on = off = nullptr;
    lyrTop = lyrBtn = nullptr;
    // Frees both layers, and the plug with its layer.
    _pool_clear();
    // The images are freed only after the layers and the plug are gone.
    freeStateImages(images);
    // Pushed last, after every pointer from this use has been cleared.
    PoolOfSwitchButton::instance().push(this);
}

std::int32_t SwitchButton::isMouseOver() {
    // Reports not over once the plug is gone.
    return _plug ? _plug->_isMouseOver : 0;
}

DisplayObject* SwitchButton::picture() {
    // Falls back to the switch itself when there is no picture layer, as after teardown.
    return lyrBtn ? static_cast<DisplayObject*>(lyrBtn) : this;
}

SwitchButton* SwitchButton::set_toggle_limit(std::int32_t count,
                                             std::int32_t toggle_while_limited) {
    // A count of 0, which no_toggle passes, stops the switch reacting. The flag is normalized to 0
    // or 1.
    _plug->_toggle_limit = count;
    _plug->_toggle_while_limit = toggle_while_limited ? 1 : 0;
    return this;
}

SwitchButton* SwitchButton::no_toggle(std::int32_t toggle_while_limited) {
    return set_toggle_limit(0, toggle_while_limited);
}

std::int32_t SwitchButton::get_toggle_limit() const {
    return _plug->_toggle_limit;
}

void SwitchButton::switchTo(std::int32_t value) {
    // Silent, so neither on nor off is raised.
    _plug->setValue(value, 1);
}

std::int32_t SwitchButton::isOn() const {
    return _plug->_ON;
}

void SwitchButton::setValue(std::int32_t value, std::int32_t silent) {
    _plug->setValue(value, silent);
}

// Handler form, so these can be bound to events; sender and event are ignored and 0 is always
// returned.
std::int32_t SwitchButton::setOn(ObjectFree*, FEvent*) {
    setValue(1, 0);
    return 0;
}

std::int32_t SwitchButton::setOff(ObjectFree*, FEvent*) {
    setValue(0, 0);
    return 0;
}

std::int32_t SwitchButton::setOnSilent(ObjectFree*, FEvent*) {
    setValue(1, 1);
    return 0;
}

std::int32_t SwitchButton::setOffSilent(ObjectFree*, FEvent*) {
    setValue(0, 1);
    return 0;
}

std::int32_t SwitchButton::toggle(ObjectFree*, FEvent*) {
    // Reads the plug's current state, so two toggles restore it and raise an event each time.
    setValue(isOn() ? 0 : 1, 0);
    return 0;
}

void SwitchButton::setNoPixelPerfect() {
    _plug->_pixelPerfect = 0;
}

void SwitchButton::setPixelPerfect() {
    _plug->_pixelPerfect = 1;
}
