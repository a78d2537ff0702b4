#pragma once

#include <array>
#include <cstdint>
#include <string>

// The tips the level-complete dialog shows under the score, one at a time.
namespace result_tips {

constexpr std::int32_t COUNT = 44;

// The tip texts by index, each ending in its CR LF line break.
const std::array<const char*, COUNT>& table();

// The tip as it is laid out: without the trailing line breaks.
std::string displayText(std::int32_t index);

} // namespace result_tips

// Draws tip indices uniformly, never the one drawn last time.
class TipPicker {
public:
    std::int32_t next();
    std::int32_t last() const { return _last; }

private:
    // None before the first draw.
    std::int32_t _last = -1;
};
