/*
 * Builds the pieces the profile dialogs share from the resource store (TRes::instance) and the APP
 * globals: a dimmed window, labels and captions, upper-case text buttons with key hints, the
 * player-name input, and the cleaning of a typed name. Each helper makes its own TGui through
 * TGui::create and leaves the widget work to it, adding only placement, art and limits.
 * buildWindow returns the dim sprite so that fitDim can rescale it later. caption builds on label,
 * so its drop-in tween starts from the already centred position.
 */
#include "screens/profiles/ProfileDialogParts.h"

#include "framework/display/FinalNode.h"
#include "framework/display/Node.h"
#include "framework/display/TSprite.h"
#include "framework/resources/BitmapFont.h"
#include "framework/resources/TRes.h"
#include "framework/resources/Utf8.h"
#include "framework/shell/APP.h"
#include "persist/PlayerName.h"
#include "platform/Graphics.h"
#include "widgets/buttons/PowerButton.h"
#include "widgets/gui/TGui.h"
#include "widgets/text/TTextField.h"
#include "widgets/text/TextEditing.h"
#include "widgets/text/TextInput.h"

#include <algorithm>

namespace profile_dialog {

namespace {

// Only ASCII a to z change; every other byte, including the bytes of multi-byte UTF-8 characters,
// passes through, so "café" becomes "CAFé".
std::string upperCase(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// The text of a name field stays this far inside the field's background.
constexpr std::int32_t NAME_WIDTH = 300;
constexpr std::int32_t NAME_RGB = 0xFFF4D8;

} // namespace

Node* parentNode() {
    return APP::root;
}

DisplayObjectContainer* dialogLayer() {
    return APP::layer;
}

// Sets `window` and returns the dim, which is made before the window is created and added to
// `dialog`. A missing image leaves the window empty, and a null `tm` builds no show or hide
// tweens.
TSprite* buildWindow(FinalNode* dialog, const char* image_name, TweenMaker* tm, TSprite*& window) {
    TGui* gui = TGui::create();
    TSprite* dim = gui->dlg_background(dialog);
    window = TSprite::create();
    dialog->addChild(window);
    if (platform::Image* image = TRes::instance().image(image_name))
        window->addChild(TSprite::create(image));
    if (tm) gui->dlg_tweens(dialog, window, tm);
    return dim;
}

void fitDim(TSprite* dim) {
    if (!dim) return;
    // Takes the wider of the window and layout widths and halves both sides: width 1280, layout
    // width 1366 and height 768 give a scale of (683, 384).
    const float w = static_cast<float>(std::max(APP::width, APP::layout_width));
    dim->setScale(w / 2, static_cast<float>(APP::height) / 2);
}

TTextField* label(DisplayObjectContainer* layer, const char* font_name, float y,
                  const std::string& text, float x) {
    BitmapFont* font = TRes::instance().font(font_name);
    TTextField* field = TGui::create()->add_label(layer, font, x, y, text, 0);
    // By the font's line, so a label that starts empty sits where it will.
    const float line = font ? font->_dy : static_cast<float>(field->height());
    // Moves the field up by half a line so its middle sits on y: y = 100 with a line of 30 puts
    // the field at 85. Without a font, the field's own height is used as the line.
    field->pos(field->_x, y - line * 0.5f);
    return field;
}

TTextField* caption(FinalNode* dialog, DisplayObjectContainer* layer, TweenMaker* tm, float y,
                    const std::string& text) {
    TTextField* field = label(layer, "caption_44", y, text);
    // The tween gets the y that label already moved, not the y passed in.
    if (tm) TGui::create()->tween_dlg_caption(dialog, tm, field, field->_y);
    return field;
}

PowerButton* button(FinalNode* dialog, DisplayObjectContainer* layer, const std::string& label,
                    float x, float y) {
    const TRes& res = TRes::instance();
    return TGui::create()->btn(dialog, layer, res.image("button-a-170x42"), res.font("button_24"),
                               upperCase(label), x, y);
}

PowerButton* bigButton(FinalNode* dialog, DisplayObjectContainer* layer, const std::string& label,
                       float x, float y) {
    const TRes& res = TRes::instance();
    return TGui::create()->btn(dialog, layer, res.image("button-a"), res.font("button_36"),
                               upperCase(label), x, y);
}

std::string pressKey(const std::string& key_name) {
    return "Press " + key_name + " key";
}

void hintBelow(Button* button, DisplayObjectContainer* layer, const std::string& caption,
               const std::string& key_name) {
    TGui::create()->btn_hint_btm(button, layer, caption, pressKey(key_name));
}

TextInput* nameField(Node* node, DisplayObjectContainer* layer, float x, float y) {
    const TRes& res = TRes::instance();
    TextInput* input = TextInput::create(res.font("dlg_24"), node, layer, 1);
    input->pos(x, y);
    if (platform::Image* backs = res.image("input-back"))
        input->set_backs(TSprite::create(backs)->frame(0), TSprite::create(backs)->frame(1),
                         TSprite::create(backs)->frame(2));
    if (platform::Image* frames = res.image("input-frame"))
        input->set_frames(TSprite::create(frames)->frame(0), TSprite::create(frames)->frame(1),
                          TSprite::create(frames)->frame(2));
    input->SetWidthLimit(NAME_WIDTH);
    // Typed or pasted, the field holds no more than a name may have.
    input->SetByteLimit(player_name::MAX_PLAYER_NAME_BYTES);
    input->mode_names();
    input->TextColor_(NAME_RGB);
    input->set_align(0);
    return input;
}

std::string cleanName(std::string_view raw) {
    std::string name = text_editing::trim(raw);
    if (name.size() <= player_name::MAX_PLAYER_NAME_BYTES) return name;
    // Whole characters only: as many as fit in the longest name.
    std::string cut;
    // Re-encodes one decoded character at a time and stops before the first one that would pass
    // the limit: with a limit of 4 bytes, "abcé" (5 bytes) keeps "abc", since é takes two.
    for (char32_t code : text_editing::decode(name)) {
        std::string next = cut;
        appendUtf8(next, code);
        if (next.size() > player_name::MAX_PLAYER_NAME_BYTES) break;
        cut = std::move(next);
    }
    // Trimmed again because the cut can end in white space.
    return text_editing::trim(cut);
}

} // namespace profile_dialog
