#pragma once

#include "framework/events/Event.h"
#include "framework/pools/ObjectFree.h"
#include "framework/pools/Pool.h"
#include "framework/shell/UpdateEvent.h"
#include "platform/Audio.h"

#include <cstdint>

class FHandler;
class TDeltaTime;
class TFloatBox;

// A playing music stream with fades. Its volume is `_volume` (the options'
// music volume) times the fade factor k = `_fade_mul` * `_fade_time`, held
// to 0..1: 0.0005 per millisecond, so a whole fade takes 2000 ms.
//
// Outside events drive it: PlayWith fades it in, BreakWith fades it out
// (it deactivates at the end of the fade), DisableWith pauses it at once
// and EnableWith fades it back in from silence. `complete` is raised when
// the stream ended by itself; the object then frees itself, as it does when
// it deactivates or is disabled, unless keepWhenInactive() was called.
class TMusicChannel : public ObjectFree {
public:
    static constexpr float FADE_MUL = 0.0005f;

    static TMusicChannel* Create(platform::AudioChannel channel, float volume,
                                 Event<TFloatBox>* volume_event, UpdateEvent* update_event,
                                 std::int32_t enabled, std::int32_t paused, std::int32_t active);

    void play();
    FHandler* StopWith(FEvent* event);
    FHandler* PauseWith(FEvent* event);
    FHandler* ResumeWith(FEvent* event);
    FHandler* EnableWith(FEvent* event);
    FHandler* DisableWith(FEvent* event);
    FHandler* PlayWith(FEvent* event);
    FHandler* BreakWith(FEvent* event);
    void teardown() override;

    // Stays, paused or faded out, when it deactivates or is disabled, where
    // it would otherwise free itself (the menu music comes back this way).
    void keepWhenInactive() { _free_when_inactive = 0; }
    // The platform channel the music plays on.
    platform::AudioChannel channel() const { return _channel; }

    // The fade factor k, 0..1.
    float fade() const;
    // The volume the platform channel has now.
    float effectiveVolume() const { return _volume * fade(); }

    std::int32_t onUpdate(TDeltaTime* delta);
    std::int32_t onVolume(TFloatBox* volume);
    std::int32_t onFadeOn(TDeltaTime* delta);
    std::int32_t onFadeOff(TDeltaTime* delta);
    std::int32_t onStop();
    std::int32_t onPause();
    std::int32_t onResume();
    std::int32_t onEnable();
    std::int32_t onDisable();
    std::int32_t onPlay();
    std::int32_t onBreak();

    Event<TMusicChannel> _free{"music channel free"};
    Event<TMusicChannel> complete{"music complete"};
    platform::AudioChannel _channel = platform::kNoChannel;
    Binding _eh_update;
    float _volume = 1.0f;
    std::int32_t _duration_ms = 0;
    std::int32_t _paused = 0;
    std::int32_t _active = 0;
    std::int32_t _enabled = 0;
    Binding _eh_volume;
    float _fade_mul = FADE_MUL;
    float _fade_time = 1.0f / FADE_MUL;
    Binding _eh_fade_on;
    Binding _eh_fade_off;
    Binding _eh_stop;
    Binding _eh_pause;
    Binding _eh_resume;
    Binding _eh_enable;
    Binding _eh_disable;
    Binding _eh_play;
    Binding _eh_break;

private:
    std::int32_t _free_when_inactive = 1;
    void _setup(float volume, Event<TFloatBox>* volume_event, UpdateEvent* update_event,
                std::int32_t enabled, std::int32_t paused, std::int32_t active);
    void _update_volume();
    void _deactivate();
    // Whether the platform channel should be running now.
    void _apply_pause();
    bool fading() const { return _fade_mul < 1.0f; }
    FHandler* bindOuter(Binding& slot, FHandler* handler);
};

using PoolOfTMusicChannel = Pool<TMusicChannel>;
