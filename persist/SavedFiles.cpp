/*
 * Checks the game's save files before loading. profileProblem reads raw int32 values from a
 * profile's option block. scanSettings keeps the settings lines whose key comes from settingKeys
 * and whose value has that key's form, and counts all other non-blank lines. moveAside renames a
 * damaged file under a free ".bad" name, and removeLeftoverSaves deletes temporary files that a
 * save left behind.
 */
#include "persist/SavedFiles.h"

#include "framework/serialize/SerialText.h"
#include "platform/Files.h"
#include "platform/Stream.h"

#include <algorithm>
#include <string_view>
#include <sys/stat.h>

namespace saved_files {

namespace {

// Assembles four bytes low byte first: 01 00 00 00 gives 1, and FF FF FF FF gives -1. The caller
// must make sure offset + 4 is within bytes.
std::int32_t intAt(std::span<const std::uint8_t> bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(bytes[offset + i]) << (8 * i);
    return static_cast<std::int32_t>(value);
}

bool hasControlCharacter(std::string_view line) {
    return std::any_of(line.begin(), line.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // Tab is the only control byte allowed in a line.
        return (byte < 0x20 && byte != '\t') || byte == 0x7F;
    });
}

bool valueHasForm(const SettingKey& key, std::string_view value) {
    if (key.type == "int") return serial_text::parseInt32(value).has_value();
    if (key.type == "float")
        return serial_text::isFloatText(value) && serial_text::parseFloat(value).has_value();
    // The entry count must match exactly: with entries 3, "a,b,c" passes and "a,b" fails.
    if (key.type == "string[]") return serial_text::split(value, ',').size() == key.entries;
    return true;
}

// Whether a line is "key = value" with a known key and a value of its form.
bool lineIsSetting(std::string_view line, const std::vector<SettingKey>& keys) {
    // The line is split at the first "=", so a value may itself contain "=".
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || hasControlCharacter(line)) return false;
    const std::string name = serial_text::trimmed(line.substr(0, equals));
    const auto key =
        std::find_if(keys.begin(), keys.end(), [&](const SettingKey& k) { return k.name == name; });
    return key != keys.end() && valueHasForm(*key, serial_text::trimmed(line.substr(equals + 1)));
}

} // namespace

std::vector<SettingKey> settingKeys(const std::vector<SerialField>& fields,
                                    const std::string& group) {
    std::vector<SettingKey> keys;
    for (const SerialField& field : fields) {
        const std::string* in = field.metaValue("serialize");
        if (!in || *in != group) continue;
        SettingKey key{field.name, field.type, 0};
        // entries is the current size of the vector the field is bound to.
        if (const auto* array = std::get_if<std::vector<std::string>*>(&field.storage))
            key.entries = (*array)->size();
        keys.push_back(std::move(key));
    }
    return keys;
}

std::optional<std::string> profileProblem(std::span<const std::uint8_t> bytes,
                                          std::int32_t flag_count, std::int32_t level_count,
                                          std::int32_t max_stars) {
    // The block is flag_count flags, one level count and level_count star counts: 3 flags and 60
    // levels need 4 × 64 = 256 bytes.
    const std::size_t block = 4 * static_cast<std::size_t>(flag_count + 1 + level_count);
    if (bytes.size() < block)
        return "it is " + std::to_string(bytes.size()) + " bytes long, a profile needs at least " +
               std::to_string(block);
    const std::size_t count_at = 4 * static_cast<std::size_t>(flag_count);
    const std::int32_t count = intAt(bytes, count_at);
    if (count != level_count)
        return "it lists " + std::to_string(count) + " levels instead of " +
               std::to_string(level_count);
    for (std::int32_t i = 0; i < level_count; ++i) {
        const std::int32_t stars = intAt(bytes, count_at + 4 + 4 * static_cast<std::size_t>(i));
        if (stars < 0 || stars > max_stars)
            return "level entry " + std::to_string(i) + " holds " + std::to_string(stars) +
                   " stars";
    }
    return std::nullopt;
}

SettingsScan scanSettings(std::span<const std::uint8_t> bytes,
                          const std::vector<SettingKey>& keys) {
    SettingsScan scan;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::vector<std::string_view> pieces = serial_text::split(text, '\n');
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // After the last LF only a cut-off line can follow.
        const bool ended = i + 1 < pieces.size();
        // CR bytes end lines as well (the filler of a shortened file is LF CR).
        for (const std::string_view line : serial_text::split(pieces[i], '\r')) {
            // Blank lines are counted neither as recognised nor as unreadable.
            if (serial_text::trimmed(line).empty()) continue;
            if (ended && lineIsSetting(line, keys)) {
                ++scan.recognised;
                scan.usable += line;
                scan.usable += '\n';
            } else {
                ++scan.unreadable;
            }
        }
    }
    return scan;
}

std::optional<std::string> moveAside(const std::string& path) {
    constexpr int kAttempts = 100;
    // Tries ".bad", then ".bad.1" through ".bad.99", and gives up after 100 names.
    for (int n = 0; n < kAttempts; ++n) {
        std::string aside = path;
        aside += ".bad";
        if (n > 0) {
            aside += '.';
            aside += std::to_string(n);
        }
        // A name that is already taken is skipped, so an older copy is never replaced.
        if (platform::pathTaken(aside)) continue;
        // If the rename fails, the loop moves on to the next free name.
        if (platform::renameFile(path, aside)) return aside;
    }
    return std::nullopt;
}

namespace {

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// "<file>.tmp.XXXXXX" as saves write them, and "<file>.tmp" as older
// versions of the game did, for the settings, profile and free-play files.
bool isLeftoverSaveName(std::string_view name) {
    const std::string_view mark = platform::Stream::kTempMark;
    std::size_t at = name.rfind(mark);
    // The mark must be followed by exactly six characters. Any other layout falls back to a plain
    // ".tmp" ending.
    if (at == std::string_view::npos || at + mark.size() + 6 != name.size()) {
        if (!endsWith(name, ".tmp")) return false;
        at = name.size() - 4;
    }
    const std::string_view saved = name.substr(0, at);
    // Only temporary copies of .hcd, .hgp and .hfp files count as leftovers.
    return endsWith(saved, ".hcd") || endsWith(saved, ".hgp") || endsWith(saved, ".hfp");
}

} // namespace

std::vector<std::string> removeLeftoverSaves(const std::string& folder) {
    std::vector<std::string> removed;
    for (const std::string& name : platform::listFolder(folder)) {
        if (!isLeftoverSaveName(name)) continue;
        // The folder is joined to the name directly, so it must already end with a separator.
        const std::string path = folder + name;
        struct stat info {};
        // lstat describes a link itself rather than its target, so only the link is ever judged
        // and deleted.
        if (::lstat(path.c_str(), &info) != 0) continue;
        // Directories and other special files are left alone even when their names match.
        if (!S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode)) continue;
        if (platform::deleteFile(path)) removed.push_back(name);
    }
    return removed;
}

} // namespace saved_files
