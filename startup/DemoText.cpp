// The text check scene: paragraphs laid out in boxes with each of the four
// alignments in several fonts (rendered images and a live glyph field), and
// a text input that has the focus from the start. A line under the input
// repeats what it holds, and the scene prints it when the program ends, so
// a scripted run shows what was typed.
#include "framework/display/Node.h"
#include "framework/display/TBitmap.h"
#include "framework/display/TSprite.h"
#include "framework/input/AppMouse.h"
#include "framework/resources/BitmapFont.h"
#include "framework/resources/TRes.h"
#include "framework/shell/APP.h"
#include "platform/Graphics.h"
#include "platform/System.h"
#include "startup/Demo.h"
#include "startup/DemoImages.h"
#include "widgets/text/BMTextDef.h"
#include "widgets/text/RectAlign.h"
#include "widgets/text/TTextField.h"
#include "widgets/text/TextInput.h"

#include <string>

namespace {

// Width of every text box. The left column starts at -BOX_W - 20 = -480 and the right column at
// 20, which leaves 40 px between them across x = 0.
constexpr float BOX_W = 460;

constexpr const char* LEFT_TEXT =
    "Deep in the thicket the fairies keep their picture puzzles. Each row and each column "
    "tells how long its runs of filled cells are: read the numbers, fill the cells, and a "
    "small picture appears.";
// The \n forces a line break inside a centred paragraph.
constexpr const char* CENTRE_TEXT = "Five lanterns light the way.\nEvery wrong cell puts one "
                                    "out; the sixth mistake ends the level.";
// The Cyrillic words need the font to supply non-Latin glyphs.
constexpr const char* RIGHT_TEXT = "Right-aligned lines keep their ragged edge on the left. "
                                   "Привет, лесные феи! Stars wait for a clean solve.";
// \n\n is what splits this text into two paragraphs.
constexpr const char* JUSTIFIED_TEXT =
    "Justified lines stretch to both edges of the box, except the last line of a paragraph, "
    "which keeps its natural spacing.\n\nThe empty line above separates two paragraphs; each "
    "of them starts with an indent. These glyphs are live sprites.";

// Still returns null when the key is missing, after printing a line that names it, so callers go
// on with a null font.
BitmapFont* font(const char* key) {
    BitmapFont* found = TRes::instance().font(key);
    if (!found) platform::printLine(std::string("text demo: no font \"") + key + "\"");
    return found;
}

class TextDemo : public ObjectFree {
public:
    void build() {
        platform::setClearColor(22, 30, 44);
        TRes& res = TRes::instance();
        // Fonts and images must be loaded before any font() or res.image lookup below.
        res.LoadFonts();
        res.LoadImages("images/");
        screen = Node::create(APP::root, APP::layer, 1);

        title();
        // Paired with the captions, the align numbers read 1 for left, 0 for centre, 2 for right
        // and 3 for the live field.
        const float left = -BOX_W - 20, right = 20;
        paragraph(left, -290, "left, dlg_20, indent 20", "dlg_20", 1, LEFT_TEXT, 0xF0E8D0);
        paragraph(right, -290, "centre, dlg_22", "dlg_22", 0, CENTRE_TEXT, 0xFFE9A0);
        paragraph(left, -90, "right, dlg_24", "dlg_24", 2, RIGHT_TEXT, 0xC8E6FF);
        liveParagraph(right, -90);
        nameInput(0, 250);
        // The echo line is rebuilt on every screen update, and the input's contents are printed
        // once on APP::exit.
        screen->update->bind<&TextDemo::onUpdate>(this);
        APP::exit->bind<&TextDemo::onExit>(this);
    }

    void title() {
        auto def = BMTextDef::create(font("caption_44"), 0xFFD060);
        def->nalign = RectAlign::TOP_MID;
        // With TOP_MID alignment, the title hangs from y = -372.
        def->py = -372;
        def->MakeBitmap("Text and text input", screen);
    }

    void caption(float x, float y, const std::string& text) {
        auto def = BMTextDef::create(font("solid-shadow-16"), 0x9FB4C8);
        def->px = x;
        def->py = y;
        // Passing screen adds the caption directly. paragraph instead passes nullptr and adds its
        // bitmap itself.
        def->MakeBitmap(text, screen);
    }

    // A frame showing the box the text is laid out in.
    void boxOutline(float x, float y, float h) {
        TSprite* box = TSprite::create(demo_images::roundedBox(
            static_cast<int>(BOX_W) + 12, static_cast<int>(h) + 12, 6, 0x30FFFFFF, 0x50FFFFFF, 1));
        // The image's handle is in the middle, so centring it on (x + BOX_W/2, y + h/2) makes (x,
        // y) the text's top-left. The extra 12 px leave 6 px on each side; for h = 100 the frame
        // is 472×112.
        box->pos(x + BOX_W * 0.5f, y + h * 0.5f);
        screen->addChild(box);
    }

    void paragraph(float x, float y, const std::string& label, const char* key, std::int32_t align,
                   const char* text, std::int32_t color) {
        // Each caption sits 24 px above its box.
        caption(x, y - 24, label);
        auto def = BMTextDef::create(font(key), color);
        def->SetTextBox(BOX_W, 160, 20, 0.25f);
        def->align = align;
        def->px = x;
        def->py = y;
        // The bitmap is not attached yet; its height sizes the outline first. It is added
        // afterwards, so it comes after the outline among the screen's children.
        TBitmap* bitmap = def->MakeBitmap(text, nullptr);
        boxOutline(x, y, static_cast<float>(bitmap->height()));
        screen->addChild(bitmap);
    }

    void liveParagraph(float x, float y) {
        caption(x, y - 24, "justified, dlg_20, live glyphs (TTextField)");
        TTextField* field = TTextField::create(font("dlg_20"), "", 1);
        field->_text_align = 3;
        field->_paragraph_indent = 25;
        // The fixed width is set before the text is assigned.
        field->setFixedWidth(static_cast<std::int32_t>(BOX_W));
        field->text(JUSTIFIED_TEXT);
        field->SetColor(210, 255, 210);
        field->pos(x, y);
        // The height is read after the text is set, so it covers the wrapped lines.
        boxOutline(x, y, static_cast<float>(field->height()));
        screen->addChild(field);
    }

    void nameInput(float x, float y) {
        TRes& res = TRes::instance();
        caption(x - 160, y - 56, "text input (any characters; click it, type, Ctrl+V pastes)");
        input = TextInput::create(font("dlg_22"), screen, nullptr, 1);
        // The registry's images have their handle in the middle, so the
        // input's background is centred on its position.
        input->pos(x, y);
        // Both looks are optional. With the image missing, the input keeps whatever it has by
        // default.
        if (platform::Image* backs = res.image("input-back")) {
            TSprite* looks[3];
            for (int i = 0; i < 3; ++i)
                looks[i] = TSprite::create(backs)->frame(i);
            input->set_backs(looks[0], looks[1], looks[2]);
        }
        if (platform::Image* frames = res.image("input-frame")) {
            TSprite* looks[3];
            for (int i = 0; i < 3; ++i)
                looks[i] = TSprite::create(frames)->frame(i);
            input->set_frames(looks[0], looks[1], looks[2]);
        }
        input->set_cursor(TextInput::defaultCursor());
        // Text stays clear of the frame's rim: 10 px inside either edge.
        input->SetWidthLimit(300);
        input->TextColor_(0xFFF4D8);
        input->set_align(0);
        input->SetText("Player");
        // Gives the input the focus from the start.
        input->setFocus();

        echo = TTextField::create(font("solid-shadow-16"), "");
        echo->set_align(0);
        // The echo line sits 36 px below the input.
        echo->pos(x, y + 36);
        echo->colorFromInt(0x9FB4C8);
        screen->addChild(echo);
    }

    std::int32_t onUpdate() {
        const std::string state = input->focused() ? "focused" : "not focused";
        // Produces for example: holds "Ann", cursor at 3, focused.
        echo->text("holds \"" + input->text() + "\", cursor at " +
                   std::to_string(input->_cursor_loc) + ", " + state);
        return 0;
    }

    std::int32_t onExit() {
        platform::printLine("text demo: the input holds \"" + input->text() + "\"");
        return 0;
    }

    Node* screen = nullptr;
    TextInput* input = nullptr;
    TTextField* echo = nullptr;
};

} // namespace

bool startTextDemo(const std::vector<std::string>&) {
    // Allocated once and never deleted; each call runs build again on the same object.
    static auto* demo = new TextDemo(); // lives for the whole run
    demo->build();
    return true;
}
