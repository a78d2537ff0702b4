// Images opened from files: decoded when first drawn or read, their pixels
// dropped after the upload unless read, decoded again for a new renderer.
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "tests/resources/ResourceFiles.h"

#include "tests/platform/DrawingFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Colours are ARGB with full alpha in the top byte, as readPixel returns them.
constexpr std::uint32_t RED = 0xFFFF0000, BLUE = 0xFF0000FF;

class LazyImage : public HeadlessDrawing<64, 48> {
protected:
    // A 4 x 2 picture, red with a blue pixel at (3, 1).
    std::string picture() {
        Pixmap pixmap(4, 2);
        pixmap.fill(RED);
        pixmap.writePixel(3, 1, BLUE);
        // Writes the pixmap as a PNG file through ResourceFiles and returns its path for
        // Image::open.
        return files.png("picture.png", pixmap);
    }

    // Draws the image at (x, y) on a cleared screen and reads it back.
    static Pixmap drawn(Image& image, int x = 10, int y = 10) {
        cls();
        drawImage(image, static_cast<float>(x), static_cast<float>(y));
        return readScreen();
    }

    // The picture with its top-left corner at (x, y).
    static void expectPicture(const Pixmap& screen, int x = 10, int y = 10) {
        EXPECT_EQ(screen.readPixel(x, y), RED);
        EXPECT_EQ(screen.readPixel(x + 3, y + 1), BLUE);
        // The pixel just right of the picture must be black, alpha ignored, so the image is drawn
        // at its own size.
        EXPECT_EQ(screen.readPixel(x + 4, y + 1) & 0xFFFFFF, 0u);
    }

    ResourceFiles files;
};

TEST_F(LazyImage, OpeningReadsTheSizeOnlyAndTheFirstDrawDecodesAndDropsThePixels) {
    // imagesDecoded is a running count for the whole process, so each test compares with the value
    // it read first.
    const std::int64_t before = imagesDecoded();
    auto image = Image::open(picture(), 0);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width(), 4);
    EXPECT_EQ(image->height(), 2);
    EXPECT_EQ(image->frameCount(), 1);
    // Opening reads only the header: size and frame count are known while no pixels are held and
    // nothing has been decoded.
    EXPECT_FALSE(image->holdsPixels());
    EXPECT_EQ(imagesDecoded(), before);

    expectPicture(drawn(*image));
    EXPECT_EQ(imagesDecoded(), before + 1);
    EXPECT_FALSE(image->holdsPixels()) << "the texture holds them";
    expectPicture(drawn(*image));
    EXPECT_EQ(imagesDecoded(), before + 1) << "later draws use the texture";
}

TEST_F(LazyImage, DroppedPixelsAreDecodedAgainForANewRenderer) {
    auto image = Image::open(picture(), 0);
    ASSERT_NE(image, nullptr);
    expectPicture(drawn(*image));
    const std::int64_t before = imagesDecoded();

    // Reopening graphics loses the uploaded texture, and with the pixels dropped the next draw
    // must decode the file again.
    closeGraphics();
    ASSERT_TRUE(openGraphics(64, 48, 0, 60));
    expectPicture(drawn(*image, 20, 30), 20, 30);
    EXPECT_EQ(imagesDecoded(), before + 1);
    EXPECT_FALSE(image->holdsPixels());
}

TEST_F(LazyImage, PixelsReadAreKeptAndDecodedOnce) {
    using Reader = std::function<std::uint32_t(const Image&)>;
    const std::pair<const char*, Reader> readers[] = {
        {"pixel", [](const Image& image) { return image.pixel(0, 3, 1); }},
        {"sheet", [](const Image& image) { return image.sheet().readPixel(3, 1); }},
        {"framePixmap", [](const Image& image) { return image.framePixmap(0).readPixel(3, 1); }},
    };
    // Each reader gets a fresh image, so the one decode counted is the read's own and the draw
    // after it reuses the kept pixels.
    for (const auto& [name, read] : readers) {
        SCOPED_TRACE(name);
        auto image = Image::open(picture(), 0);
        ASSERT_NE(image, nullptr);
        const std::int64_t before = imagesDecoded();
        EXPECT_EQ(read(*image), BLUE);
        EXPECT_TRUE(image->holdsPixels());
        expectPicture(drawn(*image));
        EXPECT_TRUE(image->holdsPixels()) << "read pixels stay after the upload";
        EXPECT_EQ(read(*image), BLUE);
        EXPECT_EQ(imagesDecoded(), before + 1);
    }
}

TEST_F(LazyImage, PixelsReadAfterTheUploadAreDecodedAgainAndKept) {
    auto image = Image::open(picture(), 0);
    ASSERT_NE(image, nullptr);
    // The draw decodes and then drops the pixels, so pixel() has to decode once more and then
    // keeps them.
    drawn(*image);
    EXPECT_EQ(image->pixel(0, 3, 1), BLUE);
    EXPECT_TRUE(image->holdsPixels());
}

TEST_F(LazyImage, AnImageMadeFromPixelsKeepsThem) {
    Pixmap pixmap(4, 2);
    pixmap.fill(RED);
    pixmap.writePixel(3, 1, BLUE);
    // Made from a pixmap, the image has no file to decode again, so its pixels stay after the
    // upload.
    auto image = Image::create(pixmap, 0, 0, 0, 0);
    expectPicture(drawn(*image));
    EXPECT_TRUE(image->holdsPixels());
}

TEST_F(LazyImage, FramesAreCutFromTheSizeInTheHeader) {
    auto image = Image::open(picture(), IMAGE_MIDHANDLE);
    ASSERT_NE(image, nullptr);
    // Cut on the undecoded image: the header width of 4 split into frames 2 wide gives 2 frames,
    // and IMAGE_MIDHANDLE puts the handle at half of 2, that is 1.
    image->cutFrames(2, 2, 0);
    EXPECT_EQ(image->frameCount(), 2);
    EXPECT_EQ(image->width(), 2);
    EXPECT_FLOAT_EQ(image->handleX(), 1.0f);
    EXPECT_FALSE(image->holdsPixels());
    cls();
    drawImage(*image, 10, 10, 1); // frame 1 (red, blue at its (1, 1)) centred on (10, 10)
    const Pixmap screen = readScreen();
    // Handle (1, 1) at (10, 10) puts the frame's top-left at (9, 9), so its blue pixel lands on
    // (10, 10).
    EXPECT_EQ(screen.readPixel(9, 9), RED);
    EXPECT_EQ(screen.readPixel(10, 10), BLUE);
}

// A file whose header is fine but whose pixels are cut off is reported when
// first used, once, and then draws as nothing; one without a readable header
// is not opened at all.
TEST_F(LazyImage, DamagedFilesAreReportedAndDrawNothing) {
    const std::string data = std::string(TT2_TEST_DATA) + "/images/";
    // Cut in the middle of the pixel data, after the header.
    const auto cut = [&](const std::string& from, const std::string& name) {
        // readFileBytes's result is dereferenced without a check, so each source file must exist.
        std::vector<std::uint8_t> bytes = *readFileBytes(from);
        bytes.resize(bytes.size() / 2);
        return files.text(name, std::string(bytes.begin(), bytes.end()));
    };
    Pixmap noise(64, 64);
    // Opaque pixels whose colour changes with x and y.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            noise.writePixel(x, y, 0xFF000000u | static_cast<std::uint32_t>(x * 7919 + y * 104729));
    for (const std::string& path : {cut(files.png("noise.png", noise), "cut.png"),
                                    cut("incbin::assets/images/bgn/bgn_0.jpg", "cut.jpg")}) {
        SCOPED_TRACE(path);
        ::testing::internal::CaptureStdout();
        auto image = Image::open(path, 0);
        const std::string opened = ::testing::internal::GetCapturedStdout();
        ASSERT_NE(image, nullptr);
        // Opening prints nothing because the header is still readable.
        EXPECT_EQ(opened, "");

        ::testing::internal::CaptureStdout();
        // drawn(), the second draw and the pixel read all use the damaged image, yet the checks
        // below allow one report line only.
        const Pixmap screen = drawn(*image);
        drawImage(*image, 10, 10);
        EXPECT_EQ(image->pixel(0, 0, 0), 0u);
        const std::string used = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(used.find("Can't decode image \"" + path + "\""), 0u) << used;
        EXPECT_EQ(used.find('\n'), used.size() - 1) << "reported once: " << used;
        EXPECT_EQ(screen.readPixel(10, 10) & 0xFFFFFF, 0u);
        // The sheet stays empty after the failed decode, which is why the image draws nothing.
        EXPECT_TRUE(image->sheet().empty());
    }
    for (const char* name : {"garbage.png", "missing.png"}) {
        SCOPED_TRACE(name);
        ::testing::internal::CaptureStdout();
        // With no readable header, open fails at once and reports it then.
        EXPECT_EQ(Image::open(data + name, 0), nullptr);
        const std::string out = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(out.find("Can't decode image"), 0u) << out;
    }
}

} // namespace
