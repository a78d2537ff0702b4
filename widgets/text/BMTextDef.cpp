/*
 * Turns text into an image with a bitmap font. GetImage takes the one-line renderer, or renderBox
 * when multiline is set, and then puts the image's handle on the nalign anchor. renderBox hands
 * text that fits on one line to the one-line path; any other text is laid out with TextBoxLayout,
 * and each word is painted onto an RGBA canvas, one line per _dy step. MakeBitmap builds a TBitmap
 * from the image's first frame, gives the image back to its pool, then positions, tints and adds
 * the bitmap.
 */
#include "widgets/text/BMTextDef.h"

#include "framework/display/BitmapData.h"
#include "framework/display/DisplayObjectContainer.h"
#include "framework/display/TBitmap.h"
#include "framework/pools/Rectangle.h"
#include "framework/resources/BitmapFont.h"
#include "framework/resources/PoolOfTImage.h"
#include "framework/resources/Utf8.h"
#include "widgets/text/RectAlign.h"
#include "widgets/text/TextBoxLayout.h"

namespace {

// Composites a word's glyphs with their top-left corner at (x, y), as the
// one-line renderer does.
void paintWord(const BitmapFont& font, platform::Pixmap& canvas, std::string_view word,
               std::int32_t x, std::int32_t y) {
    const platform::Pixmap& sheet = font._img->sheet();
    Utf8Reader reader(word);
    char32_t code;
    while (reader.next(code)) {
        // Glyphs without a rectangle or with no width are skipped and do not move x.
        const IntRect* rect = font.RectOfChar(static_cast<std::int32_t>(code));
        if (!rect || rect->_w <= 0) continue;
        BitmapFont::paintRect(canvas, sheet, rect->_x, rect->_y, rect->_w, rect->_h, x, y);
        // The advance is the glyph width plus the font's _dx, truncated at each glyph: x 10, width
        // 7 and _dx 1.5 give 18.
        x = static_cast<std::int32_t>(static_cast<float>(x) + static_cast<float>(rect->_w) +
                                      font._dx);
    }
}

} // namespace

std::unique_ptr<BMTextDef> BMTextDef::create(BitmapFont* font, std::int32_t color, float alpha) {
    auto def = std::make_unique<BMTextDef>();
    def->font = font;
    def->color = color;
    def->alpha = alpha;
    return def;
}

std::unique_ptr<TextDef> BMTextDef::Copy(std::int32_t) const {
    auto copy = create(font, color, alpha);
    copy->blend = blend;
    copy->px = px;
    copy->py = py;
    return copy;
}

BMTextDef* BMTextDef::SetTextBox(float w, float h, std::int32_t indent, float ratio) {
    multiline = 1;
    wordWrap = 1;
    boxW = w;
    boxH = h;
    paragraph_indent = indent;
    space_compression_ratio = ratio;
    return this;
}

platform::Image* BMTextDef::GetImage(std::string_view text) {
    if (!font || !font->_img) return nullptr;
    platform::Image* image = multiline ? renderBox(text) : font->TextToImage(text, flags);
    return RectAlign::AlignImage(nalign, image, 1);
}

platform::Image* BMTextDef::renderBox(std::string_view text) {
    const auto width = static_cast<std::int32_t>(boxW);
    // Empty text, or a box less than 1 pixel wide, gives no image.
    if (text.empty() || width < 1) return nullptr;
    if (text.find('\n') == std::string_view::npos) {
        std::int32_t w = 0, h = 0;
        font->TextBounds(text, w, h);
        // Text that fits on one line goes through the one-line renderer, so it looks exactly as
        // without multiline; text with line feeds is always laid out.
        if (w <= width) return font->TextToImage(text, flags);
    }
    const TextBoxLayout layout =
        TextBoxLayout::make(*font, text, width, align, paragraph_indent, space_compression_ratio);
    const auto height =
        static_cast<std::int32_t>(static_cast<float>(layout.lines.size()) * font->_dy);
    if (layout.width < 1 || height < 1) return nullptr;
    platform::Pixmap canvas(layout.width, height, platform::PixelFormat::Rgba8888);
    // Cleared to 0 so that the space between glyphs stays blank.
    canvas.fill(0);
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const TextBoxLine& line = layout.lines[i];
        const auto y = static_cast<std::int32_t>(static_cast<float>(i) * font->_dy);
        for (std::int32_t k = 0; k < line.count; ++k) {
            const std::int32_t word = line.first + k;
            // line.first and line.count select this line's words, and layout.xs holds each word's
            // x.
            paintWord(*font, canvas, layout.words[word], layout.xs[word], y);
        }
    }
    return PoolOfTImage::instance().pop(std::move(canvas), flags);
}

TBitmap* BMTextDef::MakeBitmap(std::string_view text, DisplayObjectContainer* container) {
    TBitmap* bitmap = TBitmap::create();
    if (platform::Image* image = GetImage(text)) {
        const float w = static_cast<float>(image->width()), h = static_cast<float>(image->height());
        bitmap->setBitmapData(BitmapData::create(image->framePixmap(0)));
        if (bitmap->_bmd) bitmap->_img = bitmap->_bmd->image(image->flags());
        // The pooled image is given back once the bitmap data has been made from its first frame.
        PoolOfTImage::instance().push(image);
        if (nalign == RectAlign::NONE) {
            bitmap->pos(px, py);
        } else {
            Rectangle* rect =
                RectAlign::AlignRect(nalign, Rectangle::Create(0, 0, w, h), 1, px, py);
            bitmap->pos(rect->x, rect->y);
            rect->free();
        }
    } else {
        // With no image, an empty bitmap is still placed, tinted and added.
        bitmap->pos(px, py);
    }
    bitmap->colorFromInt(color);
    bitmap->setAlpha(alpha);
    bitmap->blend(blend);
    if (container) container->addChild(bitmap);
    return bitmap;
}
