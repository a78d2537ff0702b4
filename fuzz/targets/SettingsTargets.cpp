// The settings file "common.hcd" and a player's profile "<player>.hgp", each
// loaded by the real options store from a data folder that holds the input.
#include "framework/serialize/Serializer.h"
#include "framework/shell/APP.h"
#include "fuzz/targets/FuzzTargets.h"
#include "fuzz/targets/ScratchFolder.h"
#include "persist/PlayerName.h"
#include "persist/TOptions.h"
#include "platform/Files.h"
#include "puzzle/LevelSerializer.h"

#include <cstdlib>
#include <string_view>

namespace fuzz_targets {

namespace {

TOptions* openStore() {
    platform::setDataFolderOverride(ScratchFolder::get().path());
    APP::initModule();
    return TOptions::Create();
}

// Whatever the files held, the store only keeps names that are safe to use.
void checkStore(const TOptions& store) {
    for (const std::string& name : store.players)
        if (!name.empty() && !player_name::isValid(name)) std::abort();
    if (!store.player.empty() && !player_name::isValid(store.player)) std::abort();
    if (store.levels.size() != static_cast<std::size_t>(TOptions::NUM_LEVELS)) std::abort();
    for (std::int32_t stars : store.levels)
        if (stars < 0 || stars > TOptions::MAX_STARS) std::abort();
}

} // namespace

void settingsFile(std::span<const std::uint8_t> bytes) {
    ScratchFolder::get().clear();
    ScratchFolder::get().write(TOptions::common_data, bytes);
    TOptions* store = openStore();
    checkStore(*store);
    store->free();
}

void profileFile(std::span<const std::uint8_t> bytes) {
    ScratchFolder& folder = ScratchFolder::get();
    folder.clear();
    constexpr std::string_view settings = "player = Ann\r\nplayers = Ann, , , , , , , \r\n";
    folder.write(TOptions::common_data,
                 {reinterpret_cast<const std::uint8_t*>(settings.data()), settings.size()});
    folder.write("Ann.hgp", bytes);
    TOptions* store = openStore();
    // The saved level record is read as the game reads it, by a level
    // serializer bound into the profile.
    LevelSerializer* level = LevelSerializer::create(nullptr);
    store->profile->bindCustomSerializer(level);
    store->_load_profile();
    checkStore(*store);
    store->free();
    level->free();
}

} // namespace fuzz_targets
