#pragma once

#include "persist/FreePlayProgress.h"
#include "persist/FreePlayProgressFile.h"
#include "persist/SavedFiles.h"
#include "persist/TOptions.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

// What a player's data folder holds after a run, and whether every file in
// it is whole: the settings file and each profile load without a complaint.
namespace saved_folder {

// Files the game keeps in the folder: anything else found there after a
// start is a stray (a temporary file that was never cleaned up).
inline bool isGameFile(const std::string& name) {
    return name == TOptions::common_data || name == "running.lock" ||
           (name.size() > 4 && name.ends_with(TOptions::profile_ext)) ||
           (name.size() > 4 && name.ends_with(FreePlayProgress::file_ext));
}

inline std::vector<std::uint8_t> bytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// File name to content, every regular file of the folder.
inline std::map<std::string, std::vector<std::uint8_t>> snapshot(const std::string& folder) {
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path().filename().string()] = bytesOf(entry.path());
    return files;
}

// The keys of the settings file.
inline std::vector<saved_files::SettingKey> settingsKeys() {
    TOptions options;
    return saved_files::settingKeys(options.fieldTable(), "common");
}

// Why a file the game wrote is not whole, or "" when it is.
inline std::string problemOf(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    if (name == TOptions::common_data) {
        // Judged as the game judges it at its next start (a rewritten file
        // may end in filler line ends).
        const auto scan = saved_files::scanSettings(bytes, settingsKeys());
        if (scan.unreadable > 0) return "the settings hold unreadable or cut lines";
        if (scan.recognised == 0) return "the settings hold nothing";
        return "";
    }
    if (name.ends_with(TOptions::profile_ext)) {
        const auto problem =
            saved_files::profileProblem(bytes, 5, TOptions::NUM_LEVELS, TOptions::MAX_STARS);
        return problem ? *problem : "";
    }
    if (name.ends_with(FreePlayProgress::file_ext)) {
        FreePlayProgress record;
        const auto problem = FreePlayProgressFile::decode(bytes, record);
        return problem ? *problem : "";
    }
    return "";
}

// The names listed in a settings text ("players = a, b, ...").
inline std::vector<std::string> listedPlayers(const std::vector<std::uint8_t>& settings) {
    std::vector<std::string> names;
    const std::string text(settings.begin(), settings.end());
    const std::size_t at = text.find("players");
    if (at == std::string::npos) return names;
    const std::size_t equals = text.find('=', at);
    const std::size_t end = text.find_first_of("\r\n", at);
    if (equals == std::string::npos || equals > end) return names;
    std::string rest = text.substr(equals + 1, end - equals - 1);
    std::size_t start = 0;
    while (start <= rest.size()) {
        std::size_t comma = rest.find(',', start);
        if (comma == std::string::npos) comma = rest.size();
        std::string name = rest.substr(start, comma - start);
        name.erase(0, name.find_first_not_of(' '));
        name.erase(name.find_last_not_of(' ') + 1);
        if (!name.empty()) names.push_back(name);
        start = comma + 1;
    }
    return names;
}

// Every complaint about the folder after a run that ended at any moment:
// each file the game keeps is whole (or unchanged), nothing was moved aside
// as damaged, and every listed player that had a profile before still has one.
inline std::vector<std::string>
problems(const std::map<std::string, std::vector<std::uint8_t>>& before,
         const std::string& folder) {
    std::vector<std::string> found;
    const auto after = snapshot(folder);
    for (const auto& [name, bytes] : after) {
        if (name.find(".bad") != std::string::npos) found.push_back(name + " was moved aside");
        if (!isGameFile(name)) continue;
        const auto old = before.find(name);
        if (old != before.end() && old->second == bytes) continue;
        if (const std::string why = problemOf(name, bytes); !why.empty())
            found.push_back(name + ": " + why);
    }
    if (before.count(TOptions::common_data) && !after.count(TOptions::common_data))
        found.push_back("the settings file is gone");
    if (auto settings = after.find(TOptions::common_data); settings != after.end())
        for (const std::string& player : listedPlayers(settings->second)) {
            const std::string profile = player + TOptions::profile_ext;
            if (before.count(profile) && !after.count(profile))
                found.push_back(profile + " is gone though " + player + " is still listed");
        }
    return found;
}

// Files left in the folder that the game does not keep.
inline std::vector<std::string> strays(const std::string& folder) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (!isGameFile(entry.path().filename().string()))
            found.push_back(entry.path().filename().string());
    return found;
}

} // namespace saved_folder
