#include "fuzz/targets/FuzzTargets.h"

#include <cstdio>

namespace fuzz_targets {

const std::vector<Target>& all() {
    static const std::vector<Target> targets = {
        {"level_text", levelText},
        {"settings", settingsFile},
        {"profile", profileFile},
        {"image", image},
        {"sound", sound},
        {"music", music},
        {"bitmap_font", bitmapFont},
        {"input_script", inputScript},
        {"player_name", playerName},
    };
    return targets;
}

const Target* find(std::string_view name) {
    for (const Target& target : all())
        if (target.name == name) return &target;
    return nullptr;
}

void silenceReports() {
    if (!std::freopen("/dev/null", "w", stdout)) std::fclose(stdout);
}

} // namespace fuzz_targets
