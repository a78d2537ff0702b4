#pragma once

#include "platform/Pixmap.h"

#include <string>
#include <vector>

// Writing generated images into the repository: the file format follows the
// extension of the relative path (".png" or ".jpg").
namespace art {

struct NamedImage {
    std::string path; // relative to the repository root, e.g. "assets/images/cell-cap.png"
    platform::Pixmap pixmap;
};

// JPEG quality used for the full-screen pictures: small files, no visible blocks.
constexpr int PICTURE_QUALITY = 85;

bool saveJpeg(const platform::Pixmap& pixmap, const std::string& path, int quality);
// Saves every image under `root`, creating folders; false when any write fails.
bool saveImages(const std::string& root, const std::vector<NamedImage>& images);

} // namespace art
