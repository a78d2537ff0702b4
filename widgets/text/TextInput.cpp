/*
 * Implements a single-line pooled text input. create takes an input from the pool and binds its
 * char, key-down, check and mouse-down handlers to the node; teardown unbinds them and returns the
 * input to the pool. Looks (background and frame, each normal, over and active) are chosen by
 * hover and focus in showLook. placeText positions the text field inside the background and then
 * the selection mark and the cursor, so it follows any change to looks, text, cursor or alignment.
 * Typed and pasted text passes cleaning, the mode's filter and the font check, then one of two
 * insertion strategies limited by the background width or by a set width, with an optional byte
 * limit.
 */
#include "widgets/text/TextInput.h"

#include "framework/display/Node.h"
#include "framework/display/TSprite.h"
#include "framework/input/AppKeyboard.h"
#include "framework/input/AppMouse.h"
#include "framework/input/KeyCode.h"
#include "framework/resources/BitmapFont.h"
#include "framework/resources/TRes.h"
#include "framework/resources/Utf8.h"
#include "framework/shell/APP.h"
#include "framework/shell/UpdateEvent.h"
#include "framework/tweens/Alpha.h"
#include "framework/tweens/TweenSequence.h"
#include "widgets/text/RectAlign.h"
#include "widgets/text/TTextField.h"
#include "widgets/text/TextEditing.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

TSprite* copyOf(TSprite* sprite) {
    return sprite->copy(1, sprite->_blend);
}

// Completes a set of three looks by the input's rules (see set_backs).
void completeLooks(TSprite*& normal, TSprite*& over, TSprite*& active) {
    // A missing normal look copies the active one, else the over one; when all three are missing
    // nothing is made.
    if (!normal) normal = active ? copyOf(active) : over ? copyOf(over) : nullptr;
    if (!normal) return;
    if (!over && !active) {
        over = copyOf(normal);
        active = copyOf(normal);
    } else if (!over) {
        over = copyOf(active);
        active->setAlpha(active->_alpha * 0.5f);
    } else if (!active) {
        active = copyOf(over);
        active->setAlpha(0.5f);
    }
}

} // namespace

TextInput* TextInput::create(BitmapFont* font, Node* node, DisplayObjectContainer* layer,
                             std::int32_t show_now) {
    // A null node throws here, because every handler below is bound to one of its events.
    if (!node) throw std::runtime_error("TextInput::create - node can't be null");
    // Inputs come from a pool, and teardown pushes them back.
    TextInput* input = PoolOfTextInput::instance().pop();
    Atom::Init(input, layer, node, 0);
    input->_textField.reset(TTextField::create(font, "", 0));
    input->addChild(input->_textField.get());
    input->_eh_char = Binding(node->keys->char_->bind<&TextInput::onChar>(input, 0));
    input->_eh_key = Binding(node->keys->dn->bind<&TextInput::onKey>(input, 0));
    input->_eh_check = Binding(node->check->bind<&TextInput::onCheck>(input));
    input->_eh_mousedn = Binding(node->mouse->dn->bind<&TextInput::OnMouseDn>(input));
    // The empty field is positioned at once, before any look is set.
    input->placeText();
    if (show_now) input->show.raise();
    return input;
}

// Returns null when the resource has no cursor image.
TSprite* TextInput::defaultCursor() {
    platform::Image* image = TRes::instance().image(CURSOR_IMAGE);
    return image ? TSprite::create(image) : nullptr;
}

// Everything the input owns is released before it goes back to the pool, so a popped input starts
// bare.
void TextInput::teardown() {
    _pool_clear();
    PoolOfTextInput::instance().push(this);
}

// Defaults of a fresh input: any text accepted, insertion limited by the background width, centred
// text (align 0), cursor at 0, unfocused.
void TextInput::_init() {
    Atom::_init();
    _text.clear();
    _deactivate_enabled = 1;
    _editable = 1;
    _skip_char = 0;
    _lim_width = 0;
    _lim_bytes = 0;
    _filter = &TextInput::_apply_filter_any;
    _mp_add_char = &TextInput::_add_char_by_bgnd;
    _mp_add_string = &TextInput::_add_string_by_bgnd;
    _text_align = 0;
    _cursor_loc = 0;
    _focused = 0;
    _is_over = 0;
    _selected = 0;
}

// Two looks may hold the same sprite, so each distinct pointer is freed once. shown is only
// cleared, since showLook always sets it to one of the three.
void TextInput::freeLooks(TSprite*& normal, TSprite*& over, TSprite*& active, TSprite*& shown) {
    TSprite* const looks[] = {normal, over, active};
    for (int i = 0; i < 3; ++i) {
        const bool seen = (i > 0 && looks[i] == looks[0]) || (i > 1 && looks[i] == looks[1]);
        if (looks[i] && !seen) looks[i]->free();
    }
    normal = over = active = shown = nullptr;
}

void TextInput::_pool_clear() {
    _focused = 0;
    _is_over = 0;
    _eh_char.reset();
    _eh_key.reset();
    _eh_check.reset();
    _eh_mousedn.reset();
    // Handlers are unbound before the parts they use are released.
    if (_cur_tween) {
        _cur_tween->poolFree();
        _cur_tween = nullptr;
    }
    _cursor.reset();
    _selected = 0;
    _sel_mark.reset();
    _sel_image.reset();
    freeLooks(_back_n, _back_o, _back_a, _bgnd);
    freeLooks(_frame_n, _frame_o, _frame_a, _frame);
    _textField.reset();
    activate.clear();
    deactivate.clear();
    limit_error.clear();
    _text.clear();
    Atom::_pool_clear();
}

// ---- appearance

TextInput* TextInput::set_backs(TSprite* normal, TSprite* over, TSprite* active) {
    // The old backs are freed, _bgnd with them. Calling set_frames with the current frames frees
    // nothing, because they compare equal, but it recentres the frames on the new normal back and
    // shows the look.
    freeLooks(_back_n, _back_o, _back_a, _bgnd);
    completeLooks(normal, over, active);
    _back_n = normal, _back_o = over, _back_a = active;
    return set_frames(_frame_n, _frame_o, _frame_a);
}

TextInput* TextInput::set_frames(TSprite* normal, TSprite* over, TSprite* active) {
    // Passing the current frames skips the freeing; set_backs relies on this to only recentre
    // them.
    if (normal != _frame_n || over != _frame_o || active != _frame_a) {
        freeLooks(_frame_n, _frame_o, _frame_a, _frame);
        completeLooks(normal, over, active);
        _frame_n = normal, _frame_o = over, _frame_a = active;
    }
    float cx = 0, cy = 0;
    // The centre of the normal background's picture is its position less the handle plus half its
    // size; without that picture the frames centre on 0, 0.
    if (_back_n && _back_n->_img) {
        const platform::Image& back = *_back_n->_img;
        cx = _back_n->_x - back.handleX() + static_cast<float>(back.width()) * 0.5f;
        cy = _back_n->_y - back.handleY() + static_cast<float>(back.height()) * 0.5f;
    }
    for (TSprite* frame : {_frame_n, _frame_o, _frame_a})
        if (frame) RectAlign::Align(RectAlign::CENTER, frame, 1, cx, cy);
    showLook();
    placeText();
    return this;
}

void TextInput::showLook() {
    // Hover wins over focus, and focus wins over the normal look.
    TSprite* back = _is_over ? _back_o : _focused ? _back_a : _back_n;
    TSprite* frame = _is_over ? _frame_o : _focused ? _frame_a : _frame_n;
    if (_bgnd != back) {
        if (_bgnd && _bgnd->parent == this) _bgnd->remove();
        _bgnd = back;
    }
    if (_frame != frame) {
        if (_frame && _frame->parent == this) _frame->remove();
        _frame = frame;
    }
    // The background sits at the bottom and the frame right above it, under the text field and the
    // cursor.
    if (_bgnd && _bgnd->parent != this) addChildAt(_bgnd, 0);
    if (_frame && _frame->parent != this) addChildAt(_frame, _bgnd ? 1 : 0);
}

TextInput* TextInput::set_cursor(TSprite* cursor) {
    // The old blink is freed, and the new cursor is owned by the input.
    if (_cur_tween) {
        _cur_tween->poolFree();
        _cur_tween = nullptr;
    }
    _cursor.reset(cursor);
    if (!cursor) return this;
    UpdateEvent* update = _node ? _node->update.get() : nullptr;
    // Blinking needs the node's update event; without one no blink tween is made.
    if (update) {
        BTween* blink[] = {Alpha::FromTo(cursor, 0, 1.0f, 0.55f, nullptr, update),
                           Alpha::Too(cursor, 0, 0.55f, nullptr, update)};
        _cur_tween = TweenSequence::Create(blink, 1)->pooled(0);
    }
    // When the input is already focused the cursor is shown at once; otherwise setFocus adds it.
    if (_focused) {
        addChild(cursor);
        if (_cur_tween) _cur_tween->run();
    }
    placeText();
    return this;
}

TextInput* TextInput::set_align(std::int32_t code) {
    _text_align = code;
    placeText();
    return this;
}

TextInput* TextInput::set_alpha_hit(float a) {
    for (TSprite* back : {_back_n, _back_o, _back_a})
        if (back) back->_alpha_check = a;
    return this;
}

TextInput* TextInput::TextColor(std::int32_t r, std::int32_t g, std::int32_t b) {
    if (_textField) _textField->SetColor(r, g, b);
    return this;
}

TextInput* TextInput::TextColor_(std::int32_t rgb) {
    // E.g. 0xFF8000 gives 255, 128, 0.
    return TextColor((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255);
}

// ---- content

std::int32_t TextInput::length() const {
    // Counts code points, the unit of every cursor position.
    return utf8Length(_text);
}

std::int32_t TextInput::cursorWidth() const {
    return _cursor && _cursor->_img ? _cursor->_img->width() : 0;
}

void TextInput::_set_text(std::string s, std::int32_t cursor_to_end) {
    // Any change of text ends the selection.
    clearSelection();
    _text = std::move(s);
    if (_textField) _textField->text(_text);
    // With cursor_to_end 0 the cursor keeps its index, which placeText clamps into the new length.
    if (cursor_to_end) _cursor_loc = length();
    placeText();
}

void TextInput::ClearText() {
    _set_text("", 1);
}

std::size_t TextInput::inputCap(bool by_width_limit) const {
    std::int32_t limit = 0;
    // Without a limit at most one character is read, because the insertion then raises limit_error
    // before looking at it.
    if (!insertLimit(by_width_limit, limit)) return 1;
    // A character the font shows is at least a pixel wide, so no more than
    // `limit` of them can ever fit.
    return static_cast<std::size_t>(std::max(limit, 1));
}

void TextInput::SetText(std::string_view s) {
    ClearText();
    const bool by_width = _mp_add_string == &TextInput::_add_string_by_width_lim;
    // Unlike addText, no mode filter is applied here; only cleaning, the font check and the
    // insertion limits apply.
    const std::string clean = text_editing::encode(text_editing::printable(s, inputCap(by_width)));
    (this->*_mp_add_string)(text_editing::showable(clean, _textField->getFont()));
}

void TextInput::addText(std::string_view s) {
    const bool by_width = _mp_add_string == &TextInput::_add_string_by_width_lim;
    const std::string clean = text_editing::encode(text_editing::printable(s, inputCap(by_width)));
    // With a selection the filter sees an empty field, since the accepted text will replace the
    // whole text.
    const std::string accepted = text_editing::showable(
        _filter(clean, _selected ? std::string() : _text), _textField->getFont());
    // The selection is removed only when something is accepted, so a refused paste leaves it in
    // place.
    if (!accepted.empty()) removeSelected();
    (this->*_mp_add_string)(accepted);
}

void TextInput::paste() {
    // With no clipboard callback set, pasting inserts nothing.
    addText(clipboard ? clipboard() : std::string());
}

// ---- selection

void TextInput::selectAll() {
    if (_text.empty() || !_textField) return;
    // The mark is a 1x1 picture of SELECTION_ARGB, made once and scaled over the text by
    // placeSelection.
    if (!_sel_image) {
        platform::Pixmap pixel(1, 1);
        pixel.fill(SELECTION_ARGB);
        _sel_image = platform::Image::create(std::move(pixel), 1, 1, 1, 0);
    }
    if (!_sel_mark) _sel_mark.reset(TSprite::create(_sel_image.get()));
    // Under the text, above the background and the frame.
    std::int32_t below_text = 0;
    // The mark goes at the text field's index, just below it and above the background and frame
    // added at the bottom.
    while (below_text < numChildren() && getChildAt(below_text) != _textField.get())
        ++below_text;
    if (_sel_mark->parent != this) addChildAt(_sel_mark.get(), below_text);
    _selected = 1;
    // The cursor goes to the end of the selected text.
    _pos_cur(length());
    placeSelection();
}

void TextInput::clearSelection() {
    _selected = 0;
    if (_sel_mark && _sel_mark->parent == this) _sel_mark->remove();
}

void TextInput::placeSelection() {
    if (!_selected || !_sel_mark || !_textField) return;
    const BitmapFont* font = _textField->getFont();
    // Without a font the field's height stands in for the line height.
    const float line = font ? font->_dy : static_cast<float>(_textField->height());
    _sel_mark->pos(_textField->_x, _textField->_y);
    _sel_mark->setScale(static_cast<float>(_textField->width()), line);
}

bool TextInput::removeSelected() {
    // The selection always spans the whole text, so removing it empties the text.
    if (!_selected) return false;
    _set_text("", 1);
    return true;
}

bool TextInput::insertLimit(bool by_width_limit, std::int32_t& limit) const {
    // The width limit applies only when it is above 0. Otherwise the background image's width is
    // the limit, and with no background image there is no limit.
    if (by_width_limit) {
        limit = _lim_width;
        return _lim_width > 0;
    }
    limit = _bgnd && _bgnd->_img ? _bgnd->_img->width() : 0;
    return _bgnd && _bgnd->_img;
}

bool TextInput::fits(const std::string& text, std::int32_t limit) const {
    // A byte limit of 0 means none. The text width must stay below the limit minus the cursor
    // width minus 1: limit 100 with cursor 2 allows widths up to 96.
    if (_lim_bytes > 0 && text.size() > _lim_bytes) return false;
    const BitmapFont* font = _textField ? _textField->getFont() : nullptr;
    const std::int32_t width = font ? font->TextWidth(text) : 0;
    return width < limit - cursorWidth() - 1;
}

void TextInput::insertChar(std::string_view c, bool by_width_limit) {
    std::int32_t limit = 0;
    if (!insertLimit(by_width_limit, limit)) {
        limit_error.raise(this);
        return;
    }
    const std::u32string codes = text_editing::decode(_text);
    // The cursor index is clamped into the text so that an index past the end cannot split the
    // insertion.
    const auto at = static_cast<std::size_t>(std::clamp(_cursor_loc, 0, length()));
    const std::u32string inserted = text_editing::decode(c);
    std::u32string next = codes.substr(0, at) + inserted + codes.substr(at);
    std::string candidate = text_editing::encode(next);
    // A character that does not fit is dropped without raising limit_error, which reports only a
    // missing limit.
    if (!fits(candidate, limit)) return;
    _set_text(std::move(candidate), 0);
    _pos_cur(static_cast<std::int32_t>(at + inserted.size()));
}

void TextInput::insertString(std::string_view s, bool by_width_limit) {
    std::int32_t limit = 0;
    if (!insertLimit(by_width_limit, limit)) {
        limit_error.raise(this);
        return;
    }
    const std::u32string codes = text_editing::decode(_text);
    const auto at = static_cast<std::size_t>(std::clamp(_cursor_loc, 0, length()));
    const std::u32string before = codes.substr(0, at), after = codes.substr(at);
    const std::u32string inserted = text_editing::decode(s);
    auto withPrefix = [&](std::size_t n) {
        return text_editing::encode(before + inserted.substr(0, n) + after);
    };
    // The longest prefix of the insertion that fits (widths grow with every
    // character, so the search halves the range each step).
    std::size_t low = 0, high = inserted.size();
    // Rounding middle up lets low = middle still make progress. E.g. 5 characters of which 3 fit:
    // middle 3 fits (low 3), middle 4 fails (high 3), and 3 are kept.
    while (low < high) {
        const std::size_t middle = (low + high + 1) / 2;
        if (fits(withPrefix(middle), limit))
            low = middle;
        else
            high = middle - 1;
    }
    // Blanks at either end of the fitted part are dropped, and the cursor then goes after the part
    // actually inserted.
    const std::string part = text_editing::trim(text_editing::encode(inserted.substr(0, low)));
    if (part.empty()) return;
    _set_text(text_editing::encode(before) + part + text_editing::encode(after), 0);
    _pos_cur(static_cast<std::int32_t>(at) + utf8Length(part));
}

void TextInput::_add_char_by_bgnd(std::string_view c) {
    insertChar(c, false);
}

void TextInput::_add_char_by_width_lim(std::string_view c) {
    insertChar(c, true);
}

void TextInput::_add_string_by_bgnd(std::string_view s) {
    insertString(s, false);
}

void TextInput::_add_string_by_width_lim(std::string_view s) {
    insertString(s, true);
}

// ---- modes

TextInput* TextInput::mode_any() {
    _filter = &TextInput::_apply_filter_any;
    return this;
}

TextInput* TextInput::mode_int() {
    _filter = &TextInput::_apply_filter_int;
    return this;
}

TextInput* TextInput::mode_decimal() {
    _filter = &TextInput::_apply_filter_dec;
    return this;
}

TextInput* TextInput::mode_names() {
    _filter = &TextInput::_apply_filter_names;
    return this;
}

TextInput* TextInput::SetWidthLimit(std::int32_t w) {
    // Both insertion strategies switch together; a width of 0 or less returns to the background
    // limit.
    if (w > 0) {
        _lim_width = w;
        _mp_add_char = &TextInput::_add_char_by_width_lim;
        _mp_add_string = &TextInput::_add_string_by_width_lim;
    } else {
        _lim_width = 0;
        _mp_add_char = &TextInput::_add_char_by_bgnd;
        _mp_add_string = &TextInput::_add_string_by_bgnd;
    }
    return this;
}

TextInput* TextInput::SetByteLimit(std::size_t bytes) {
    // A value of 0 turns the byte limit off.
    _lim_bytes = bytes;
    return this;
}

std::string TextInput::_apply_filter_any(std::string_view input, std::string_view field) {
    return text_editing::filterAny(input, field);
}

std::string TextInput::_apply_filter_int(std::string_view input, std::string_view field) {
    return text_editing::filterInt(input, field);
}

std::string TextInput::_apply_filter_dec(std::string_view input, std::string_view field) {
    return text_editing::filterDecimal(input, field);
}

std::string TextInput::_apply_filter_names(std::string_view input, std::string_view field) {
    return text_editing::filterNames(input, field);
}

std::int32_t TextInput::StrPrevWord(std::string_view s, std::int32_t i) {
    return text_editing::prevWord(s, i);
}

std::int32_t TextInput::StrNextWord(std::string_view s, std::int32_t i) {
    return text_editing::nextWord(s, i);
}

// ---- layout

void TextInput::placeText() {
    if (!_textField) return;
    const BitmapFont* font = _textField->getFont();
    const float line = font ? font->_dy : 0.0f;
    const auto width = static_cast<float>(_textField->width());
    float back_w = 0, back_h = 0, hx = 0, hy = 0;
    if (_bgnd && _bgnd->_img) {
        back_w = static_cast<float>(_bgnd->_img->width());
        back_h = static_cast<float>(_bgnd->_img->height());
        hx = _bgnd->_img->handleX();
        hy = _bgnd->_img->handleY();
    }
    float x = 0;
    // Align 0 centres the field in the background, 2 puts it at the right with room for the
    // cursor, and anything else leaves it at 0. Without a background image the sizes are 0, so
    // centred text is centred on the origin.
    switch (_text_align) {
    case 0:
        x = back_w * 0.5f - hx - width * 0.5f;
        break;
    case 2:
        x = back_w - hx - width - static_cast<float>(cursorWidth());
        break;
    default:
        break;
    }
    // Whole pixels keep the glyphs sharp.
    _textField->pos(std::floor(x), std::floor(back_h * 0.5f - hy - line * 0.5f));
    // The selection mark and the cursor follow the field, so they are placed after it.
    placeSelection();
    _pos_cur(_cursor_loc);
}

void TextInput::_pos_cur(std::int32_t i) {
    const std::int32_t n = length();
    // Clamping keeps out-of-range requests, such as -1 from a word jump, inside 0..length.
    _cursor_loc = std::clamp(i, 0, n);
    if (!_cursor || !_textField) return;
    const BitmapFont* font = _textField->getFont();
    float x = _textField->_x;
    // At the end of a non-empty text the cursor goes after the whole field plus its image's handle
    // x; elsewhere it goes after the width of the first _cursor_loc characters.
    if (_cursor_loc == n && n > 0)
        x += static_cast<float>(_textField->width()) +
             (_cursor->_img ? _cursor->_img->handleX() : 0);
    else if (_cursor_loc > 0 && font)
        x += static_cast<float>(font->TextPartWidth(_text, _cursor_loc));
    float y = _textField->_y;
    // The cursor image is centred in the font's line height, floored to a whole pixel and then
    // offset by its handle.
    if (_cursor->_img && font)
        y += std::floor((font->_dy - static_cast<float>(_cursor->_img->height())) * 0.5f) +
             _cursor->_img->handleY();
    _cursor->pos(x, y);
}

// ---- focus and input

void TextInput::setFocus() {
    if (_focused) return;
    _focused = 1;
    // Focus calls unhold on the key and char handlers; ResetFocus puts them on hold again.
    if (_eh_key) _eh_key->unhold();
    if (_eh_char) _eh_char->unhold();
    showLook();
    if (_cursor) {
        addChild(_cursor.get());
        _pos_cur(_cursor_loc);
        if (_cur_tween) _cur_tween->run();
    }
    activate.raise(this);
}

void TextInput::ResetFocus() {
    if (!_focused) return;
    _focused = 0;
    if (_eh_key) _eh_key->_only_hold();
    if (_eh_char) _eh_char->_only_hold();
    if (_cur_tween && _cur_tween->isRunning()) _cur_tween->stopTween();
    if (_cursor && _cursor->parent == this) _cursor->remove();
    clearSelection();
    showLook();
    deactivate.raise(this);
}

std::int32_t TextInput::onChar(KeyboardEvent* key) {
    if (!_editable || !key) return 0;
    // _skip_char swallows a single char event and then resets.
    if (_skip_char) {
        _skip_char = 0;
        return 0;
    }
    // Codes outside 1..0x10FFFF are not characters and are ignored.
    if (key->charCode <= 0 || key->charCode > 0x10FFFF) return 0;
    std::string typed;
    appendUtf8(typed, static_cast<char32_t>(key->charCode));
    std::string accepted = _filter(typed, _selected ? std::string() : _text);
    // A lone space survives; anything else the filter returns is trimmed of blanks.
    if (accepted != " ") accepted = text_editing::trim(accepted);
    // This drops any control character that came through the filter.
    accepted = text_editing::encode(text_editing::printable(accepted, 4));
    accepted = text_editing::showable(accepted, _textField->getFont());
    if (accepted.empty()) return 0;
    // A typed character replaces the whole selected text.
    removeSelected();
    (this->*_mp_add_char)(accepted);
    return 0;
}

std::int32_t TextInput::onKey(KeyboardEvent* key) {
    if (!_editable || !key) return 0;
    // Ctrl is read from the app's keyboard, or from the event's sender when there is none.
    const AppKeyboard* keyboard = APP::keyboard ? APP::keyboard : key->_sender;
    const bool ctrl =
        keyboard && (keyboard->IsDown(KeyCode::L_CONTROL) || keyboard->IsDown(KeyCode::R_CONTROL));
    const std::int32_t code = key->keyCode;
    if (ctrl && code == KeyCode::V) {
        paste();
        return 0;
    }
    // With a selection, Backspace and Delete clear the whole text and stop there.
    if ((code == KeyCode::BACKSPACE || code == KeyCode::DELETE_) && removeSelected()) return 0;
    if (_selected) {
        // The cursor keys end the selection at its start or its end.
        const bool to_start = code == KeyCode::HOME || code == KeyCode::LEFT;
        const bool to_end = code == KeyCode::END_ || code == KeyCode::RIGHT;
        if (to_start || to_end) {
            clearSelection();
            _pos_cur(to_start ? 0 : length());
            return 0;
        }
    }
    const std::int32_t n = length();
    // Without a cursor there is no caret to move: Backspace and Delete remove the last character
    // and other keys do nothing.
    if (!_cursor) {
        if ((code == KeyCode::BACKSPACE || code == KeyCode::DELETE_) && n > 0) {
            std::u32string codes = text_editing::decode(_text);
            codes.pop_back();
            _set_text(text_editing::encode(codes), 1);
        }
        return 0;
    }
    switch (code) {
    case KeyCode::HOME:
        _pos_cur(0);
        break;
    case KeyCode::END_:
        _pos_cur(n);
        break;
    case KeyCode::LEFT:
        // Ctrl+Left jumps to the previous word's start; prevWord's -1 (only spaces before) is
        // clamped to 0 by _pos_cur.
        if (!ctrl)
            _pos_cur(_cursor_loc - 1);
        else if (_cursor_loc > 0)
            _pos_cur(StrPrevWord(_text, _cursor_loc));
        break;
    case KeyCode::RIGHT:
        if (!ctrl)
            _pos_cur(_cursor_loc + 1);
        else if (_cursor_loc < n)
            _pos_cur(StrNextWord(_text, _cursor_loc));
        break;
    case KeyCode::BACKSPACE:
        if (_cursor_loc > 0) {
            std::u32string codes = text_editing::decode(_text);
            const std::int32_t at = _cursor_loc - 1;
            // The character before the cursor is removed and the cursor moves back onto its index.
            codes.erase(static_cast<std::size_t>(at), 1);
            _set_text(text_editing::encode(codes), 0);
            _pos_cur(at);
        }
        break;
    case KeyCode::DELETE_:
        if (_cursor_loc < n) {
            std::u32string codes = text_editing::decode(_text);
            // Delete removes the character at the cursor, which then stays at the same index.
            codes.erase(static_cast<std::size_t>(_cursor_loc), 1);
            _set_text(text_editing::encode(codes), 0);
        }
        break;
    default:
        break;
    }
    return 0;
}

// The input's box in its own coordinates: the normal background's, or
// without one the line of text (at least the width limit wide).
namespace {
struct Box {
    float x, y, w, h;
};
} // namespace

static Box inputBox(TextInput& input) {
    // The normal background defines the box, whichever look is shown.
    if (input._back_n && input._back_n->_img) {
        const platform::Image& back = *input._back_n->_img;
        return {input._back_n->_x - back.handleX(), input._back_n->_y - back.handleY(),
                static_cast<float>(back.width()), static_cast<float>(back.height())};
    }
    const BitmapFont* font = input._textField ? input._textField->getFont() : nullptr;
    const float line = font ? font->_dy : 0.0f;
    // Without a background the box is the text line, at least the width limit wide. It is shifted
    // left by half its width for align 0 and by its whole width for 2, and centred vertically on
    // 0.
    const float w = static_cast<float>(
        std::max(input._lim_width, input._textField ? input._textField->width() : 0));
    const float x = input._text_align == 0 ? -w * 0.5f : input._text_align == 2 ? -w : 0.0f;
    return {x, -line * 0.5f, w, line};
}

bool TextInput::isPointIn(float x, float y) {
    const Box box = inputBox(*this);
    GlobalToLocal(x, y);
    // The test is inclusive on all four edges.
    if (!(x >= box.x && y >= box.y && x <= box.x + box.w && y <= box.y + box.h)) return false;
    if (!_back_n || !_back_n->_img) return true;
    // On the background: where its picture is solid enough.
    const platform::Image& back = *_back_n->_img;
    // The far edges belong to the box too: they test the last pixels.
    const int px = std::min(static_cast<int>(x - box.x), back.width() - 1);
    const int py = std::min(static_cast<int>(y - box.y), back.height() - 1);
    const std::uint32_t pixel = back.pixel(_back_n->_img_frame, px, py);
    // The pixel's top byte is its alpha and must exceed _alpha_check: with 0.5, alpha bytes from
    // 128 up hit.
    return static_cast<float>(pixel >> 24) / 255.0f > _back_n->_alpha_check;
}

std::int32_t TextInput::OnMouseDn(AppMouse* mouse) {
    // An input not on the display ignores clicks.
    if (!parent) return 0;
    if (!mouse) mouse = APP::mouse;
    if (!mouse) return 0;
    // A click inside focuses and ends the selection; a click outside unfocuses only when
    // _deactivate_enabled is set.
    if (isPointIn(mouse->x, mouse->y)) {
        clearSelection();
        setFocus();
    } else if (_deactivate_enabled)
        ResetFocus();
    return 0;
}

std::int32_t TextInput::onCheck() {
    if (!parent || !APP::mouse) return 0;
    const std::int32_t over = isPointIn(APP::mouse->x, APP::mouse->y) ? 1 : 0;
    // The look changes only when the hover state changes.
    if (over != _is_over) {
        _is_over = over;
        showLook();
    }
    return 0;
}

float TextInput::fieldWidth() {
    return inputBox(*this).w;
}

float TextInput::fieldHeight() {
    return inputBox(*this).h;
}

float TextInput::fieldX() {
    // The box offset is added to the absolute position to give absolute coordinates.
    return _abs._x + inputBox(*this).x;
}

float TextInput::fieldY() {
    return _abs._y + inputBox(*this).y;
}
