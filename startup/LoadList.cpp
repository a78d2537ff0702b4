/*
 * Builds the start-up loader's list by scanning three embedded folders and keeping files with
 * matching extensions. Each kept file becomes a (kind, "incbin::" path) item. Items whose resource
 * key is in a fixed list are then moved to the front, in that list's order.
 */
#include "startup/LoadList.h"

#include "framework/resources/ResourceName.h"
#include "platform/Embedded.h"

#include <algorithm>
#include <string_view>

namespace load_list {

namespace {

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

void addFolder(std::vector<Item>& items, std::string_view folder, const char* kind,
               std::initializer_list<std::string_view> extensions) {
    // Files keep listEmbedded's order, and within the list the folders follow the calls: fonts,
    // images, sounds.
    for (const std::string& path : platform::listEmbedded(folder)) {
        const bool wanted = std::any_of(extensions.begin(), extensions.end(),
                                        [&](std::string_view ext) { return endsWith(path, ext); });
        if (wanted) items.push_back({kind, std::string(platform::kIncbinPrefix) + path});
    }
}

} // namespace

std::vector<Item> gameItems() {
    std::vector<Item> items;
    addFolder(items, "assets/fonts", "fnt", {".png"});
    addFolder(items, "assets/images", "img", {".png", ".jpg"});
    addFolder(items, "assets/sfx", "sfx", {".wav", ".ogg"});
    // The loading screen's title, bar, spark and text come first, then the
    // main menu's fonts and bar, so the first frame can already show them.
    const std::array<std::string_view, FIRST_ITEMS> first = {
        "dlg_24",    "title",     "volume-slider", "sparkle-round-4-glow-16",
        "button_36", "button_24", "menu-bar"};
    auto at = items.begin();
    for (std::string_view key : first) {
        auto found = std::find_if(at, items.end(),
                                  [&](const Item& item) { return resourceKey(item[1]) == key; });
        if (found == items.end()) continue;
        // Moves the match to at and shifts the items between them one place right, so the rest
        // keep their order. Searching from at lets each key match only items not yet moved. A
        // missing key is skipped, leaving fewer than FIRST_ITEMS at the front.
        std::rotate(at, found, found + 1);
        ++at;
    }
    return items;
}

} // namespace load_list
