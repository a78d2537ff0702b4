#pragma once

#include <cstdint>
#include <vector>

// One music track as interleaved stereo floats at 44100 Hz.
struct Track {
    std::vector<float> stereo;
    bool loops = false;
};

inline constexpr int MUSIC_RATE = 44100;

// Track 0 is the menu music (loops without a seam), 1..3 the game tracks.
Track makeTrack(int index);
