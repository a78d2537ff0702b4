/*
 * Checks the resource registry, which files images, fonts and sounds under keys taken from their
 * file names. It reads them from a root folder or, when created without one, from the embedded
 * assets. Most tests write inputs into a temporary folder, create a registry on it, load a folder
 * or one item and look the keys up. Each load returns how many resources it took.
 */
#include "framework/resources/TRes.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "tests/resources/ResourceFiles.h"

#include <gtest/gtest.h>

#include <string>

using platform::Pixmap;

namespace {

Pixmap solid(int w, int h, std::uint32_t argb = 0xFF808080) {
    Pixmap pixmap(w, h);
    pixmap.fill(argb);
    return pixmap;
}

// Expected metrics of one shipped font: cell size in pixels, the space's advance and the spacing
// between glyphs.
struct FontFacts {
    const char* key;
    int cellWidth, cellHeight;
    float space, spacing;
};

const FontFacts SHIPPED_FONTS[] = {
    {"button_18", 24, 25, 7, -2},       {"button_20", 28, 29, 10, -4},
    {"button_22", 30, 31, 10, -4},      {"button_24", 30, 32, 9, -2},
    {"button_36", 46, 49, 14, -2},      {"caption_44", 56, 58, 15, -4},
    {"dlg_20", 28, 29, 10, -4},         {"dlg_22", 30, 31, 10, -4},
    {"dlg_24", 30, 32, 9, -2},          {"side-c-22", 27, 31, 15, -4},
    {"side-cs-22", 27, 31, 15, -4},     {"solid-glow-16", 25, 24, 8, -4},
    {"solid-shadow-16", 21, 22, 6, -2}, {"t-7px", 10, 11, 5, 0},
};

// An empty sound, so the test loader can hand back a non-null result without decoding audio.
class FakeSound : public TSound {};

} // namespace

TEST(TRes, TheGameRegistryReadsTheEmbeddedAssets) {
    // The game's window icon is embedded only under the game's root.
    EXPECT_EQ(TRes::instance().LoadImages("icon/"), 1);
    EXPECT_NE(TRes::instance().image("brinemoss"), nullptr);
    EXPECT_EQ(&TRes::instance(), &TRes::instance());
}

TEST(TRes, LoadImagesFilesPicturesUnderTheirKeysWithTheirFrames) {
    ResourceFiles files;
    // Eight columns by two rows of 38-pixel frames; the name declares 16 frames, one per cell.
    Pixmap strip = solid(38 * 8, 38 * 2);
    strip.writePixel(38, 38, 0xFF00FF00); // top-left of frame 9: second row, second column
    files.png("images/blink@38x38x16.png", strip);
    files.png("images/sidebar.png", solid(5, 7));
    files.copy(std::string(TT2_TEST_DATA) + "/images/solid.jpg", "images/bgn/bgn_0.jpg");
    files.png("images/odd@38x38.png", solid(76, 38));
    files.text("images/broken.png", "not a picture");
    files.text("images/notes.txt", "not an image");
    files.png("images/icon.bmp", solid(2, 2));

    auto res = TRes::create(files.root());
    const std::int64_t decoded = platform::imagesDecoded();
    // Four files are taken: blink, sidebar, bgn_0 and odd. broken.png fails to load, and notes.txt
    // and icon.bmp are passed over for their extensions.
    EXPECT_EQ(res->LoadImages("images"), 4);
    // The counter is read straight after loading, before any pixel is fetched, so decoding must
    // happen later, by the time blink's pixel is read below.
    EXPECT_EQ(platform::imagesDecoded(), decoded) << "filing reads the headers only";

    platform::Image* blink = res->image("blink");
    ASSERT_NE(blink, nullptr);
    EXPECT_EQ(blink->frameCount(), 16);
    EXPECT_EQ(blink->width(), 38);
    EXPECT_EQ(blink->height(), 38);
    // Frame 9 is second row, second column, 1 * 8 + 1, whose top-left pixel is strip pixel (38,
    // 38).
    EXPECT_EQ(blink->pixel(9, 0, 0), 0xFF00FF00u);

    ASSERT_NE(res->image("sidebar"), nullptr);
    EXPECT_EQ(res->image("sidebar")->frameCount(), 1);
    EXPECT_NE(res->image("bgn_0"), nullptr) << "sub-folders are walked";
    ASSERT_NE(res->image("odd"), nullptr) << "a malformed frame size gives one frame";
    EXPECT_EQ(res->image("odd")->width(), 76);
    // Keys are case-sensitive and never keep the "@" part or the extension. Failed or skipped
    // files leave no key.
    for (const char* key : {"broken", "notes", "icon", "blink@38x38x16", "Sidebar"})
        EXPECT_EQ(res->image(key), nullptr) << key;
}

TEST(TRes, ALaterFileTakesTheKeyAndTheEarlierImageStaysValid) {
    ResourceFiles files;
    auto res = TRes::create(files.root());
    ASSERT_EQ(res->load_item({"img", files.png("a/dup.png", solid(2, 2))}), 1);
    platform::Image* first = res->image("dup");
    ASSERT_EQ(res->load_item({"img", files.png("b/dup@1x1x2.png", solid(3, 3))}), 1);
    EXPECT_NE(res->image("dup"), first);
    EXPECT_EQ(res->image("dup")->frameCount(), 2);
    // The replaced image is still readable with its own size, so the registry keeps it alive after
    // its key moves on.
    EXPECT_EQ(first->width(), 2);
    // A file that fails to load does not take the key.
    EXPECT_EQ(res->load_item({"img", files.text("c/dup.png", "broken")}), 0);
    EXPECT_EQ(res->image("dup")->frameCount(), 2);
}

TEST(TRes, LoadItemDispatchesOnTheKind) {
    ResourceFiles files;
    auto res = TRes::create(files.root());
    const std::string picture = files.png("pic.dat", solid(4, 4));
    // The file fails through loadImage for its .dat extension but loads through load_item, which
    // goes by the item kind; the key is still the name without extension.
    EXPECT_EQ(res->loadImage(picture), 0) << "the folder loader wants png or jpg";
    EXPECT_EQ(res->load_item({"img", picture}), 1) << "an item is loaded as it is named";
    EXPECT_NE(res->image("pic"), nullptr);

    EXPECT_EQ(res->load_item({"fnt", test_font::write(files, "small")}), 1);
    ASSERT_NE(res->font("small"), nullptr);
    EXPECT_NE(res->font("small")->RectOfChar('A'), nullptr);

    // No sound loader is set on this registry, so the sound item fails. A music item given a
    // picture and a missing file fail too, and file no key.
    EXPECT_EQ(res->load_item({"sfx", files.text("beep.wav", "RIFF")}), 0);
    EXPECT_EQ(res->snd("beep"), nullptr);
    EXPECT_EQ(res->load_item({"mus", picture}), 0);
    EXPECT_EQ(res->load_item({"img", files.path("missing.png")}), 0);
    EXPECT_EQ(res->image("missing"), nullptr);
}

TEST(TRes, StripsAreCutIntoSquareFrames) {
    ResourceFiles files;
    auto res = TRes::create(files.root());
    // Frames are squares with the strip's short side: 30 x 10 cuts into 30 / 10 = 3 frames 10
    // wide, and 10 x 30 into 3 frames 10 high.
    auto row = res->load_anim_img_row(files.png("row.png", solid(30, 10)), -1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->frameCount(), 3);
    EXPECT_EQ(row->width(), 10);
    auto col = res->load_anim_img_col(files.png("col.png", solid(10, 30)), -1);
    ASSERT_NE(col, nullptr);
    EXPECT_EQ(col->frameCount(), 3);
    EXPECT_EQ(col->height(), 10);
    EXPECT_EQ(res->load_anim_img_row(files.path("none.png"), -1), nullptr);
}

TEST(TRes, LoadsAllFourteenShippedFonts) {
    auto res = TRes::create();
    ASSERT_EQ(res->LoadFonts(), 14);
    for (const FontFacts& facts : SHIPPED_FONTS) {
        SCOPED_TRACE(facts.key);
        BitmapFont* font = res->font(facts.key);
        ASSERT_NE(font, nullptr);
        std::int32_t w = -1, h = -1;
        font->TextBounds("A", w, h);
        EXPECT_EQ(h, facts.cellHeight);
        EXPECT_EQ(font->getCharSpasing(), static_cast<int>(facts.spacing));
        // For dlg_22, with space 10 and spacing -4, a lone space measures 10 - (-4) = 14, while
        // the empty string below measures 4.
        EXPECT_EQ(font->TextWidth(" "), static_cast<int>(facts.space - facts.spacing));
        // Glyphs from "!" to "ÿ", fifteen to a row of the sheet: "0" opens the second.
        EXPECT_EQ(font->RectOfChar(' '), nullptr);
        EXPECT_NE(font->RectOfChar('!'), nullptr);
        EXPECT_NE(font->RectOfChar(255), nullptr);
        ASSERT_NE(font->RectOfChar('0'), nullptr);
        // The glyphs "!" to "/" are 15 codes and fill the first row, so "0" opens the second at x
        // 0, one cell height down.
        EXPECT_EQ(font->RectOfChar('0')->toString().rfind(
                      "IntRect{ x:0 y:" + std::to_string(facts.cellHeight) + " ", 0),
                  0u)
            << font->RectOfChar('0')->toString();
        // "A", "z", "0", "ë", "Ł", Cyrillic (Ё, Ї, Ж, ё) and the numero sign.
        for (std::int32_t code : {65, 122, 48, 0xEB, 0x141, 1025, 1031, 1046, 1105, 8470})
            EXPECT_NE(font->RectOfChar(code), nullptr) << code;
        EXPECT_EQ(font->RectOfChar(8482) != nullptr, std::string(facts.key) == "t-7px");
        EXPECT_EQ(font->TextWidth(""), static_cast<int>(-facts.spacing));
        EXPECT_GT(font->TextWidth("W"), 0);
    }
    EXPECT_EQ(res->font("dlg_22.png"), nullptr);
}

TEST(TRes, EverySheetInTheFontFolderBecomesAFontEvenWhenBroken) {
    ResourceFiles files;
    test_font::write(files, "fonts/small");
    files.text("fonts/stray.png", "not a picture");
    files.text("fonts/readme.txt", "fonts");
    auto res = TRes::create(files.root());
    // Both .png sheets become fonts, the unreadable one included, while readme.txt is not counted;
    // the broken font measures every text as 0.
    EXPECT_EQ(res->LoadFonts(), 2);
    EXPECT_EQ(res->fontKeys(), (std::vector<std::string>{"small", "stray"}));
    ASSERT_NE(res->font("stray"), nullptr);
    EXPECT_EQ(res->font("stray")->TextWidth("A"), 0);
}

// The copy shares the sheet image and glyph rectangles with the original by pointer, but keeps its
// own spacing.
TEST(TRes, DuplicateFontSharesGlyphsUnderASecondKey) {
    auto res = TRes::create();
    res->LoadFonts();
    EXPECT_EQ(res->DuplicateFont("no-such-font", "copy"), nullptr);
    EXPECT_EQ(res->font("copy"), nullptr);

    BitmapFont* tight = res->DuplicateFont("dlg_22", "dlg_22_tight");
    ASSERT_NE(tight, nullptr);
    EXPECT_EQ(res->font("dlg_22_tight"), tight);
    BitmapFont* original = res->font("dlg_22");
    EXPECT_EQ(tight->_img, original->_img);
    EXPECT_EQ(tight->RectOfChar(1046), original->RectOfChar(1046));
    tight->charSpacing(-6);
    EXPECT_EQ(original->getCharSpasing(), -4);
    // With two glyphs, one spacing stands between them, so -6 instead of -4 makes "AB" 2 pixels
    // narrower.
    EXPECT_EQ(tight->TextWidth("AB"), original->TextWidth("AB") - 2);
}

TEST(TRes, SoundsNeedAnAudioOutputAndALoader) {
    ResourceFiles files;
    files.text("sfx/click-04-b.wav", "RIFF");
    files.text("sfx/broken.wav", "bad");
    files.text("sfx/more/deep.wav", "RIFF");
    auto res = TRes::create(files.root());
    EXPECT_EQ(res->LoadSounds("sfx"), 0) << "no loader yet";
    EXPECT_EQ(res->snd("click-04-b"), nullptr);

    // The loader accepts only files whose whole content is "RIFF", which rejects broken.wav.
    res->setSoundLoader([](const std::string& path) -> std::unique_ptr<TSound> {
        auto bytes = platform::readFileBytes(path);
        if (!bytes || std::string(bytes->begin(), bytes->end()) != "RIFF") return nullptr;
        return std::make_unique<FakeSound>();
    });
    if (!platform::audioOpen()) {
        EXPECT_EQ(res->LoadSounds("sfx"), 0) << "no audio output";
        EXPECT_EQ(res->snd("click-04-b"), nullptr);
    }
    // The output's state before the test is kept so it can be restored at the end. Machines that
    // cannot open an output skip the rest.
    const bool wasOpen = platform::audioOpen();
    if (!platform::openAudio()) GTEST_SKIP() << "no audio output on this machine";
    EXPECT_EQ(res->LoadSounds("sfx"), 1);
    EXPECT_NE(res->snd("click-04-b"), nullptr);
    EXPECT_EQ(res->snd("broken"), nullptr) << "failed loads are skipped";
    EXPECT_EQ(res->snd("deep"), nullptr) << "sounds are read from the folder itself only";
    EXPECT_EQ(res->load_item({"sfx", files.path("sfx/more/deep.wav")}), 1);
    EXPECT_NE(res->snd("deep"), nullptr);
    // Audio is closed only if this test opened it, leaving the shared output as it was found.
    if (!wasOpen) platform::closeAudio();
}
