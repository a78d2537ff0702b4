#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Checks of the game's own files before they are loaded, and the way a
// damaged file is kept for recovery instead of being overwritten.
namespace saved_files {

// Why `bytes` cannot be a profile whose option block is `flag_count` int32
// flags followed by an int32 level count of `level_count` and that many
// star counts in 0..`max_stars`; nothing when they can. What follows the
// block (the saved level record) is not judged here: the record discards a
// damaged copy of itself.
std::optional<std::string> profileProblem(std::span<const std::uint8_t> bytes,
                                          std::int32_t flag_count, std::int32_t level_count,
                                          std::int32_t max_stars);

// What a key-value settings text holds: lines of the form "key = value"
// with a known key, and other non-blank lines (unknown keys, lines without
// "=", control characters, binary junk).
struct SettingsScan {
    std::int32_t recognised = 0;
    std::int32_t unreadable = 0;
};
SettingsScan scanSettings(std::span<const std::uint8_t> bytes,
                          const std::vector<std::string>& keys);

// Renames a damaged file to `path` + ".bad" (or ".bad.1", ".bad.2", ... when
// that is taken; an older copy is never replaced). The new path, or nothing
// when the file could not be moved.
std::optional<std::string> moveAside(const std::string& path);

} // namespace saved_files
