/*
 * Builds the single settings store and loads its two files: a key-value settings file read through
 * the `common` serializer and a binary per-player profile read through `profile`. Create() must
 * run first. It binds the start and exit handlers, removes leftover saves, and binds both
 * serializers to the fields by their "serialize" meta group. It then loads the settings before the
 * profile, because the profile path comes from `player`, which the settings supply. A file that
 * fails its checks is moved aside before anything is saved in its place; when that fails, it is
 * left unwritten for the run.
 */
#include "persist/TOptions.h"

#include "framework/events/FHandler.h"
#include "framework/serialize/OptionalInt.h"
#include "framework/serialize/SerialText.h"
#include "framework/serialize/Serializer.h"
#include "framework/serialize/TFloatBox.h"
#include "framework/serialize/TIntBox.h"
#include "framework/shell/APP.h"
#include "persist/PlayerName.h"
#include "persist/SavedFiles.h"
#include "platform/Files.h"
#include "platform/Stream.h"
#include "platform/System.h"

#include <stdexcept>
#include <utility>

namespace {

// The int32 flags that open a profile file, before the star counts:
// help_mono, help_color, auto_cross, remove_tiles, roar.
constexpr std::int32_t kProfileFlags = 5;

} // namespace

// `players` starts with NUM_PLAYERS empty names and `levels` with one zero star count per level
// (60 monochrome + 100 colour = 160), so a levelIndex result indexes it directly.
TOptions::TOptions()
    : players(static_cast<std::size_t>(NUM_PLAYERS)),
      levels(static_cast<std::size_t>(NUM_LEVELS), 0) {}

TOptions::~TOptions() = default;

// Each "serialize" meta puts a field in the "common" or "profile" group, and "val" is its default
// text. Fields without meta (the events, data_path, loaded_player) belong to neither file. The
// profile entries follow the binary layout that profileProblem checks: the five int32 flags, then
// the star counts.
std::vector<SerialField> TOptions::fieldTable() {
    auto inCommon = [](const char* val) {
        return SerialMeta{{"serialize", "common"}, {"val", val}};
    };
    auto inProfile = [](const char* val) {
        return SerialMeta{{"serialize", "profile"}, {"val", val}};
    };
    return {
        SerialField::unbound("load_profile", "FEvent"),
        SerialField::unbound("toggle_remove", "FEvent"),
        SerialField::of("data_path", data_path),
        SerialField::unbound("common", "Serializer"),
        SerialField::unbound("profile", "Serializer"),
        SerialField::of("player", player, inCommon("")),
        SerialField::of("players", players, inCommon("empty")),
        SerialField::of("fullscreen", fullscreen, inCommon("1")),
        SerialField::of("sound", sound, inCommon("1")),
        SerialField::of("music", music, inCommon("1")),
        SerialField::of("sound_vol", sound_vol, inCommon("0.5")),
        SerialField::of("music_vol", music_vol, inCommon("0.5")),
        SerialField::of("widewin", widewin, inCommon("1")),
        SerialField::of("window_width", window_width, inCommon("0")),
        SerialField::of("window_height", window_height, inCommon("0")),
        SerialField::of("loaded_player", loaded_player),
        SerialField::of("help_mono", help_mono, inProfile("1")),
        SerialField::of("help_color", help_color, inProfile("1")),
        SerialField::of("auto_cross", auto_cross, inProfile("1")),
        SerialField::of("remove_tiles", remove_tiles, inProfile("1")),
        SerialField::of("roar", roar, inProfile("0")),
        SerialField::of("levels", levels, inProfile("empty")),
    };
}

TOptions* TOptions::Create() {
    // A second store would rebind the same events and share the same files, so Create throws
    // instead.
    if (_instance) throw std::runtime_error("Double create TOptions");
    // The application events must exist before the store binds to them.
    APP::initModule();
    _instance = std::make_unique<TOptions>();
    TOptions* options = _instance.get();
    options->_isExist = 1;
    // onInit is queued on APP::start rather than bound, so it runs after the start handlers; the
    // Binding keeps the handle so that teardown can drop it.
    options->_eh_init = Binding(APP::start->queue_<&TOptions::onInit>(options, nullptr, 1));
    // On exit, onEnd records the window size and then writes the settings and the profile.
    options->keep(APP::exit->bind<&TOptions::onEnd>(options));
    options->data_path = APP::userDataPath(developer, game_title);
    // Each name returned is a leftover of an interrupted save; data_path ends in '/', so path and
    // name join into the full path.
    for (const std::string& name : saved_files::removeLeftoverSaves(options->data_path))
        platform::printLine("Removed \"" + options->data_path + name +
                            "\", left behind by a save that was cut short.");
    // bindByMeta attaches only the fields of the named group. The profile serializer has an empty
    // path because _save_profile passes the player's path on each call.
    options->common = Serializer::create(options->commonPath(), Serializer::MODE_KEY_VALUE)
                          ->bindByMeta(*options, "common");
    options->profile =
        Serializer::create(std::string(), Serializer::MODE_BINARY)->bindByMeta(*options, "profile");
    // The settings must be loaded first: they set `player`, which picks the profile file.
    options->_load_common();
    options->_load_profile();
    return options;
}

void TOptions::teardown() {
    // Teardown called on an object other than the live instance does nothing, so the store in use
    // is not dropped by mistake.
    if (_instance.get() != this) return;
    // Handlers are unbound before the serializers are freed, so no event reaches the store while
    // it is being taken apart.
    _eh_init.reset();
    _bindings.clear();
    freeAndNull(common);
    freeAndNull(profile);
    // Destroys this store: nothing may follow.
    _instance.reset();
}

FHandler* TOptions::keep(FHandler* handler) {
    return _bindings.keep(handler);
}

// ---------------------------------------------------------------- settings

void TOptions::_load_common() {
    const std::string path = commonPath();
    // `missing` means there is no file. Otherwise `bytes` holds the content, or is empty with
    // `problem` giving the reason.
    platform::FileRead file = platform::readRegularFile(path, platform::kMaxOwnFileBytes, false);
    if (file.missing) {
        common->load_from(std::string()); // no file: every setting at its default
    } else {
        // The scan keeps only whole lines whose key is a known "common" setting. `unreadable`
        // counts the rejected lines and `recognised` the kept ones. A file that cannot be read
        // gives an empty scan, so nothing from it is loaded.
        const saved_files::SettingsScan scan =
            file.bytes ? saved_files::scanSettings(*file.bytes,
                                                   saved_files::settingKeys(fieldTable(), "common"))
                       : saved_files::SettingsScan{};
        if (scan.unreadable > 0 || !file.bytes) {
            std::string line = "Settings file \"" + path + "\" ";
            line += file.bytes ? "has " + std::to_string(scan.unreadable) + " unreadable line(s)"
                               : "cannot be read (" + file.problem + ")";
            // Moving the file aside keeps the bad copy for recovery. If the move fails,
            // _common_writable turns false and _save_common leaves the file untouched.
            if (const auto aside = saved_files::moveAside(path)) {
                line += "; it was moved aside as \"" + *aside + "\"";
            } else {
                line += "; it could not be moved aside and is not written during this run";
                _common_writable = false;
            }
            // Example: 3 unreadable lines and 10 recognised ones give a report ending "the
            // readable settings are kept"; a file with none recognised ends with "the defaults are
            // used".
            line += scan.recognised > 0 ? "; the readable settings are kept."
                                        : "; the defaults are used.";
            platform::printLine(line);
        }
        // Only whole lines of known settings are taken.
        auto stream = platform::Stream::fromBytes(
            std::vector<std::uint8_t>(scan.usable.begin(), scan.usable.end()));
        common->load_from(stream.get());
    }
    // These checks run after either branch because a hand-edited file can hold any value. A
    // current player found in no slot falls back to slot 0, which may itself be "".
    keepVolumesInRange();
    dropUnsafePlayerNames();
    if (playerIndex() < 0) player = players[0];
}

void TOptions::_save_common() {
    // False only while a damaged settings file that could not be moved aside is still in place.
    if (!_common_writable) return;
    common->save();
}

void TOptions::keepVolumesInRange() {
    // Example: -0.2 becomes 0, 1.7 becomes 1, and 0.4 stays as it is.
    auto clamp = [](float& volume) {
        if (!(volume >= 0.0f)) volume = 0.0f; // also catches NaN
        if (volume > 1.0f) volume = 1.0f;
    };
    clamp(sound_vol);
    clamp(music_vol);
}

// A slot name that breaks the name rules (a hand-edited settings file) or
// repeats an earlier slot's name ignoring case would point at a file outside
// the data folder or share one profile file between two slots: the slot is
// emptied. The files themselves are left alone.
void TOptions::dropUnsafePlayerNames() {
    // Each slot is compared only with the slots before it. Of two names equal ignoring case, the
    // lower slot keeps its name and the higher one is emptied. An emptied slot no longer takes
    // part in later comparisons.
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (players[i].empty()) continue;
        std::string why;
        if (const auto problem = player_name::problem(players[i])) {
            why = *problem;
        } else {
            for (std::size_t j = 0; j < i && why.empty(); ++j)
                if (!players[j].empty() && player_name::sameIgnoringCase(players[i], players[j]))
                    why = "slot " + std::to_string(j) + " holds the same name";
        }
        if (why.empty()) continue;
        platform::printLine("Settings: player slot " + std::to_string(i) + " is emptied (" + why +
                            ").");
        players[i].clear();
    }
}

// ---------------------------------------------------------------- profiles

void TOptions::_load_profile() {
    // The free-play record is loaded first, so it follows `player` even on the early returns
    // below; an empty or invalid name gets an empty record.
    loadFreePlayRecord();
    if (player.empty()) return;
    // An invalid name returns before loaded_player changes. `player` then differs from
    // loaded_player, so _save_profile writes nothing for it.
    if (const auto problem = player_name::problem(player)) {
        platform::printLine("No profile is loaded for the player \"" + player + "\": " + *problem +
                            ".");
        return;
    }
    const std::string path = profilePath(player);
    // A damaged profile that stayed in place earlier in this run is not read or reported again.
    // Clearing loaded_player keeps _save_profile from writing over it.
    if (path == _profile_left_alone) {
        // Already reported: the file stays as it is and is not written.
        profile->load_from(std::string());
        loaded_player.clear();
        return;
    }
    // Set before reading, so a missing or sound file makes this player's profile savable; the
    // damaged-file path below may clear it again.
    loaded_player = player;
    platform::FileRead file = platform::readRegularFile(path, platform::kMaxOwnFileBytes, false);
    if (file.missing) {
        profile->load_from(std::string()); // a new player starts with the defaults
        return;
    }
    // profileProblem checks the bytes against the flag count, level count and star limit. A read
    // failure reports the read problem instead.
    std::optional<std::string> problem =
        file.bytes ? saved_files::profileProblem(*file.bytes, kProfileFlags, NUM_LEVELS, MAX_STARS)
                   : std::optional<std::string>(file.problem);
    if (!problem) {
        auto stream = platform::Stream::fromBytes(std::move(*file.bytes));
        profile->load_from(stream.get());
        return;
    }
    // The damaged file goes out of the way before anything can be saved over
    // it, so the player's progress can still be recovered from it.
    profile->load_from(std::string());
    // The fields were reset to defaults just above, so the player starts afresh whether or not the
    // move succeeds.
    std::string line = "Profile \"" + path + "\" is damaged (" + *problem + ")";
    if (const auto aside = saved_files::moveAside(path)) {
        line += "; it was moved aside as \"" + *aside + "\" and the player starts afresh.";
    } else {
        line += "; it could not be moved aside and is not written during this run.";
        // With the damaged file still in place, clearing loaded_player and remembering the path
        // keep this load, and any later one, from writing over it.
        loaded_player.clear();
        _profile_left_alone = path;
    }
    platform::printLine(line);
}

void TOptions::_save_profile() {
    // Only the profile of the player whose data is in memory is written. After a refused or failed
    // load the two names differ, and the current fields must not land in that player's file.
    if (player.empty() || player != loaded_player) return;
    // The name check keeps the file path inside the data folder.
    if (!player_name::isValid(player)) return;
    profile->save_to(profilePath(player));
}

// ---------------------------------------------------------------- map text

std::string TOptions::get_string(const std::map<std::string, FMapValue>& map,
                                 const std::string& key) {
    // A missing key, a null object or an unlisted kind of value gives "".
    const auto found = map.find(key);
    if (found == map.end()) return {};
    const auto& value = found->second.value;
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    const auto* object = std::get_if<ObjectFree*>(&value);
    if (!object || !*object) return {};
    if (const auto* box = dynamic_cast<const TIntBox*>(*object)) return std::to_string(box->_value);
    if (const auto* box = dynamic_cast<const TFloatBox*>(*object))
        return serial_text::floatText(box->_value);
    if (const auto* optional = dynamic_cast<const OptionalInt*>(*object))
        return optional->some() ? std::to_string(optional->get()) : std::string();
    return {};
}
