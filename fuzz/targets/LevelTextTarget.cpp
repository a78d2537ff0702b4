#include "fuzz/targets/FuzzTargets.h"
#include "puzzle/LevelText.h"

#include <cstdlib>
#include <string>

namespace fuzz_targets {

void levelText(std::span<const std::uint8_t> bytes) {
    std::string error;
    const auto level = decodeLevelText("fuzz", bytes, error);
    if (!level) return;
    // A level that decodes fits the board and has a picture.
    if (level->width < 1 || level->width > LevelText::MAX_COLS || level->height < 1 ||
        level->height > LevelText::MAX_ROWS)
        std::abort();
    if (level->layerKeys().empty()) std::abort();
}

} // namespace fuzz_targets
