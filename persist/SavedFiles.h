#pragma once

#include "framework/serialize/SerialFields.h"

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

// A key of the settings file and the form its value must have: "int",
// "float", "string", or "string[]" with exactly `entries` comma-separated
// entries.
struct SettingKey {
    std::string name;
    std::string type;
    std::size_t entries = 0;
};
// The keys of the fields whose "serialize" group is `group`.
std::vector<SettingKey> settingKeys(const std::vector<SerialField>& fields,
                                    const std::string& group);

// What a key-value settings text holds: lines "key = value" with a known key
// and a value of its form, ended by a line end (`usable`, each followed by
// LF), and how many other non-blank lines there are (unknown keys, lines
// without "=", values that do not parse, control characters, binary junk,
// and a last line cut off before its line end).
struct SettingsScan {
    std::int32_t recognised = 0;
    std::int32_t unreadable = 0;
    std::string usable;
};
SettingsScan scanSettings(std::span<const std::uint8_t> bytes, const std::vector<SettingKey>& keys);

// Renames a damaged file to `path` + ".bad" (or ".bad.1", ".bad.2", ... when
// that is taken; an older copy is never replaced). The new path, or nothing
// when the file could not be moved.
std::optional<std::string> moveAside(const std::string& path);

// Deletes the temporary files that a save killed half-way left in `folder`
// (regular files and links named like the temporary files of a save; a link
// is deleted itself, never what it points to). The names deleted.
std::vector<std::string> removeLeftoverSaves(const std::string& folder);

} // namespace saved_files
