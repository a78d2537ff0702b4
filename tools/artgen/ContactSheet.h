#pragma once

#include "UiDraw.h"

#include <string>
#include <vector>

namespace art::ui {

// Writes every picture into <root>/assets/images/; false when a write fails.
bool saveAll(const std::string& root, const std::vector<Picture>& pictures);

// One review picture of a set: every frame of every picture laid out on a dark
// checker background under its file name (pictures larger than 400 px are
// shown at half size and marked so, except on a magnified sheet). `zoom` magnifies the whole sheet
// by a whole factor (pixel for pixel) for close review.
bool saveContactSheet(const std::string& root, const std::vector<Picture>& pictures,
                      const std::string& path, int zoom = 1);

} // namespace art::ui
