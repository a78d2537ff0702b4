/*
 * Plays the game's music tracks one after another while a level is in play, steered by game
 * events. onStart binds handlers for level start, music on, leaving the game screen and game end.
 * A level start, or music turned on during a level, calls startNext, which takes the next track
 * name and wraps the opened platform channel in a TMusicChannel that the music-off and music-on
 * events disable and enable. When that channel completes or is freed, _track is cleared so that
 * another track can start, and a completion during a level starts the next track at once.
 */
#include "audio/MusicBox.h"

#include "audio/TMusicChannel.h"
#include "framework/events/FHandler.h"
#include "framework/shell/APP.h"
#include "persist/GameEvents.h"
#include "persist/TOptions.h"
#include "platform/Audio.h"
#include "platform/Embedded.h"
#include "platform/System.h"

namespace {

// Falls back to half volume when no options object exists.
float musicVolume() {
    const TOptions* options = TOptions::instance();
    return options ? options->music_vol : 0.5f;
}

// Without an options object, music counts as on.
bool musicOn() {
    const TOptions* options = TOptions::instance();
    return !options || options->music != 0;
}

} // namespace

std::uint32_t openMusicChannel(const std::string& name, bool loop, float volume) {
    // A name found among the embedded files is opened with the incbin prefix so the platform reads
    // it from the program; any other name is used as a disk path.
    const std::string path =
        platform::findEmbedded(name).data() ? std::string(platform::kIncbinPrefix) + name : name;
    std::string error;
    platform::MusicSourcePtr source = platform::openMusic(path, &error);
    if (!source) {
        platform::printLine("Music skipped: " + error);
        return platform::kNoChannel;
    }
    return platform::playMusic(std::move(source), loop, volume, true);
}

MusicBox* MusicBox::create() {
    // Repeated calls return the same instance.
    if (!_instance) _instance = new MusicBox;
    return _instance;
}

void MusicBox::destroy() {
    delete _instance;
    _instance = nullptr;
}

MusicBox::~MusicBox() {
    // Freeing the channel raises its free event, which reaches onTrackFree while this object and
    // its bindings still exist.
    if (_track) _track->free();
    _eh_play.reset();
    _eh_music_on.reset();
    _eh_leave.reset();
    _eh_ends.reset();
}

std::int32_t MusicBox::onStart() {
    // A second call would bind every handler twice.
    if (_started) return 0;
    _started = true;
    _eh_play = Binding(GameEvents::level_start->bind<&MusicBox::onPlay>(this));
    _eh_music_on = Binding(GameEvents::music_on->bind<&MusicBox::onMusicOn>(this));
    _eh_leave = Binding(GameEvents::game_hidden->bind<&MusicBox::onLeaveGame>(this));
    _eh_ends = Binding(GameEvents::game_ends->bind<&MusicBox::onGameEnds>(this));
    return 0;
}

const std::string& MusicBox::_next_track() {
    // Steps through the list and wraps with the modulo. From the initial -1 the calls give 0, 1
    // and 2, and then (2 + 1) % 3 = 0 again.
    _index = (_index + 1) % static_cast<std::int32_t>(_tracks.size());
    return _tracks[static_cast<std::size_t>(_index)];
}

std::int32_t MusicBox::onPlay() {
    _in_level = true;
    startNext();
    return 0;
}

void MusicBox::startNext() {
    // While a channel is held nothing opens, so a level start during a playing track does not
    // stack a second track.
    if (!musicOn() || _track) return;
    const float volume = musicVolume();
    const std::uint32_t channel = openMusicChannel(_next_track(), false, volume);
    // On failure _track stays null, but _index has already advanced, so the next attempt tries the
    // track after it.
    if (channel == platform::kNoChannel) return;
    // With enabled 1, paused 0 and active 1, TMusicChannel::_setup unpauses the channel and leaves
    // its update handler running, so playback begins immediately.
    _track = TMusicChannel::Create(channel, volume, GameEvents::music_vol.get(), APP::update.get(),
                                   1, 0, 1);
    _track->DisableWith(GameEvents::music_off.get());
    _track->EnableWith(GameEvents::music_on.get());
    // complete comes from the channel's update handler once the platform channel stops playing.
    // The _free binding covers channels that go without completing, such as on music off or a
    // break.
    _track->complete.bind<&MusicBox::onTrackComplete>(this)->auto_();
    _track->_free.bind<&MusicBox::onTrackFree>(this)->auto_();
}

std::int32_t MusicBox::onMusicOn() {
    // Outside a level, music on leaves the menu music to its own channel.
    if (_in_level) startNext();
    return 0;
}

std::int32_t MusicBox::onLeaveGame() {
    _in_level = false;
    // onBreak fades the track out or deactivates it; a channel that is freed by this clears _track
    // through onTrackFree.
    if (_track) _track->onBreak();
    return 0;
}

std::int32_t MusicBox::onTrackComplete(ObjectFree* channel, FEvent*) {
    if (channel != _track) return 0;
    // Cleared before startNext, which returns early while _track is set.
    _track = nullptr;
    if (_in_level) startNext();
    return 0;
}

std::int32_t MusicBox::onTrackFree(ObjectFree* channel, FEvent*) {
    if (channel == _track) _track = nullptr;
    return 0;
}

std::int32_t MusicBox::onGameEnds() {
    // A playing track is not stopped here; only the follow-up after its completion is prevented.
    _in_level = false;
    return 0;
}
