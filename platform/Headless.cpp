/*
 * Decides once whether to run without a display: setHeadless() wins, otherwise THICKET_HEADLESS is
 * read on first query and cached.
 */
#include "platform/Headless.h"

#include <cstdlib>
#include <cstring>
#include <optional>

namespace platform {

namespace {
std::optional<bool> g_headless;
}

void setHeadless(bool headless) {
    g_headless = headless;
}

bool isHeadless() {
    if (!g_headless) {
        const char* env = std::getenv("THICKET_HEADLESS");
        g_headless = env && *env && std::strcmp(env, "0") != 0;
    }
    return *g_headless;
}

} // namespace platform
