#pragma once

// Planted: SDL2 outside the platform layer.
#include <SDL.h>
