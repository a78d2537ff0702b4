#include "persist/SavedFiles.h"

#include "framework/serialize/SerialText.h"
#include "platform/Files.h"

#include <algorithm>
#include <string_view>

namespace saved_files {

namespace {

std::int32_t intAt(std::span<const std::uint8_t> bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(bytes[offset + i]) << (8 * i);
    return static_cast<std::int32_t>(value);
}

bool hasControlCharacter(std::string_view line) {
    return std::any_of(line.begin(), line.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && byte != '\t') || byte == 0x7F;
    });
}

} // namespace

std::optional<std::string> profileProblem(std::span<const std::uint8_t> bytes,
                                          std::int32_t flag_count, std::int32_t level_count,
                                          std::int32_t max_stars) {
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
                          const std::vector<std::string>& keys) {
    SettingsScan scan;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    for (const std::string_view raw : serial_text::split(text, '\n')) {
        // CR bytes end lines as well (the filler of a shortened file is LF CR).
        for (const std::string_view line : serial_text::split(raw, '\r')) {
            if (serial_text::trimmed(line).empty()) continue;
            const std::size_t equals = line.find('=');
            const bool known =
                equals != std::string_view::npos && !hasControlCharacter(line) &&
                std::find(keys.begin(), keys.end(), serial_text::trimmed(line.substr(0, equals))) !=
                    keys.end();
            if (known)
                ++scan.recognised;
            else
                ++scan.unreadable;
        }
    }
    return scan;
}

std::optional<std::string> moveAside(const std::string& path) {
    constexpr int kAttempts = 100;
    for (int n = 0; n < kAttempts; ++n) {
        std::string aside = path;
        aside += ".bad";
        if (n > 0) {
            aside += '.';
            aside += std::to_string(n);
        }
        if (platform::fileExists(aside)) continue;
        if (platform::renameFile(path, aside)) return aside;
    }
    return std::nullopt;
}

} // namespace saved_files
