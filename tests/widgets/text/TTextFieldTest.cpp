// Live text fields: glyph sprites laid out on one line or in a box.
#include "widgets/text/TTextField.h"
#include "tests/display/DisplayFixture.h"
#include "tests/widgets/text/TextTestFont.h"
#include "widgets/text/TGlyph.h"
#include "widgets/text/TextBoxLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using text_test::TestFont;

// Top-left corners of the glyph sprites, in child order.
std::vector<std::pair<int, int>> glyphCorners(TTextField* field) {
    // Each corner is the sprite's position minus its pivot, so it does not depend on where a glyph
    // keeps its pivot.
    std::vector<std::pair<int, int>> corners;
    for (std::int32_t i = 0; i < field->numChildren(); ++i) {
        auto* glyph = dynamic_cast<TGlyph*>(field->getChildAt(i));
        // A child that is not a TGlyph fails the test and is skipped.
        EXPECT_NE(glyph, nullptr);
        if (!glyph) continue;
        corners.emplace_back(static_cast<int>(glyph->_x - glyph->_pivot_x),
                             static_cast<int>(glyph->_y - glyph->_pivot_y));
    }
    return corners;
}

class TTextFieldTest : public DisplayFixture {
protected:
    std::unique_ptr<TestFont> font = TestFont::make();
};

TEST_F(TTextFieldTest, OneLineSitsOnTheOriginByAlignment) {
    struct Case {
        std::int32_t align, fixed_width, left;
    };
    // "ab Cd" is 29 px: a 0, b 6, space to 16, C 16, d 24.
    const Case cases[] = {{0, -1, -14}, {3, -1, -14}, {1, -1, 0}, {2, -1, -29}, {2, 40, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.align);
        TTextField* field = TTextField::create(font.get(), "");
        field->set_align(c.align);
        field->setFixedWidth(c.fixed_width);
        field->text("ab Cd");
        // The fixed width leaves the reported width at the text's 29 px.
        EXPECT_EQ(field->width(), 29);
        EXPECT_EQ(field->height(), 10);
        const std::vector<std::pair<int, int>> expected = {
            {c.left, 0}, {c.left + 6, 0}, {c.left + 16, 0}, {c.left + 24, 0}};
        EXPECT_EQ(glyphCorners(field), expected);
        field->free();
    }
}

TEST_F(TTextFieldTest, ChangesReLayOutAndGlyphsGoBackToTheirPool) {
    // Enough waiting glyphs that every count below is exact.
    PoolOfTGlyph::instance().cache(PoolOfTGlyph::instance().count() + 8);
    TTextField* field = TTextField::create(font.get(), "ab");
    EXPECT_EQ(field->get_multiline(), 0);
    EXPECT_EQ(field->numChildren(), 2);
    DisplayObject* first = field->getChildAt(0);
    // The same text again changes nothing.
    field->text("ab");
    EXPECT_EQ(field->getChildAt(0), first);

    const std::int32_t waiting = PoolOfTGlyph::instance().count();
    // Characters the font lacks take no glyph and no room.
    field->text("a?b c");
    EXPECT_EQ(field->numChildren(), 3);
    EXPECT_EQ(field->width(), 21);
    EXPECT_EQ(PoolOfTGlyph::instance().count(), waiting - 1);

    // Clearing returns all three glyphs, which leaves the pool two above where it stood with "ab".
    field->text("");
    EXPECT_EQ(field->numChildren(), 0);
    EXPECT_EQ(field->width(), 0);
    EXPECT_EQ(field->height(), 0);
    EXPECT_EQ(PoolOfTGlyph::instance().count(), waiting + 2);

    // Text set without a font waits for one.
    TTextField* later = TTextField::create(nullptr, "abc");
    EXPECT_EQ(later->numChildren(), 0);
    later->font(font.get());
    EXPECT_EQ(later->numChildren(), 3);
    // 17 px: a at 0, b at 6, and c at 12, 5 px wide.
    EXPECT_EQ(later->width(), 17);

    const std::int32_t fields = PoolOfTTextField::instance().count();
    field->free();
    later->free();
    // Both fields return to their pool, and later's three glyphs return too, so the glyph count is
    // back at waiting + 2.
    EXPECT_EQ(PoolOfTTextField::instance().count(), fields + 2);
    EXPECT_EQ(PoolOfTGlyph::instance().count(), waiting + 2);
    // A field from the pool starts with the defaults.
    TTextField* fresh = PoolOfTTextField::instance().pop();
    EXPECT_EQ(fresh->getText(), "");
    // The pool's default is multi-line, while create without a multiline argument gave 0 above.
    EXPECT_EQ(fresh->get_multiline(), 1);
    EXPECT_EQ(fresh->numChildren(), 0);
    fresh->free();
}

TEST_F(TTextFieldTest, MultiLineFollowsTheBoxLayout) {
    TTextField* field = TTextField::create(font.get(), "", 1);
    field->set_align(2);
    field->setFixedWidth(30);
    // "aa bb" is 27 px, right-aligned in 30 at 3, and "cc" wraps to the second line at 30 - 11 =
    // 19.
    field->text("aa bb cc");
    EXPECT_EQ(field->width(), 30);
    EXPECT_EQ(field->height(), 20);
    const std::vector<std::pair<int, int>> expected = {{3, 0},  {9, 0},   {19, 0},
                                                       {25, 0}, {19, 10}, {25, 10}};
    EXPECT_EQ(glyphCorners(field), expected);

    // A narrower box re-lays out the same text.
    field->setFixedWidth(12);
    // At 12 px each word needs its own line: three lines of 10 px.
    EXPECT_EQ(field->height(), 30);
    field->set_multiline(0, 0);
    // Back on one line, the same six glyphs stay, on a single 10 px row.
    EXPECT_EQ(field->height(), 10);
    EXPECT_EQ(field->numChildren(), 6);
    field->free();
}

TEST_F(TTextFieldTest, AlignmentChangesKeepTheMiddleOfTheText) {
    TTextField* field = TTextField::create(font.get(), "ab Cd");
    field->set_align(0);
    field->pos(100, 50);
    // The text's left edge is its first glyph's.
    const auto textLeft = [&] { return static_cast<float>(glyphCorners(field).front().first); };
    // At align 0 the text starts at -14, so its middle is at 100 - 14 + 14.5 = 100.5.
    const float middle = 100 + textLeft() + 14.5f;
    for (std::int32_t code : {1, 2, 0, 3, 1}) {
        field->set_align(code);
        EXPECT_FLOAT_EQ(field->_x + textLeft() + 14.5f, middle) << code;
    }
    // Ending at align 1 the text starts at the field's origin, so the field has moved to 100.5 -
    // 14.5 = 86.
    EXPECT_FLOAT_EQ(field->_x, 86);
    field->free();
}

TEST_F(TTextFieldTest, SpacingColourBlendAndDuplicates) {
    TTextField* field = TTextField::create(font.get(), "ab");
    // A spacing of 3 starts each glyph 8 px after the one before: "ab" ends at 13 and "abc" at 21;
    // the reset goes back to 6 px steps, which gives 17.
    field->spasing(3);
    EXPECT_EQ(field->width(), 13);
    field->text("abc");
    EXPECT_EQ(field->width(), 21);
    field->reset_spasing();
    EXPECT_EQ(field->width(), 17);

    field->SetColor(10, 20, 30);
    field->Blend(platform::LIGHTBLEND);
    // This spacing change re-lays out the glyphs, and the checks below show that colour and blend
    // still reach all of them.
    field->spasing(2);
    for (std::int32_t i = 0; i < field->numChildren(); ++i) {
        DisplayObject* glyph = field->getChildAt(i);
        EXPECT_EQ(glyph->_r, 10);
        EXPECT_EQ(glyph->_b, 30);
        EXPECT_EQ(glyph->_blend, platform::LIGHTBLEND);
    }

    field->pos(5, 6);
    field->setAlpha(0.5f);
    // The duplicate carries over text, position, alpha, glyph colour and layout.
    TTextField* twin = field->duplicate();
    EXPECT_EQ(twin->getText(), "abc");
    EXPECT_EQ(twin->width(), field->width());
    EXPECT_EQ(twin->numChildren(), 3);
    EXPECT_EQ(twin->_x, 5);
    EXPECT_EQ(twin->_alpha, 0.5f);
    EXPECT_EQ(twin->getChildAt(2)->_g, 20);
    EXPECT_EQ(glyphCorners(twin), glyphCorners(field));
    twin->free();
    field->free();
}

TEST_F(TTextFieldTest, GlyphsDrawAtThePenWhateverTheirPivot) {
    TTextField* field = TTextField::create(font.get(), "ab");
    field->pos(10, 5);
    stage->addChild(field);
    const platform::Pixmap screen = draw();
    // a's 5 x 8 glyph covers (10, 5) to (14, 12); x 15 is the gap, b runs from 16 to 20, and row
    // 13 lies below the text.
    EXPECT_EQ(rgb(screen, 10, 5), TestFont::colorOf('a') & 0xFFFFFF);
    EXPECT_EQ(rgb(screen, 14, 12), TestFont::colorOf('a') & 0xFFFFFF);
    EXPECT_EQ(rgb(screen, 15, 5), 0u);
    EXPECT_EQ(rgb(screen, 16, 5), TestFont::colorOf('b') & 0xFFFFFF);
    EXPECT_EQ(rgb(screen, 21, 5), 0u);
    EXPECT_EQ(rgb(screen, 10, 13), 0u);
    // The shared sheet keeps its own handle.
    EXPECT_EQ(font->_img->handleX(), 0);
    EXPECT_EQ(font->_img->handleY(), 0);

    // The box of the text answers the pointer, whatever its alignment.
    field->set_align(2);
    // Right-aligned at x 40, the 11 px text starts at 29, which is what fieldX reports.
    field->pos(40, 5);
    draw();
    EXPECT_FLOAT_EQ(field->fieldX(), 29);
    // The field's box spans 29 to 40 across and 5 to 15 down; a point just past either far edge
    // misses.
    EXPECT_EQ(field->hitTestPoint(29, 5, 1), 1);
    EXPECT_EQ(field->hitTestPoint(39.5f, 14.5f, 1), 1);
    EXPECT_EQ(field->hitTestPoint(40.5f, 5, 1), 0);
    EXPECT_EQ(field->hitTestPoint(30, 15.5f, 1), 0);
    // Glyph b covers 35 to 40, so 34.5, in the gap after a, misses it.
    EXPECT_EQ(field->getChildAt(1)->hitTestPoint(36, 6, 1), 1);
    EXPECT_EQ(field->getChildAt(1)->hitTestPoint(34.5f, 6, 1), 0);
}

// Two see-through glyphs that overlap their neighbours by 2 px, as the
// game's shadowed fonts do: "a" 6 px, red and half transparent with a
// fainter last column, "b" 6 px, green and more transparent.
class SeeThroughFont : public BitmapFont {
public:
    SeeThroughFont() {
        platform::Pixmap sheet(12, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 6; ++x) {
                sheet.writePixel(x, y, x == 5 ? 0x5AC82828u : 0xA0C82828u);
                sheet.writePixel(6 + x, y, 0x7828C85Au);
            }
        // 'a' takes the sheet's left six columns and 'b' the right six.
        setGlyphs({{'a', 0, 0, 6, 8}, {'b', 6, 0, 6, 8}});
        setSheet(std::move(sheet), 0);
        _dy = 10;
        _space_w = 4;
        _dx = -2;
    }
};

TEST_F(TTextFieldTest, OnePictureShowsWhatTheGlyphsShow) {
    struct Case {
        const char* text;
        std::int32_t multiline, box_width, align;
    };
    const Case cases[] = {
        {"ab ba", 0, -1, 1},
        {"ab ba", 0, -1, 0},
        {"ab ba abab b", 1, 24, 0},
        {"ab ba abab b", 1, 24, 2},
    };
    SeeThroughFont see_through;
    // An opaque backdrop lies under the field, so the see-through glyphs blend with a colour and
    // any difference shows.
    sprite(stage, block(64, 48, 0xFF1E3C78));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + std::string(" align ") + std::to_string(c.align));
        platform::Pixmap shown[2];
        std::int32_t children[2];
        for (std::int32_t picture : {0, 1}) {
            TTextField* field = TTextField::create(&see_through, "", c.multiline);
            // Pass 0 keeps one sprite per glyph and pass 1 draws the text as one picture;
            // everything else is set the same.
            field->drawAsOnePicture(picture);
            field->setFixedWidth(c.box_width);
            field->set_align(c.align);
            field->text(c.text);
            field->setColor(255, 200, 120);
            field->pos(30, 4);
            stage->addChild(field);
            shown[picture] = draw();
            children[picture] = field->numChildren();
            field->free();
        }
        // One picture means a single child, while per-glyph drawing has at least four glyph
        // sprites.
        EXPECT_EQ(children[1], 1);
        EXPECT_GE(children[0], 4);
        // Where glyphs overlap the two ways round differently, by a level at
        // most, and nowhere else. (Faded, the picture fades as a whole, so
        // overlaps differ more while it fades.)
        int worst = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) {
                const std::uint32_t a = shown[0].readPixel(x, y), b = shown[1].readPixel(x, y);
                // Shifts 0, 8 and 16 compare the blue, green and red bytes of the drawn screen;
                // alpha is not compared.
                for (int shift : {0, 8, 16})
                    worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                                     static_cast<int>((b >> shift) & 0xFF)));
            }
        EXPECT_LE(worst, 1);
    }
}

} // namespace
