#pragma once

#include "framework/events/Binding.h"
#include "framework/pools/ObjectFree.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class FEvent;
class FHandler;
class TMusicChannel;

// The game music: tracks 1, 2, 3 and round again. A level start opens the
// next track unless one plays (or music is off); a track that ends by itself
// is followed by the next. Music off frees the playing track, so switching
// music off and on moves on to the next one; while a level is in play the
// next one starts at once. Leaving the game screen fades the track out.
class MusicBox : public ObjectFree {
public:
    static MusicBox* create();
    static MusicBox* instance() { return _instance; }
    static void destroy();

    std::int32_t onStart();
    std::int32_t onPlay();
    std::int32_t onMusicOn();
    std::int32_t onLeaveGame();
    std::int32_t onTrackComplete(ObjectFree* channel, FEvent* event);
    std::int32_t onTrackFree(ObjectFree* channel, FEvent* event);
    // The game screen is going away: no level is in play.
    std::int32_t onGameEnds();

    // Moves on to the next track and gives its name.
    const std::string& _next_track();
    TMusicChannel* track() const { return _track; }
    // Which of the game's tracks plays (0, 1, 2); -1 while none does.
    std::int32_t playingTrack() const { return _track ? _index : -1; }

    std::array<std::string, 3> _tracks{"assets/music/1.ogg", "assets/music/2.ogg",
                                       "assets/music/3.ogg"};
    std::int32_t _index = -1;
    Binding _eh_play;

    MusicBox() = default;
    ~MusicBox() override;

private:
    // Opens the next track unless one plays or music is off.
    void startNext();

    // Kept to the end of the run (not destroyed at exit, when the events it
    // listens to may already be gone).
    static inline MusicBox* _instance = nullptr;
    TMusicChannel* _track = nullptr;
    bool _in_level = false;
    bool _started = false;
    Binding _eh_music_on;
    Binding _eh_leave;
    Binding _eh_ends;
};

// Opens a music file as a paused platform channel: embedded names go through
// "incbin::", others are read from disk. Reports a failure on standard output
// and gives platform::kNoChannel.
std::uint32_t openMusicChannel(const std::string& name, bool loop, float volume);
