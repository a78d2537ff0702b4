// Rendering text descriptions into images, on one line and in a box.
#include "widgets/text/BMTextDef.h"
#include "framework/display/BitmapData.h"
#include "framework/display/TBitmap.h"
#include "framework/display/TSprite.h"
#include "framework/resources/PoolOfTImage.h"
#include "tests/widgets/text/TextTestFont.h"
#include "widgets/text/RectAlign.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using text_test::TestFont;

// One row of a rendered text: '.' for a transparent pixel, otherwise the
// character whose glyph colour the pixel has.
std::string row(const platform::Pixmap& pixels, int y) {
    // Builds one character per pixel of row y, so a rendered line can be compared with a string
    // such as "aaaaa.bbbbb".
    std::string out;
    for (int x = 0; x < pixels.width(); ++x) {
        const std::uint32_t pixel = pixels.readPixel(x, y);
        // A zero alpha byte means nothing was drawn there; otherwise the colour's low byte is read
        // as the character, so the test font's glyph colours must carry their character in that
        // byte.
        out += (pixel >> 24) == 0 ? '.' : static_cast<char>(pixel & 0xFF);
    }
    return out;
}

// The rows at the top of every 10 px line.
std::vector<std::string> lineRows(platform::Image* image) {
    std::vector<std::string> rows;
    // A null image gives no rows, so the comparison fails without dereferencing it, as with the
    // unchecked narrow image below.
    if (!image) return rows;
    const platform::Pixmap pixels = image->framePixmap(0);
    for (int y = 0; y < pixels.height(); y += 10)
        rows.push_back(row(pixels, y));
    return rows;
}

class BMTextDefTest : public ::testing::Test {
protected:
    // Every image the test rendered goes back to PoolOfTImage rather than being deleted.
    void TearDown() override {
        for (platform::Image* image : images)
            PoolOfTImage::instance().push(image);
    }
    platform::Image* keep(platform::Image* image) {
        // Null results are not kept, so the pool is never handed a null; the argument is returned
        // so calls can be wrapped in place.
        if (image) images.push_back(image);
        return image;
    }

    std::unique_ptr<TestFont> font = TestFont::make();
    std::vector<platform::Image*> images;
};

TEST_F(BMTextDefTest, BoxLayoutRendersEveryWordWhereTheLayoutPutsIt) {
    auto def = BMTextDef::create(font.get());
    // A 30 px wide box, the width every image below gets. With the test font a glyph is 5 px and
    // advances 6, and a space puts the next word 5 px on, so "aa bb" is 27 px and "aa bb cc" (43
    // px) must wrap before "cc".
    def->SetTextBox(30, 100, 0, 0.25f);
    struct Case {
        std::int32_t align;
        const char* text;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {1, "aa bb cc", {"aaaaa.aaaaa.....bbbbb.bbbbb...", "ccccc.ccccc..................."}},
        {2, "aa bb cc", {"...aaaaa.aaaaa.....bbbbb.bbbbb", "...................ccccc.ccccc"}},
        {0, "aa bb cc", {".aaaaa.aaaaa.....bbbbb.bbbbb..", ".........ccccc.ccccc.........."}},
        // Justified: the last word of a stretched line ends at the edge.
        {3, "aa bb cc", {"aaaaa.aaaaa........bbbbb.bbbbb", "ccccc.ccccc..................."}},
        // Two line feeds: an empty line between the paragraphs.
        {1,
         "aa\n\nbb",
         {"aaaaa.aaaaa...................", "..............................",
          "bbbbb.bbbbb..................."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.align) + " " + c.text);
        // As the rows show, 1 flushes left, 2 flushes right (the 27 px line shifts by 3), 0
        // centres (3 spare px leave 1 on the left, and the 11 px "cc" starts at 9), and 3 widens
        // the first line's gap but leaves the last line flush left.
        def->align = c.align;
        platform::Image* image = keep(def->GetImage(c.text));
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->width(), 30);
        // Each laid-out line adds 10 px, the empty one included.
        EXPECT_EQ(image->height(), 10 * static_cast<int>(c.rows.size()));
        EXPECT_EQ(lineRows(image), c.rows);
    }
}

TEST_F(BMTextDefTest, TextThatFitsIsRenderedAsOnOneLine) {
    auto def = BMTextDef::create(font.get());
    // A 300 px box holds "ab Cd" on one line, so the boxed render must match the font's own
    // single-line render.
    def->SetTextBox(300, 100, 20, 0.25f);
    def->align = 0;
    platform::Image* boxed = keep(def->GetImage("ab Cd"));
    platform::Image* single = keep(font->TextToImage("ab Cd", -1));
    ASSERT_NE(boxed, nullptr);
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(boxed->width(), single->width());
    EXPECT_EQ(boxed->height(), single->height());
    // The raw top-left pixels are compared too, since lineRows turns every transparent colour into
    // the same '.'.
    EXPECT_EQ(boxed->framePixmap(0).readPixel(0, 0), single->framePixmap(0).readPixel(0, 0));
    EXPECT_EQ(lineRows(boxed), lineRows(single));

    // A narrow box puts every word on its own line.
    def->boxW = 4;
    // The image is 17 px wide, the width of "cde", though the box is 4 px; centred in it, "ab" (11
    // px) starts at 3 and "f" (5 px) at 6.
    platform::Image* narrow = keep(def->GetImage("ab cde f"));
    EXPECT_EQ(lineRows(narrow), (std::vector<std::string>{"...aaaaa.bbbbb...", "ccccc.ddddd.eeeee",
                                                          "......fffff......"}));
}

TEST_F(BMTextDefTest, NothingToShowAndTheImageAnchor) {
    auto def = BMTextDef::create(font.get());
    // Empty text, a box under one pixel wide and a missing font each give no image at all.
    EXPECT_EQ(def->GetImage(""), nullptr);
    def->SetTextBox(0.5f, 10, 0, 0.25f);
    EXPECT_EQ(def->GetImage("ab"), nullptr);
    auto no_font = BMTextDef::create(nullptr);
    EXPECT_EQ(no_font->GetImage("ab"), nullptr);

    // One line, 11 x 8, anchored at its bottom middle in whole pixels.
    def->multiline = 0;
    def->nalign = RectAlign::BOTTOM_MID;
    platform::Image* image = keep(def->GetImage("ab"));
    ASSERT_NE(image, nullptr);
    // The bottom middle of 11 x 8 is (5.5, 8); the half pixel is dropped.
    EXPECT_EQ(image->handleX(), 5);
    EXPECT_EQ(image->handleY(), 8);
}

TEST_F(BMTextDefTest, CopyKeepsLookAndPlaceOnly) {
    auto def = BMTextDef::create(font.get(), 0x123456, 0.5f);
    def->blend = 4;
    def->px = 7;
    def->py = -1;
    def->SetTextBox(80, 40, 5, 0.5f);
    def->align = 3;
    def->nalign = 0;
    def->flags = 2;
    // The copy keeps font, colour, alpha, blend and offset; box, wrapping, alignment, anchor and
    // flags come back with the values checked below, not the 80 x 40 box, align 3, anchor 0 and
    // flags 2 set here.
    auto copy = def->Copy(0);
    auto* bm = dynamic_cast<BMTextDef*>(copy.get());
    ASSERT_NE(bm, nullptr);
    EXPECT_EQ(bm->font, font.get());
    EXPECT_EQ(bm->color, 0x123456);
    EXPECT_EQ(bm->alpha, 0.5f);
    EXPECT_EQ(bm->blend, 4);
    EXPECT_EQ(bm->px, 7);
    EXPECT_EQ(bm->py, -1);
    EXPECT_EQ(bm->multiline, 0);
    EXPECT_EQ(bm->wordWrap, 0);
    EXPECT_EQ(bm->boxW, 300);
    EXPECT_EQ(bm->boxH, 100);
    EXPECT_EQ(bm->paragraph_indent, 20);
    EXPECT_EQ(bm->space_compression_ratio, 0.25f);
    EXPECT_EQ(bm->align, 0);
    EXPECT_EQ(bm->nalign, -1);
    EXPECT_EQ(bm->flags, -1);

    TextDef base;
    EXPECT_EQ(base.GetImage("x"), nullptr);
    EXPECT_EQ(base.Copy(0), nullptr);
}

TEST_F(BMTextDefTest, MakeBitmapPlacesAndTintsTheText) {
    auto def = BMTextDef::create(font.get(), 0xFF8000, 0.75f);
    def->px = 40;
    def->py = 20;
    TSprite* holder = TSprite::create();

    // Without an anchor the bitmap sits at (px, py), and its image's x handle is 0.
    TBitmap* plain = def->MakeBitmap("ab", holder);
    EXPECT_EQ(plain->parent, holder);
    EXPECT_EQ(plain->_x, 40);
    EXPECT_EQ(plain->_y, 20);
    // 0xFF8000 splits into red 255, green 128 and blue 0.
    EXPECT_EQ(plain->_r, 255);
    EXPECT_EQ(plain->_g, 128);
    EXPECT_EQ(plain->_b, 0);
    EXPECT_EQ(plain->_alpha, 0.75f);
    ASSERT_NE(plain->_img, nullptr);
    EXPECT_EQ(plain->_img->width(), 11);
    EXPECT_EQ(plain->_img->handleX(), 0);

    // With an anchor, the bitmap's corner goes where the anchor lands.
    def->nalign = RectAlign::BOTTOM_RIGHT;
    TBitmap* anchored = def->MakeBitmap("ab", nullptr);
    EXPECT_EQ(anchored->parent, nullptr);
    // BOTTOM_RIGHT puts the 11 x 8 image's far corner on (40, 20), so its top-left is at 40 - 11 =
    // 29 and 20 - 8 = 12.
    EXPECT_EQ(anchored->_x, 29);
    EXPECT_EQ(anchored->_y, 12);
    EXPECT_EQ(anchored->_img->pixel(0, 0, 0), TestFont::colorOf('a'));

    // Empty text yields a bitmap with no image that is still placed at px.
    TBitmap* empty = def->MakeBitmap("", holder);
    EXPECT_EQ(empty->_img, nullptr);
    EXPECT_EQ(empty->_x, 40);

    // anchored has no parent, so it is freed on its own, apart from holder.
    anchored->free();
    holder->free();
}

} // namespace
