#pragma once

#include "framework/events/Event.h"
#include "framework/pools/ObjectFree.h"
#include "framework/serialize/FMap.h"
#include "framework/serialize/SerialFields.h"
#include "persist/FreePlayProgress.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class FHandler;
class FreePuzzleScore;
class Serializer;
class TFloatBox;
class TIntBox;
class TLevelScore;

// One text input of the profiles dialog, as the store sees it.
struct PlayerNameInput {
    std::string text;
    bool focused = false;
};

// The single settings store. Machine-wide settings (window mode, sound,
// music, the player list and the current player) live in the key-value text
// file "common.hcd"; each player's progress and preferences in the binary
// file "<player>.hgp", whose last record is the saved unfinished level (the
// game controller binds it into `profile`). Beside it, "<player>.hfp" holds
// the player's free-play record (persist/FreePlayProgress.h); it follows a
// renamed player and goes with a deleted one. The files are in the folder
// APP::userDataPath("holmvard", "Thicket Tales 2").
//
// Other parts read the fields directly (TOptions::instance()->sound_vol),
// change options by raising the events of GameEvents, and listen to
// `load_profile` to refresh after the player changed.
//
// Player data is never lost: files are replaced atomically, a profile or
// settings file that cannot be read is moved aside as "<file>.bad" before
// anything is written in its place, and player names are checked (see
// persist/PlayerName.h) so that no name escapes the data folder.
class TOptions : public ObjectFree, public SerialFields {
public:
    static constexpr const char* developer = "holmvard";
    static constexpr const char* game_title = "Thicket Tales 2";
    static constexpr const char* common_data = "common.hcd";
    static constexpr const char* profile_ext = ".hgp";
    static constexpr std::int32_t NUM_MONO_LEVELS = 60;
    static constexpr std::int32_t NUM_COLOR_LEVELS = 100;
    static constexpr std::int32_t NUM_LEVELS = NUM_MONO_LEVELS + NUM_COLOR_LEVELS;
    static constexpr std::int32_t NUM_PLAYERS = 8;
    static constexpr std::int32_t MAX_STARS = 3;
    // The first colour level; colour levels are numbered from here.
    static constexpr std::int32_t FIRST_COLOR_LEVEL = 1001;

    // Makes the single store, loads the settings and the current profile and
    // binds its start and exit work. A second call raises "Double create
    // TOptions".
    static TOptions* Create();
    // The store, or nullptr before Create().
    static TOptions* instance() { return _instance.get(); }
    // Unbinds everything the store bound and drops it (tests start over).
    void teardown() override;

    TOptions();
    ~TOptions() override;
    std::vector<SerialField> fieldTable() override;

    // --- players
    // Makes `name` the current player: saves the profile in memory, loads the
    // one of `name`, saves the settings and raises `load_profile`. Nothing
    // happens for "" or the loaded player; a name that fails the name rules
    // is refused with a line on standard output.
    void setPlayer(const std::string& name);
    // True when a slot holds `name` ignoring letter case.
    bool isPlayerExist(const std::string& name) const;
    const std::string& getPlayerName() const { return player; }
    std::int32_t indexOfCurrentPlayer() const { return indexOfPlayer(player); }
    std::int32_t playerIndex() const { return indexOfPlayer(player); }
    // The first slot that holds exactly `name`; -1 for "" or no such slot.
    std::int32_t indexOfPlayer(const std::string& name) const;
    // Slot i takes the text of input i (first NUM_PLAYERS inputs); the
    // focused input's name becomes the current player. A name that fails the
    // name rules, or that another slot already holds (ignoring letter case),
    // is refused: its slot keeps its old name. False when any was refused.
    bool update_names(const std::vector<PlayerNameInput>& inputs);
    // Puts a new name in the lowest free slot; the slot index, or -1 when the
    // name is refused, already taken or all NUM_PLAYERS slots are in use.
    std::int32_t addPlayer(const std::string& name);
    const std::vector<std::string>& get_profile_names() const { return players; }
    // "" outside 0..NUM_PLAYERS-1.
    std::string get_profile_name_at(std::int32_t index) const;
    bool haveNoProfiles() const { return numProfiles() == 0; }
    std::int32_t numProfiles() const;

    // --- progress
    // Index of a level in `levels` (1..60 → 0..59, 1001..1100 → 60..159);
    // -1 for a number outside both ranges.
    static std::int32_t levelIndex(std::int32_t level);
    // The best star count of a level (0 for a level outside both ranges).
    std::int32_t starsOf(std::int32_t level) const;

    // The current player's free-play record, loaded with their profile and
    // brought up to date (and saved at once) by every free puzzle they win.
    // A record kept nowhere while there is no player.
    FreePlayProgress& freePlay() { return _free_play; }
    const FreePlayProgress& freePlay() const { return _free_play; }

    // --- event handlers
    std::int32_t onInit(ObjectFree* sender, FEvent* event);
    std::int32_t onEnd(ObjectFree* sender, FEvent* event);
    std::int32_t onLevelComplete(TLevelScore* score, FEvent* event);
    std::int32_t onFreePuzzleComplete(FreePuzzleScore* score, FEvent* event);
    std::int32_t onSoundVol(TFloatBox* box, FEvent* event);
    std::int32_t onMusicVol(TFloatBox* box, FEvent* event);
    std::int32_t onSoundOn(ObjectFree* sender, FEvent* event);
    std::int32_t onSoundOff(ObjectFree* sender, FEvent* event);
    std::int32_t onMusicOn(ObjectFree* sender, FEvent* event);
    std::int32_t onMusicOff(ObjectFree* sender, FEvent* event);
    std::int32_t onAutoCrossOn(ObjectFree* sender, FEvent* event);
    std::int32_t onAutoCrossOff(ObjectFree* sender, FEvent* event);
    std::int32_t onResize(ObjectFree* sender, FEvent* event);
    std::int32_t onSaveOptions(ObjectFree* sender, FEvent* event);
    std::int32_t onDeletePlayer(TIntBox* index, FEvent* event);

    // --- files
    void _load_common();
    void _save_common();
    void _load_profile();
    void _save_profile();
    void _reset_profile() {}
    std::string commonPath() const { return data_path + common_data; }
    std::string profilePath(const std::string& name) const {
        return data_path + name + profile_ext;
    }

    // The value of `key` as text: a non-empty string unchanged, an int box in
    // decimal, a float box with "%#.9g", an optional int holding a value in
    // decimal, anything else "".
    static std::string get_string(const std::map<std::string, FMapValue>& map,
                                  const std::string& key);

    // --- fields, in their declared order
    Event<TOptions> load_profile{"load profile"}; // raised after a profile was loaded
    Event<void> toggle_remove{"toggle remove"};   // listened to by the board
    std::string data_path;                        // the data folder, ending in '/'
    Serializer* common = nullptr;                 // key-value layout on common.hcd
    Serializer* profile = nullptr;                // binary layout, target per call
    // group "common"
    std::string player;
    std::vector<std::string> players;
    std::int32_t fullscreen = 1;
    std::int32_t sound = 1;
    std::int32_t music = 1;
    float sound_vol = 0.5f;
    float music_vol = 0.5f;
    std::int32_t widewin = 1;
    // The window's size when not full screen; 0 x 0 for the back buffer's.
    std::int32_t window_width = 0;
    std::int32_t window_height = 0;
    // the player whose profile is in memory
    std::string loaded_player;
    // group "profile"
    std::int32_t help_mono = 1;
    std::int32_t help_color = 1;
    std::int32_t auto_cross = 1;
    std::int32_t remove_tiles = 1;
    std::int32_t roar = 0;
    std::vector<std::int32_t> levels;

private:
    void bindStart();
    void dropUnsafePlayerNames();
    void keepVolumesInRange();
    void rememberWindowSize();
    void recordStars(std::int32_t level, std::int32_t stars);
    void moveFreePlayRecord(const std::string& from, const std::string& to);
    void loadFreePlayRecord();
    FHandler* keep(FHandler* handler);

    static inline std::unique_ptr<TOptions> _instance;
    Binding _eh_init;
    Bindings _bindings;
    FreePlayProgress _free_play;
    // False when a damaged settings file could not be moved aside: it is then
    // not overwritten during this run.
    bool _common_writable = true;
    // A damaged profile that could not be moved aside: never written, and
    // reported once even when the profile is loaded again.
    std::string _profile_left_alone;
};
