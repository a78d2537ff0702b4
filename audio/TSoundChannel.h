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
class TSound;

// A playing sound effect. It follows a volume event (a TFloatBox 0..1),
// counts the time it played on an update event and frees itself, raising
// `_free`, once the platform channel has ended. Outside events can stop,
// pause and resume it (StopWith, PauseWith, ResumeWith).
class TSoundChannel : public ObjectFree {
public:
    // Starts `sound`; nullptr when it cannot play (no samples, every
    // platform channel taken).
    static TSoundChannel* Create(TSound* sound, float volume, Event<TFloatBox>* volume_event,
                                 UpdateEvent* update_event);
    // Wraps a platform channel that is already there.
    static TSoundChannel* ByChannel(platform::AudioChannel channel, float volume,
                                    Event<TFloatBox>* volume_event, UpdateEvent* update_event);

    void play();
    // Stops the sound and frees the channel object.
    void stop();
    FHandler* StopWith(FEvent* event);
    FHandler* PauseWith(FEvent* event);
    FHandler* ResumeWith(FEvent* event);
    void teardown() override;

    std::int32_t OnUpdate(TDeltaTime* delta);
    std::int32_t onVolume(TFloatBox* volume);
    std::int32_t onStop();
    std::int32_t onPause();
    std::int32_t onResume();

    Event<TSoundChannel> _free{"sound channel free"};
    platform::AudioChannel _channel = platform::kNoChannel;
    platform::AudioChannel _stored_ch = platform::kNoChannel;
    Binding _eh_update;
    std::int32_t _duration_ms = 0;
    std::int32_t _paused = 0;
    Binding _eh_stop;
    Binding _eh_pause;
    Binding _eh_resume;
    Binding _eh_volume;

private:
    void _setup(float volume, Event<TFloatBox>* volume_event, UpdateEvent* update_event);
};

using PoolOfTSoundChannel = Pool<TSoundChannel>;
