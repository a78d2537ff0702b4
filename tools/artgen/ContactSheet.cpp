/*
 * Saves generated pictures to disk and lays them out on a single review sheet. saveAll writes each
 * picture under assets/images and keeps going after a failed write. saveContactSheet works in two
 * passes: it first sorts the pictures by shown height and computes every position and the total
 * height, and only then allocates the canvas and paints the checker background, the labels and the
 * frames. framesOf reads each picture's frame geometry from its file name, and drawFrame copies
 * the frames, averaging large ones down by half.
 */
#include "ContactSheet.h"

#include "SheetFont.h"

#include "platform/Files.h"

#include <algorithm>
#include <cstdio>
#include <regex>

namespace art::ui {

namespace {

constexpr int SHEET_WIDTH = 1800;
// Magnified sheets stay within what a screen shows at once.
constexpr int ZOOMED_WIDTH = 1560;
constexpr int GAP = 14;
constexpr int FRAME_GAP = 4;
constexpr int LABEL_HEIGHT = 13;
constexpr int HALVE_ABOVE = 400;

struct Frames {
    int w, h, n;
};

// "@WxHxN" geometry of a file name, or one frame of the whole picture.
Frames framesOf(const Picture& p) {
    static const std::regex geometry(R"(@(\d+)x(\d+)x(\d+)\.png$)");
    std::smatch m;
    if (std::regex_search(p.file, m, geometry))
        return {std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3])};
    return {p.pixmap.width(), p.pixmap.height(), 1};
}

// Unpacks a 0xAARRGGBB pixel into straight 0–1 floats.
Color pixel(const platform::Pixmap& pm, int x, int y) {
    std::uint32_t v = pm.readPixel(x, y);
    return {((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f, (v & 255) / 255.0f,
            ((v >> 24) & 255) / 255.0f};
}

// Copies one frame, optionally averaged down 2 × 2 (premultiplied).
void drawFrame(Canvas& sheet, const platform::Pixmap& pm, int fx, int fy, const Frames& f,
               int scale, int x, int y) {
    // Integer division drops an odd last row or column when scale is 2.
    for (int ty = 0; ty < f.h / scale; ++ty)
        for (int tx = 0; tx < f.w / scale; ++tx) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < scale; ++sy)
                for (int sx = 0; sx < scale; ++sx) {
                    Color c = pixel(pm, fx + tx * scale + sx, fy + ty * scale + sy);
                    // Colour is summed premultiplied so transparent samples add no colour: two
                    // opaque red and two clear pixels give r = 2, a = 2, so red 1 at alpha 0.5.
                    r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, a += c.a;
                }
            // A fully clear block is skipped, which also avoids dividing by zero.
            if (a <= 0) continue;
            sheet.blend(x + tx, y + ty, {r / a, g / a, b / a, a / (scale * scale)});
        }
}

struct Placed {
    const Picture* picture;
    Frames frames;
    int scale, x, y, w, h;
};

} // namespace

bool saveAll(const std::string& root, const std::vector<Picture>& pictures) {
    const std::string folder = root + "/assets/images/";
    platform::createFolders(folder);
    bool ok = true;
    for (const Picture& p : pictures) {
        if (!platform::savePng(p.pixmap, folder + p.file)) {
            ok = false;
            continue;
        }
        std::printf("wrote assets/images/%s\n", p.file.c_str());
    }
    return ok;
}

bool saveContactSheet(const std::string& root, const std::vector<Picture>& pictures,
                      const std::string& path, int zoom) {
    const SheetFont font = SheetFont::load(root, "t-7px");
    // A zoomed sheet is narrowed so that it is about 1560 px wide after magnification: zoom 3
    // gives 520.
    const int sheetWidth = zoom > 1 ? ZOOMED_WIDTH / zoom : SHEET_WIDTH;
    // Shelf layout: tallest pictures first, flowing left to right, so that
    // each shelf holds pictures of similar height.
    std::vector<const Picture*> order;
    for (const Picture& p : pictures)
        order.push_back(&p);
    // This must pick the same halving as the scale computed in the placement loop, or the shelves
    // are sorted by heights that are not drawn.
    auto shownHeight = [zoom](const Picture* p) {
        Frames f = framesOf(*p);
        bool halve = zoom == 1 && (f.w > HALVE_ABOVE || f.h > HALVE_ABOVE);
        return halve ? f.h / 2 : f.h;
    };
    // The sort is stable, so pictures of equal height keep their input order.
    std::stable_sort(order.begin(), order.end(), [&](const Picture* a, const Picture* b) {
        return shownHeight(a) > shownHeight(b);
    });
    std::vector<Placed> placed;
    int x = GAP, y = GAP, shelf = 0;
    for (const Picture* pp : order) {
        const Picture& p = *pp;
        Frames f = framesOf(p);
        int scale = (zoom == 1 && (f.w > HALVE_ABOVE || f.h > HALVE_ABOVE)) ? 2 : 1;
        int fw = f.w / scale, fh = f.h / scale;
        // A slot is as wide as its row of frames or its label plus 40 px, whichever is wider.
        int w =
            std::max(f.n * fw + (f.n - 1) * FRAME_GAP, static_cast<int>(font.width(p.file)) + 40);
        int h = fh + LABEL_HEIGHT + 3;
        // The x > GAP test starts a new shelf only when the current one is not empty, so a picture
        // wider than the sheet still gets a shelf of its own.
        if (x + w > sheetWidth - GAP && x > GAP) {
            x = GAP;
            y += shelf + GAP;
            shelf = 0;
        }
        placed.push_back({&p, f, scale, x, y, w, h});
        x += w + GAP;
        shelf = std::max(shelf, h);
    }
    const int height = y + shelf + GAP;

    Canvas sheet(sheetWidth, height);
    const Color darkA = Color::hex(0x171b22), darkB = Color::hex(0x20252e);
    for (int py = 0; py < height; ++py)
        for (int px = 0; px < sheetWidth; ++px)
            sheet.blend(px, py, ((px / 8 + py / 8) % 2) ? darkA : darkB);

    for (const Placed& pl : placed) {
        std::string label = pl.picture->file;
        if (pl.scale > 1) label += "  (1/2)";
        font.draw(sheet, label, pl.x, pl.y);
        // A strip may store its frames in a grid; frame i is read from column i % columns, row i /
        // columns, but on the sheet all frames are drawn in one row.
        const int columns = pl.picture->pixmap.width() / pl.frames.w;
        for (int i = 0; i < pl.frames.n; ++i) {
            int fx = (i % columns) * pl.frames.w, fy = (i / columns) * pl.frames.h;
            int dx = pl.x + i * (pl.frames.w / pl.scale + FRAME_GAP);
            drawFrame(sheet, pl.picture->pixmap, fx, fy, pl.frames, pl.scale, dx,
                      pl.y + LABEL_HEIGHT + 3);
        }
    }
    // The folder is everything before the last '/'; a bare file name gives an empty folder and
    // nothing is created.
    std::string folder = path.substr(0, path.rfind('/') == std::string::npos ? 0 : path.rfind('/'));
    if (!folder.empty()) platform::createFolders(folder);
    Picture out = single("sheet", sheet);
    // Nearest-neighbour magnification: each sheet pixel becomes a zoom × zoom block.
    if (zoom > 1) {
        platform::Pixmap big(out.pixmap.width() * zoom, out.pixmap.height() * zoom);
        for (int py = 0; py < big.height(); ++py)
            for (int px = 0; px < big.width(); ++px)
                big.writePixel(px, py, out.pixmap.readPixel(px / zoom, py / zoom));
        out.pixmap = std::move(big);
    }
    if (!platform::savePng(out.pixmap, path)) return false;
    std::printf("wrote %s (%dx%d)\n", path.c_str(), out.pixmap.width(), out.pixmap.height());
    return true;
}

} // namespace art::ui
