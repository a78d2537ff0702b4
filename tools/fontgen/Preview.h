#pragma once

#include "FontSheet.h"

#include <string>
#include <vector>

namespace fontgen {

// Draws every font's sample line and its whole glyph set the way the game lays text
// out (glyph width plus spacing, space advance, truncated pen), over a night-forest
// backdrop; the tinted clue fonts are also shown in a few layer colours.
void writePreview(const std::vector<FontSheet>& sheets, const std::string& path);

} // namespace fontgen
