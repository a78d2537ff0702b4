/*
 * The base of the pooled tweens, driven by three lockable events (start, ends and stop) whose own
 * handlers move the tween between states. Raising start locks it, unlocks stop and ends, and
 * attaches the update handler, which adds frame milliseconds until the duration passes and then
 * raises ends. onEnd raises stop, then either restarts a loop or hands the tween back to the pool.
 * A tween counts as running while start is locked and stop unlocked. poolFree() raises _free,
 * resets the events to hold only the tween's own handlers, and returns the object through
 * pushToPool(), which each subclass implements.
 */
#include "framework/tweens/BTween.h"

#include "framework/display/Node.h"
#include "framework/events/BasicEventGenerator.h"
#include "framework/events/FEventTransmitter.h"
#include "framework/shell/APP.h"
#include "framework/shell/UpdateEvent.h"

#include <stdexcept>
#include <utility>

std::int32_t secondsToMs(float sec) {
    return static_cast<std::int32_t>(sec * 1000.0f);
}

UpdateEvent* defaultUpdateEvent() {
    // Used when a tween is given no update event; without a root node there is nothing to attach
    // to, so it throws.
    if (!APP::root || !APP::root->update)
        throw std::runtime_error("Tween: no update event given and no root node to take it from");
    return APP::root->update.get();
}

BTween::BTween() = default;

BTween::~BTween() = default;

void BTween::_init() {
    // _made lets initNew() run once per object, however often _init() is called.
    if (_made) return;
    _made = 1;
    initNew();
}

BTween* BTween::setName(std::string tween_name) {
    name = std::move(tween_name);
    return this;
}

void BTween::initNew() {
    // Start is open and ends and stop are closed, so only starting is accepted before the first
    // run.
    start.unlock();
    ends.lock();
    stop.lock();
    _eh_start = Binding(start.bind<&BTween::onStart>(this));
    _eh_end = Binding(ends.bind<&BTween::onEnd>(this));
    _eh_stop = Binding(stop.bind<&BTween::onStop>(this));
    _eh_upd = Binding(UpdateEvent::handler<&BTween::onUpdate>(this));
    _eh_PoolFree = Binding(FHandler::create<&BTween::poolFree>(this));
}

void BTween::arm(float sec, UpdateEvent* update) {
    _isExist = 1;
    isPooled = _pooled_default;
    // A recycled tween does not inherit the loop of its previous use.
    _isLoop = 0;
    _eh_upd->_only_hold();
    _eh_upd->_event = update;
    _dt = 0;
    set_duration(sec);
    start.unlock();
}

BTween* BTween::set_duration(float sec) {
    _duration = secondsToMs(sec);
    // kt is the reciprocal of the duration in ms: 0.5 s gives 500 ms and kt 0.002; zero or
    // negative durations give 0 instead of a division by zero.
    kt = _duration > 0 ? 1.0f / static_cast<float>(_duration) : 0.0f;
    return this;
}

BTween* BTween::setTime_Sec(float sec) {
    // Unlike set_duration(), this leaves kt as it was.
    _duration = secondsToMs(sec);
    return this;
}

float BTween::get_duration() const {
    return static_cast<float>(_duration) * 0.001f;
}

void BTween::dispose() {
    poolFree();
}

void BTween::poolFree(ObjectFree*, FEvent*) {
    if (!_isExist) return;
    // Cleared first: the stop raised while clearing must not queue a second
    // return to the pool.
    _isExist = 0;
    _free.raise(this);
    poolClear();
    pushToPool();
}

void BTween::poolClear() {
    // A tween that was not stopped raises stop here, so its stop handlers run before all handlers
    // are cleared.
    if (!stop.isLocked()) stop.raise(this);
    start.clear();
    stop.clear();
    ends.clear();
    _free.clear();
    // The tween's own handlers go back in and all three events lock; only arm() unlocks start
    // again.
    start.add(_eh_start.get());
    ends.add(_eh_end.get());
    stop.add(_eh_stop.get());
    start.lock();
    ends.lock();
    stop.lock();
    if (_eh_break) _eh_break->remove();
    // The update event may not outlive the tween's next owner.
    _eh_upd->remove();
    _duration = 0;
    _isHide = 0;
    name.clear();
}

void BTween::onStart(ObjectFree*, FEvent*) {
    _dt = 0;
    start.lock();
    stop.unlock();
    ends.unlock();
    _eh_end->beFirst();
    // A zero-length tween ends within this call instead of waiting for an update.
    if (_duration <= 0) {
        endAtOnce();
        return;
    }
    _eh_upd->unhold();
    if (_eh_break && _eh_break->_event) _eh_break->unhold();
}

void BTween::endAtOnce() {
    if (!ends.isRaising()) {
        ends.raise(this);
        return;
    }
    // Restarted from inside its own end: the next update ends it.
    _eh_upd->unhold();
}

void BTween::onUpdate(TDeltaTime* delta, FEvent*) {
    _dt += delta->dt_ms;
    // A long frame can carry _dt well past the duration, but ends is still raised once.
    if (_dt >= _duration) ends.raise(this);
}

void BTween::skip() {
    // Skipping a tween that has not started starts it first, so start handlers still see it.
    if (!start.isLocked()) start.raise(this);
    ends.raise(this);
}

void BTween::OnBreak(ObjectFree*, FEvent*) {
    stop.raise(this);
}

void BTween::onStop(ObjectFree*, FEvent*) {
    if (_eh_break) _eh_break->_only_hold();
    _eh_upd->_only_hold();
    stop.lock();
    start.unlock();
    // Outside an end, a pooled tween that still exists hands its pool-return handler to stop;
    // during an end, onEnd does this on ends instead.
    if (!ends.isRaising() && isPooled && _isExist) stop.push(_eh_PoolFree.get());
}

void BTween::onEnd(ObjectFree*, FEvent*) {
    ends.lock();
    stop.raise(this);
    // A stop handler may have freed the tween.
    if (!_isExist) return;
    // A loop of zero length (restarted while its own start still raises)
    // ends instead of spinning forever.
    if (_isLoop && !start.isRaising()) {
        start.raise(this);
        return;
    }
    if (isPooled) ends.push(_eh_PoolFree.get());
}

bool BTween::updateAttached() const {
    return _eh_upd->isLinked() || _eh_upd->isWaiting();
}

BTween* BTween::whenEnd(FHandler* handler) {
    ends.add(handler);
    return this;
}

BTween* BTween::whenStop(FHandler* handler) {
    stop.add(handler);
    return this;
}

BTween* BTween::whenFree(FHandler* handler) {
    _free.add(handler);
    return this;
}

BTween* BTween::whenStart(FHandler* handler) {
    start.add(handler);
    return this;
}

BTween* BTween::whenFreeTween(BTween* tween) {
    // When this tween is freed, the given tween's start is raised.
    _free.add(tween->start.raise_handler(1));
    return this;
}

BTween* BTween::queStop(FHandler* handler, ObjectFree* data) {
    stop.queue(handler, data);
    return this;
}

BTween* BTween::queEnd(FHandler* handler, ObjectFree* data) {
    ends.queue(handler, data);
    return this;
}

BTween* BTween::queFree(FHandler* handler, ObjectFree* data) {
    _free.queue(handler, data);
    return this;
}

BTween* BTween::pooled(std::int32_t on) {
    isPooled = on;
    return this;
}

BTween* BTween::loop() {
    _isLoop = 1;
    return this;
}

BTween* BTween::startWith(FEvent* event) {
    if (event) FEventTransmitter::create(event, &start, &_free);
    return this;
}

BTween* BTween::stopWith(FEvent* event) {
    if (event) FEventTransmitter::create(event, &stop, &_free);
    return this;
}

BTween* BTween::breakWith(FEvent* event) {
    if (!_eh_break) _eh_break = Binding(FHandler::create<&BTween::OnBreak>(this));
    _eh_break->_only_hold();
    _eh_break->_event = event;
    // Armed at once only while running; otherwise onStart unholds it at the next start.
    if (event && isRunning()) _eh_break->unhold();
    return this;
}

BTween* BTween::stopGen(BasicEventGenerator* generator) {
    if (generator) generator->attach(&stop, &_free);
    return this;
}

BTween* BTween::FreeWith(FEvent* event, std::int32_t last) {
    if (!event) return this;
    FHandler* handler = FHandler::create<&BTween::onFreeWith>(this, event)->auto_();
    if (last)
        event->addLast(handler);
    else
        event->add(handler);
    // Freed first, the tween takes the link with it.
    handler->freeWith(&_free);
    return this;
}

void BTween::onFreeWith(ObjectFree*, FEvent*) {
    poolFree();
}

BTween* BTween::hide(std::int32_t on) {
    _isHide = on;
    return this;
}

BTween* BTween::run() {
    start.raise(this);
    return this;
}

bool BTween::isNotRunning() const {
    return stop.isLocked() && !start.isLocked();
}

bool BTween::isRunning() const {
    return !stop.isLocked() && start.isLocked();
}
