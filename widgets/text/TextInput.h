#pragma once

#include "framework/display/Atom.h"
#include "framework/display/TSprite.h"
#include "framework/events/Event.h"
#include "framework/input/TextFieldBox.h"
#include "framework/pools/Pool.h"
#include "framework/pools/Pooled.h"
#include "platform/Graphics.h"
#include "platform/System.h"
#include "widgets/text/TTextField.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class BitmapFont;
class BTween;
class KeyboardEvent;
class Node;

// A one-line text editor (player names): a background and a frame for the
// three looks (normal, pointer over, focused), the text, and a blinking
// cursor while it has the focus.
//
// A click on the input gives it the focus, a click elsewhere takes it away
// (unless `_deactivate_enabled` is cleared). While focused it takes typed
// characters through the current filter (mode_any, mode_int, mode_decimal,
// mode_names) and the keys Home, End, Left, Right (with Ctrl: by words),
// Backspace, Delete and Ctrl+V. Text is inserted at the cursor only while it
// fits: by default inside the background's width, after SetWidthLimit inside
// that many pixels, and after SetByteLimit in that many bytes of UTF-8 (a
// field for a name that has a longest length). A character the filter or the
// font refuses is not inserted, like one that does not fit.
//
// selectAll() marks the whole text as selected (a highlight behind it, as in
// any text box): what is typed or pasted next replaces it, Backspace and
// Delete remove it, and the cursor keys, a click in the input, a change of
// the text from outside and the loss of focus end the selection.
//
// Anything that comes in (typed, pasted or set) is cleaned first: broken
// UTF-8 and control characters are dropped and characters the font cannot
// show are left out, so the text never holds what the player cannot see or
// edit. Input longer than the field can hold is cut before it is measured,
// so even a paste of megabytes costs no more than the field's width.
//
// Events (sender: the input): `activate` and `deactivate` when the focus
// comes and goes; `limit_error` when text was to be inserted with nothing
// to measure it against (no background / no width limit).
//
// Text alignment codes (`_text_align`): 0 centre (the default), 2 right,
// anything else left. Positions count characters (code points).
class TextInput : public Atom, public TextFieldBox {
public:
    // The key of the cursor image in the resource registry.
    static constexpr const char* CURSOR_IMAGE = "text_cursor_2x26";
    // Where Ctrl+V reads the clipboard from (tests replace it).
    static inline std::string (*clipboard)() = &platform::clipboardText;

    using Filter = std::string (*)(std::string_view input, std::string_view field);
    using Insertion = void (TextInput::*)(std::string_view text);

    // An input on `node` (whose keys and mouse it listens to) shown in
    // `layer` (none: the node), with a one-line text in `font`.
    static TextInput* create(BitmapFont* font, Node* node, DisplayObjectContainer* layer,
                             std::int32_t show_now = 1);
    // A sprite showing the registry's cursor image, or nullptr when the
    // registry has none.
    static TSprite* defaultCursor();

    void teardown() override;
    void _init() override;
    void _pool_clear() override;

    // --- appearance (the input owns the sprites it is given)
    // Backgrounds: missing over and active copy the normal one; a missing
    // over copies the active one (whose alpha is then halved); a missing
    // active copies the over one at alpha 0.5.
    TextInput* set_backs(TSprite* normal, TSprite* over, TSprite* active);
    // Frames, completed the same way, centred on the background.
    TextInput* set_frames(TSprite* normal, TSprite* over, TSprite* active);
    // The cursor, blinking while focused (nullptr: no cursor).
    TextInput* set_cursor(TSprite* cursor);
    TextInput* set_align(std::int32_t code);
    // The alpha a background pixel needs to count as under the pointer.
    TextInput* set_alpha_hit(float a);
    TextInput* TextColor(std::int32_t r, std::int32_t g, std::int32_t b);
    TextInput* TextColor_(std::int32_t rgb);

    // --- content
    const std::string& text() const { return _text; }
    // Clears, then inserts `s` (cleaned, not filtered) as far as it fits.
    void SetText(std::string_view s);
    // Inserts `s` at the cursor through the current filter, as far as it
    // fits; a paste goes here.
    void addText(std::string_view s);
    void ClearText();
    // Stores and shows `s` as it is, the cursor at the end when asked.
    void _set_text(std::string s, std::int32_t cursor_to_end);
    void paste();

    // --- selection
    // Selects the whole text (nothing when it is empty).
    void selectAll();
    void clearSelection();
    bool hasSelection() const { return _selected != 0; }
    // The colour of the selection highlight, 0xAARRGGBB.
    static constexpr std::uint32_t SELECTION_ARGB = 0x8C4A7BC8;

    // --- input modes
    TextInput* mode_any();
    TextInput* mode_int();
    TextInput* mode_decimal();
    TextInput* mode_names();
    // w > 0: insertions must fit in w pixels; otherwise in the background.
    TextInput* SetWidthLimit(std::int32_t w);
    // bytes > 0: the text never grows past that many bytes (whole
    // characters); 0: no such limit.
    TextInput* SetByteLimit(std::size_t bytes);

    // --- focus
    void setFocus();
    void ResetFocus();
    bool focused() const { return _focused != 0; }
    // The character the cursor stands before (0: at the start).
    std::int32_t cursorAt() const { return _cursor_loc; }

    // --- handlers
    std::int32_t onChar(KeyboardEvent* key);
    std::int32_t onKey(KeyboardEvent* key);
    // Data: the mouse (the application's mouse when none is passed).
    std::int32_t OnMouseDn(AppMouse* mouse);
    // The pointer check of every frame: over / out looks.
    std::int32_t onCheck();

    // --- filters and word navigation
    static std::string _apply_filter_any(std::string_view input, std::string_view field);
    static std::string _apply_filter_int(std::string_view input, std::string_view field);
    static std::string _apply_filter_dec(std::string_view input, std::string_view field);
    static std::string _apply_filter_names(std::string_view input, std::string_view field);
    static std::int32_t StrPrevWord(std::string_view s, std::int32_t i);
    static std::int32_t StrNextWord(std::string_view s, std::int32_t i);

    // --- insertion routines (current: `_mp_add_char`, `_mp_add_string`)
    void _add_char_by_bgnd(std::string_view c);
    void _add_char_by_width_lim(std::string_view c);
    void _add_string_by_bgnd(std::string_view s);
    void _add_string_by_width_lim(std::string_view s);
    // Moves the cursor to character i (clamped to the text).
    void _pos_cur(std::int32_t i);

    // --- the text field interface (double clicks, presses on the field):
    // the background's box, or without one the text's line
    DisplayObject* fieldObject() override { return this; }
    float fieldWidth() override;
    float fieldHeight() override;
    std::int32_t fieldAlignment() override { return 1; }
    float fieldX() override;
    float fieldY() override;

    // The next typed character is dropped.
    void dropNextChar() { _skip_char = 1; }

    Event<TextInput> activate{"activate"};
    Event<TextInput> deactivate{"deactivate"};
    Event<TextInput> limit_error{"limit error"};
    Pooled<TTextField> _textField;
    std::string _text;
    std::int32_t _deactivate_enabled = 1;
    std::int32_t _editable = 1;
    TSprite* _bgnd = nullptr;
    TSprite* _back_n = nullptr;
    TSprite* _back_o = nullptr;
    TSprite* _back_a = nullptr;
    std::int32_t _lim_width = 0;
    std::size_t _lim_bytes = 0;
    TSprite* _frame = nullptr;
    TSprite* _frame_n = nullptr;
    TSprite* _frame_o = nullptr;
    TSprite* _frame_a = nullptr;
    Binding _eh_char;
    Binding _eh_key;
    Binding _eh_check;
    Binding _eh_mousedn;
    Filter _filter = &TextInput::_apply_filter_any;
    Insertion _mp_add_char = &TextInput::_add_char_by_bgnd;
    Insertion _mp_add_string = &TextInput::_add_string_by_bgnd;
    std::int32_t _text_align = 0;
    Pooled<TSprite> _cursor;
    BTween* _cur_tween = nullptr;
    std::int32_t _cursor_loc = 0;
    std::int32_t _focused = 0;
    std::int32_t _is_over = 0;
    // The whole text is selected; `_sel_mark` shows it (a one-pixel image
    // stretched over the text).
    std::int32_t _selected = 0;
    Pooled<TSprite> _sel_mark;
    std::unique_ptr<platform::Image> _sel_image;

private:
    // Set to drop the next typed character.
    std::int32_t _skip_char = 0;
    // The width insertions must stay under; false when there is none.
    bool insertLimit(bool by_width_limit, std::int32_t& limit) const;
    void insertChar(std::string_view c, bool by_width_limit);
    void insertString(std::string_view s, bool by_width_limit);
    // Most characters worth looking at for one insertion.
    std::size_t inputCap(bool by_width_limit) const;
    // Within the width `limit` and the byte limit.
    bool fits(const std::string& text, std::int32_t limit) const;
    std::int32_t cursorWidth() const;
    std::int32_t length() const;
    // Places the text by the alignment, then the selection mark and the
    // cursor.
    void placeText();
    void placeSelection();
    // Drops a selected text before new text goes in; false when nothing was
    // selected.
    bool removeSelected();
    // Shows the background and frame of the current look.
    void showLook();
    bool isPointIn(float x, float y);
    void freeLooks(TSprite*& normal, TSprite*& over, TSprite*& active, TSprite*& shown);
};

using PoolOfTextInput = Pool<TextInput>;
