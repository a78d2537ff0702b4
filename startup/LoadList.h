#pragma once

#include <array>
#include <string>
#include <vector>

// The start-up loader's work: one (kind, path) item per embedded font
// ("fnt"), picture ("img") and sound effect ("sfx"), with "incbin::" paths,
// in the order they are loaded. The first FIRST_ITEMS are what the loading
// screen itself shows (and the main menu's fonts), so they are loaded before
// the first frame.
namespace load_list {

using Item = std::array<std::string, 2>;

inline constexpr int FIRST_ITEMS = 7;

std::vector<Item> gameItems();

} // namespace load_list
