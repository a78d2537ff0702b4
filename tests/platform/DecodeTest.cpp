#include "platform/Files.h"
#include "platform/Pixmap.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {
std::string fixture(const std::string& name) {
    return std::string(TT2_TEST_DATA) + "/images/" + name;
}
} // namespace

TEST(Decode, PngRoundTripKeepsEveryChannel) {
    Pixmap p(3, 2);
    p.writePixel(0, 0, 0x80FF0000);
    p.writePixel(2, 1, 0x0000FF00);
    p.writePixel(1, 1, 0xFF123456);
    std::string error;
    Pixmap back = decodeImage(encodePng(p), "round trip", &error);
    ASSERT_FALSE(back.empty()) << error;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(back.readPixel(x, y), p.readPixel(x, y));
}

TEST(Decode, PaletteAndGreyExpandToRgba) {
    Pixmap palette = loadPixmap(fixture("palette.png"));
    ASSERT_EQ(palette.width(), 4);
    EXPECT_EQ(palette.format(), PixelFormat::Rgba8888);
    EXPECT_EQ(palette.readPixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(palette.readPixel(1, 0), 0xFF00FF00u);
    Pixmap grey = loadPixmap(fixture("grey.png"));
    ASSERT_EQ(grey.width(), 3);
    EXPECT_EQ(grey.readPixel(2, 2), 0xFF808080u);
}

TEST(Decode, Jpeg) {
    Pixmap jpeg = loadPixmap(fixture("solid.jpg"));
    ASSERT_EQ(jpeg.width(), 8);
    std::uint32_t px = jpeg.readPixel(4, 4);
    EXPECT_NEAR(static_cast<int>((px >> 16) & 255), 0x33, 3);
    EXPECT_NEAR(static_cast<int>((px >> 8) & 255), 0x66, 3);
    EXPECT_NEAR(static_cast<int>(px & 255), 0xCC, 3);
    EXPECT_EQ(px >> 24, 255u);
}

TEST(Decode, BadFilesGiveAnEmptyResultAndAReason) {
    for (const char* name : {"truncated.png", "truncated.jpg", "garbage.png", "missing.png"}) {
        std::string error;
        Pixmap p = loadPixmap(fixture(name), &error);
        EXPECT_TRUE(p.empty()) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
    std::string error;
    EXPECT_TRUE(decodeImage({}, "nothing", &error).empty());
    const std::uint8_t signature_only[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(decodeImage(signature_only, "signature", &error).empty());
}

TEST(Decode, EmbeddedIconLoads) {
    Pixmap icon = loadPixmap("incbin::assets/icon/brinemoss.png");
    EXPECT_EQ(icon.width(), 64);
    EXPECT_EQ(icon.height(), 64);
}
