#pragma once

#include "framework/pools/ObjectFree.h"

class FHandler;

// What an Atom needs of the animations that play when it is shown or hidden.
// The tween engine's tweens implement it; the atom keeps its show and hide
// tweens for every show and hide, and frees them with itself.
class ShowHideTween : public ObjectFree {
public:
    // Starts the tween (raises its `start`; ignored while it runs).
    virtual void startTween() = 0;
    // Stops the tween (raises its `stop`; ignored while it is idle).
    virtual void stopTween() = 0;
    virtual bool tweenRunning() = 0;
    // The tween stays out of its pool after it ends (it is not pooled), so
    // it can be started again.
    virtual void keepAfterEnd() = 0;
    // Adds `handler` to the event raised when the tween ends normally.
    virtual void addEndHandler(FHandler* handler) = 0;
    // Gives the tween back to its pool.
    virtual void releaseTween() = 0;
};
