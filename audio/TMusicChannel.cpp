/*
 * Wraps a platform music channel in a pooled object that events drive. Create takes one from the
 * pool, and _setup binds a volume handler, an update handler and two fade handlers on the update
 * event. Three flags (enabled, paused, active) together decide whether the platform channel is
 * paused, and the update handler runs only while all three allow playing. The fades move
 * _fade_time on each update and the volume follows fade(); a finished fade-out deactivates the
 * channel, and deactivation or disable frees it when _free_when_inactive is set. teardown raises
 * _free, drops every binding, stops the platform channel, resets the fields and pushes the object
 * back to the pool.
 */
#include "audio/TMusicChannel.h"

#include "framework/events/FHandler.h"
#include "framework/serialize/TFloatBox.h"
#include "framework/shell/TDeltaTime.h"
#include "framework/shell/UpdateEvent.h"

#include <algorithm>

TMusicChannel* TMusicChannel::Create(platform::AudioChannel channel, float volume,
                                     Event<TFloatBox>* volume_event, UpdateEvent* update_event,
                                     std::int32_t enabled, std::int32_t paused,
                                     std::int32_t active) {
    TMusicChannel* ch = PoolOfTMusicChannel::instance().pop();
    ch->_channel = channel;
    ch->_setup(volume, volume_event, update_event, enabled, paused, active);
    return ch;
}

void TMusicChannel::_setup(float volume, Event<TFloatBox>* volume_event, UpdateEvent* update_event,
                           std::int32_t enabled, std::int32_t paused, std::int32_t active) {
    _volume = volume;
    _enabled = enabled;
    _paused = paused;
    _active = active;
    if (volume_event) _eh_volume = Binding(volume_event->bind<&TMusicChannel::onVolume>(this));
    if (update_event) {
        _eh_update = Binding(update_event->bind<&TMusicChannel::onUpdate>(this));
        // The fades are separate handlers on the same update event, so each can be held or
        // released on its own.
        _eh_fade_on = Binding(FHandler::create<&TMusicChannel::onFadeOn>(this, update_event));
        _eh_fade_off = Binding(FHandler::create<&TMusicChannel::onFadeOff>(this, update_event));
    }
    // _duration_ms counts from setup and grows in onUpdate.
    _duration_ms = 0;
    _update_volume();
    // Plays at once only if active, unpaused and enabled; otherwise the channel stays paused and
    // the update handler is held.
    if (active && !paused && enabled) {
        platform::setChannelPaused(_channel, false);
    } else {
        platform::setChannelPaused(_channel, true);
        if (_eh_update) _eh_update->hold();
    }
}

float TMusicChannel::fade() const {
    // _fade_time runs from 0 to 1 / _fade_mul, so fade() is 0 at silence, 1 at full and 0.5
    // halfway; values beyond are clamped.
    return std::clamp(_fade_mul * _fade_time, 0.0f, 1.0f);
}

void TMusicChannel::_update_volume() {
    // Called after every change of _volume or of the fade.
    platform::setChannelVolume(_channel, effectiveVolume());
}

void TMusicChannel::_apply_pause() {
    // An inactive channel is silent anyway; pausing it saves the decoding.
    platform::setChannelPaused(_channel, _paused || !_enabled || !_active);
}

void TMusicChannel::play() {
    _paused = 0;
    _apply_pause();
    // _paused clears regardless, but updates resume only when the channel is also enabled and
    // active; otherwise a later enable or play resumes them.
    if (_eh_update && _enabled && _active) _eh_update->unhold();
}

FHandler* TMusicChannel::bindOuter(Binding& slot, FHandler* handler) {
    // Each slot holds one handler, and a second call for the same slot assigns over the first.
    slot = Binding(handler);
    return handler;
}

FHandler* TMusicChannel::StopWith(FEvent* event) {
    return bindOuter(_eh_stop, event->bind<&TMusicChannel::onStop>(this));
}
FHandler* TMusicChannel::PauseWith(FEvent* event) {
    return bindOuter(_eh_pause, event->bind<&TMusicChannel::onPause>(this));
}
FHandler* TMusicChannel::ResumeWith(FEvent* event) {
    return bindOuter(_eh_resume, event->bind<&TMusicChannel::onResume>(this));
}
FHandler* TMusicChannel::EnableWith(FEvent* event) {
    return bindOuter(_eh_enable, event->bind<&TMusicChannel::onEnable>(this));
}
FHandler* TMusicChannel::DisableWith(FEvent* event) {
    return bindOuter(_eh_disable, event->bind<&TMusicChannel::onDisable>(this));
}
FHandler* TMusicChannel::PlayWith(FEvent* event) {
    return bindOuter(_eh_play, event->bind<&TMusicChannel::onPlay>(this));
}
FHandler* TMusicChannel::BreakWith(FEvent* event) {
    return bindOuter(_eh_break, event->bind<&TMusicChannel::onBreak>(this));
}

std::int32_t TMusicChannel::onUpdate(TDeltaTime* delta) {
    if (delta) _duration_ms += delta->dt_ms;
    // complete is raised before free, so listeners see the channel while it is still set up;
    // teardown then raises _free.
    if (!platform::channelPlaying(_channel)) {
        complete.raise(this);
        free();
    }
    return 0;
}

std::int32_t TMusicChannel::onVolume(TFloatBox* volume) {
    if (!volume) return 0;
    // Clamped so that the volume stays within 0..1.
    _volume = std::clamp(volume->Unbox(), 0.0f, 1.0f);
    _update_volume();
    return 0;
}

std::int32_t TMusicChannel::onFadeOn(TDeltaTime* delta) {
    // While paused, a fade stays frozen.
    if (_paused) return 0;
    _fade_time += static_cast<float>(delta ? delta->dt_ms : 0);
    _update_volume();
    // _fade_time may overshoot, but fade() clamps it, so the volume stays at full.
    if (_fade_mul * _fade_time >= 1.0f) _eh_fade_on->hold();
    return 0;
}

std::int32_t TMusicChannel::onFadeOff(TDeltaTime* delta) {
    if (_paused) return 0;
    _fade_time -= static_cast<float>(delta ? delta->dt_ms : 0);
    // Still above zero: keep lowering.
    if (_fade_time > 0.0f) {
        _update_volume();
        return 0;
    }
    // Floored at zero so that a later fade-in starts from silence.
    _fade_time = 0.0f;
    _update_volume();
    _eh_fade_off->hold();
    if (_eh_update) _eh_update->hold();
    // Silent now; deactivation may return the channel to the pool.
    _deactivate();
    return 0;
}

std::int32_t TMusicChannel::onStop() {
    // Stops the sound, then free returns the channel to the pool through teardown.
    platform::stopChannel(_channel);
    free();
    return 0;
}

std::int32_t TMusicChannel::onPause() {
    _paused = 1;
    _apply_pause();
    return 0;
}

std::int32_t TMusicChannel::onResume() {
    play();
    return 0;
}

std::int32_t TMusicChannel::onEnable() {
    _enabled = 1;
    // When active and fading(), the channel restarts from silence and fades in, cancelling any
    // fade-out.
    if (_active && fading()) {
        _fade_time = 0.0f;
        _update_volume();
        if (_eh_fade_on) _eh_fade_on->unhold();
        if (_eh_fade_off) _eh_fade_off->hold();
    }
    // Updates resume only when the channel is both unpaused and active.
    if (_eh_update && !_paused && _active) _eh_update->unhold();
    _apply_pause();
    return 0;
}

std::int32_t TMusicChannel::onDisable() {
    _enabled = 0;
    // Silenced before pausing, and every per-frame handler is held.
    _fade_time = 0.0f;
    _update_volume();
    platform::setChannelPaused(_channel, true);
    for (Binding* h : {&_eh_fade_on, &_eh_fade_off, &_eh_update})
        if (*h) (*h)->hold();
    // With _free_when_inactive set, turning music off ends the channel for good.
    if (_free_when_inactive) free();
    return 0;
}

std::int32_t TMusicChannel::onPlay() {
    _active = 1;
    // Marked active even while disabled, so a later enable starts it.
    if (_enabled) onEnable();
    return 0;
}

std::int32_t TMusicChannel::onBreak() {
    // Any fade-in is stopped first.
    if (_eh_fade_on) _eh_fade_on->hold();
    // An enabled, active, fading channel fades out; any other active one is deactivated at once,
    // and an inactive one is left as it is.
    if (_enabled && _active && fading() && _eh_fade_off) {
        _eh_fade_off->unhold();
    } else if (_active) {
        _deactivate();
    }
    return 0;
}

void TMusicChannel::_deactivate() {
    _active = 0;
    if (_eh_update) _eh_update->hold();
    _apply_pause();
    if (_free_when_inactive) free();
}

void TMusicChannel::teardown() {
    // _free is raised first, so owners clear their pointers. The listeners are then dropped so
    // that a reused channel reports to no old owner.
    _free.raise(this);
    _free.clear();
    complete.clear();
    for (Binding* h : {&_eh_update, &_eh_volume, &_eh_fade_on, &_eh_fade_off, &_eh_stop, &_eh_pause,
                       &_eh_resume, &_eh_enable, &_eh_disable, &_eh_play, &_eh_break})
        h->reset();
    platform::stopChannel(_channel);
    _channel = platform::kNoChannel;
    // Defaults for the next pop: full volume, full fade (fade() is 1) and freeing when inactive.
    _volume = 1.0f;
    _duration_ms = _paused = _active = _enabled = 0;
    _free_when_inactive = 1;
    _fade_mul = FADE_MUL;
    _fade_time = 1.0f / FADE_MUL;
    PoolOfTMusicChannel::instance().push(this);
}
