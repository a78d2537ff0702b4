#pragma once

#include "platform/Pixmap.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

// The frame's drawing, held back until it is shown (platform-internal).
//
// Clears and image draws are queued as they come. The frame is drawn into a
// canvas texture of the back buffer's size that keeps its picture between
// frames: when a frame is shown, only the places where it differs from the
// canvas (draws that moved, changed, came or went) are drawn again, clipped
// to those places, and the canvas is copied to the window. A frame that
// repeats the one on screen is not drawn or presented at all. An idle screen
// then costs almost nothing, and a few small sparkles cost only their own
// pixels and the copy.
//
// A frame that does not start with a clear is drawn on top of what is there,
// draw by draw, as a plain renderer would. Without render-target support the
// frame is drawn straight to the window, whole.
namespace platform {
class Image;
}

namespace platform::sdl {

struct QueuedDraw {
    // Null for a clear to `tint`.
    Image* image = nullptr;
    SDL_Rect src{};
    SDL_FRect dst{};
    float rotation = 0;
    SDL_FPoint centre{};
    int flip = SDL_FLIP_NONE;
    std::int32_t blend = 0;
    std::uint32_t tint = 0;
    int alpha = 255;
};

bool operator==(const QueuedDraw& a, const QueuedDraw& b);

// The pixels a draw may touch, in back-buffer pixels (a clear: everything).
SDL_Rect touchedArea(const QueuedDraw& draw, int width, int height);
// The areas where `after` differs from `before`, each grown to whole pixels;
// a single area of the whole back buffer when they differ almost everywhere.
// They replace what `areas` held; its memory is reused, so a frame's areas
// cost no allocation once the buffer has grown to the usual count.
void changedAreas(const std::vector<QueuedDraw>& before, const std::vector<QueuedDraw>& after,
                  int width, int height, std::vector<SDL_Rect>& areas);

// A clear to the colour 0xRRGGBB.
void queueClear(std::uint32_t rgb);
void queueDraw(const QueuedDraw& draw);
// Brings the picture up to date with what is queued (for reading it).
void sendQueued();
// The picture as drawn so far, when the frame is drawn into a canvas.
bool readCanvas(Pixmap& out);
// Shows the frame unless it repeats the one on screen; true when presented.
bool presentQueued();
// Forgets the frame without showing it.
void dropQueued();
// The next frame is drawn whole whatever it holds: the window was exposed
// or resized, or an image's pixels changed.
void requestFullRedraw();
// Frames presented and left out, and back-buffer pixels drawn into the
// canvas, since the start: for measurements.
std::int64_t framesPresented();
std::int64_t framesLeftOut();
std::int64_t pixelsRedrawn();

// Every image alive, for letting go of the textures nobody draws.
const std::vector<Image*>& everyImage();
// Frames handed to the window so far, shown or left out.
std::int64_t framesHandedIn();
// Lets go the texture of every image last drawn before frame `frame`; it is
// made again when the image is next drawn. Images off screen for a while
// (a screen left behind, the loading pictures) cost no texture memory.
// presentQueued() does this now and then for images unused for ten seconds.
void dropTexturesNotDrawnSince(std::int64_t frame);

} // namespace platform::sdl
