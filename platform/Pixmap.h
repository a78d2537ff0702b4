#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

// Byte order of a pixel in memory. The 32-bit formats keep alpha in the
// fourth byte; Rgb888 exists so that code handling only 32-bit buffers can
// recognise and refuse anything else.
enum class PixelFormat { Rgba8888, Bgra8888, Rgb888 };

int bytesPerPixel(PixelFormat format);

// A CPU-side pixel buffer. Pixels are addressed by (x, y); colours are passed
// as 0xAARRGGBB whatever the byte order in memory.
class Pixmap {
public:
    Pixmap() = default;
    Pixmap(int width, int height, PixelFormat format = PixelFormat::Rgba8888);

    int width() const { return _width; }
    int height() const { return _height; }
    int pitch() const { return _width * bytesPerPixel(_format); }
    PixelFormat format() const { return _format; }
    bool empty() const { return _width <= 0 || _height <= 0; }

    std::uint8_t* data() { return _bytes.data(); }
    const std::uint8_t* data() const { return _bytes.data(); }
    std::uint8_t* pixelAt(int x, int y) { return _bytes.data() + offsetOf(x, y); }
    const std::uint8_t* pixelAt(int x, int y) const { return _bytes.data() + offsetOf(x, y); }

    // 0xAARRGGBB of a pixel (alpha 255 for Rgb888); 0 outside the buffer.
    std::uint32_t readPixel(int x, int y) const;
    // Writes 0xAARRGGBB; ignored outside the buffer.
    void writePixel(int x, int y, std::uint32_t argb);
    void fill(std::uint32_t argb);

    // A copy in another byte order.
    Pixmap converted(PixelFormat format) const;
    // A copy of a rectangle (clipped to the buffer).
    Pixmap copyRect(int x, int y, int w, int h) const;

private:
    int bpp() const { return bytesPerPixel(_format); }
    // In size_t: the rows of a large picture reach past what an int holds.
    std::size_t offsetOf(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch()) +
               static_cast<std::size_t>(x) * static_cast<std::size_t>(bpp());
    }

    int _width = 0;
    int _height = 0;
    PixelFormat _format = PixelFormat::Rgba8888;
    std::vector<std::uint8_t> _bytes;
};

// Decodes a PNG, JPEG or BMP file (chosen by its signature) into an Rgba8888
// pixmap. Palette, grey and 16-bit PNGs are expanded to 8-bit RGBA. On a
// corrupt, truncated or unknown file the result is empty, `error` says why,
// and a line naming `source` is written to standard output.
Pixmap decodeImage(std::span<const std::uint8_t> bytes, const std::string& source,
                   std::string* error = nullptr);

// Reads only the size of a PNG, JPEG or BMP file from its header. On a file
// whose header cannot be read it returns false, says why in `error` and
// writes the same line as decodeImage.
bool decodeImageSize(std::span<const std::uint8_t> bytes, const std::string& source, int& width,
                     int& height, std::string* error = nullptr);

// Loads an image from a path ("incbin::" paths are embedded files).
Pixmap loadPixmap(const std::string& path, std::string* error = nullptr);
// The size of the image at a path, from its header only (see decodeImageSize).
bool loadImageSize(const std::string& path, int& width, int& height, std::string* error = nullptr);

// How many images have been decoded to pixels so far (tests and benchmarks).
std::int64_t imagesDecoded();

// Writes a pixmap as an 8-bit RGBA PNG; false (with a line on standard output)
// when the file cannot be written.
bool savePng(const Pixmap& pixmap, const std::string& path);
std::vector<std::uint8_t> encodePng(const Pixmap& pixmap);

} // namespace platform
