#pragma once

#include <cstdint>

// Where a level sits in the level selection: the page (numbered tab across
// both kinds, monochrome pages first) and the slot on it. Each page holds
// twenty levels; its background picture is "bgn_" + page.
struct LevelLocation {
    std::int32_t page = 0;
    std::int32_t slot = 0;
    bool operator==(const LevelLocation&) const = default;
};

// Identifiers below 1000 are monochrome levels (page = level / 20), from 1000
// on colour levels (page = (level - 1000) / 20 + 3); slot = the rest.
LevelLocation levelLocation(std::int32_t level);

// The background page of a level number: the page of the identifier
// level - 1, so levels 1..20 share page 0 and 1001..1020 page 3.
std::int32_t backgroundPageOf(std::int32_t level_number);
