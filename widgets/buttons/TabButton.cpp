/*
 * Implements the pooled selectable tab around a PN_TabBtn plug. create wires a tab without
 * pictures whose event pointers point into the plug; setImages or setImagesByFrames give it its
 * eight pictures afterwards. Select and deselect calls go through the tab, which checks its
 * disabled flag and the plug's selection before asking the plug to change state and, unless
 * silent, raising slct or deselect. disable locks the plug and enable unlocks it. teardown enables
 * and hides the tab, frees the plug, collects its pictures, clears every field and returns the tab
 * to its pool.
 */
#include "widgets/buttons/TabButton.h"

#include "framework/display/Atom.h"
#include "framework/display/TSprite.h"
#include "framework/events/FHandler.h"
#include "framework/pools/NumberText.h"
#include "platform/Graphics.h"
#include "widgets/buttons/OwnedImages.h"
#include "widgets/buttons/PN_TabBtn.h"
#include "widgets/text/RectAlign.h"

#include <stdexcept>
#include <utility>
#include <vector>

TabButton* TabButton::create(Node* node, DisplayObjectContainer* layer, float x, float y,
                             std::int32_t selected, std::int32_t align, std::int32_t show) {
    TabButton* tab = PoolOfTabButton::instance().pop();
    tab->initButton(node, layer);
    tab->pos(x, y);
    // Reset on every create, because the tab may be a reused pooled object.
    tab->_isDisabled = 0;
    tab->_align = align;
    tab->disabled.init();
    // btn_atom holds the state pictures; top_layer is added after it so labels sit above them.
    tab->btn_atom = Atom::create(tab, tab, 1);
    tab->top_layer = TSprite::create();
    tab->addChild(tab->top_layer);
    // The plug starts with an empty image list, so nothing is drawn until setImages runs.
    tab->_plug = PN_TabBtn::Create(tab->btn_atom, tab, selected, {}, 1);
    tab->click = &tab->_plug->click;
    tab->_mouse_over = &tab->_plug->mouse_over;
    tab->_mouse_out = &tab->_plug->mouse_out;
    tab->slct = &tab->_plug->slct;
    tab->deselect = &tab->_plug->deselect;
    tab->_eh_deselect = Binding(FHandler::create<&TabButton::onDeselect>(tab));
    tab->_eh_deselect_silent = Binding(FHandler::create<&TabButton::deselectSilent>(tab));
    if (show) tab->show.raise();
    return tab;
}

// Follows the plug's field order: selected N, O, D, E, then the same unselected. Every reader of
// the eight pictures goes through this order.
std::array<DisplayObject*, 8> TabButton::imagesOf(const PN_TabBtn* p) {
    return {p->_imgOn_N, p->_imgOn_O, p->_imgOn_D, p->_imgOn_E,
            p->_imgOf_N, p->_imgOf_O, p->_imgOf_D, p->_imgOf_E};
}

void TabButton::teardown() {
    // enable runs while _plug is still set, so the plug is unlocked before it is freed.
    enable();
    hide.raise();
    std::vector<DisplayObject*> pictures;
    // std::exchange clears _plug first, so isMouseOver or enable reached during the free find no
    // plug.
    if (PN_TabBtn* plug = std::exchange(_plug, nullptr)) {
        // The pictures are read before plug->free(), after which the plug's fields are no longer
        // used.
        const auto all = imagesOf(plug);
        pictures.assign(all.begin(), all.end());
        plug->free();
    }
    _eh_deselect.reset();
    _eh_deselect_silent.reset();
    disabled.clear();
    click = slct = deselect = nullptr;
    _mouse_over = _mouse_out = nullptr;
    btn_atom = nullptr;
    top_layer = nullptr;
    _isDisabled = 0;
    _pool_clear();
    // Pictures are freed last, when neither the plug nor the tab holds them.
    freeStateImages(pictures);
    PoolOfTabButton::instance().push(this);
}

std::int32_t TabButton::isMouseOver() {
    return _plug ? _plug->_isMouseOver : 0;
}

DisplayObject* TabButton::picture() {
    return btn_atom ? static_cast<DisplayObject*>(btn_atom) : this;
}

std::int32_t TabButton::onSelect(ObjectFree*, FEvent*) {
    // Both guards make a repeated or disabled select a no-op, so a group can call onSelect without
    // causing duplicate slct events.
    if (_isDisabled || _plug->_isSelected) return 0;
    _plug->Sel();
    slct->raise(this);
    return 0;
}

std::int32_t TabButton::selectSilent(ObjectFree*, FEvent*) {
    if (_isDisabled || _plug->_isSelected) return 0;
    _plug->Sel();
    return 0;
}

std::int32_t TabButton::onDeselect(ObjectFree*, FEvent*) {
    // Mirrors onSelect: only a selected, enabled tab is deselected and raises deselect.
    if (_isDisabled || !_plug->_isSelected) return 0;
    _plug->Desel();
    deselect->raise(this);
    return 0;
}

std::int32_t TabButton::deselectSilent(ObjectFree*, FEvent*) {
    if (_isDisabled || !_plug->_isSelected) return 0;
    _plug->Desel();
    return 0;
}

std::int32_t TabButton::isSelected() const {
    return _plug->_isSelected;
}

std::int32_t TabButton::isJustToggled() const {
    return _plug->_toggle;
}

// Locks the plug so it ignores the pointer. disabled is raised on every call, including when the
// tab was already disabled.
std::int32_t TabButton::disable(ObjectFree*, FEvent*) {
    _isDisabled = 1;
    _plug->lock();
    disabled.raise(this);
    return 0;
}

// Unlike disable, this accepts a missing plug and raises no event.
std::int32_t TabButton::enable(ObjectFree*, FEvent*) {
    _isDisabled = 0;
    if (_plug) _plug->unlock();
    return 0;
}

TabButton* TabButton::pixelPerfect(std::int32_t on) {
    _plug->_pixelPerfect = on;
    return this;
}

TabButton* TabButton::setAlign(std::int32_t code) {
    _align = code;
    return this;
}

TabButton* TabButton::setImages(DisplayObject* onN, DisplayObject* onO, DisplayObject* onE,
                                DisplayObject* onD, DisplayObject* ofN, DisplayObject* ofO,
                                DisplayObject* ofE, DisplayObject* ofD) {
    // The old pictures are captured before the plug takes the new ones.
    const auto old = imagesOf(_plug);
    // Reordered to the plug's order: the parameters give E before D, but the plug stores D before
    // E.
    const std::array<DisplayObject*, 8> fresh = {onN, onO, onD, onE, ofN, ofO, ofD, ofE};
    for (DisplayObject* img : fresh)
        RectAlign::AlignImageOf(_align, img, 1);
    // The plug takes the new set and shows the picture for the current state.
    _plug->_set_images(fresh);
    // The old pictures are freed only after the plug has switched to the fresh set, which is
    // passed along as well.
    freeStateImages(std::vector<DisplayObject*>(old.begin(), old.end()),
                    std::vector<DisplayObject*>(fresh.begin(), fresh.end()));
    return this;
}

TabButton* TabButton::setImagesByFrames(platform::Image* image,
                                        const std::array<std::int32_t, 8>& frames) {
    std::array<DisplayObject*, 8> sprites{};
    // Each frame gets its own sprite of the same image. sprites[i] becomes the i-th setImages
    // argument, so frames[2] is the selected pressed-out picture and frames[3] the selected
    // pressed-over one.
    for (std::size_t i = 0; i < frames.size(); ++i)
        sprites[i] = TSprite::create(image)->frame(frames[i]);
    return setImages(sprites[0], sprites[1], sprites[2], sprites[3], sprites[4], sprites[5],
                     sprites[6], sprites[7]);
}

float TabButton::getImageHandleX() const {
    const DisplayObject* img = _plug->_imgOn_N;
    // Throws when the selected-normal picture or its image is missing, instead of returning a
    // handle.
    if (!img || !img->_img) throw std::runtime_error("No image");
    return img->_img->handleX();
}

float TabButton::getImageHandleY() const {
    const DisplayObject* img = _plug->_imgOn_N;
    if (!img || !img->_img) throw std::runtime_error("No image");
    return img->_img->handleY();
}

TabButton* TabButton::setHitObject(DisplayObject* obj) {
    _plug->_hitObject = obj;
    return this;
}

TabButton* TabButton::setAlphaCheckValue(float v) {
    // Written as a negated range test, so NaN also fails and throws; 1.0 itself is rejected.
    if (!(v >= 0.0f && v < 1.0f))
        throw std::runtime_error("Alpha check value out of bounds for TabButton: " + numberText(v));
    // The hit object gets the value too, since hit tests use it instead of the pictures when it is
    // set.
    if (_plug->_hitObject) _plug->_hitObject->_alpha_check = v;
    for (DisplayObject* img : imagesOf(_plug))
        if (img) img->_alpha_check = v;
    return this;
}
