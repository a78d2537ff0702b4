#include "platform/Embedded.h"
#include "platform/Files.h"
#include "platform/Pixmap.h"

#include <gtest/gtest.h>

#include <vector>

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
    // Cut in the middle of its pixel data, after a whole header.
    std::vector<std::uint8_t> halfJpeg = *readFileBytes("incbin::assets/images/bgn/bgn_0.jpg");
    halfJpeg.resize(halfJpeg.size() / 2);
    error.clear();
    EXPECT_TRUE(decodeImage(halfJpeg, "half", &error).empty());
    EXPECT_EQ(error, "truncated JPEG");
}

// Shipped pictures are decoded only when first shown, so every one is
// checked here: whole, and as large as its header says.
TEST(Decode, EveryShippedImageDecodesToItsHeaderSize) {
    int checked = 0;
    for (const std::string& path : listEmbedded("assets")) {
        if (!path.ends_with(".png") && !path.ends_with(".jpg")) continue;
        SCOPED_TRACE(path);
        const std::span<const std::uint8_t> bytes = findEmbedded(path);
        int width = 0, height = 0;
        std::string error;
        ASSERT_TRUE(decodeImageSize(bytes, path, width, height, &error)) << error;
        const Pixmap pixels = decodeImage(bytes, path, &error);
        EXPECT_TRUE(error.empty()) << error;
        EXPECT_EQ(pixels.width(), width);
        EXPECT_EQ(pixels.height(), height);
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST(Decode, EmbeddedIconLoads) {
    Pixmap icon = loadPixmap("incbin::assets/icon/brinemoss.png");
    EXPECT_EQ(icon.width(), 64);
    EXPECT_EQ(icon.height(), 64);
}

namespace {

void putLittleEndian(std::vector<std::uint8_t>& bytes, std::int64_t value, int count) {
    for (int i = 0; i < count; ++i)
        bytes.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
}

// A 24-bit BMP of one colour, `height` negative for top-down rows;
// `coreHeader` writes the old 12-byte info header with 16-bit sizes.
std::vector<std::uint8_t> bmp(int width, int height, std::uint32_t rgb, bool coreHeader = false) {
    const int infoSize = coreHeader ? 12 : 40;
    const int rowSize = (width * 3 + 3) / 4 * 4;
    const int rows = height < 0 ? -height : height;
    std::vector<std::uint8_t> bytes = {'B', 'M'};
    putLittleEndian(bytes, 14 + infoSize + rowSize * rows, 4);
    putLittleEndian(bytes, 0, 4);
    putLittleEndian(bytes, 14 + infoSize, 4);
    putLittleEndian(bytes, infoSize, 4);
    if (coreHeader) {
        putLittleEndian(bytes, width, 2);
        putLittleEndian(bytes, height, 2);
        putLittleEndian(bytes, 1, 2);
        putLittleEndian(bytes, 24, 2);
    } else {
        putLittleEndian(bytes, width, 4);
        putLittleEndian(bytes, height, 4);
        putLittleEndian(bytes, 1, 2);
        putLittleEndian(bytes, 24, 2);
        for (int field = 0; field < 6; ++field) // no compression, sizes and colours unset
            putLittleEndian(bytes, 0, 4);
    }
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < width; ++x)
            putLittleEndian(bytes, rgb, 3); // stored blue, green, red
        for (int pad = width * 3; pad < rowSize; ++pad)
            bytes.push_back(0);
    }
    return bytes;
}

} // namespace

// The header alone gives the size the decoder gives, without decoding.
TEST(Decode, SizeFromTheHeaderMatchesTheDecodedImage) {
    Pixmap png(5, 3);
    png.fill(0xFF336699);
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        int width, height;
    };
    const Case cases[] = {
        {"png", encodePng(png), 5, 3},
        {"jpeg", *readFileBytes(fixture("solid.jpg")), 8, 8},
        {"bmp", bmp(3, 2, 0x336699), 3, 2},
        {"top-down bmp", bmp(3, -2, 0x336699), 3, 2},
        {"old bmp header", bmp(3, 2, 0x336699, true), 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::int64_t decoded = imagesDecoded();
        int width = 0, height = 0;
        std::string error;
        ASSERT_TRUE(decodeImageSize(c.bytes, c.name, width, height, &error)) << error;
        EXPECT_EQ(imagesDecoded(), decoded);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        Pixmap pixels = decodeImage(c.bytes, c.name, &error);
        EXPECT_EQ(imagesDecoded(), decoded + 1);
        EXPECT_EQ(pixels.width(), c.width);
        EXPECT_EQ(pixels.height(), c.height);
    }
    Pixmap bottomUp = decodeImage(bmp(3, 2, 0x336699), "bmp");
    EXPECT_EQ(bottomUp.readPixel(2, 1), 0xFF336699u);
}

TEST(Decode, AnUnreadableHeaderHasNoSize) {
    const std::vector<std::uint8_t> shortBmp = {'B', 'M', 0, 0, 0, 0};
    std::vector<std::uint8_t> emptyBmp = bmp(0, 2, 0);
    for (const auto& [name, bytes] : {std::pair{"garbage", *readFileBytes(fixture("garbage.png"))},
                                      std::pair{"bmp without an info header", shortBmp},
                                      std::pair{"bmp without pixels", emptyBmp}}) {
        SCOPED_TRACE(name);
        int width = -1, height = -1;
        std::string error;
        EXPECT_FALSE(decodeImageSize(bytes, name, width, height, &error));
        EXPECT_FALSE(error.empty());
    }
}
