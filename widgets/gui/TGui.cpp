/*
 * Provides one shared toolkit for building the game's UI. create makes a single TGui on first
 * call; its constructor loads the hint fonts, the hint background lists, a small backdrop image
 * and the sparkle palettes. The helpers build dialog backdrops and show/hide tweens, push buttons,
 * image buttons, switches and tabs from frame strips, labels and text boxes, hint balloons
 * anchored to a button's picture, and sparkle particles with drifting fade tweens. The button
 * helpers map an image's frame indices onto state pictures. The hint helpers compute a tip point
 * from the button's box in the target layer and pass a recipe to ButtonHint::later.
 */
#include "widgets/gui/TGui.h"

#include "framework/display/Atom.h"
#include "framework/display/Node.h"
#include "framework/display/TSprite.h"
#include "framework/resources/TRes.h"
#include "framework/shell/APP.h"
#include "framework/tweens/BEase.h"
#include "framework/tweens/TweenMaker.h"
#include "platform/Graphics.h"
#include "platform/System.h"
#include "widgets/buttons/ImageButton.h"
#include "widgets/buttons/PowerButton.h"
#include "widgets/buttons/SwitchButton.h"
#include "widgets/buttons/TabButton.h"
#include "widgets/hints/ButtonHint.h"
#include "widgets/hints/LayerPosition.h"
#include "widgets/text/BMTextDef.h"
#include "widgets/text/TTextField.h"

#include <algorithm>

namespace {

// Names whose lookup yields no image are dropped, so the result can be shorter than the list, and
// later entries move to lower indices.
std::vector<platform::Image*> images(std::initializer_list<const char*> names) {
    std::vector<platform::Image*> out;
    for (const char* name : names)
        if (platform::Image* img = TRes::instance().image(name)) out.push_back(img);
    return out;
}

TSprite* frameSprite(platform::Image* image, std::int32_t frame) {
    return TSprite::create(image)->frame(frame);
}

// The box of the button's picture in the layer's coordinates (a point at
// its position when it is not on display).
Rectangle boxInLayer(Button* button, DisplayObjectContainer* layer) {
    Rectangle box;
    DisplayObject* picture = button->picture();
    DisplayObject* frame = picture->parent;
    // The picture's parent is also required, since the box is measured relative to it.
    if (!button->parent || !frame) {
        float x = 0, y = 0;
        positionIn(button, layer, x, y);
        box.set(x, y, 0, 0);
        return box;
    }
    // The rect is shifted by the frame's position in layer: a rect at (10, 4) under a frame placed
    // at (100, 50) gives (110, 54).
    box = picture->getRect();
    float px = 0, py = 0;
    positionIn(frame, layer, px, py);
    box.set(box.x + px, box.y + py, box.width, box.height);
    return box;
}

} // namespace

TGui* TGui::create() {
    // A function-local unique_ptr keeps the instance alive until program exit; every later call
    // returns the same pointer.
    if (!_instance) {
        static std::unique_ptr<TGui> owner(new TGui());
        _instance = owner.get();
    }
    return _instance;
}

TGui::TGui() {
    // A 2x2 pixmap in one colour, mid-handled, which dlg_background stretches over the screen.
    _pxm_bgn = platform::Pixmap(2, 2);
    _pxm_bgn.fill(0xFF223344);
    _img_bgn = platform::Image::create(_pxm_bgn, 0, 0, 0, platform::IMAGE_MIDHANDLE);
    // Both tween makers are driven by the root's per-frame update.
    _tm = TweenMaker::create(APP::root->update.get());
    _tmi = TweenMaker::create(APP::root->update.get());
    const TRes& res = TRes::instance();
    _fnt_hint = res.font("dlg_22");
    _fnt_hint_text = res.font("dlg_20");
    // _tophor backs serve hints below a button (btn_hint_btm), and _btmhor backs serve hints above
    // it (btn_hint_top).
    _tophor_hints_backs =
        images({"popup-hint-246x96-tc", "popup-hint-246x76-tc", "popup-hint-366x76-tc"});
    _btmhor_hints_backs =
        images({"popup-hint-246x96-bc", "popup-hint-246x76-bc", "popup-hint-366x76-bc",
                "popup-hint-366x96-bc", "popup-hint-520x96-bc"});
    _hints_backs_left =
        images({"popup-hint-286x96-ml", "popup-hint-226x76-ml", "popup-hint-304x126-ml"});
    _hints_backs_topleft = images({"popup-hint-286x96-tl"});
    _hints_backs_right = images({"popup-hint-286x96-mr", "popup-hint-226x76-mr"});
    // color_particle picks colour and alpha with one index, so these two lists must keep the same
    // length, seven here.
    _particle_colors = {0xFFEE00, 0xFF4444, 0x22EE22, 0x0088EE, 0x8800FF, 0x0000FF, 0xFFFFFF};
    _particle_alphas = {0.52f, 0.777f, 0.777f, 0.777f, 1.0f, 1.0f, 0.52f};
    _particle_images = images(
        {"sparkle-round-2-glow-3-16px", "sparkle-round-4-glow-16", "sparkle-round-1px-glow-1px"});
}

// ---- dialogs

TSprite* TGui::dlg_background(Node* node) {
    // The 2-pixel image scaled by half the target size covers it exactly. A width of 1280 gives
    // scale 640, and 2 x 640 = 1280. The width is the larger of the window and the layout width.
    TSprite* back = TSprite::create(_img_bgn.get());
    const float w = static_cast<float>(std::max(APP::width, APP::layout_width));
    back->setScale(w / 2, static_cast<float>(APP::height) / 2);
    back->setAlpha(0.52f);
    node->addChild(back);
    return back;
}

void TGui::dlg_tweens(Atom* atom, DisplayObject* window, TweenMaker* tm) {
    // autoFree is off while both tweens are built and turned back on afterwards, so the change
    // does not reach later tweens of tm. Show fades the atom in over 0.25 while the window scales
    // from 0.9 to 1 with QuadOut.
    BTween* show = tm->autoFree(0)
                       ->pack()
                       ->target(atom)
                       ->AlphaFromTo(0, 1, 0.25f)
                       ->target(window)
                       ->ScaleFromTo(0.9f, 0.9f, 1, 1, 0.25f, QuadOut::instance())
                       ->x()
                       ->out();
    // Hide fades to 0 over 0.2 while the window shrinks to 0.95 with QuadIn.
    BTween* hide = tm->pack()
                       ->target(atom)
                       ->AlphaFromTo(1, 0, 0.2f)
                       ->target(window)
                       ->ScaleFromTo(1, 1, 0.95f, 0.95f, 0.2f, QuadIn::instance())
                       ->x()
                       ->out();
    tm->autoFree(1);
    atom->setShowTween(show);
    atom->setHideTween(hide);
}

BTween* TGui::tween_dlg_caption(Node* node, TweenMaker* tm, DisplayObject* caption, float y) {
    // The caption keeps its x and is placed at its final y first. The tween moves it 24 units down
    // from above into place and fades it in; it is started by the node's show event and tied to
    // its _free event.
    const float x = caption->_x;
    caption->pos(x, y);
    BTween* tween = tm->autoFree(0)
                        ->pack()
                        ->target(caption)
                        ->MoveFromTo(x, y - 24, x, y, 0.35f, BackOut::instance())
                        ->AlphaFromTo(0, 1, 0.3f)
                        ->x()
                        ->startWith(&node->show)
                        ->freeWith(&node->_free)
                        ->out();
    tm->autoFree(1);
    return tween;
}

// ---- buttons

PowerButton* TGui::btn(Node* node, DisplayObjectContainer* layer, platform::Image* image,
                       BitmapFont* font, const std::string& text, float x, float y) {
    // The normal states draw the label one unit higher (py -1); the pressed copies use py 0, so
    // the text sinks by one when the button is pressed.
    std::shared_ptr<BMTextDef> def = BMTextDef::create(font);
    def->px = 0;
    def->py = -1;
    // The pressed states need their own copy with a different py. Copy's owning pointer is
    // released into a shared_ptr.
    auto pressed = [&def] {
        std::shared_ptr<BMTextDef> copy(static_cast<BMTextDef*>(def->Copy(0).release()));
        copy->py = 0;
        return copy;
    };
    PowerButton::Parts parts;
    // Frame 3 is the out-pressed picture and frame 2 the over-pressed one, the reverse of the
    // parts' order.
    parts.out = frameSprite(image, 0);
    parts.over = frameSprite(image, 1);
    parts.outPressed = frameSprite(image, 3);
    parts.overPressed = frameSprite(image, 2);
    // A single English label.
    parts.labels = {{"en", text}};
    parts.outDef = def;
    parts.overDef = def;
    parts.outPressedDef = pressed();
    parts.overPressedDef = pressed();
    parts.x = x, parts.y = y;
    return PowerButton::create(node, layer, parts);
}

ImageButton* TGui::img_btn(Node* node, DisplayObjectContainer* layer, platform::Image* image,
                           float x, float y) {
    // Frames by count: with 2 frames, pressed-out reuses over and pressed-over reuses out; with 3,
    // frame 2 serves both pressed states; with 4 or more, 0, 1, 3, 2; a single frame or no image
    // leaves all four at 0.
    const std::int32_t n = image ? image->frameCount() : 1;
    std::array<std::int32_t, 4> f{}; // out, over, pressed out, pressed over
    if (n == 2)
        f = {0, 1, 1, 0};
    else if (n == 3)
        f = {0, 1, 2, 2};
    else if (n >= 4)
        f = {0, 1, 3, 2};
    return ImageButton::create(node, layer, frameSprite(image, f[0]), frameSprite(image, f[1]),
                               frameSprite(image, f[2]), frameSprite(image, f[3]), x, y, 0, 3, 1);
}

SwitchButton* TGui::switch_(Node* node, DisplayObjectContainer* layer, platform::Image* image,
                            float x, float y, std::int32_t on) {
    // on-out, on-over, on-out-pressed, on-over-pressed, then off.
    const std::int32_t frames[8] = {0, 1, 3, 2, 4, 5, 7, 6};
    // As in btn, each half swaps frames 3 and 2 for the pressed states, so on-out-pressed is frame
    // 3 and off-over-pressed frame 6.
    std::array<DisplayObject*, 8> states{};
    for (std::size_t i = 0; i < states.size(); ++i)
        states[i] = frameSprite(image, frames[i]);
    return SwitchButton::create(node, layer, states, on, x, y);
}

TabButton* TGui::tab(Node* node, DisplayObjectContainer* layer, platform::Image* image, float x,
                     float y, const std::array<std::int32_t, 8>& frames, std::int32_t selected) {
    TabButton* tab = TabButton::create(node, layer, x, y, selected);
    // The tab is created without pictures and receives them straight away.
    tab->setImagesByFrames(image, frames);
    return tab;
}

TabButton* TGui::tab(Node* node, DisplayObjectContainer* layer, platform::Image* image, float x,
                     float y, std::int32_t selected) {
    const std::int32_t n = image ? image->frameCount() : 1;
    std::array<std::int32_t, 8> frames{};
    // With 5 or more frames, frame 4 serves every selected state. With exactly 4, frame 3 does,
    // and it is also the unselected pressed-out picture. Fewer frames or no image give frame 0
    // everywhere.
    if (n >= 5)
        frames = {4, 4, 4, 4, 0, 1, 3, 2};
    else if (n == 4)
        frames = {3, 3, 3, 3, 0, 1, 3, 2};
    return tab(node, layer, image, x, y, frames, selected);
}

// ---- text

TTextField* TGui::add_label(DisplayObjectContainer* layer, BitmapFont* font, float x, float y,
                            const std::string& text, std::int32_t align) {
    TTextField* label = TTextField::create(font, "", 0);
    label->_text_align = align;
    // Alignment is set before the text is assigned, so the first layout already uses it.
    label->text(text);
    label->pos(x, y);
    layer->addChild(label);
    return label;
}

TTextField* TGui::add_textbox(DisplayObjectContainer* layer, BitmapFont* font,
                              const std::string& text, float x, float y, std::int32_t width,
                              std::int32_t align, std::int32_t indent) {
    TTextField* box = TTextField::create(font, "", 1);
    // Multiline mode and the fixed width are set before the text, so wrapping at width applies
    // when it is assigned.
    box->set_multiline(1, indent);
    box->setFixedWidth(width);
    box->_text_align = align;
    box->text(text);
    box->pos(x, y);
    layer->addChild(box);
    return box;
}

// ---- hints

platform::Image* TGui::select_hor_hint_back(std::span<platform::Image* const> images, float w,
                                            float h) {
    // Both directions use the same selection; only the list passed in differs.
    return hint_balloon::selectBack(images, w, h);
}

platform::Image* TGui::select_vert_hint_back(std::span<platform::Image* const> images, float w,
                                             float h) {
    return hint_balloon::selectBack(images, w, h);
}

hint_balloon::Labels TGui::make_hint_labels(const std::string& caption, const std::string& text2,
                                            std::int32_t align2) {
    // Uses the two hint fonts loaded in the constructor.
    return hint_balloon::makeLabels(caption, text2, _fnt_hint, _fnt_hint_text, align2);
}

ButtonHint* TGui::hintAt(Button* button, DisplayObjectContainer* layer, const std::string& caption,
                         const std::string& text2, const std::vector<platform::Image*>& backs,
                         hint_balloon::Side side, float tip_x, float tip_y) {
    // The recipe carries everything the balloon needs: both texts, both hint fonts, the list of
    // backs, the side and the tip point in layer coordinates.
    hint_balloon::Recipe recipe;
    recipe.text1 = caption;
    recipe.text2 = text2;
    recipe.fnt1 = _fnt_hint;
    recipe.fnt2 = _fnt_hint_text;
    recipe.backs = backs;
    recipe.side = side;
    recipe.tip_x = tip_x;
    recipe.tip_y = tip_y;
    return ButtonHint::later(button, std::move(recipe), layer);
}

ButtonHint* TGui::btn_hint_btm(Button* button, DisplayObjectContainer* layer,
                               const std::string& caption, const std::string& text2, float ox,
                               float oy) {
    // Tip at the bottom centre of the box, shifted by (ox, oy). A box at (100, 40) sized 60x20
    // with no offset gives (130, 60).
    const Rectangle box = boxInLayer(button, layer);
    return hintAt(button, layer, caption, text2, _tophor_hints_backs, hint_balloon::Side::Below,
                  box.x + box.width * 0.5f + ox, box.y + box.height + oy);
}

ButtonHint* TGui::btn_hint_top(Button* button, DisplayObjectContainer* layer,
                               const std::string& caption, const std::string& text2, float ox,
                               float oy) {
    // Tip at the top centre of the box, (box.x + width/2, box.y).
    const Rectangle box = boxInLayer(button, layer);
    return hintAt(button, layer, caption, text2, _btmhor_hints_backs, hint_balloon::Side::Above,
                  box.x + box.width * 0.5f + ox, box.y + oy);
}

ButtonHint* TGui::btn_hint_left(Button* button, DisplayObjectContainer* layer,
                                const std::string& caption, const std::string& text2, float ox,
                                float oy) {
    // Tip at the middle of the box's left edge.
    const Rectangle box = boxInLayer(button, layer);
    return hintAt(button, layer, caption, text2, _hints_backs_left, hint_balloon::Side::Left,
                  box.x + ox, box.y + box.height * 0.5f + oy);
}

ButtonHint* TGui::btn_hint_topleft(Button* button, DisplayObjectContainer* layer,
                                   const std::string& caption, const std::string& text2, float ox,
                                   float oy) {
    // Tip on the top edge, a quarter of the width in from the left; a width of 80 puts it 20 in.
    const Rectangle box = boxInLayer(button, layer);
    return hintAt(button, layer, caption, text2, _hints_backs_topleft,
                  hint_balloon::Side::AboveLeft, box.x + box.width * 0.25f + ox, box.y + oy);
}

ButtonHint* TGui::btn_hint_right(Button* button, DisplayObjectContainer* layer,
                                 const std::string& caption, const std::string& text2, float ox,
                                 float oy) {
    // Tip at the middle of the box's right edge.
    const Rectangle box = boxInLayer(button, layer);
    return hintAt(button, layer, caption, text2, _hints_backs_right, hint_balloon::Side::Right,
                  box.x + box.width + ox, box.y + box.height * 0.5f + oy);
}

// ---- sparkles

TSprite* TGui::particle(platform::Image* image, float x, float y, DisplayObjectContainer* layer) {
    TSprite* spark = TSprite::create(image);
    spark->blend(platform::LIGHTBLEND);
    spark->pos(x, y);
    // Added only when a layer is given; otherwise the caller places the sprite.
    if (layer) layer->addChild(spark);
    return spark;
}

TSprite* TGui::rnd_particle(float x, float y, std::span<platform::Image* const> images,
                            DisplayObjectContainer* layer) {
    // An empty span falls back to the stock sparkle images. If that list is empty too, the sprite
    // gets no image; otherwise an index from 0 to size - 1 is drawn.
    std::span<platform::Image* const> from = images.empty() ? _particle_images : images;
    platform::Image* image =
        from.empty() ? nullptr
                     : from[platform::randomInt(0, static_cast<std::int32_t>(from.size()) - 1)];
    return particle(image, x, y, layer);
}

TSprite* TGui::color_particle(float x, float y, std::span<platform::Image* const> images,
                              DisplayObjectContainer* layer) {
    TSprite* spark = rnd_particle(x, y, images, layer);
    // One random index picks both colour and alpha, so each colour keeps its paired alpha; index 0
    // gives the first colour at 0.52.
    const auto i = platform::randomInt(0, static_cast<std::int32_t>(_particle_colors.size()) - 1);
    spark->colorFromInt(_particle_colors[i]);
    spark->setAlpha(_particle_alphas[i]);
    return spark;
}

BTween* TGui::pfx_frame(TSprite* sprite, float time, TweenMaker* tm) {
    // The sprite's current alpha becomes the peak, so the alpha must be set before the call, as
    // color_particle does.
    const float peak = sprite->_alpha;
    // For randomFloat in 0..1, the angle falls between 45 and 135 and the drift distance between 2
    // and 10.
    const float angle = 45 + platform::randomFloat() * 90;
    const float rise = 2 + platform::randomFloat() * 8;
    // The move runs alongside a sequence that fades in to the peak over 30% of time, then down to
    // 0.07 over the other 70% (0.3 and 0.7 for time 1). The sprite is freed when the tween stops.
    return tm->target(sprite)
        ->pack()
        ->MoveRadial(angle, rise, time, SineOut::instance())
        ->seq()
        ->AlphaFromTo(0, peak, time * 0.3f)
        ->AlphaFromTo(peak, 0.07f, time * 0.7f)
        ->x()
        ->x()
        ->freeTargetWhenStop()
        ->run();
}
