#pragma once

#include "framework/display/ShowHideTween.h"
#include "framework/events/Event.h"
#include "framework/events/FHandler.h"
#include "framework/pools/ObjectFree.h"
#include "framework/shell/TDeltaTime.h"
#include "framework/shell/UpdateEvent.h"

#include <cstdint>
#include <string>

class BasicEventGenerator;

// Base of every tween: something that changes over a span of milliseconds,
// driven by a per-frame update event (data: TDeltaTime).
//
// A tween is wired only through its events. Raising `start` runs it; it
// raises `ends` when it completes, and `stop` whenever it stops (after an
// end, a break or from outside). Its state is the lock flags of those three:
//   armed     start open,   stop locked, ends locked
//   running   start locked, stop open,   ends open
//   stopped   start open,   stop locked  (can be started again)
//   in pool   all locked
// The tween's own handler is always first on `ends`; user handlers follow,
// and the return to the pool (for pooled tweens) is pushed behind them, so
// everybody sees the end before the object is recycled.
//
// Concrete tweens come from their own pools through their creation functions
// and go back with poolFree() (free()). Atoms use tweens as their show and
// hide animations through ShowHideTween.
class BTween : public ShowHideTween {
public:
    BTween();
    ~BTween() override;
    BTween(const BTween&) = delete;
    BTween& operator=(const BTween&) = delete;

    // Pool hook: runs initNew() the first time the object leaves its pool.
    void _init();

    virtual BTween* setName(std::string tween_name);
    // Makes the events and the own handlers; runs once per object.
    virtual void initNew();
    // Duration in seconds, truncated to whole milliseconds; also sets `kt`.
    virtual BTween* set_duration(float sec);
    virtual float get_duration() const;
    virtual void dispose();
    // Strips everything a user attached and locks the tween (see poolFree).
    virtual void poolClear();
    // Returns the tween to its pool (once): raises `_free`, clears, pushes.
    virtual void poolFree(ObjectFree* sender = nullptr, FEvent* event = nullptr);
    void teardown() override { poolFree(); }

    virtual void onStart(ObjectFree* sender, FEvent* event);
    virtual void onUpdate(TDeltaTime* delta, FEvent* event);
    // Jumps to the end through the normal end path (starting first if needed).
    virtual void skip();
    virtual void OnBreak(ObjectFree* sender, FEvent* event);
    virtual void onStop(ObjectFree* sender, FEvent* event);
    virtual void onEnd(ObjectFree* sender, FEvent* event);

    // --- chaining (each returns the tween)
    virtual BTween* whenEnd(FHandler* handler);
    virtual BTween* whenStop(FHandler* handler);
    virtual BTween* whenFree(FHandler* handler);
    virtual BTween* whenStart(FHandler* handler);
    // Starts `tween` when this one is freed.
    virtual BTween* whenFreeTween(BTween* tween);
    // One-shot calls at the next raise of `stop` / `ends` / `_free`.
    virtual BTween* queStop(FHandler* handler, ObjectFree* data = nullptr);
    virtual BTween* queEnd(FHandler* handler, ObjectFree* data = nullptr);
    virtual BTween* queFree(FHandler* handler, ObjectFree* data = nullptr);
    // Sets the duration only, leaving `kt` as it is.
    virtual BTween* setTime_Sec(float sec);

    // Whether tweens are returned to their pools after their end by default.
    static void pool_ON() { _pooled_default = 1; }
    static void pool_OFF() { _pooled_default = 0; }
    static std::int32_t pooledDefault() { return _pooled_default; }

    virtual BTween* pooled(std::int32_t on);
    virtual BTween* loop();
    // `event` raises `start` / `stop` for as long as this tween lives.
    virtual BTween* startWith(FEvent* event);
    // `event` stops the tween while it runs.
    virtual BTween* breakWith(FEvent* event);
    virtual BTween* stopWith(FEvent* event);
    // Points `generator` at `stop`; it goes back to its pool with the tween.
    virtual BTween* stopGen(BasicEventGenerator* generator);
    // Returns the tween to its pool when `event` fires (the link goes when
    // the tween is freed first). `last` appends the handler at once.
    virtual BTween* FreeWith(FEvent* event, std::int32_t last);
    virtual BTween* hide(std::int32_t on);
    virtual BTween* run();
    virtual bool isNotRunning() const;
    virtual bool isRunning() const;

    // --- as an atom's show or hide animation
    void startTween() override { start.raise(this); }
    void stopTween() override { stop.raise(this); }
    bool tweenRunning() override { return isRunning(); }
    void keepAfterEnd() override { pooled(0); }
    void addEndHandler(FHandler* handler) override { whenEnd(handler); }
    void releaseTween() override { poolFree(); }

    // Hides the target when the tween is marked to hide it (only tweens with
    // a target do anything); containers call it for their remaining children
    // when stopped from outside.
    virtual void hideTargetIfMarked() {}

    std::string name;
    // start and stop are also fed by chains from an atom's show and hide (raise_handler),
    // so they carry the atom or the tween that raised them.
    Event<ObjectFree> start{"tween start"};
    Event<BTween> ends{"tween end"};
    Event<ObjectFree> stop{"tween stop"};
    Event<BTween> _free{"tween free"};
    Binding _eh_upd;
    Binding _eh_start;
    Binding _eh_end;
    Binding _eh_stop;
    Binding _eh_PoolFree;
    // Milliseconds (containers: number of children).
    std::int32_t _duration = 0;
    // Milliseconds since the start (sequence: running child; pack: children
    // finished).
    std::int32_t _dt = 0;
    float kt = 0;
    Binding _eh_break;
    std::int32_t isPooled = 0;
    std::int32_t _isHide = 0;
    std::int32_t _isLoop = 0;

protected:
    // Common arming of every creation function: in use, the global pooled
    // default, the update handler held on `update`, duration set, `start`
    // open.
    void arm(float sec, UpdateEvent* update);
    // Puts the object back into its type's pool.
    virtual void pushToPool() = 0;
    // Raises `ends` for a tween that has nothing to wait for. When the end
    // event is itself still raising (a zero-length child restarted from its
    // own end) the end waits for the next update instead.
    void endAtOnce();
    // Whether `_eh_upd` receives updates (linked or waiting to be linked).
    bool updateAttached() const;
    void onFreeWith(ObjectFree* sender, FEvent* event);

private:
    std::int32_t _made = 0;
    static inline std::int32_t _pooled_default = 0;
};

// The update event used when a creation function is given none: the root
// node's `update`. Throws when there is no root node yet.
UpdateEvent* defaultUpdateEvent();

// Milliseconds of a duration in seconds, truncated toward zero.
std::int32_t secondsToMs(float sec);
