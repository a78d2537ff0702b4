/*
 * Tests decoding of PNG, JPEG and BMP bytes into Pixmaps. The bytes come from fixture files under
 * the test data folder, from files embedded in the program, or from bytes built here with libjpeg,
 * zlib and small writers. decodeImageSize reads only the header, and its size must match what
 * decodeImage produces. The imagesDecoded counter shows that only decodeImage counts as a decode.
 * Each failure must give an empty Pixmap and a non-empty reason in the error string passed in, and
 * some tests match exact wording.
 */
#include "platform/Embedded.h"
#include "platform/Files.h"
#include "platform/Pixmap.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <string>
#include <utility>
#include <vector>
#include <zlib.h>

using namespace platform;

namespace {
std::string fixture(const std::string& name) {
    // TT2_TEST_DATA must be defined when this file is compiled; the images subfolder is appended
    // to it.
    return std::string(TT2_TEST_DATA) + "/images/" + name;
}
} // namespace

TEST(Decode, PngRoundTripKeepsEveryChannel) {
    Pixmap p(3, 2);
    // Alpha 0x80 and alpha 0 are written on purpose: a fully transparent pixel must still bring
    // back its green, so neither encoder nor decoder may drop colour under zero alpha.
    p.writePixel(0, 0, 0x80FF0000);
    p.writePixel(2, 1, 0x0000FF00);
    p.writePixel(1, 1, 0xFF123456);
    std::string error;
    // The middle argument is only a name used in the error text.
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
    // Pixels are ARGB in one word with alpha in the top byte, so palette entries must come back
    // opaque, here pure red and pure green.
    EXPECT_EQ(palette.readPixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(palette.readPixel(1, 0), 0xFF00FF00u);
    Pixmap grey = loadPixmap(fixture("grey.png"));
    ASSERT_EQ(grey.width(), 3);
    // One grey byte of 0x80 is copied into red, green and blue, with full alpha added.
    EXPECT_EQ(grey.readPixel(2, 2), 0xFF808080u);
}

TEST(Decode, Jpeg) {
    Pixmap jpeg = loadPixmap(fixture("solid.jpg"));
    ASSERT_EQ(jpeg.width(), 8);
    std::uint32_t px = jpeg.readPixel(4, 4);
    // JPEG is lossy, so each channel may be up to 3 away; the shifts take red from bits 16 to 23,
    // green from bits 8 to 15 and blue from the low byte.
    EXPECT_NEAR(static_cast<int>((px >> 16) & 255), 0x33, 3);
    EXPECT_NEAR(static_cast<int>((px >> 8) & 255), 0x66, 3);
    EXPECT_NEAR(static_cast<int>(px & 255), 0xCC, 3);
    // JPEG carries no alpha, so the decoder must fill it with 255.
    EXPECT_EQ(px >> 24, 255u);
}

TEST(Decode, BadFilesGiveAnEmptyResultAndAReason) {
    // Each name must fail in its own way and still leave an empty Pixmap and a reason.
    for (const char* name : {"truncated.png", "truncated.jpg", "garbage.png", "missing.png"}) {
        std::string error;
        Pixmap p = loadPixmap(fixture(name), &error);
        EXPECT_TRUE(p.empty()) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
    std::string error;
    EXPECT_TRUE(decodeImage({}, "nothing", &error).empty());
    // The eight-byte PNG signature with nothing after it, so no header chunk can be read.
    const std::uint8_t signature_only[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(decodeImage(signature_only, "signature", &error).empty());
    // Cut in the middle of its pixel data, after a whole header.
    std::vector<std::uint8_t> halfJpeg = *readFileBytes("incbin::assets/images/bgn/bgn_0.jpg");
    // Halving keeps the header but cuts the scan data.
    halfJpeg.resize(halfJpeg.size() / 2);
    error.clear();
    EXPECT_TRUE(decodeImage(halfJpeg, "half", &error).empty());
    // The exact wording is checked, so changing this message breaks the test.
    EXPECT_EQ(error, "truncated JPEG");
}

// Shipped pictures are decoded only when first shown, so every one is
// checked here: whole, and as large as its header says.
TEST(Decode, EveryShippedImageDecodesToItsHeaderSize) {
    // Counting the images guards against a listing that finds no images, in which case the loop
    // would pass without checking anything.
    int checked = 0;
    for (const std::string& path : listEmbedded("assets")) {
        if (!path.ends_with(".png") && !path.ends_with(".jpg")) continue;
        SCOPED_TRACE(path);
        const std::span<const std::uint8_t> bytes = findEmbedded(path);
        int width = 0, height = 0;
        std::string error;
        // ASSERT ends the test at the first header that cannot be read, because the later
        // comparisons would then be meaningless.
        ASSERT_TRUE(decodeImageSize(bytes, path, width, height, &error)) << error;
        const Pixmap pixels = decodeImage(bytes, path, &error);
        // The size call succeeded, so any text here comes from decodeImage.
        EXPECT_TRUE(error.empty()) << error;
        EXPECT_EQ(pixels.width(), width);
        EXPECT_EQ(pixels.height(), height);
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST(Decode, EmbeddedIconLoads) {
    // loadPixmap takes the incbin:: prefix to read from the embedded files instead of the disk.
    Pixmap icon = loadPixmap("incbin::assets/icon/brinemoss.png");
    EXPECT_EQ(icon.width(), 64);
    EXPECT_EQ(icon.height(), 64);
}

namespace {

// Writes the lowest count bytes, lowest first; for example 0x336699 with count 3 gives 0x99, 0x66,
// 0x33, which is BMP's blue, green, red order.
void putLittleEndian(std::vector<std::uint8_t>& bytes, std::int64_t value, int count) {
    for (int i = 0; i < count; ++i)
        bytes.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
}

// A 24-bit BMP of one colour, `height` negative for top-down rows;
// `coreHeader` writes the old 12-byte info header with 16-bit sizes.
std::vector<std::uint8_t> bmp(int width, int height, std::uint32_t rgb, bool coreHeader = false) {
    // The 14-byte file header comes first, then an info header of 12 or 40 bytes.
    const int infoSize = coreHeader ? 12 : 40;
    // Rows are padded to a multiple of four bytes: a width of 3 gives 9 bytes, and (9 + 3) / 4 * 4
    // gives 12.
    const int rowSize = (width * 3 + 3) / 4 * 4;
    const int rows = height < 0 ? -height : height;
    std::vector<std::uint8_t> bytes = {'B', 'M'};
    // The total file size; bmp(3, 2, ...) gives 14 + 40 + 12 * 2 = 78.
    putLittleEndian(bytes, 14 + infoSize + rowSize * rows, 4);
    putLittleEndian(bytes, 0, 4);
    // Offset of the pixel rows, straight after both headers.
    putLittleEndian(bytes, 14 + infoSize, 4);
    // The decoder tells the two header layouts apart by this size field.
    putLittleEndian(bytes, infoSize, 4);
    if (coreHeader) {
        putLittleEndian(bytes, width, 2);
        putLittleEndian(bytes, height, 2);
        // One plane and 24 bits per pixel.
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
    // Every row holds the same colour, so a top-down or a bottom-up reading gives the same pixels.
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
        // The size call must leave this counter unchanged, and the full decode must raise it by
        // exactly one.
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
    // Pixel (2, 1) lies in the last row; 24-bit BMP has no alpha, so it must come back opaque.
    EXPECT_EQ(bottomUp.readPixel(2, 1), 0xFF336699u);
}

TEST(Decode, AnUnreadableHeaderHasNoSize) {
    // Only the magic and part of the size field, so no info header can be read.
    const std::vector<std::uint8_t> shortBmp = {'B', 'M', 0, 0, 0, 0};
    // Zero width, so the header is complete but there are no pixels.
    std::vector<std::uint8_t> emptyBmp = bmp(0, 2, 0);
    for (const auto& [name, bytes] : {std::pair{"garbage", *readFileBytes(fixture("garbage.png"))},
                                      std::pair{"bmp without an info header", shortBmp},
                                      std::pair{"bmp without pixels", emptyBmp}}) {
        SCOPED_TRACE(name);
        // Only the result and the error are checked; width and height may be left as they are.
        int width = -1, height = -1;
        std::string error;
        EXPECT_FALSE(decodeImageSize(bytes, name, width, height, &error));
        EXPECT_FALSE(error.empty());
    }
}

namespace {

// A JPEG of a colour gradient made with libjpeg itself, baseline or
// progressive (the layout whose scans all come before any row is shown).
std::vector<std::uint8_t> encodeJpeg(int width, int height, bool progressive) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    // With libjpeg's standard error manager, an encoding error ends the process instead of
    // returning here.
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the output buffer with malloc; it is copied and then freed with std::free
    // at the end.
    jpeg_mem_dest(&cinfo, &out, &size);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // jpeg_set_defaults reads in_color_space, so the input fields must be set before it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 90, TRUE);
    // Progression is set after the defaults, because the defaults would replace it.
    if (progressive) jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
    // next_scanline counts the rows written so far, and jpeg_write_scanlines advances it.
    while (cinfo.next_scanline < cinfo.image_height) {
        for (int x = 0; x < width; ++x) {
            // The values wrap into a byte: for x = 40, red is 280, which is stored as 24.
            row[static_cast<std::size_t>(x) * 3] = static_cast<unsigned char>(x * 7);
            row[static_cast<std::size_t>(x) * 3 + 1] =
                static_cast<unsigned char>(cinfo.next_scanline * 5);
            row[static_cast<std::size_t>(x) * 3 + 2] = static_cast<unsigned char>(x ^ 0x5A);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::vector<std::uint8_t> bytes(out, out + size);
    std::free(out);
    return bytes;
}

// Puts a new width and height into the frame header (SOF0 or SOF2).
void claimJpegSize(std::vector<std::uint8_t>& bytes, int width, int height) {
    // The scan starts after the two-byte start marker, and stopping nine bytes short keeps every
    // write below inside the buffer.
    for (std::size_t i = 2; i + 9 < bytes.size(); ++i) {
        // The frame header is the marker, a two-byte length, one precision byte, then height and
        // width as big-endian 16-bit values at offsets 5 to 8. Only the first match is changed,
        // and a file with no match is left as it was.
        if (bytes[i] != 0xFF || (bytes[i + 1] != 0xC0 && bytes[i + 1] != 0xC2)) continue;
        bytes[i + 5] = static_cast<std::uint8_t>(height >> 8);
        bytes[i + 6] = static_cast<std::uint8_t>(height);
        bytes[i + 7] = static_cast<std::uint8_t>(width >> 8);
        bytes[i + 8] = static_cast<std::uint8_t>(width);
        return;
    }
}

} // namespace

// A JPEG cut anywhere after its header, baseline or progressive, is
// reported and not shown with a padded lower part.
TEST(Decode, CutJpegIsReportedWhereverItIsCut) {
    for (const bool progressive : {false, true}) {
        // Each cut is compared with a whole file that decodes, so a failure can only come from the
        // cut.
        const std::vector<std::uint8_t> whole = encodeJpeg(64, 48, progressive);
        ASSERT_FALSE(decodeImage(whole, "whole").empty());
        for (const double part : {0.4, 0.6, 0.8, 0.95}) {
            SCOPED_TRACE((progressive ? "progressive, cut at " : "baseline, cut at ") +
                         std::to_string(part));
            std::vector<std::uint8_t> cut = whole;
            // The size is rounded down; a 1000-byte file cut at 0.95 keeps 950 bytes.
            cut.resize(static_cast<std::size_t>(static_cast<double>(whole.size()) * part));
            std::string error;
            EXPECT_TRUE(decodeImage(cut, "cut", &error).empty());
            EXPECT_FALSE(error.empty());
            // The same, closed with an end marker as if nothing were missing.
            cut.insert(cut.end(), {0xFF, 0xD9});
            error.clear();
            // With the end marker present, the missing data must be noticed some other way than by
            // reaching the end of the input.
            EXPECT_TRUE(decodeImage(cut, "cut and closed", &error).empty());
            EXPECT_FALSE(error.empty());
        }
    }
}

// What a header claims is judged before anything is decoded: a picture
// beyond what any one image may cost is refused with its size named.
TEST(Decode, PicturesClaimingAHugeSizeAreRefusedBeforeDecoding) {
    std::vector<std::uint8_t> progressive = encodeJpeg(16, 16, true);
    claimJpegSize(progressive, 16000, 16000);
    std::vector<std::uint8_t> baseline = encodeJpeg(16, 16, false);
    // 65500 still fits in the 16-bit size fields of the frame header.
    claimJpegSize(baseline, 65500, 65500);
    // 118 bytes whose header claims 30000 x 30000, and one at the side limit.
    std::vector<std::uint8_t> wideBmp = bmp(4, 4, 0);
    // bmp(4, 4, 0) is 14 + 40 + 12 * 4 = 102 bytes, so 16 zero bytes are added.
    wideBmp.resize(118, 0);
    for (int i = 0; i < 4; ++i) {
        // Offsets 18 and 22 are the 32-bit little-endian width and height of the 40-byte info
        // header.
        wideBmp[18 + i] = static_cast<std::uint8_t>(30000 >> (8 * i));
        wideBmp[22 + i] = static_cast<std::uint8_t>(30000 >> (8 * i));
    }
    std::vector<std::uint8_t> squareBmp = wideBmp;
    for (int i = 0; i < 4; ++i) {
        // Exactly 16384 on each side must also be refused.
        squareBmp[18 + i] = static_cast<std::uint8_t>(16384 >> (8 * i));
        squareBmp[22 + i] = static_cast<std::uint8_t>(16384 >> (8 * i));
    }
    const std::pair<const char*, std::vector<std::uint8_t>> cases[] = {
        {"progressive jpeg of 16000 x 16000", progressive},
        {"jpeg of 65500 x 65500", baseline},
        {"bmp of 30000 x 30000", wideBmp},
        {"bmp of 16384 x 16384", squareBmp},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        std::string error;
        int width = 0, height = 0;
        EXPECT_FALSE(decodeImageSize(bytes, name, width, height, &error));
        // The reason must contain this phrase, so the size check's wording is part of what is
        // tested.
        EXPECT_NE(error.find("too large"), std::string::npos) << error;
        // The full decode must refuse the same claims.
        EXPECT_TRUE(decodeImage(bytes, name, &error).empty());
    }
}

namespace {
// `png` with one more chunk straight after its header chunk; `claimed`, when
// given, replaces the length the chunk declares.
std::vector<std::uint8_t> withChunk(std::vector<std::uint8_t> png, const char* type,
                                    const std::string& data, std::int64_t claimed = -1) {
    const std::uint32_t length = static_cast<std::uint32_t>(claimed < 0 ? data.size() : claimed);
    // PNG chunk lengths are 32-bit big-endian.
    std::vector<std::uint8_t> chunk = {std::uint8_t(length >> 24), std::uint8_t(length >> 16),
                                       std::uint8_t(length >> 8), std::uint8_t(length)};
    chunk.insert(chunk.end(), type, type + 4);
    chunk.insert(chunk.end(), data.begin(), data.end());
    // Per the PNG format, the CRC covers the type and the data but not the length, so a false
    // length still carries a matching CRC.
    const uLong crc =
        crc32(crc32(0, nullptr, 0), chunk.data() + 4, static_cast<uInt>(chunk.size() - 4));
    for (int shift = 24; shift >= 0; shift -= 8)
        chunk.push_back(static_cast<std::uint8_t>(crc >> shift));
    // This is the signature plus the header chunk: 8 bytes, then 4 of length, 4 of type, 13 of
    // data and 4 of CRC, 33 in all. This works only if the header chunk comes first, as PNG
    // requires.
    const std::size_t afterHeader = 8 + 4 + 4 + 13 + 4;
    png.insert(png.begin() + afterHeader, chunk.begin(), chunk.end());
    return png;
}
} // namespace

// Texts, times and colour profiles play no part in the pixels: they are
// passed over, and one whose length is damaged makes the file corrupt
// without libpng first asking for the memory it claims.
TEST(Decode, PngChunksBesideThePixelsArePassedOver) {
    Pixmap p(2, 2);
    p.writePixel(1, 0, 0xFF102030);
    const std::vector<std::uint8_t> plain = encodePng(p);
    // The last name has a lowercase first letter and a lowercase second letter, which PNG's naming
    // marks as an ancillary and private chunk type.
    for (const char* type : {"tEXt", "zTXt", "iTXt", "tIME", "iCCP", "sPLT", "prVt"}) {
        SCOPED_TRACE(type);
        std::string error;
        Pixmap back = decodeImage(withChunk(plain, type, std::string(3000, 'x')), type, &error);
        ASSERT_FALSE(back.empty()) << error;
        EXPECT_EQ(back.readPixel(1, 0), 0xFF102030u);
        error.clear();
        // One byte of data, but a declared length far past the end of the file.
        EXPECT_TRUE(decodeImage(withChunk(plain, type, "x", 1229800741), type, &error).empty());
        EXPECT_FALSE(error.empty());
    }
}
