#include "persist/FreePuzzleScore.h"
#include "persist/GameEvents.h"
#include "persist/TOptions.h"

#include "framework/events/FHandler.h"
#include "framework/serialize/TFloatBox.h"
#include "framework/shell/APP.h"
#include "framework/shell/TFullScreenSwitcher.h"
#include "persist/TLevelScore.h"
#include "platform/Graphics.h"
#include "platform/System.h"

#include <algorithm>

std::int32_t TOptions::onInit(ObjectFree*, FEvent*) {
    bindStart();
    // Every start handler bound to APP.start has run by now (this one was
    // queued), so every listener learns the loaded profile. The start event
    // is raised only once: a raise queued on it from here would never come.
    if (!haveNoProfiles()) load_profile.raise(this);
    return 0;
}

void TOptions::bindStart() {
    // The store sees a changed option before anyone else reads it.
    keep(GameEvents::auto_cross_on->bindFirst<&TOptions::onAutoCrossOn>(this));
    keep(GameEvents::auto_cross_off->bindFirst<&TOptions::onAutoCrossOff>(this));
    keep(GameEvents::save_options->bind<&TOptions::onSaveOptions>(this));
    keep(GameEvents::level_complete->bind<&TOptions::onLevelComplete>(this));
    keep(GameEvents::free_puzzle_complete->bind<&TOptions::onFreePuzzleComplete>(this));
    keep(APP::resize->bind<&TOptions::onResize>(this));
    keep(GameEvents::sound_on->bindFirst<&TOptions::onSoundOn>(this));
    keep(GameEvents::sound_off->bindFirst<&TOptions::onSoundOff>(this));
    keep(GameEvents::music_on->bindFirst<&TOptions::onMusicOn>(this));
    keep(GameEvents::music_off->bindFirst<&TOptions::onMusicOff>(this));
    keep(GameEvents::sound_vol->bindFirst<&TOptions::onSoundVol>(this));
    keep(GameEvents::music_vol->bindFirst<&TOptions::onMusicVol>(this));
}

std::int32_t TOptions::onEnd(ObjectFree*, FEvent*) {
    rememberWindowSize();
    _save_common();
    _save_profile();
    return 0;
}

std::int32_t TOptions::onSaveOptions(ObjectFree*, FEvent*) {
    rememberWindowSize();
    _save_common();
    _save_profile();
    return 0;
}

// The player may have resized the window since the last save.
void TOptions::rememberWindowSize() {
    if (!platform::graphicsOpen()) return;
    int width = 0, height = 0;
    platform::windowSize(width, height);
    window_width = width;
    window_height = height;
}

std::int32_t TOptions::onSoundOn(ObjectFree*, FEvent*) {
    sound = 1;
    return 0;
}

std::int32_t TOptions::onSoundOff(ObjectFree*, FEvent*) {
    sound = 0;
    return 0;
}

std::int32_t TOptions::onMusicOn(ObjectFree*, FEvent*) {
    music = 1;
    return 0;
}

std::int32_t TOptions::onMusicOff(ObjectFree*, FEvent*) {
    music = 0;
    return 0;
}

std::int32_t TOptions::onAutoCrossOn(ObjectFree*, FEvent*) {
    auto_cross = 1;
    return 0;
}

std::int32_t TOptions::onAutoCrossOff(ObjectFree*, FEvent*) {
    auto_cross = 0;
    return 0;
}

std::int32_t TOptions::onSoundVol(TFloatBox* box, FEvent*) {
    if (box) sound_vol = std::clamp(box->_value, 0.0f, 1.0f);
    return 0;
}

std::int32_t TOptions::onMusicVol(TFloatBox* box, FEvent*) {
    if (box) music_vol = std::clamp(box->_value, 0.0f, 1.0f);
    return 0;
}

std::int32_t TOptions::onResize(ObjectFree*, FEvent*) {
    fullscreen = APP::depth != 0 ? 1 : 0;
    if (const TFullScreenSwitcher* switcher = TFullScreenSwitcher::current())
        widewin = switcher->_widewin;
    return 0;
}

std::int32_t TOptions::levelIndex(std::int32_t level) {
    if (level >= 1 && level <= NUM_MONO_LEVELS) return level - 1;
    if (level >= FIRST_COLOR_LEVEL && level < FIRST_COLOR_LEVEL + NUM_COLOR_LEVELS)
        return level - FIRST_COLOR_LEVEL + NUM_MONO_LEVELS;
    return -1;
}

std::int32_t TOptions::starsOf(std::int32_t level) const {
    const std::int32_t index = levelIndex(level);
    return index < 0 ? 0 : levels[static_cast<std::size_t>(index)];
}

void TOptions::recordStars(std::int32_t level, std::int32_t stars) {
    const std::int32_t index = levelIndex(level);
    if (index < 0) {
        // A level supplied outside the built-in set has no entry of its own;
        // writing it anywhere would overwrite another level's stars.
        platform::printLine("Level " + std::to_string(level) +
                            " has no place in the profile; its stars are not kept.");
        return;
    }
    std::int32_t& best = levels[static_cast<std::size_t>(index)];
    best = std::max(best, std::clamp(stars, 0, MAX_STARS));
}

std::int32_t TOptions::onFreePuzzleComplete(FreePuzzleScore* score, FEvent*) {
    if (!score) return 0;
    // A generated puzzle counts towards its kind and size; one from a file
    // keeps its best stars, under a key that changes with the file.
    if (!score->from_file)
        _free_play.noteSolved(score->color ? FreePuzzleKind::Color : FreePuzzleKind::Monochrome,
                              score->width, score->height);
    else if (!_free_play.noteImportedStars(score->key, score->stars))
        return 0;
    _free_play.save();
    return 0;
}

std::int32_t TOptions::onLevelComplete(TLevelScore* score, FEvent*) {
    // Level 0 is a free puzzle: the profile keeps no stars for it.
    if (!score || score->level == 0) return 0;
    recordStars(score->level, score->stars);
    _save_profile();
    return 0;
}
