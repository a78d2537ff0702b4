#pragma once

#include <cstdint>

class DisplayObjectContainer;
class FEvent;
class HorSlider;
class Node;
class SwitchButton;
namespace platform {
class Image;
}

// What the options dialog and the in-game menu share about their switches
// and sliders: both only raise the option events and show the stored
// settings; the options store and the window switcher do the rest.
namespace option_controls {

// A volume slider of `owner` in `window` at (x, y), starting at half: the
// two frames of `bar` (filled, empty) with their inactive ends, and the knob
// when there is one.
HorSlider* volumeSlider(Node* owner, DisplayObjectContainer* window, platform::Image* bar,
                        platform::Image* knob, float x, float y);

// Raises `event` with a pooled box of the slider's value, freed afterwards.
void raiseVolume(FEvent* event, const HorSlider* slider);

// In full screen only the window chosen for later changes (and is kept with
// the settings, as no mode change will announce it); in a window the
// switcher changes to it at once.
void chooseWindowWidth(std::int32_t wide);

// The switches and sliders take the stored settings. Their own events fire:
// callers keep them quiet meanwhile.
void showStoredOptions(SwitchButton* music, SwitchButton* sound, SwitchButton* autocross,
                       HorSlider* vol_music, HorSlider* vol_sound);

// The full-screen and wide-window switches follow the display mode.
void showDisplayMode(SwitchButton* fullscreen, SwitchButton* widewin);

} // namespace option_controls
