#pragma once

#include "puzzle/LevelText.h"

#include <string>
#include <vector>

// A level's picture as rows of text, for comparing in tests: '#' a picture
// cell (of any layer), '.' an empty one.
inline std::vector<std::string> picture(const LevelText& level) {
    std::vector<std::string> rows;
    for (std::int32_t y = 0; y < level.height; ++y) {
        std::string row;
        for (std::int32_t x = 0; x < level.width; ++x)
            row += level.isPicture(x, y) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}
