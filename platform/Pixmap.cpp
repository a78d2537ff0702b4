#include "platform/Pixmap.h"

#include "platform/Embedded.h"
#include "platform/Files.h"
#include "platform/System.h"

#include <SDL.h>
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <jpeglib.h>
#include <optional>
#include <png.h>

namespace platform {

int bytesPerPixel(PixelFormat format) {
    return format == PixelFormat::Rgb888 ? 3 : 4;
}

Pixmap::Pixmap(int width, int height, PixelFormat format)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _format(format),
      _bytes(static_cast<std::size_t>(_width) * _height * bytesPerPixel(format), 0) {}

std::uint32_t Pixmap::readPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
    const std::uint8_t* p = pixelAt(x, y);
    std::uint32_t r, g, b, a;
    switch (_format) {
    case PixelFormat::Rgba8888:
        r = p[0], g = p[1], b = p[2], a = p[3];
        break;
    case PixelFormat::Bgra8888:
        b = p[0], g = p[1], r = p[2], a = p[3];
        break;
    default:
        r = p[0], g = p[1], b = p[2], a = 255;
        break;
    }
    return (a << 24) | (r << 16) | (g << 8) | b;
}

void Pixmap::writePixel(int x, int y, std::uint32_t argb) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    std::uint8_t* p = pixelAt(x, y);
    std::uint8_t a = argb >> 24, r = argb >> 16, g = argb >> 8, b = argb;
    switch (_format) {
    case PixelFormat::Rgba8888:
        p[0] = r, p[1] = g, p[2] = b, p[3] = a;
        break;
    case PixelFormat::Bgra8888:
        p[0] = b, p[1] = g, p[2] = r, p[3] = a;
        break;
    default:
        p[0] = r, p[1] = g, p[2] = b;
        break;
    }
}

void Pixmap::fill(std::uint32_t argb) {
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x)
            writePixel(x, y, argb);
}

Pixmap Pixmap::converted(PixelFormat format) const {
    Pixmap out(_width, _height, format);
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x)
            out.writePixel(x, y, readPixel(x, y));
    return out;
}

Pixmap Pixmap::copyRect(int x, int y, int w, int h) const {
    int x0 = std::clamp(x, 0, _width), y0 = std::clamp(y, 0, _height);
    int x1 = std::clamp(x + w, 0, _width), y1 = std::clamp(y + h, 0, _height);
    Pixmap out(x1 - x0, y1 - y0, _format);
    for (int row = 0; row < out.height(); ++row)
        std::memcpy(out.pixelAt(0, row), pixelAt(x0, y0 + row), out.pitch());
    return out;
}

namespace {

void fail(std::string* error, const std::string& source, const std::string& why) {
    if (error) *error = why;
    printLine("Can't decode image \"" + source + "\": " + why);
}

// ---- PNG ----

struct PngReader {
    std::span<const std::uint8_t> bytes;
    std::size_t pos = 0;
    std::string error;
};

void pngRead(png_structp png, png_bytep out, png_size_t count) {
    auto* reader = static_cast<PngReader*>(png_get_io_ptr(png));
    if (count > reader->bytes.size() - reader->pos) {
        reader->error = "truncated file";
        png_error(png, "truncated");
    }
    std::memcpy(out, reader->bytes.data() + reader->pos, count);
    reader->pos += count;
}

void pngError(png_structp png, png_const_charp message) {
    auto* reader = static_cast<PngReader*>(png_get_io_ptr(png));
    if (reader && reader->error.empty()) reader->error = message;
    png_longjmp(png, 1);
}

void pngWarning(png_structp, png_const_charp) {}

constexpr std::int64_t kMaxImageSide = 16384;
// The most any chunk of a PNG may ask to be read into memory at once.
constexpr png_alloc_size_t kMaxPngChunk = 1 << 20;

// The pixels need only the header, the palette, transparency and the image
// data: every other chunk (texts, times, colour profiles, animation) is
// passed over unread. A damaged length in one of them could otherwise make
// libpng ask for gigabytes before the file is found to be short, and no
// chunk may ask for more than kMaxPngChunk.
void skipChunksNotNeeded(png_structp png) {
    static const png_byte kNotNeeded[] = "bKGD\0cHRM\0eXIf\0gAMA\0hIST\0iCCP\0iTXt\0oFFs\0pCAL\0"
                                         "pHYs\0sBIT\0sCAL\0sPLT\0sRGB\0tEXt\0tIME\0zTXt\0"
                                         "acTL\0fcTL\0fdAT";
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kNotNeeded,
                                static_cast<int>(sizeof kNotNeeded / 5));
    png_set_chunk_malloc_max(png, kMaxPngChunk);
    png_set_user_limits(png, kMaxImageSide, kMaxImageSide);
}

// What any one picture may cost once decoded: 64 MB of RGBA. The game's own
// largest sheet is under 2 million pixels, and a splash picture larger than
// this is many times any screen.
constexpr std::int64_t kMaxImagePixels = 4096 * 4096;
// The working memory libjpeg may take for one picture (a progressive file
// keeps every coefficient of the picture until its last scan).
constexpr long kMaxJpegMemory = 16 * kMaxImagePixels;

// Why a picture of this size is not decoded; nothing when it may be. Judged
// from the header alone, before anything is allocated for the pixels.
std::optional<std::string> sizeProblem(std::int64_t width, std::int64_t height) {
    if (width <= 0 || height <= 0) return "unsupported image size";
    if (width > kMaxImageSide || height > kMaxImageSide || width * height > kMaxImagePixels)
        return "a picture of " + std::to_string(width) + " x " + std::to_string(height) +
               " is too large (at most " + std::to_string(kMaxImagePixels) + " pixels)";
    return std::nullopt;
}

// Each reader below takes the whole file, reads its header into `size` and,
// when `pixels` is given, decodes the pixels into it as Rgba8888. On failure
// it reports through fail() and returns false.
struct ImageSize {
    int width = 0;
    int height = 0;
};

bool readPng(std::span<const std::uint8_t> bytes, const std::string& source, std::string* error,
             ImageSize& size, Pixmap* pixels) {
    PngReader reader{bytes, 0, {}};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        fail(error, source, "out of memory");
        return false;
    }
    // Everything libpng may longjmp over lives outside this scope.
    std::vector<png_bytep> rows;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        if (pixels) *pixels = Pixmap();
        fail(error, source, reader.error.empty() ? "corrupt PNG" : reader.error);
        return false;
    }
    png_set_read_fn(png, &reader, pngRead);
    skipChunksNotNeeded(png);
    png_read_info(png, info);
    png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    // png_error() jumps out of this function: nothing with a destructor may
    // be alive in the scope it leaves.
    if (std::optional<std::string> problem = sizeProblem(w, h)) reader.error = std::move(*problem);
    if (!reader.error.empty()) png_error(png, "size");
    size = {static_cast<int>(w), static_cast<int>(h)};
    if (!pixels) {
        png_destroy_read_struct(&png, &info, nullptr);
        return true;
    }
    int type = png_get_color_type(png, info);
    if (png_get_bit_depth(png, info) == 16) png_set_strip_16(png);
    if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (type == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    *pixels = Pixmap(size.width, size.height, PixelFormat::Rgba8888);
    rows.resize(h);
    for (png_uint_32 y = 0; y < h; ++y)
        rows[y] = pixels->pixelAt(0, static_cast<int>(y));
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

// ---- JPEG ----

struct JpegError {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void jpegExit(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

// Warnings are counted, not printed: a premature end of the data is one.
void jpegCountWarning(j_common_ptr cinfo, int level) {
    if (level < 0) ++cinfo->err->num_warnings;
}

bool readJpeg(std::span<const std::uint8_t> bytes, const std::string& source, std::string* error,
              ImageSize& size, Pixmap* pixels) {
    jpeg_decompress_struct cinfo;
    JpegError jerr;
    cinfo.err = jpeg_std_error(&jerr.base);
    jerr.base.error_exit = jpegExit;
    jerr.base.emit_message = jpegCountWarning;
    jerr.message[0] = 0;
    std::vector<JSAMPROW> rows;
    if (setjmp(jerr.jump)) {
        jpeg_destroy_decompress(&cinfo);
        if (pixels) *pixels = Pixmap();
        fail(error, source, std::string("corrupt JPEG: ") + jerr.message);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
    cinfo.mem->max_memory_to_use = kMaxJpegMemory;
    jpeg_read_header(&cinfo, TRUE);
    if (const auto problem = sizeProblem(cinfo.image_width, cinfo.image_height)) {
        jpeg_destroy_decompress(&cinfo);
        fail(error, source, *problem);
        return false;
    }
    size = {static_cast<int>(cinfo.image_width), static_cast<int>(cinfo.image_height)};
    if (!pixels) {
        jpeg_destroy_decompress(&cinfo);
        return true;
    }
    // libjpeg-turbo writes the alpha byte itself, straight into the rows.
    cinfo.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&cinfo);
    *pixels = Pixmap(size.width, size.height, PixelFormat::Rgba8888);
    rows.resize(cinfo.output_height);
    for (JDIMENSION y = 0; y < cinfo.output_height; ++y)
        rows[y] = pixels->pixelAt(0, static_cast<int>(y));
    while (cinfo.output_scanline < cinfo.output_height) {
        const JDIMENSION line = cinfo.output_scanline;
        if (jpeg_read_scanlines(&cinfo, rows.data() + line, cinfo.output_height - line) == 0) break;
    }
    // A truncated file is padded by libjpeg with a warning; count it as corrupt.
    bool truncated = cinfo.err->num_warnings > 0;
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    if (truncated) {
        *pixels = Pixmap();
        fail(error, source, "truncated JPEG");
        return false;
    }
    return true;
}

// ---- BMP (splash pictures a distributor may supply) ----

std::int32_t littleEndian(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | bytes[at + i];
    return static_cast<std::int32_t>(value);
}

bool readBmp(std::span<const std::uint8_t> bytes, const std::string& source, std::string* error,
             ImageSize& size, Pixmap* pixels) {
    // The info header follows the 14-byte file header: width and height are
    // 16-bit in the old 12-byte header, 32-bit (height negative for
    // top-down rows) in the later ones.
    const std::int32_t header = bytes.size() >= 18 ? littleEndian(bytes, 14, 4) : 0;
    const bool old = header == 12;
    if ((!old && header < 40) || bytes.size() < (old ? 22u : 26u)) {
        fail(error, source, "corrupt BMP file (no header)");
        return false;
    }
    const std::int64_t w = littleEndian(bytes, 18, old ? 2 : 4);
    const std::int64_t h = littleEndian(bytes, old ? 20 : 22, old ? 2 : 4);
    const std::int64_t height = h < 0 ? -h : h;
    if (const auto problem = sizeProblem(w, height)) {
        fail(error, source, *problem);
        return false;
    }
    size = {static_cast<int>(w), static_cast<int>(height)};
    if (!pixels) return true;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = rw ? SDL_LoadBMP_RW(rw, 1) : nullptr;
    SDL_Surface* rgba =
        loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (!rgba) {
        fail(error, source, std::string("corrupt BMP file (") + SDL_GetError() + ")");
        return false;
    }
    *pixels = Pixmap(rgba->w, rgba->h, PixelFormat::Rgba8888);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(pixels->pixelAt(0, y),
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(pixels->pitch()));
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

std::int64_t g_images_decoded = 0;

// Chooses the reader by the file's signature.
bool readImage(std::span<const std::uint8_t> bytes, const std::string& source, std::string* error,
               ImageSize& size, Pixmap* pixels) {
    static const std::uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    bool ok;
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), kPng, 8) == 0)
        ok = readPng(bytes, source, error, size, pixels);
    else if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF)
        ok = readJpeg(bytes, source, error, size, pixels);
    else if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M')
        ok = readBmp(bytes, source, error, size, pixels);
    else {
        fail(error, source, bytes.empty() ? "empty file" : "not a PNG, JPEG or BMP file");
        return false;
    }
    if (ok && pixels) ++g_images_decoded;
    return ok;
}

// The bytes of a file: an embedded one in place, one on disk read in.
struct FileBytes {
    std::optional<std::vector<std::uint8_t>> read;
    std::span<const std::uint8_t> bytes;
    bool found = false;
};

FileBytes fileBytes(const std::string& path) {
    FileBytes file;
    if (isIncbinPath(path)) {
        file.bytes = findEmbedded(path);
        file.found = file.bytes.data() != nullptr;
        return file;
    }
    file.read = readFileBytes(path);
    file.found = file.read.has_value();
    if (file.found) file.bytes = *file.read;
    return file;
}

// ---- PNG writing ----

void pngWrite(png_structp png, png_bytep data, png_size_t count) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + count);
}

void pngFlush(png_structp) {}

} // namespace

Pixmap decodeImage(std::span<const std::uint8_t> bytes, const std::string& source,
                   std::string* error) {
    ImageSize size;
    Pixmap pixels;
    return readImage(bytes, source, error, size, &pixels) ? std::move(pixels) : Pixmap();
}

bool decodeImageSize(std::span<const std::uint8_t> bytes, const std::string& source, int& width,
                     int& height, std::string* error) {
    ImageSize size;
    if (!readImage(bytes, source, error, size, nullptr)) return false;
    width = size.width;
    height = size.height;
    return true;
}

Pixmap loadPixmap(const std::string& path, std::string* error) {
    const FileBytes file = fileBytes(path);
    if (!file.found) {
        fail(error, path, "file not found");
        return {};
    }
    return decodeImage(file.bytes, path, error);
}

bool loadImageSize(const std::string& path, int& width, int& height, std::string* error) {
    const FileBytes file = fileBytes(path);
    if (!file.found) {
        fail(error, path, "file not found");
        return false;
    }
    return decodeImageSize(file.bytes, path, width, height, error);
}

std::int64_t imagesDecoded() {
    return g_images_decoded;
}

std::vector<std::uint8_t> encodePng(const Pixmap& source) {
    std::vector<std::uint8_t> out;
    if (source.empty()) return out;
    Pixmap rgba =
        source.format() == PixelFormat::Rgba8888 ? source : source.converted(PixelFormat::Rgba8888);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return {};
    }
    std::vector<png_bytep> rows(rgba.height());
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, pngWrite, pngFlush);
    png_set_IHDR(png, info, rgba.width(), rgba.height(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < rgba.height(); ++y)
        rows[y] = rgba.pixelAt(0, y);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

bool savePng(const Pixmap& pixmap, const std::string& path) {
    std::vector<std::uint8_t> bytes = encodePng(pixmap);
    FILE* f = bytes.empty() ? nullptr : std::fopen(path.c_str(), "wb");
    bool ok = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (f) ok = (std::fclose(f) == 0) && ok;
    if (!ok) printLine("Can't write image \"" + path + "\"");
    return ok;
}

} // namespace platform
