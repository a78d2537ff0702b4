/*
 * Manages the player slots and switching between players. setPlayer writes the profile in memory
 * under the loaded player, loads the new one, saves the settings and raises load_profile.
 * update_names, addPlayer and onDeletePlayer change the slots, checking each new name against the
 * name rules and against the other slots ignoring case. A renamed player's free-play file moves
 * with them, a deleted player's profile and free-play files are removed, and loaded_player is
 * cleared when its file must no longer be written.
 */
#include "persist/FreePlayProgress.h"
#include "persist/PlayerName.h"
#include "persist/SavedFiles.h"
#include "persist/TOptions.h"

#include "framework/serialize/TIntBox.h"
#include "platform/Files.h"
#include "platform/System.h"

#include <algorithm>

void TOptions::setPlayer(const std::string& requested) {
    // A copy: the name may be one of this store's own fields (`player`),
    // which the switch below overwrites.
    const std::string name = requested;
    // There is nothing to switch for the player already loaded, and "" is not a player.
    if (name.empty() || name == loaded_player) return;
    if (const auto problem = player_name::problem(name)) {
        platform::printLine("The player \"" + name + "\" is refused: " + *problem + ".");
        return;
    }
    // _save_profile writes only when `player` equals loaded_player, so `player` is set back
    // briefly to store the old profile before the switch.
    player = loaded_player;
    _save_profile();
    player = name;
    // _load_profile decides whether the new player's profile becomes savable, by setting or
    // clearing loaded_player.
    _load_profile();
    _save_common();
    load_profile.raise(this);
}

bool TOptions::isPlayerExist(const std::string& name) const {
    // Matching ignores case, unlike indexOfPlayer, which needs the exact text.
    return std::any_of(players.begin(), players.end(), [&](const std::string& slot) {
        return player_name::sameIgnoringCase(slot, name);
    });
}

std::int32_t TOptions::indexOfPlayer(const std::string& name) const {
    if (name.empty()) return -1;
    // Exact match only: a slot holding "Anna" is not found for "anna".
    const auto found = std::find(players.begin(), players.end(), name);
    return found == players.end() ? -1 : static_cast<std::int32_t>(found - players.begin());
}

std::string TOptions::get_profile_name_at(std::int32_t index) const {
    if (index < 0 || index >= static_cast<std::int32_t>(players.size())) return {};
    return players[static_cast<std::size_t>(index)];
}

std::int32_t TOptions::numProfiles() const {
    return static_cast<std::int32_t>(
        std::count_if(players.begin(), players.end(), [](const auto& s) { return !s.empty(); }));
}

// A renamed player keeps their free-play record. A file already under the
// new name (left by hand) is moved aside, never replaced.
void TOptions::moveFreePlayRecord(const std::string& from, const std::string& to) {
    if (!player_name::isValid(from) || !player_name::isValid(to)) return;
    const std::string source = FreePlayProgress::pathFor(data_path, from);
    const std::string target = FreePlayProgress::pathFor(data_path, to);
    // When there is no record under the old name, there is nothing to move.
    if (!platform::pathTaken(source)) return;
    // If a file at the target cannot be moved aside, the rename stops and the old record stays
    // where it is.
    if (platform::pathTaken(target) && !saved_files::moveAside(target)) return;
    platform::renameFile(source, target);
    // The record in memory follows its file.
    if (_free_play.path() == source) _free_play = FreePlayProgress::loadFrom(target);
}

void TOptions::loadFreePlayRecord() {
    // Player names keep to the name rules, so the file stays in the data folder.
    _free_play = player.empty() || !player_name::isValid(player)
                     ? FreePlayProgress()
                     : FreePlayProgress::loadFrom(FreePlayProgress::pathFor(data_path, player));
}

bool TOptions::update_names(const std::vector<PlayerNameInput>& inputs) {
    // Turns false on any refusal, but the loop still goes on with the remaining inputs.
    bool all_taken = true;
    // Inputs beyond the slots are ignored, and slots beyond the inputs keep their names.
    const std::size_t n = std::min(inputs.size(), players.size());
    for (std::size_t i = 0; i < n; ++i) {
        const std::string& text = inputs[i].text;
        // Unchanged or empty text skips the checks, so emptying a slot is always allowed.
        if (text != players[i] && !text.empty()) {
            std::optional<std::string> problem = player_name::problem(text);
            // Every other slot is compared, including later ones, using the names already updated
            // for earlier inputs in this loop.
            for (std::size_t j = 0; j < players.size() && !problem; ++j)
                if (j != i && !players[j].empty() &&
                    player_name::sameIgnoringCase(players[j], text))
                    problem = "slot " + std::to_string(j) + " already holds that name";
            if (problem) {
                platform::printLine("The player name \"" + text + "\" is refused: " + *problem +
                                    ".");
                all_taken = false;
                continue;
            }
        }
        // Only a rename from one non-empty name to another moves the free-play file; a cleared
        // slot leaves its files on disk.
        if (!players[i].empty() && !text.empty() && text != players[i])
            moveFreePlayRecord(players[i], text);
        players[i] = text;
        // Only a focused, non-empty input changes the current player, and only the field: no
        // profile is loaded here.
        if (inputs[i].focused && !text.empty()) player = text;
    }
    return all_taken;
}

std::int32_t TOptions::addPlayer(const std::string& name) {
    if (const auto problem = player_name::problem(name)) {
        platform::printLine("The player name \"" + name + "\" is refused: " + *problem + ".");
        return -1;
    }
    // A name already taken, ignoring case, is refused without a printed line.
    if (isPlayerExist(name)) return -1;
    // Example: with slots "A", "", "B", the new name goes into slot 1.
    const auto free_slot = std::find(players.begin(), players.end(), std::string());
    if (free_slot == players.end()) {
        platform::printLine("The player \"" + name + "\" is not added: all " +
                            std::to_string(NUM_PLAYERS) + " player slots are in use.");
        return -1;
    }
    *free_slot = name;
    return static_cast<std::int32_t>(free_slot - players.begin());
}

std::int32_t TOptions::onDeletePlayer(TIntBox* index, FEvent*) {
    // At least two players must exist, so the last remaining player cannot be deleted.
    if (!index || numProfiles() < 2) return 0;
    const std::int32_t slot = index->_value;
    if (slot < 0 || slot >= static_cast<std::int32_t>(players.size())) return 0;
    const std::string name = players[static_cast<std::size_t>(slot)];
    if (name.empty()) return 0;
    players[static_cast<std::size_t>(slot)].clear();
    // Slot names keep to the name rules, so this stays inside the data folder.
    if (player_name::isValid(name)) {
        // Both of the player's files are removed. A free-play record in memory for this name is
        // replaced by an empty one so that no later save recreates the file.
        platform::deleteFile(profilePath(name));
        const std::string record = FreePlayProgress::pathFor(data_path, name);
        platform::deleteFile(record);
        // The deleted record is never written again.
        if (_free_play.path() == record) _free_play = FreePlayProgress();
    }
    // The deleted profile is never written again.
    if (name == loaded_player) loaded_player.clear();
    // Example: deleting the current player in slot 3, with slots 1 and 5 filled and slot 2 empty,
    // picks slot 1; with slots 0 to 2 all empty it picks slot 5. The new player's profile is not
    // loaded here.
    if (name == player) {
        // The nearest player below the deleted slot, else the nearest above.
        player.clear();
        for (std::int32_t i = slot - 1; i >= 0 && player.empty(); --i)
            player = players[static_cast<std::size_t>(i)];
        for (std::int32_t i = slot + 1; i < NUM_PLAYERS && player.empty(); ++i)
            player = players[static_cast<std::size_t>(i)];
    }
    return 0;
}
