#pragma once

// The sound output. When no device can be opened (no sound card, no server)
// the game runs silently: audioOpen() stays false and nothing is played.
namespace platform {

bool openAudio();
bool audioOpen();
void closeAudio();

} // namespace platform
