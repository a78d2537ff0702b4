#include "puzzle/board/BoardSettings.h"

#include "framework/events/FEvent.h"

// Stand-ins until the options store is merged.
namespace {
FEvent g_toggle_remove{"toggle remove"};
FEvent g_level_reset{"level reset"};
FEvent g_level_complete{"level complete"};
FEvent g_auto_cross_on{"auto cross on"};
} // namespace

namespace board_settings {

std::int32_t autoCross() {
    return 1;
}
std::int32_t removeTiles() {
    return 1;
}
FEvent* toggleRemove() {
    return &g_toggle_remove;
}
FEvent* levelReset() {
    return &g_level_reset;
}
FEvent* levelComplete() {
    return &g_level_complete;
}
FEvent* autoCrossOn() {
    return &g_auto_cross_on;
}

void announceLevelComplete(std::int32_t, std::int32_t) {
    g_level_complete.raise(nullptr);
}

} // namespace board_settings
