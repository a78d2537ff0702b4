#include "platform/DrawQueue.h"

#include "platform/Graphics.h"
#include "platform/SdlState.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace platform {

namespace {

SDL_BlendMode sdlBlendMode(std::int32_t mode) {
    switch (mode) {
    case SOLIDBLEND:
        return SDL_BLENDMODE_NONE;
    case LIGHTBLEND:
        return SDL_BLENDMODE_ADD;
    case SHADEBLEND:
        return SDL_BLENDMODE_MOD;
    default:
        return SDL_BLENDMODE_BLEND;
    }
}

} // namespace

// Sends the queued modulation to an image's texture when it differs from
// what the texture last received.
struct ImageAccess {
    static SDL_Texture* prepare(Image& image, std::int32_t blend, std::uint32_t tint, int alpha) {
        auto* tex = static_cast<SDL_Texture*>(image.texture());
        if (!tex) return nullptr;
        if (image._sent_blend != blend) {
            SDL_SetTextureBlendMode(tex, sdlBlendMode(blend));
            image._sent_blend = blend;
        }
        if (image._sent_tint != tint) {
            SDL_SetTextureColorMod(tex, static_cast<Uint8>(tint >> 16),
                                   static_cast<Uint8>(tint >> 8), static_cast<Uint8>(tint));
            image._sent_tint = tint;
        }
        if (image._sent_alpha != alpha) {
            SDL_SetTextureAlphaMod(tex, static_cast<Uint8>(alpha));
            image._sent_alpha = alpha;
        }
        return tex;
    }
    static void markDrawn(Image& image, std::int64_t frame) { image._last_drawn_frame = frame; }
    static std::int64_t lastDrawn(const Image& image) { return image._last_drawn_frame; }
};

namespace sdl {

bool operator==(const QueuedDraw& a, const QueuedDraw& b) {
    return a.image == b.image && a.src.x == b.src.x && a.src.y == b.src.y && a.src.w == b.src.w &&
           a.src.h == b.src.h && a.dst.x == b.dst.x && a.dst.y == b.dst.y && a.dst.w == b.dst.w &&
           a.dst.h == b.dst.h && a.rotation == b.rotation && a.centre.x == b.centre.x &&
           a.centre.y == b.centre.y && a.flip == b.flip && a.blend == b.blend && a.tint == b.tint &&
           a.alpha == b.alpha;
}

namespace {

// How far the search for the next common draw looks ahead in both frames.
constexpr std::size_t RESYNC_REACH = 16;
// Areas closer than this are drawn as one.
constexpr int MERGE_GAP = 8;
// More areas than this: the two that cost least to draw as one are joined.
constexpr std::size_t MAX_AREAS = 48;
// Changed areas covering more than this share of the picture: draw it whole.
constexpr double WHOLE_SHARE = 0.5;

bool isEmpty(const SDL_Rect& r) {
    return r.w <= 0 || r.h <= 0;
}

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    if (isEmpty(a)) return b;
    if (isEmpty(b)) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool near(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x - MERGE_GAP < b.x + b.w && b.x - MERGE_GAP < a.x + a.w &&
           a.y - MERGE_GAP < b.y + b.h && b.y - MERGE_GAP < a.y + a.h;
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

bool overlaps(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Adds an area, merging it with those it touches.
void addArea(std::vector<SDL_Rect>& areas, SDL_Rect area) {
    if (isEmpty(area)) return;
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            if (!near(areas[i], area)) continue;
            area = unite(area, areas[i]);
            areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(i));
            merged = true;
            break;
        }
    }
    areas.push_back(area);
}

} // namespace

SDL_Rect touchedArea(const QueuedDraw& d, int width, int height) {
    if (!d.image) return {0, 0, width, height};
    float x0 = d.dst.x, y0 = d.dst.y, x1 = d.dst.x + d.dst.w, y1 = d.dst.y + d.dst.h;
    if (d.rotation != 0) {
        // The turned rectangle's corners about the pivot.
        const float px = d.dst.x + d.centre.x, py = d.dst.y + d.centre.y;
        const float rad = d.rotation * 3.14159265f / 180.0f, c = std::cos(rad), s = std::sin(rad);
        const float xs[] = {x0, x1, x1, x0}, ys[] = {y0, y0, y1, y1};
        x0 = y0 = 1e30f, x1 = y1 = -1e30f;
        for (int i = 0; i < 4; ++i) {
            const float dx = xs[i] - px, dy = ys[i] - py;
            const float rx = px + dx * c - dy * s, ry = py + dx * s + dy * c;
            x0 = std::min(x0, rx), x1 = std::max(x1, rx);
            y0 = std::min(y0, ry), y1 = std::max(y1, ry);
        }
    }
    // A pixel of slack for filtering at the edges.
    const int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
    const int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    const int ix1 = std::min(width, static_cast<int>(std::ceil(x1)) + 1);
    const int iy1 = std::min(height, static_cast<int>(std::ceil(y1)) + 1);
    if (ix1 <= ix0 || iy1 <= iy0) return {0, 0, 0, 0};
    return {ix0, iy0, ix1 - ix0, iy1 - iy0};
}

void changedAreas(const std::vector<QueuedDraw>& before, const std::vector<QueuedDraw>& after,
                  int width, int height, std::vector<SDL_Rect>& areas) {
    areas.clear();
    const auto changed = [&](const QueuedDraw& d) {
        addArea(areas, touchedArea(d, width, height));
    };
    std::size_t i = 0, j = 0;
    while (i < before.size() && j < after.size()) {
        if (before[i] == after[j]) {
            ++i, ++j;
            continue;
        }
        // The nearest pair of equal draws ahead: what lies before it in
        // either frame came, went or changed.
        std::size_t skip_before = 1, skip_after = 1;
        for (std::size_t reach = 1; reach <= RESYNC_REACH; ++reach) {
            bool found = false;
            for (std::size_t a = 0; a <= reach && !found; ++a) {
                const std::size_t b = reach - a;
                if (i + a < before.size() && j + b < after.size() && before[i + a] == after[j + b])
                    skip_before = a, skip_after = b, found = true;
            }
            if (found) break;
        }
        for (std::size_t k = 0; k < skip_before; ++k)
            changed(before[i + k]);
        for (std::size_t k = 0; k < skip_after; ++k)
            changed(after[j + k]);
        i += skip_before, j += skip_after;
    }
    for (; i < before.size(); ++i)
        changed(before[i]);
    for (; j < after.size(); ++j)
        changed(after[j]);

    double covered = 0;
    for (const SDL_Rect& r : areas)
        covered += static_cast<double>(r.w) * r.h;
    const auto size = [](const SDL_Rect& r) { return static_cast<double>(r.w) * r.h; };
    while (areas.size() > MAX_AREAS) {
        std::size_t best_a = 0, best_b = 1;
        double best_growth = 1e300;
        for (std::size_t a = 0; a < areas.size(); ++a)
            for (std::size_t b = a + 1; b < areas.size(); ++b) {
                const double growth =
                    size(unite(areas[a], areas[b])) - size(areas[a]) - size(areas[b]);
                if (growth < best_growth) best_growth = growth, best_a = a, best_b = b;
            }
        const SDL_Rect joined = unite(areas[best_a], areas[best_b]);
        covered += best_growth;
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(best_b));
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(best_a));
        addArea(areas, joined);
    }
    if (covered > WHOLE_SHARE * width * height) areas.assign(1, SDL_Rect{0, 0, width, height});
}

namespace {

struct Queue {
    // The frame being drawn.
    std::vector<QueuedDraw> frame;
    // What the canvas holds, when `canvas_known`.
    std::vector<QueuedDraw> painted;
    bool canvas_known = false;
    // Draws of `frame` already on the canvas (a frame without a clear).
    std::size_t sent = 0;
    SDL_Texture* canvas = nullptr;
    int canvas_w = 0, canvas_h = 0;
    std::uint32_t generation = 0;
    // The window shows the canvas as it is.
    bool shown = false;
    bool redraw = true;
    std::int64_t presented = 0, left_out = 0, pixels = 0;
    // Frames handed in, and (time in ms, frame) of the last times textures
    // were looked over, oldest first: one every two seconds reaches back the
    // ten that an image may go undrawn and keep its texture.
    std::int64_t handed_in = 0;
    std::array<std::pair<std::uint64_t, std::int64_t>, 8> sweeps{};
    std::size_t sweep_count = 0;
};

Queue& queue() {
    static Queue q;
    return q;
}

// THICKET_WHOLE_FRAMES=1 draws every frame whole, to compare pictures and
// costs with the partial drawing.
bool wholeFrames() {
    static const bool whole = [] {
        const char* value = std::getenv("THICKET_WHOLE_FRAMES");
        return value && *value && *value != '0';
    }();
    return whole;
}

void setDrawColour(SDL_Renderer* renderer, std::uint32_t rgb) {
    SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                           static_cast<Uint8>(rgb), 255);
}

// Whether the canvas of the current renderer holds exactly `frame`.
bool canvasHolds(const Queue& q, const std::vector<QueuedDraw>& frame) {
    return q.canvas_known && !q.redraw && q.generation == rendererGeneration() &&
           frame == q.painted;
}

void send(SDL_Renderer* renderer, const QueuedDraw& d) {
    if (!d.image) {
        setDrawColour(renderer, d.tint);
        SDL_RenderClear(renderer);
        return;
    }
    SDL_Texture* tex = ImageAccess::prepare(*d.image, d.blend, d.tint, d.alpha);
    if (!tex) return;
    SDL_RenderCopyExF(renderer, tex, &d.src, &d.dst, d.rotation, &d.centre,
                      static_cast<SDL_RendererFlip>(d.flip));
}

// The canvas of the current renderer and back-buffer size, made when
// missing; null when the renderer cannot draw into textures.
SDL_Texture* canvas(SDL_Renderer* renderer) {
    Queue& q = queue();
    int w = 0, h = 0;
    backBufferSize(w, h);
    if (q.canvas && q.generation == rendererGeneration() && q.canvas_w == w && q.canvas_h == h)
        return q.canvas;
    if (q.canvas && q.generation == rendererGeneration()) SDL_DestroyTexture(q.canvas);
    q.canvas = nullptr;
    q.canvas_known = false;
    q.generation = rendererGeneration();
    if (w <= 0 || h <= 0 || !SDL_RenderTargetSupported(renderer)) return nullptr;
    q.canvas =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (q.canvas) SDL_SetTextureBlendMode(q.canvas, SDL_BLENDMODE_NONE);
    q.canvas_w = w, q.canvas_h = h;
    return q.canvas;
}

// Grows the areas so that drawing `frame` clipped to them gives exactly the
// pixels of drawing it whole. A GPU clips without changing what it samples;
// the software renderer maps a clipped stretched or turned copy anew and may
// pick other source pixels, so there every such draw an area touches is
// taken into the area whole (a few sparkles: their own pixels; a dimming of
// the whole screen: the whole screen).
void growToExactAreas(SDL_Renderer* renderer, const std::vector<QueuedDraw>& frame,
                      std::vector<SDL_Rect>& areas) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0 && !(info.flags & SDL_RENDERER_SOFTWARE)) return;
    const int w = queue().canvas_w, h = queue().canvas_h;
    for (bool grown = true; grown;) {
        grown = false;
        for (const QueuedDraw& d : frame) {
            const bool plain =
                !d.image || (d.rotation == 0 && d.dst.w == static_cast<float>(d.src.w) &&
                             d.dst.h == static_cast<float>(d.src.h));
            if (plain) continue;
            const SDL_Rect touched = touchedArea(d, w, h);
            for (std::size_t k = 0; k < areas.size(); ++k) {
                if (!overlaps(touched, areas[k]) || contains(areas[k], touched)) continue;
                SDL_Rect area = unite(areas[k], touched);
                areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(k));
                addArea(areas, area);
                grown = true;
                break;
            }
        }
    }
}

// Draws `frame` (which starts with a clear) again inside `area` only;
// `touched[i]` is the area draw i touches.
void repaint(SDL_Renderer* renderer, const std::vector<QueuedDraw>& frame,
             const std::vector<SDL_Rect>& touched, const SDL_Rect& area) {
    SDL_RenderSetClipRect(renderer, &area);
    for (std::size_t i = 0; i < frame.size(); ++i) {
        const QueuedDraw& d = frame[i];
        if (!overlaps(touched[i], area)) continue;
        if (d.image) {
            send(renderer, d);
            continue;
        }
        // A clear ignores the clip: fill the area instead.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        setDrawColour(renderer, d.tint);
        SDL_RenderFillRect(renderer, &area);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    queue().pixels += static_cast<std::int64_t>(area.w) * area.h;
}

// Brings the canvas (or, without one, the window) up to date with the frame.
void paint() {
    Queue& q = queue();
    SDL_Renderer* renderer = sdl::renderer();
    if (!renderer) return;
    SDL_Texture* target = canvas(renderer);
    const bool cleared = !q.frame.empty() && !q.frame.front().image;
    if (target) SDL_SetRenderTarget(renderer, target);
    if (!target || !cleared) {
        // Draw by draw on top of what is there.
        for (; q.sent < q.frame.size(); ++q.sent)
            send(renderer, q.frame[q.sent]);
        q.canvas_known = false;
    } else if (!q.canvas_known || q.redraw || wholeFrames()) {
        for (const QueuedDraw& d : q.frame)
            send(renderer, d);
        q.pixels += static_cast<std::int64_t>(q.canvas_w) * q.canvas_h;
    } else if (q.frame != q.painted) {
        // Kept from frame to frame, so their memory is reused.
        static std::vector<SDL_Rect> areas;
        changedAreas(q.painted, q.frame, q.canvas_w, q.canvas_h, areas);
        growToExactAreas(renderer, q.frame, areas);
        // Where each draw lands, worked out once for all the areas.
        static std::vector<SDL_Rect> touched;
        touched.clear();
        touched.reserve(q.frame.capacity());
        for (const QueuedDraw& d : q.frame)
            touched.push_back(touchedArea(d, q.canvas_w, q.canvas_h));
        for (const SDL_Rect& area : areas)
            repaint(renderer, q.frame, touched, area);
    }
    if (target && cleared) {
        // A copy is made to the frame's size: reserving the frame's own
        // (doubling) capacity keeps a slightly larger frame from
        // reallocating.
        q.painted.reserve(q.frame.capacity());
        q.painted = q.frame;
        q.canvas_known = true;
        q.sent = q.frame.size();
    }
    if (target) SDL_SetRenderTarget(renderer, nullptr);
    q.redraw = false;
}

} // namespace

void queueClear(std::uint32_t rgb) {
    Queue& q = queue();
    // A clear wipes out whatever came before it in the frame.
    q.frame.clear();
    q.sent = 0;
    QueuedDraw clear;
    clear.tint = rgb;
    q.frame.push_back(clear);
}

void queueDraw(const QueuedDraw& draw) {
    queue().frame.push_back(draw);
}

void sendQueued() {
    Queue& q = queue();
    if (!canvasHolds(q, q.frame)) {
        paint();
        q.shown = false;
    }
}

bool readCanvas(Pixmap& out) {
    Queue& q = queue();
    SDL_Renderer* renderer = sdl::renderer();
    if (!renderer || !q.canvas || q.generation != rendererGeneration()) return false;
    out = Pixmap(q.canvas_w, q.canvas_h, PixelFormat::Rgba8888);
    SDL_SetRenderTarget(renderer, q.canvas);
    const int rc =
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), out.pitch());
    SDL_SetRenderTarget(renderer, nullptr);
    return rc == 0;
}

// Every two seconds, lets go of the textures of images not drawn for ten.
void dropIdleTextures(Queue& q) {
    constexpr std::uint64_t kSweepMs = 2000, kIdleMs = 10000;
    const std::uint64_t now = SDL_GetTicks64();
    if (q.sweep_count > 0 && now - q.sweeps[q.sweep_count - 1].first < kSweepMs) return;
    auto forgetOldest = [&q] {
        std::move(q.sweeps.begin() + 1, q.sweeps.begin() + q.sweep_count, q.sweeps.begin());
        --q.sweep_count;
    };
    if (q.sweep_count == q.sweeps.size()) forgetOldest();
    q.sweeps[q.sweep_count++] = {now, q.handed_in};
    // The newest look at least ten seconds old tells which images went
    // undrawn since; older ones are no longer needed.
    while (q.sweep_count > 1 && now - q.sweeps[1].first >= kIdleMs)
        forgetOldest();
    if (now - q.sweeps[0].first >= kIdleMs) dropTexturesNotDrawnSince(q.sweeps[0].second);
}

bool presentQueued() {
    Queue& q = queue();
    ++q.handed_in;
    for (const QueuedDraw& draw : q.frame)
        if (draw.image) ImageAccess::markDrawn(*draw.image, q.handed_in);
    dropIdleTextures(q);
    SDL_Renderer* renderer = sdl::renderer();
    bool presented = false;
    if (renderer) {
        if (q.shown && canvasHolds(q, q.frame)) {
            ++q.left_out;
        } else {
            paint();
            if (q.canvas) {
                // The bars around a letterboxed picture stay black.
                SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
                SDL_RenderClear(renderer);
                SDL_RenderCopy(renderer, q.canvas, nullptr, nullptr);
            }
            SDL_RenderPresent(renderer);
            q.shown = q.canvas != nullptr;
            presented = true;
            ++q.presented;
        }
    }
    q.frame.clear();
    q.sent = 0;
    return presented;
}

void dropQueued() {
    Queue& q = queue();
    q.frame.clear();
    q.sent = 0;
}

void requestFullRedraw() {
    queue().redraw = true;
}

std::int64_t framesHandedIn() {
    return queue().handed_in;
}

void dropTexturesNotDrawnSince(std::int64_t frame) {
    for (Image* image : everyImage())
        if (ImageAccess::lastDrawn(*image) < frame) image->dropTexture();
}

std::int64_t framesPresented() {
    return queue().presented;
}

std::int64_t framesLeftOut() {
    return queue().left_out;
}

std::int64_t pixelsRedrawn() {
    return queue().pixels;
}

} // namespace sdl
} // namespace platform
