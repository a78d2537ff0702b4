/*
 * Builds one LevelEntry for each readable level file in a folder: each file is decoded and
 * checked, and its number is taken from its base name. The entries are then sorted with numbered
 * files first.
 */
#include "tools/levelsheet/LevelEntry.h"

#include <algorithm>
#include <cctype>
#include <tuple>

namespace {

std::string baseName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::int32_t numberOf(const std::string& name) {
    // At most nine digits, so std::stol always fits in int32; "0012" gives 12, while "12a" and ""
    // give -1.
    if (name.empty() || name.size() > 9) return -1;
    if (!std::all_of(name.begin(), name.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return -1;
    return static_cast<std::int32_t>(std::stol(name));
}

} // namespace

std::string LevelEntry::colourText() const {
    if (!text.isColor) return "monochrome";
    return std::to_string(check.layers.size());
}

std::string LevelEntry::difficultyText() const {
    return check.isFair() ? std::to_string(check.lineLogic.passes) : "unfair";
}

std::vector<LevelEntry> loadLevelEntries(const std::string& folder) {
    std::vector<LevelEntry> entries;
    for (const std::string& path : levelFilesIn(folder)) {
        auto text = loadLevelFile(path); // says why when it cannot be used
        if (!text) continue;
        LevelEntry entry;
        entry.fileName = baseName(path);
        entry.number = numberOf(entry.fileName);
        entry.check = checkLevel(*text);
        entry.text = std::move(*text);
        entries.push_back(std::move(entry));
    }
    std::stable_sort(entries.begin(), entries.end(), [](const LevelEntry& a, const LevelEntry& b) {
        // The flag is true for unnumbered entries, so numbered ones sort first; "01" and "1" tie
        // on the number and are ordered by file name.
        const bool aNamed = a.number < 0, bNamed = b.number < 0;
        return std::tie(aNamed, a.number, a.fileName) < std::tie(bNamed, b.number, b.fileName);
    });
    return entries;
}
