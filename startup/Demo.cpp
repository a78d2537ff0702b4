/*
 * Finds the demo whose name matches the first word in a fixed table and calls it with the
 * remaining words; an empty list or an unknown name gives false.
 */
#include "startup/Demo.h"

#include <string_view>

namespace {

struct DemoEntry {
    std::string_view name;
    bool (*start)(const std::vector<std::string>& args);
};

constexpr DemoEntry kDemos[] = {
    {"display", &startDisplayDemo}, {"input", &startInputDemo}, {"widgets", &startWidgetsDemo},
    {"text", &startTextDemo},       {"board", &startBoardDemo},
};

} // namespace

bool startDemo(const std::vector<std::string>& demo) {
    if (demo.empty()) return false;
    // {"board", "12"} passes {"12"}.
    const std::vector<std::string> args(demo.begin() + 1, demo.end());
    for (const DemoEntry& entry : kDemos)
        if (entry.name == demo.front()) return entry.start(args);
    return false;
}
