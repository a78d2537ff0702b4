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
        {"non_file", nonFile},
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

// Leaks inside Debian's libraries that the game cannot free, for the leak
// checker of sanitizer builds. libvorbisfile 1.3.7 keeps 8 bytes (a list of
// stream serial numbers) when ov_open_callbacks gives up on some damaged
// streams (fuzz/regressions/music/vorbisfile-open-leak).
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libvorbisfile.so\n";
}
