/*
 * Finds files compiled into the executable in the generated table, by path with or without the
 * "incbin::" prefix. A lookup is a binary search over the sorted table, and a listing is a linear
 * scan for a folder prefix.
 */
#include "platform/Embedded.h"

#include "platform/EmbeddedTable.h"

#include <algorithm>

namespace platform {

bool isIncbinPath(std::string_view path) {
    return path.starts_with(kIncbinPrefix);
}

std::string_view stripIncbin(std::string_view path) {
    if (isIncbinPath(path)) path.remove_prefix(kIncbinPrefix.size());
    return path;
}

std::span<const std::uint8_t> findEmbedded(std::string_view path) {
    path = stripIncbin(path);
    // The generated table is sorted by path.
    const EmbeddedEntry* first = kEmbeddedEntries;
    const EmbeddedEntry* last = kEmbeddedEntries + kEmbeddedCount;
    // The lambda compares entry paths as string_view, so the table must be sorted in that same
    // byte order for lower_bound to find entries.
    const EmbeddedEntry* it =
        std::lower_bound(first, last, path, [](const EmbeddedEntry& e, std::string_view p) {
            return std::string_view(e.path) < p;
        });
    // lower_bound gives the first entry not below the path, so a miss needs this equality check as
    // well.
    if (it == last || std::string_view(it->path) != path) return {};
    return {it->begin, static_cast<std::size_t>(it->end - it->begin)};
}

std::vector<std::string> listEmbedded(std::string_view folder) {
    folder = stripIncbin(folder);
    std::string prefix(folder);
    // The slash stops "assets/img" from matching "assets/images/…"; an empty folder keeps an empty
    // prefix and lists every entry.
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    std::vector<std::string> names;
    for (int i = 0; i < kEmbeddedCount; ++i) {
        std::string_view p = kEmbeddedEntries[i].path;
        if (p.starts_with(prefix)) names.emplace_back(p);
    }
    return names;
}

} // namespace platform
