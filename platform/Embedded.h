#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Files linked into the executable, opened by their relative path behind the
// "incbin::" prefix (for example "incbin::assets/fonts/dlg_24.png").
namespace platform {

inline constexpr std::string_view kIncbinPrefix = "incbin::";

// True when the path starts with "incbin::".
bool isIncbinPath(std::string_view path);

// The path without a leading "incbin::" (unchanged when it has none).
std::string_view stripIncbin(std::string_view path);

// The bytes of an embedded file; an empty span with data() == nullptr when
// there is no such file. Accepts the path with or without "incbin::".
std::span<const std::uint8_t> findEmbedded(std::string_view path);

// Relative paths of every embedded file below `folder` (recursively), sorted.
// "assets/images" and "assets/images/" mean the same folder.
std::vector<std::string> listEmbedded(std::string_view folder);

} // namespace platform
