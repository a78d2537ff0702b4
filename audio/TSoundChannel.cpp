/*
 * Wraps a platform sound channel in a pooled object. Create starts the clip paused, and ByChannel
 * takes an object from the pool and records the channel. _setup then applies the volume, binds the
 * optional volume and update events, and unpauses. OnUpdate frees the object once the platform
 * reports that the channel is no longer playing. teardown raises _free, drops every binding, stops
 * the channel, clears the fields and pushes the object back into the pool.
 */
#include "audio/TSoundChannel.h"

#include "audio/SoundEffect.h"
#include "framework/events/FHandler.h"
#include "framework/serialize/TFloatBox.h"
#include "framework/shell/TDeltaTime.h"
#include "framework/shell/UpdateEvent.h"

TSoundChannel* TSoundChannel::Create(TSound* sound, float volume, Event<TFloatBox>* volume_event,
                                     UpdateEvent* update_event) {
    std::shared_ptr<const platform::SoundClip> clip = clipOf(sound);
    // Without a clip nothing is started and the caller gets nullptr.
    if (!clip) return nullptr;
    // Paused until wired, so no sample plays at a volume it should not have.
    const platform::AudioChannel channel = platform::playSound(std::move(clip), volume, true);
    // When the platform could not start the clip, no object is taken from the pool.
    if (channel == platform::kNoChannel) return nullptr;
    return ByChannel(channel, volume, volume_event, update_event);
}

TSoundChannel* TSoundChannel::ByChannel(platform::AudioChannel channel, float volume,
                                        Event<TFloatBox>* volume_event, UpdateEvent* update_event) {
    TSoundChannel* ch = PoolOfTSoundChannel::instance().pop();
    ch->_channel = channel;
    ch->_stored_ch = channel;
    ch->_setup(volume, volume_event, update_event);
    return ch;
}

void TSoundChannel::_setup(float volume, Event<TFloatBox>* volume_event,
                           UpdateEvent* update_event) {
    // The volume is set before the unpause below, so the first samples already play at it.
    platform::setChannelVolume(_channel, volume);
    if (volume_event) _eh_volume = Binding(volume_event->bind<&TSoundChannel::onVolume>(this));
    if (update_event) _eh_update = Binding(update_event->bind<&TSoundChannel::OnUpdate>(this));
    platform::setChannelPaused(_channel, false);
    // An object popped from the pool starts with no time played and unpaused.
    _duration_ms = 0;
    _paused = 0;
}

void TSoundChannel::play() {
    _paused = 0;
    platform::setChannelPaused(_channel, false);
}

void TSoundChannel::stop() {
    platform::stopChannel(_channel);
    free();
}

FHandler* TSoundChannel::StopWith(FEvent* event) {
    // Resetting the old binding first keeps a single stop event at a time; the returned handler is
    // the one just bound and held in _eh_stop.
    _eh_stop.reset();
    _eh_stop = Binding(event->bind<&TSoundChannel::onStop>(this));
    return _eh_stop.get();
}

FHandler* TSoundChannel::PauseWith(FEvent* event) {
    _eh_pause.reset();
    _eh_pause = Binding(event->bind<&TSoundChannel::onPause>(this));
    return _eh_pause.get();
}

FHandler* TSoundChannel::ResumeWith(FEvent* event) {
    _eh_resume.reset();
    _eh_resume = Binding(event->bind<&TSoundChannel::onResume>(this));
    return _eh_resume.get();
}

std::int32_t TSoundChannel::OnUpdate(TDeltaTime* delta) {
    // Time counts only while unpaused, and a null delta adds nothing: three unpaused 16 ms updates
    // give 48.
    if (!_paused && delta) _duration_ms += delta->dt_ms;
    // The object frees itself once the channel has ended, whether it ran out or was stopped.
    if (!platform::channelPlaying(_channel)) free();
    return 0;
}

std::int32_t TSoundChannel::onVolume(TFloatBox* volume) {
    // A null box leaves the volume unchanged.
    if (volume) platform::setChannelVolume(_channel, volume->Unbox());
    return 0;
}

std::int32_t TSoundChannel::onStop() {
    stop();
    return 0;
}

std::int32_t TSoundChannel::onPause() {
    _paused = 1;
    platform::setChannelPaused(_channel, true);
    return 0;
}

std::int32_t TSoundChannel::onResume() {
    play();
    return 0;
}

void TSoundChannel::teardown() {
    // Listeners learn first, while the object still describes the sound.
    _free.raise(this);
    _free.clear();
    for (Binding* h : {&_eh_update, &_eh_stop, &_eh_pause, &_eh_resume, &_eh_volume})
        h->reset();
    platform::stopChannel(_channel);
    // Both channel fields are cleared so that a reused object holds no old channel.
    _channel = _stored_ch = platform::kNoChannel;
    _duration_ms = 0;
    _paused = 0;
    PoolOfTSoundChannel::instance().push(this);
}
