#pragma once

// Headless mode runs the same code without a display: SDL's dummy (or
// offscreen) video driver, the software renderer, dummy audio and a virtual
// desktop of 1920 x 1080 with 1920 x 1080, 1024 x 768 and 1366 x 768 modes.
// It is on when THICKET_HEADLESS is set to a non-empty value other than "0",
// or when setHeadless(true) is called before the video system starts.
namespace platform {

void setHeadless(bool headless);
bool isHeadless();

} // namespace platform
