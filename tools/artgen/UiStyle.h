#pragma once

#include "UiDraw.h"

#include <array>

// The shared look of the interface art: a storybook forest at night. Deep
// blue-green plates with gold rims, warm gold light for what is active, and
// one drawing routine per recurring element so that every button, tab and
// switch states its normal / over / pressed looks the same way.
namespace art::ui {

namespace tone {
// Night sky and forest.
inline const Color NIGHT = Color::hex(0x0c1828);
inline const Color NIGHT_BLUE = Color::hex(0x13294a);
inline const Color DEEP_GREEN = Color::hex(0x10302a);
inline const Color MOSS = Color::hex(0x7fc466);
// Gold and warm light.
inline const Color GOLD_LIGHT = Color::hex(0xffe8a6);
inline const Color GOLD = Color::hex(0xe9b44c);
inline const Color GOLD_DARK = Color::hex(0x8a5a1c);
inline const Color BRONZE = Color::hex(0x4a2e10);
inline const Color CREAM = Color::hex(0xfff4d2);
inline const Color EMBER = Color::hex(0xffb347);
inline const Color INK = Color::hex(0x120c06);
} // namespace tone

// The four looks of a push button, in the order of the game's four-frame
// strips: pointer out, pointer over, pressed with the pointer over, pressed
// with the pointer moved out.
enum class Press { Out, Over, OverPressed, OutPressed };
inline constexpr std::array<Press, 4> PRESS_ORDER = {Press::Out, Press::Over, Press::OverPressed,
                                                     Press::OutPressed};
inline bool isPressed(Press p) {
    return p == Press::OverPressed || p == Press::OutPressed;
}
// Pixels a pressed plate sinks (labels sink by the same amount in the game).
inline float sink(Press p) {
    return isPressed(p) ? 1.0f : 0.0f;
}

struct Tone {
    Color top, bottom;
};

// Body colours of a plate for each press state, and its rim.
struct PlateColours {
    Tone out, over, overPressed, outPressed;
    Color rimLight, rimDark;
    const Tone& of(Press p) const;
};

// Teal-green: text buttons and most icon buttons.
const PlateColours& greenPlate();
// Night blue: quiet controls (unselected tabs, small utility buttons).
const PlateColours& bluePlate();
// Ember red-brown: the delete button.
const PlateColours& emberPlate();
// Dim slate with a dark rim: locked things.
const PlateColours& lockedPlate();

// A bevelled plate: soft drop shadow, gold rim, body gradient, gloss and
// inner shading. `y0`/`y1` span the shape vertically (for the gradients).
// Pressed looks sink by sink(p) pixels; the over look adds a faint outer glow
// kept below the hit-test alpha so that it never widens the clickable area.
void plate(Canvas& canvas, const Sdf& shape, float y0, float y1, Press p,
           const PlateColours& colours, float rim = 2.5f);

// A gold icon with a dark outline (like the game's lettering); glows when the
// pointer is over it and dims when `dim` is set.
void icon(Canvas& canvas, const Sdf& shape, float y0, float y1, Press p, bool dim = false);

} // namespace art::ui
