#pragma once

#include <SDL.h>

#include <cstdint>

// Shared state of the SDL implementation (platform-internal).
namespace platform::sdl {

SDL_Window* window();
SDL_Renderer* renderer();
// Advances whenever the renderer is recreated; textures of older
// generations are gone.
std::uint32_t rendererGeneration();
// The back buffer's size (the game's logical screen).
void backBufferSize(int& width, int& height);
// Converts window coordinates to back-buffer coordinates.
void windowToLogical(int wx, int wy, float& lx, float& ly);
void logicalToWindow(float lx, float ly, int& wx, int& wy);

} // namespace platform::sdl
